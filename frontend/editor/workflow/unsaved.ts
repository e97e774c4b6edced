// The question that guards every action replacing or closing the open document, and the deferred
// removal of a recovery copy whose changes the user discarded.
import { deleteDraft } from '../../deck/autosave';
import { useDocumentStore } from '../../deck/store';
import { useUnsavedPromptStore } from '../../kit/state/unsavedPromptStore';
import { commitOpenEdits } from './openEdits';
import { saveDocument } from './save';

// The document whose changes were discarded. Its recovery copy goes only once another document
// has replaced it (or it was closed): if that fails, the copy is still there.
let discarded: string | null = null;

/** True when the caller may replace or close the open document. */
export async function confirmUnsavedChanges(): Promise<boolean> {
  commitOpenEdits();
  const { doc, dirty } = useDocumentStore.getState();
  discarded = null;
  if (!doc || !dirty) return true;
  const answer = await useUnsavedPromptStore.getState().askUnsaved(doc.title);
  if (answer === 'cancel') return false;
  if (answer === 'save') return saveDocument();
  discarded = doc.id;
  return true;
}

/**
 * Deletes the recovery copy of a document whose changes were discarded, once it is no longer the
 * open one (or the window that holds it is about to close: `closing`). Every caller that replaced
 * or closed the document after `confirmUnsavedChanges` calls it.
 */
export async function settleDiscardedChanges(options: { closing?: boolean } = {}): Promise<void> {
  const id = discarded;
  if (id === null) return;
  if (!options.closing && useDocumentStore.getState().doc?.id === id) return;
  discarded = null;
  await deleteDraft(id);
}

/** The replacement did not happen: the discarded document stays, and so does its recovery copy. */
export function keepDiscardedChanges(): void {
  discarded = null;
}
