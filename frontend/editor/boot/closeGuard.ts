// Keeps the window open over unsaved changes until the user has answered the question.
import { useDocumentStore } from '../../deck/store';
import { commitOpenEdits } from '../workflow/openEdits';
import { confirmUnsavedChanges, settleDiscardedChanges } from '../workflow/unsaved';
import { destroyWindow, type CloseRequest } from './windowBridge';

export async function onWindowCloseRequested(request: CloseRequest): Promise<void> {
  // Typed text that is not yet in the document still counts as a change.
  commitOpenEdits();
  if (!useDocumentStore.getState().dirty) return;
  request.preventDefault();
  if (!(await confirmUnsavedChanges())) return;
  await settleDiscardedChanges({ closing: true });
  await destroyWindow();
}
