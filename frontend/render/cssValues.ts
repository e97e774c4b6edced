// Turning deck values into CSS text. Decks arrive from files, AI replies and MCP calls, so every
// value that reaches a style is checked against a narrow form or dropped.

import { SLIDE_WIDTH } from '../deck/types';
import { withScriptGlyphs } from '../design/fonts';
import { genericFamilyOf } from './genericFamilies';
import { metricCompatibleFace } from './metricFaces';

const HEX_COLOR = /^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/;
const RGB_COLOR = /^rgba?\(\s*\d{1,3}(?:\.\d+)?%?\s*(?:,\s*\d{1,3}(?:\.\d+)?%?\s*){2}(?:,\s*(?:\d*\.)?\d+%?\s*)?\)$/;
// Letters of any script, digits and the punctuation real family names use; no quotes other than
// the apostrophe, no backslashes, semicolons, braces or commas.
const FONT_NAME = /^[\p{L}\p{M}\p{N} ._'&+()-]{1,80}$/u;
const CONTROL = /[\u0000-\u001f\u007f]/g;

/** A hexadecimal colour as given, or undefined for anything else. */
export function safeColor(value: unknown): string | undefined {
  return typeof value === 'string' && HEX_COLOR.test(value) ? value : undefined;
}

/** A hexadecimal or rgb()/rgba() colour, for theme colours that may carry transparency. */
export function safeThemeColor(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  const t = value.trim();
  return HEX_COLOR.test(t) || RGB_COLOR.test(t) ? t : undefined;
}

/** A font family name fit to be quoted into CSS, trimmed, or undefined. */
export function safeFontName(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  const t = value.trim();
  return FONT_NAME.test(t) ? t : undefined;
}

/** A finite number above 0, or undefined. */
export function positiveNumber(value: unknown): number | undefined {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : undefined;
}

/** A CSS string literal: control characters removed, backslashes and the quote escaped. */
export function cssString(text: string, quote: '"' | "'" = '"'): string {
  const body = text
    .replace(CONTROL, '')
    .replace(/\\/g, '\\\\')
    .split(quote)
    .join('\\' + quote);
  return quote + body + quote;
}

/** `url("…")` with the address quoted as a CSS string. */
export function cssUrl(url: string): string {
  return 'url(' + cssString(url) + ')';
}

const finite = (n: number) => (Number.isFinite(n) ? n : 0);

/** Points as container-width units of the 960 pt slide: 18 → "1.8750cqw". */
export function ptToCqw(pt: number): string {
  return ((finite(pt) / SLIDE_WIDTH) * 100).toFixed(4) + 'cqw';
}

/**
 * A font stack led by the quoted family (or the bundled face of its metrics), or undefined when the
 * name is not a plain family name.
 * The bundled script faces go before the tail's generic families: a named face rarely covers
 * Korean, Thai or Arabic, and the system may have no face that does. They draw their scripts only,
 * so Latin text of a family the system lacks takes the generic family, not a script face's letters.
 */
export function fontStack(name: unknown, tail?: string): string | undefined {
  const family = safeFontName(name);
  if (!family) return undefined;
  // A monospaced family the system lacks falls back to a monospaced face.
  tail ??= genericFamilyOf(family) ?? 'Pretendard, system-ui, sans-serif';
  // An Office family draws with the bundled face of its metrics whatever the system has, so lines
  // break alike everywhere; the family itself only supplies glyphs that face lacks.
  const metricFace = metricCompatibleFace(family);
  const named = metricFace ? cssString(metricFace) + ', ' + cssString(family) : cssString(family);
  return named + ', ' + withScriptGlyphs(tail);
}

/** The vertical shift of raised or lowered text, in its own text size; null when it sits on the line. */
export function baselineShift(baseline: unknown): string | null {
  if (typeof baseline !== 'number' || !Number.isFinite(baseline) || baseline === 0) return null;
  return `${Math.round(Math.max(-100, Math.min(100, baseline)) * 10) / 1000}em`;
}
