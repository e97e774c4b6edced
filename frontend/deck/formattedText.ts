// Formatted paragraphs that ride along with a plain text field (speaker notes, table cells). The
// plain text is what the editor edits; the formatted form counts only while it says the same
// text, so an edit of the plain text never leaves a stale formatted copy behind.
import { normalizeTextParagraph } from './elements';
import type { TextParagraph } from './types';

/** The plain text of paragraphs: their runs joined, paragraphs joined by line feeds. */
export function paragraphsPlainText(paragraphs: readonly TextParagraph[]): string {
  return paragraphs.map((p) => p.runs.map((r) => r.text).join('')).join('\n');
}

/** The paragraphs when they are valid, at most `maxParagraphs`, and say exactly `text`; else null. */
export function matchingParagraphs(value: unknown, text: string | null | undefined, maxParagraphs: number): TextParagraph[] | null {
  if (!Array.isArray(value) || typeof text !== 'string' || text === '' || value.length > maxParagraphs) return null;
  const paragraphs: TextParagraph[] = [];
  for (const entry of value) {
    const paragraph = normalizeTextParagraph(entry);
    if (!paragraph) return null;
    paragraphs.push(paragraph);
  }
  return paragraphsPlainText(paragraphs) === text ? paragraphs : null;
}
