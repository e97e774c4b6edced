// A new document carries the untitled title it was given, so "still untitled" stays true or false
// whatever the interface language is now.
import type { Document } from '../../deck/types';

export type MaybeUntitled = Document & { untitledTitle?: string };

export function markedUntitled<D extends object>(doc: D, title: string): D & { untitledTitle: string } {
  return { ...doc, untitledTitle: title };
}

export function isUntitled(doc: Document): boolean {
  const { untitledTitle } = doc as MaybeUntitled;
  return untitledTitle !== undefined && doc.title === untitledTitle;
}

/** The document without the mark (after it was saved under a name). */
export function withoutUntitledMark(doc: Document): Document {
  const { untitledTitle: _gone, ...rest } = doc as MaybeUntitled;
  return rest;
}
