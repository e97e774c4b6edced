import { partKey, type PartKey } from '../../deck/parts';
import { useDocumentStore } from '../../deck/store';
import type { SlidePartName } from '../../deck/types';

let pendingFirstText: { key: PartKey; text: string } | null = null;

/** Opens the part editor; a typed character replaces the part's text. */
export function startPartEditing(part: SlidePartName, typed?: string): void {
  const key = partKey(part);
  pendingFirstText = typed !== undefined ? { key, text: typed } : null;
  useDocumentStore.getState().setEditing(key);
}

/** Takes the pending first text when it is for this part; it is cleared either way. */
export function takePendingFirstText(key: PartKey): string | null {
  const pending = pendingFirstText;
  pendingFirstText = null;
  return pending && pending.key === key ? pending.text : null;
}
