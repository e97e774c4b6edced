// A file whose import left items out (charts, SmartArt, embedded objects) or opened them in a
// simpler form (fills, effects, merged cells) still holds them, while the open document does not.
// Writing the document over that file would destroy them, so Save asks for a copy beside it
// instead, until the document has been written somewhere once.
import type { Document } from '../../deck/types';
import { translate } from '../../kit/i18n/globalLocale';
import { baseName, stripExtension } from './paths';

// Document id → the file it was imported from with items left out.
const partialImports = new Map<string, string>();

export function rememberPartialImport(documentId: string, path: string): void {
  partialImports.set(documentId, path);
}

/** Once written (to a copy, or over the file by the user's own choice), Save works as usual. */
export function forgetPartialImport(documentId: string): void {
  partialImports.delete(documentId);
}

/** The file that Save must not write over for this document, or null. */
export function protectedOriginal(doc: Document): string | null {
  const path = partialImports.get(doc.id);
  return path !== undefined && doc.filePath === path ? path : null;
}

/**
 * The file a recovery copy of this document may name: none while Save must not write over the
 * original, so a restored copy asks where to save too.
 */
export function recoveryCopyPath(doc: Document): string | null {
  return protectedOriginal(doc) !== null ? null : (doc.filePath ?? null);
}

/** "<folder>/<name> (edited).pptx" beside the original, the suffix in the interface language. */
export function editedCopyPath(original: string): string {
  const name = baseName(original);
  const folder = original.slice(0, original.length - name.length);
  return folder + translate('files.editedCopy', { name: stripExtension(name) }) + '.pptx';
}
