// Keeps a recovery copy of the open document on the host while it has unsaved changes: one save
// 1,500 ms after the last change of a dirty document, under the document's id.
import { debugLog, invokeCommand } from '../host/commands';
import { useDocumentStore } from './store';
import type { DocumentStoreState } from './store';
import type { Document, DraftPayload } from './types';

export const DRAFT_DELAY_MS = 1500;

export interface DraftInput {
  id: string;
  title: string;
  path: string | null;
  content: string;
}

interface WatchedStore {
  getState(): DocumentStoreState;
  subscribe(listener: (state: DocumentStoreState, previous: DocumentStoreState) => void): () => void;
}

export interface DraftAutosaveDeps {
  store: WatchedStore;
  saveDraft(input: DraftInput): Promise<unknown>;
  deleteDraft(id: string): Promise<unknown>;
  log?: (...values: unknown[]) => void;
  setTimer?: (run: () => void, ms: number) => unknown;
  clearTimer?: (handle: unknown) => void;
  pathOf?: DraftPathRule;
}

/** Which file a recovery copy names as its own: restoring it makes that the file Save writes. */
export type DraftPathRule = (doc: Document) => string | null;

const ownFilePath: DraftPathRule = (doc) => doc.filePath ?? null;

export function draftInputOf(doc: Document, pathOf: DraftPathRule = ownFilePath): DraftInput {
  const payload: DraftPayload = { title: doc.title, content: doc.content, cloud: doc.cloud ?? null };
  return { id: doc.id, title: doc.title, path: pathOf(doc), content: JSON.stringify(payload) };
}

export function createDraftAutosave(deps: DraftAutosaveDeps) {
  const log = deps.log ?? debugLog;
  const setTimer = deps.setTimer ?? ((run: () => void, ms: number) => setTimeout(run, ms));
  const clearTimer = deps.clearTimer ?? ((handle: unknown) => clearTimeout(handle as ReturnType<typeof setTimeout>));

  let pending: unknown = null;
  // Saves and deletes run one after another, so a save still on its way cannot bring back a draft
  // that a later delete removed.
  let queue: Promise<void> = Promise.resolve();

  function enqueue(task: () => Promise<unknown>, failureLabel: string): Promise<void> {
    const run = queue.then(task).then(
      () => undefined,
      (error: unknown) => log(failureLabel, error),
    );
    queue = run;
    return run;
  }

  function cancelPending() {
    if (pending !== null) clearTimer(pending);
    pending = null;
  }

  function saveNow() {
    pending = null;
    const { doc, dirty, restToCome } = deps.store.getState();
    // An opened file still being read is saved once its other slides are in: their arrival is a change.
    if (!doc || !dirty || restToCome) return;
    const input = draftInputOf(doc, deps.pathOf);
    void enqueue(() => deps.saveDraft(input), 'draft save failed');
  }

  function start(): () => void {
    const unsubscribe = deps.store.subscribe((state, previous) => {
      if (!state.doc || !state.dirty) return;
      if (state.doc === previous.doc && state.dirty === previous.dirty) return;
      cancelPending();
      pending = setTimer(saveNow, DRAFT_DELAY_MS);
    });
    return () => {
      unsubscribe();
      cancelPending();
    };
  }

  /** Cancels a pending save and removes the draft; settles once the host has answered either way. */
  function deleteDraft(id: string): Promise<void> {
    cancelPending();
    return enqueue(() => deps.deleteDraft(id), 'draft delete failed');
  }

  return { start, deleteDraft };
}

let draftPathRule: DraftPathRule = ownFilePath;

const editorAutosave = createDraftAutosave({
  store: useDocumentStore,
  saveDraft: (input) => invokeCommand('draft_save', { input }),
  deleteDraft: (id) => invokeCommand('draft_delete', { id }),
  pathOf: (doc) => draftPathRule(doc),
});

export function startDraftAutosave(pathOf: DraftPathRule = ownFilePath): () => void {
  draftPathRule = pathOf;
  return editorAutosave.start();
}

export function deleteDraft(id: string): Promise<void> {
  return editorAutosave.deleteDraft(id);
}
