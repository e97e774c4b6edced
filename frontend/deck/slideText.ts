// Plain text read out of a slide, for names and summaries.
import type { Slide, TextBody } from './types';

/** A text body's runs joined, one line per paragraph. */
export function bodyPlainText(body: TextBody | null | undefined): string {
  return body ? body.paragraphs.map((p) => p.runs.map((r) => r.text).join('')).join('\n') : '';
}

/** The whole text of the slide's first text or shape element that holds any, or null. */
export function firstElementText(slide: Slide): string | null {
  for (const element of slide.elements ?? []) {
    if (element.kind !== 'text' && element.kind !== 'shape') continue;
    const text = bodyPlainText(element.text ?? null);
    if (text.trim() !== '') return text;
  }
  return null;
}
