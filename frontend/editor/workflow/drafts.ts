// Recovery copies left by the autosave: list, reopen, throw away.
import { deleteDraft } from '../../deck/autosave';
import { fitDeckToLoadBudget } from '../../deck/loadBudget';
import { normalizeCloudRef, normalizeDeck } from '../../deck/normalize';
import { useDocumentStore } from '../../deck/store';
import { invokeCommand } from '../../host/commands';
import { useUiStore } from '../../kit/state/uiStore';
import { showErrorNotice, showNotice } from '../../kit/ui/notices';
import { keepDiscardedChanges, settleDiscardedChanges } from './unsaved';

export interface DraftSummary {
  id: string;
  title: string;
  path: string | null;
  updatedMs: number;
}

/** The recovery copies, newest first; empty when the host cannot list them. */
export async function listDrafts(): Promise<DraftSummary[]> {
  try {
    const list = await invokeCommand<DraftSummary[]>('draft_list');
    return Array.isArray(list) ? list : [];
  } catch {
    return [];
  }
}

function parsePayload(text: string) {
  try {
    const payload = JSON.parse(text) as { title?: unknown; content?: unknown; cloud?: unknown } | null;
    if (typeof payload !== 'object' || payload === null) return null;
    const content = normalizeDeck(payload.content);
    if (!content) return null;
    return { title: typeof payload.title === 'string' ? payload.title : '', content, cloud: normalizeCloudRef(payload.cloud) };
  } catch {
    return null;
  }
}

/**
 * Opens a recovery copy as a document with unsaved changes under the copy's own id, so the
 * autosave goes on updating the same copy. A failure of the host command passes to the caller.
 */
export async function restoreDraft(summary: DraftSummary): Promise<void> {
  let text: string | null;
  try {
    text = await invokeCommand<string | null>('draft_get', { id: summary.id });
  } catch (error) {
    keepDiscardedChanges();
    throw error;
  }
  const payload = typeof text === 'string' && text !== '' ? parsePayload(text) : null;
  if (!payload) {
    // Nothing replaced the open document, so its discarded changes keep their recovery copy.
    keepDiscardedChanges();
    if (typeof text === 'string' && text !== '') showErrorNotice('files.restoreFailed');
    return;
  }
  // A copy too large to open whole comes in cut, as a new document: the copy itself stays as it
  // was, and neither the autosave nor a plain Save writes the cut deck over it or over its file.
  const fitted = fitDeckToLoadBudget(payload.content);
  useDocumentStore.getState().open(
    {
      id: fitted.cut ? null : summary.id,
      title: payload.title || summary.title,
      content: fitted.deck,
      filePath: fitted.cut ? null : summary.path,
      cloud: payload.cloud,
    },
    { dirty: true },
  );
  useUiStore.getState().openBackstage(null);
  if (fitted.cut) showNotice('files.tooLarge');
  void settleDiscardedChanges();
}

export function discardDraft(id: string): Promise<void> {
  return deleteDraft(id);
}
