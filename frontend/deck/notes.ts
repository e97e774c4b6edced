// Speaker notes with their run formatting, kept only while they say the notes' plain text.
import { matchingParagraphs, paragraphsPlainText } from './formattedText';
import type { TextParagraph } from './types';

export const MAX_NOTES_PARAGRAPHS = 300;

export const notesPlainText = paragraphsPlainText;

/** The formatted notes when they are valid and say exactly `notes`; else null. */
export function normalizeNotesRich(value: unknown, notes: string | null | undefined): TextParagraph[] | null {
  return matchingParagraphs(value, notes, MAX_NOTES_PARAGRAPHS);
}
