// A .ppsx, .potx or .pptm opens with no file path, since Save writes only .pptx. Its first save is
// proposed beside the file it came from, not wherever the save dialog last was.
import type { Document } from '../../deck/types';
import { fileExtension } from '../../host/media';
import { baseName } from './paths';

// Document id → the file it was opened from.
const openedFrom = new Map<string, string>();

/** Remembers where a document came from when Save has no file of its own to write to. */
export function rememberOpenedFrom(doc: Document | null, path: string): void {
  // A .pptx without a path (a deck too large to open whole) must not be proposed under its own name.
  if (doc && doc.filePath === null && fileExtension(path) !== 'pptx') openedFrom.set(doc.id, path);
}

/** The folder (with its trailing separator) of the file the document was opened from, or "". */
export function folderOpenedFrom(doc: Document): string {
  const path = openedFrom.get(doc.id);
  return path === undefined ? '' : path.slice(0, path.length - baseName(path).length);
}
