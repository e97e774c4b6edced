// Units, colours and safe texts as the PowerPoint writer takes them.
import { xmlSafeText } from '../../deck/textRules';
import { cssColorToHex } from '../../render/richText';

/** Grid units of structured slides (1920 across 13.333 in) to inches. */
export const GRID_INCH = 13.333 / 1920;
export const u = (units: number): number => units * GRID_INCH;
/** Grid units to points of text size. */
export const uPt = (units: number): number => units * 0.5;
/** Slide points to inches. */
export const ptIn = (points: number): number => points / 72;

/** Six upper-case hex digits without "#", as the writer takes colours. */
export function pptxColor(color: string): string {
  const text = color.startsWith('#') ? color.slice(1) : color;
  const hex = text.slice(0, 6).toUpperCase();
  // Anything that is not hex would end up verbatim in an attribute; black is the safe stand-in.
  return /^[0-9A-F]{6}$/.test(hex) ? hex : /^[0-9A-F]{3}$/.test(hex) ? hex.replace(/./g, '$&$&') : '000000';
}

/** A CSS colour as a fill: rgb()/rgba() become hex with a transparency. */
export function cssFill(css: string): { color: string; transparency: number } {
  const hex = cssColorToHex(css);
  if (!hex) return { color: pptxColor(css), transparency: 0 };
  const alpha = /^rgba\(.*,\s*([0-9.]+)\s*\)$/i.exec(css.trim());
  const opacity = alpha ? Math.min(1, Math.max(0, Number(alpha[1]))) : 1;
  return { color: pptxColor(hex), transparency: Math.round((1 - opacity) * 100) };
}

/** Text safe for XML 1.0 (the writer escapes the markup characters itself). */
export const xmlText = (text: string): string => xmlSafeText(text);

/**
 * A typeface name for the writer, which puts faces into attributes unescaped: markup characters
 * are dropped, since no real typeface has them.
 */
export function safeFace(face: string | null | undefined): string | undefined {
  if (typeof face !== 'string') return undefined;
  const clean = xmlSafeText(face).replace(/[<>&"]/g, '').trim();
  return clean === '' ? undefined : clean;
}
