// Undo and redo of the deck, for every entry point: the quick-access buttons and Ctrl+Z / Ctrl+Y on
// the canvas or in a field whose typing changes the deck.
import { currentSlide, useDocumentStore, validKeys } from '../../deck/store';

export interface HistoryStepOptions {
  /**
   * Keep the selection (the keys that still exist on the same slide): from a field of the format
   * pane, so that the pane keeps showing the field the caret is in.
   */
  keepSelection?: boolean;
}

function stepHistory(step: 'undo' | 'redo', { keepSelection = false }: HistoryStepOptions): void {
  const before = useDocumentStore.getState();
  before[step]();
  const after = useDocumentStore.getState();
  if (!keepSelection || before.selected.length === 0 || after.doc === before.doc || after.slideId !== before.slideId) return;
  const valid = validKeys(currentSlide(after));
  const kept = before.selected.filter((key) => valid.has(key));
  if (kept.length > 0) after.select(kept);
}

export const undoDocument = (options: HistoryStepOptions = {}) => stepHistory('undo', options);
export const redoDocument = (options: HistoryStepOptions = {}) => stepHistory('redo', options);
