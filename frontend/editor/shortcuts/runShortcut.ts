// Runs the command a key press named: every entry point calls the same named commands.
import { flushSync } from 'react-dom';
import { currentSlide, useDocumentStore } from '../../deck/store';
import {
  addSlide,
  copySelection,
  cutSelection,
  deleteSelection,
  duplicateSelectedElements,
  duplicateSelectedSlides,
  nudgeSelection,
  redoDocument,
  selectAllOnSlide,
  undoDocument,
} from '../commands';
import { useUiStore } from '../../kit/state/uiStore';
import { formatText } from '../textEditing/formatting';
import { startPartEditing } from '../textEditing/startPartEditing';
import { newBlankPresentation, openPresentationDialog, saveDocument, saveDocumentAs } from '../workflow';
import type { ShortcutCommand } from './keyMap';

function pageBy(step: 1 | -1): void {
  const s = useDocumentStore.getState();
  const slides = s.doc?.content.slides ?? [];
  const slide = currentSlide(s);
  if (!slide) return;
  const index = Math.min(slides.length - 1, Math.max(0, slides.indexOf(slide) + step));
  if (slides[index].id !== slide.id) s.goTo(slides[index].id);
}

export function runShortcut(command: ShortcutCommand): void {
  const store = useDocumentStore.getState();
  const ui = useUiStore.getState();
  switch (command.name) {
    case 'save':
      void saveDocument();
      return;
    case 'saveAs':
      void saveDocumentAs();
      return;
    case 'open':
      void openPresentationDialog();
      return;
    case 'newBlank':
      void newBlankPresentation();
      return;
    case 'undo':
      undoDocument({ keepSelection: command.inField === true });
      return;
    case 'redo':
      redoDocument({ keepSelection: command.inField === true });
      return;
    case 'addSlide':
      addSlide('bullets');
      return;
    case 'duplicateElements':
      duplicateSelectedElements();
      return;
    case 'duplicateSlides':
      duplicateSelectedSlides();
      return;
    case 'selectAll':
      selectAllOnSlide();
      return;
    case 'copy':
      void copySelection();
      return;
    case 'cut':
      void cutSelection();
      return;
    case 'toggleAi':
      ui.setAiOpen(command.open);
      return;
    case 'signInForAi':
      ui.openSignIn(() => useUiStore.getState().setAiOpen(true));
      return;
    case 'format':
      formatText({ [command.toggle]: true });
      return;
    case 'startShow':
      ui.startShow(command.index);
      return;
    case 'delete':
      deleteSelection();
      return;
    case 'nudge':
      nudgeSelection(command.dx, command.dy);
      return;
    // The editor is drawn at once and takes the focus before the next key press arrives.
    case 'editPart':
      flushSync(() => startPartEditing(command.part, command.typed));
      return;
    case 'editElement':
      flushSync(() => store.setEditing(command.id));
      return;
    case 'clearSelection':
      store.select([]);
      return;
    case 'page':
      pageBy(command.step);
      return;
  }
}
