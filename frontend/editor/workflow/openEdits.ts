// Text typed into an open in-place editor lives in the page until the editor commits it. Whatever
// reads or replaces the document as a whole (the unsaved-changes check, a save, the window close)
// asks every open editor to commit first, so typed text is neither lost nor left out of a file.

type Commit = () => void;

const committers = new Set<Commit>();

/** An in-place editor registers the function that stores its text; the result unregisters it. */
export function registerOpenEditCommit(commit: Commit): () => void {
  committers.add(commit);
  return () => {
    committers.delete(commit);
  };
}

export function commitOpenEdits(): void {
  for (const commit of [...committers]) commit();
}
