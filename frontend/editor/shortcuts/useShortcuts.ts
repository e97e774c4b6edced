// Installs the window's key map and paste handler for the life of the page's root.
import { useEffect } from 'react';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { insertMediaWithNotice } from '../media/insertMedia';
import { useUiStore } from '../../kit/state/uiStore';
import { useAuthStore } from '../../account/authStore';
import { isDeckField, isEditableTarget } from './isEditableTarget';
import { decideKey, type KeyContext } from './keyMap';
import { runShortcut } from './runShortcut';
import { planPaste, runPastePlan } from './paste';

const signedIn = () => useAuthStore.getState().user !== null;

export function keyContext(): KeyContext {
  const ui = useUiStore.getState();
  const doc = useDocumentStore.getState();
  const slide = currentSlide(doc);
  return {
    showRunning: ui.show !== null,
    backstageOpen: ui.backstage !== null,
    hasDocument: doc.doc !== null,
    selected: doc.selected,
    slide,
    slideIndex: slide && doc.doc ? doc.doc.content.slides.indexOf(slide) : 0,
    signedIn: signedIn(),
    aiOpen: ui.aiOpen,
  };
}

export function handleKeyDown(event: KeyboardEvent): void {
  const decision = decideKey(
    {
      key: event.key,
      ctrl: event.ctrlKey || event.metaKey,
      shift: event.shiftKey,
      alt: event.altKey,
      editableTarget: isEditableTarget(event.target),
      deckField: isDeckField(event.target),
    },
    keyContext(),
  );
  if (!decision) return;
  if (decision.prevent) event.preventDefault();
  runShortcut(decision.command);
}

export function handlePaste(event: ClipboardEvent): void {
  const ui = useUiStore.getState();
  const doc = useDocumentStore.getState();
  if (!doc.doc || ui.backstage !== null || isEditableTarget(event.target)) return;
  const data = event.clipboardData;
  if (!data) return;
  const plan = planPaste(data.files, data.getData('text/plain'), doc.clipboard !== null, currentSlide(doc) !== null);
  if (!plan) return;
  event.preventDefault();
  runPastePlan(plan, insertMediaWithNotice);
}

export function useShortcuts(): void {
  useEffect(() => {
    window.addEventListener('keydown', handleKeyDown);
    window.addEventListener('paste', handlePaste);
    return () => {
      window.removeEventListener('keydown', handleKeyDown);
      window.removeEventListener('paste', handlePaste);
    };
  }, []);
}
