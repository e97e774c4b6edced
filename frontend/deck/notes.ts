// Speaker notes with their run formatting. The notes pane edits `notes` as plain text; the
// formatted form rides along only while it says the same text, so an edit there never leaves a
// stale formatted copy behind.
import { normalizeTextParagraph } from './elements';
import type { TextParagraph } from './types';

export const MAX_NOTES_PARAGRAPHS = 300;

/** The plain text a list of notes paragraphs shows: paragraphs joined by line feeds. */
export function notesPlainText(paragraphs: readonly TextParagraph[]): string {
  return paragraphs.map((p) => p.runs.map((r) => r.text).join('')).join('\n');
}

/** The formatted notes when they are valid and say exactly `notes`; else null. */
export function normalizeNotesRich(value: unknown, notes: string | null | undefined): TextParagraph[] | null {
  if (!Array.isArray(value) || typeof notes !== 'string' || notes === '' || value.length > MAX_NOTES_PARAGRAPHS) return null;
  const paragraphs: TextParagraph[] = [];
  for (const entry of value) {
    const paragraph = normalizeTextParagraph(entry);
    if (!paragraph) return null;
    paragraphs.push(paragraph);
  }
  return notesPlainText(paragraphs) === notes ? paragraphs : null;
}
