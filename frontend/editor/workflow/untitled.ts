// A new document carries the untitled title it was given, so "still untitled" stays true or false
// whatever the interface language is now.
import { firstElementText } from '../../deck/slideText';
import type { Deck, Document, Slide } from '../../deck/types';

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

const oneLine = (text: string): string => text.replace(/\s+/g, ' ').trim();

/** The title a reader sees on a slide: its title field, else the first line of its first text. */
function slideHeading(slide: Slide): string {
  if (typeof slide.title === 'string' && oneLine(slide.title) !== '') return oneLine(slide.title);
  const text = firstElementText(slide);
  return text === null ? '' : oneLine(text.split('\n').find((line) => line.trim() !== '') ?? '');
}

function deckHeading(deck: Deck): string {
  const first = deck.slides[0];
  return first ? slideHeading(first) : '';
}

/**
 * The name a file of this document is proposed under: its title, or, while it is still untitled,
 * the title written on its first slide.
 */
export function fileTitleOf(doc: Document): string {
  if (!isUntitled(doc)) return doc.title;
  const heading = deckHeading(doc.content);
  return heading !== '' ? heading : doc.title;
}
