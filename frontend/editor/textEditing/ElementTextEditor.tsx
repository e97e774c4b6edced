// In-place editor of a text box or shape: an editable box over the element that writes every change.
import { useEffect, useLayoutEffect, useRef, type ClipboardEvent, type KeyboardEvent } from 'react';
import { useDocumentStore } from '../../deck/store';
import type { Element, TextParagraph } from '../../deck/types';
import { elementBoxStyle, textAreaStyle, textBodyStyle } from '../../render/slideStyles';
import { followEditorSelection, releaseActiveTextEditor, setActiveTextEditor } from './activeEditor';
import { commitElementText, findElement } from './elementCommit';
import { textBodyNodes } from './editorDom';
import { registerOpenEditCommit } from '../workflow/openEdits';
import { isInside, isKeepEditingTarget } from './keepEditing';

export interface ElementTextEditorProps {
  element: Element;
  slideId: string;
  stageWidth: number;
}

const paragraphsOf = (element: Element | null): TextParagraph[] | null =>
  element && (element.kind === 'text' || element.kind === 'shape') ? (element.text?.paragraphs ?? null) : null;

function placeCaretAtEnd(box: HTMLElement): void {
  const selection = box.ownerDocument.getSelection();
  if (!selection) return;
  const range = box.ownerDocument.createRange();
  range.selectNodeContents(box);
  range.collapse(false);
  selection.removeAllRanges();
  selection.addRange(range);
}

export function ElementTextEditor({ element, slideId, stageWidth }: ElementTextEditorProps) {
  const boxRef = useRef<HTMLDivElement>(null);
  const widthRef = useRef(stageWidth);
  widthRef.current = stageWidth;
  // The session belongs to this slide and element, as they were when editing began.
  const session = useRef({ slideId, id: element.id });
  // The paragraphs this editor last wrote; any other change of them came from outside.
  const written = useRef<TextParagraph[] | null>(paragraphsOf(element));

  const committing = useRef(false);

  const commit = () => {
    const box = boxRef.current;
    if (!box) return;
    committing.current = true;
    try {
      const stored = commitElementText(box, session.current.slideId, session.current.id, widthRef.current);
      if (stored) written.current = stored;
    } finally {
      committing.current = false;
    }
  };

  const end = () => {
    commit();
    const store = useDocumentStore.getState();
    if (store.editing === session.current.id) store.setEditing(null);
  };

  useLayoutEffect(() => {
    const box = boxRef.current;
    if (!box) return;
    box.replaceChildren(textBodyNodes(box.ownerDocument, element.kind === 'text' || element.kind === 'shape' ? element.text : null));
    followEditorSelection(box.ownerDocument);
    setActiveTextEditor(box);
    box.focus({ preventScroll: true });
    placeCaretAtEnd(box);
    return () => releaseActiveTextEditor(box);
    // The content is put in once; later renders never replace it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    const onPress = (event: PointerEvent) => {
      if (isInside(event.target, boxRef.current) || isKeepEditingTarget(event.target)) return;
      end();
    };
    window.addEventListener('pointerdown', onPress, true);
    const unregister = registerOpenEditCommit(commit);
    // Text changed by anyone else (an AI or app edit, a reload) ends the session, so that the next
    // keystroke cannot write the stale content over it.
    const unsubscribe = useDocumentStore.subscribe((state) => {
      if (committing.current || state.editing !== session.current.id) return;
      const current = findElement(session.current.slideId, session.current.id);
      if (!current) return;
      if (paragraphsOf(current) !== written.current) state.setEditing(null);
    });
    return () => {
      window.removeEventListener('pointerdown', onPress, true);
      unregister();
      unsubscribe();
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    event.stopPropagation();
    if (event.key === 'Escape') {
      event.preventDefault();
      end();
    }
  };

  const onPaste = (event: ClipboardEvent<HTMLDivElement>) => {
    event.preventDefault();
    event.stopPropagation();
    const text = event.clipboardData.getData('text/plain');
    if (text) document.execCommand('insertText', false, text);
  };

  const body = element.kind === 'text' || element.kind === 'shape' ? element.text : null;
  return (
    <div className="sv-el" style={{ ...elementBoxStyle(element), zIndex: 30 }} data-keep-editing="">
      <div
        ref={boxRef}
        className="sv-text sv-text-edit"
        data-valign={body?.valign ?? 'middle'}
        style={body ? { ...textBodyStyle(body), ...textAreaStyle(element) } : undefined}
        contentEditable
        suppressContentEditableWarning
        spellCheck
        role="textbox"
        aria-multiline="true"
        data-testid="text-editor"
        onInput={commit}
        onKeyDown={onKeyDown}
        onPaste={onPaste}
      />
    </div>
  );
}
