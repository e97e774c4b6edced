// A counter of the open document's changes. A save records the revision it exported; only when the
// document is still at that revision once the file is written does the save make it clean.
import type { Document } from '../../deck/types';

interface WatchedDocument {
  getState(): { doc: Document | null };
  subscribe(listener: (state: { doc: Document | null }) => void): () => void;
}

export function createRevisionCounter(store: WatchedDocument): () => number {
  let revision = 0;
  let last = store.getState().doc;
  store.subscribe(({ doc }) => {
    if (doc === last) return;
    // The file path and cloud reference are bookkeeping of a save, not changes of what a file holds.
    const changed =
      doc === null || last === null || doc.id !== last.id || doc.content !== last.content || doc.title !== last.title;
    if (changed) revision += 1;
    last = doc;
  });
  return () => revision;
}
