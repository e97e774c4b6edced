// What the top bar says about where the open document is kept.
export interface SaveStateInput {
  dirty: boolean;
  filePath: string | null;
  cloudPath: string | null;
}

export interface SaveState {
  key: 'top.unsaved' | 'top.savedLocal' | 'top.savedCloud' | 'top.notSaved';
  cloud: boolean;
}

export function saveStateOf({ dirty, filePath, cloudPath }: SaveStateInput): SaveState {
  const cloud = !!cloudPath;
  if (dirty) return { key: 'top.unsaved', cloud };
  if (filePath) return { key: 'top.savedLocal', cloud };
  if (cloud) return { key: 'top.savedCloud', cloud };
  return { key: 'top.notSaved', cloud };
}

/** The title as committed from the field: trimmed, and the untitled text when nothing is left. */
export function committedTitle(draft: string, untitled: string): string {
  const trimmed = draft.trim();
  return trimmed === '' ? untitled : trimmed;
}
