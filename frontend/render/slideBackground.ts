// What a slide's background is, resolved once: the slide view draws it and the written file
// carries it, so both follow the same rules.
import { SLIDE_HEIGHT, SLIDE_WIDTH, type BackgroundFrame, type MediaRef, type Slide } from '../deck/types';
import { companyCardStyle } from '../design/company';
import { isCssBackground, themeClassNames, type ResolvedTheme } from '../design/themes';
import { safeColor, safeThemeColor } from './cssValues';
import { cssColorToHex } from './richText';

export interface FreeBackgroundPicture {
  image: MediaRef;
  /** The box the picture is stretched over; null when it covers the whole slide (cropped to fill). */
  frame: BackgroundFrame | null;
}

export interface FreeBackgroundLook {
  /** The slide's colour: under and around the picture, or alone. Undefined when nothing usable is set. */
  color: string | undefined;
  picture: FreeBackgroundPicture | null;
}

const finiteIn = (n: unknown, max: number): number | null => (typeof n === 'number' && Number.isFinite(n) ? Math.min(max, Math.max(0, n)) : null);

/** A frame box held inside the slide, or null for no usable frame. */
function usableFrame(frame: BackgroundFrame | null | undefined): BackgroundFrame | null {
  if (!frame || typeof frame !== 'object') return null;
  const [x, y, w, h] = [finiteIn(frame.x, SLIDE_WIDTH), finiteIn(frame.y, SLIDE_HEIGHT), finiteIn(frame.w, SLIDE_WIDTH), finiteIn(frame.h, SLIDE_HEIGHT)];
  if (x === null || y === null || w === null || h === null || w <= 0 || h <= 0) return null;
  return { x, y, w, h };
}

/**
 * A free slide's background: its picture (in its frame when it has one), and its own colour, else
 * the theme's solid background colour. A slide on the Blank layout thus shows the template's colour.
 */
export function freeBackgroundLook(slide: Slide, themeBgSolid: string): FreeBackgroundLook {
  const background = slide.background;
  const color = safeColor(background?.color) ?? safeThemeColor(themeBgSolid);
  const image = typeof background?.image === 'string' && background.image !== '' ? background.image : null;
  return { color, picture: image ? { image, frame: usableFrame(background?.frame) } : null };
}

// The pattern surfaces that paint the stage in a colour of their own (the deck stylesheet's
// `pat-u-*` rules); the others lay a texture over the theme's colour. Kept equal to the
// stylesheet by slideBackground.test.ts.
export const surfaceColors: Readonly<Record<string, string>> = Object.freeze({
  kraft: '#C8A77C',
  denim: '#2E4A6B',
  chalk: '#2F3B35',
  greenboard: '#1F4D3A',
});

/** One colour stop of a gradient: a "#RRGGBB" colour at a fraction (0 to 1) of the gradient line. */
export interface GradientStop {
  color: string;
  at: number;
}

/** A CSS linear gradient (angle in degrees, 0 upwards, clockwise) or radial one (centre in fractions). */
export type SlideGradient =
  | { kind: 'linear'; angle: number; stops: GradientStop[] }
  | { kind: 'radial'; x: number; y: number; stops: GradientStop[] };

/** Top-level comma-separated parts of a CSS function's arguments. */
function cssArguments(text: string): string[] {
  const parts: string[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    if (text[i] === '(') depth++;
    else if (text[i] === ')') depth--;
    else if (text[i] === ',' && depth === 0) {
      parts.push(text.slice(start, i).trim());
      start = i + 1;
    }
  }
  parts.push(text.slice(start).trim());
  return parts;
}

const STOP = /^(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|rgba?\([^)]*\))(?:\s+(-?\d+(?:\.\d+)?)%)?$/;
const SIDES: Readonly<Record<string, number>> = { top: 0, right: 90, bottom: 180, left: 270 };

/** The stops of a gradient, positions filled in as CSS spreads them; null for anything else. */
function gradientStops(parts: readonly string[]): GradientStop[] | null {
  const read = parts.map((part) => STOP.exec(part));
  if (read.length < 2 || read.some((m) => m === null)) return null;
  const at: (number | null)[] = read.map((m) => (m![2] === undefined ? null : Math.min(1, Math.max(0, Number(m![2]) / 100))));
  at[0] ??= 0;
  at[at.length - 1] ??= 1;
  for (let i = 1; i < at.length; i++) {
    if (at[i] !== null) continue;
    let next = i;
    while (at[next] === null) next++;
    const from = at[i - 1]!;
    at[i] = from + (at[next]! - from) / (next - i + 1);
  }
  const stops: GradientStop[] = [];
  for (const [i, m] of read.entries()) {
    const color = cssColorToHex(m![1]);
    if (!color) return null;
    stops.push({ color, at: Math.max(at[i]!, stops.at(-1)?.at ?? 0) });
  }
  return stops;
}

const fraction = (text: string | undefined, fallback: number) => (text === undefined ? fallback : Math.min(1, Math.max(0, Number(text) / 100)));

/** A theme background given as a CSS linear or radial gradient of plain colours, or null. */
export function slideGradient(css: string): SlideGradient | null {
  const match = /^(linear|radial)-gradient\((.*)\)$/s.exec(css.trim());
  if (!match) return null;
  const parts = cssArguments(match[2]);
  const first = parts[0] ?? '';
  if (match[1] === 'linear') {
    const degrees = /^(-?\d+(?:\.\d+)?)deg$/.exec(first);
    const side = /^to (top|right|bottom|left)$/.exec(first);
    const lead = degrees || side;
    const stops = gradientStops(lead ? parts.slice(1) : parts);
    const angle = degrees ? Number(degrees[1]) : side ? SIDES[side[1]] : 180;
    return stops ? { kind: 'linear', angle: ((angle % 360) + 360) % 360, stops } : null;
  }
  const lead = !STOP.test(first);
  const centre = lead ? /\bat (-?\d+(?:\.\d+)?)% (-?\d+(?:\.\d+)?)%$/.exec(first) : null;
  const stops = gradientStops(lead ? parts.slice(1) : parts);
  if (!stops || (lead && !centre && / at /.test(first))) return null;
  return { kind: 'radial', x: fraction(centre?.[1], 0.5), y: fraction(centre?.[2], 0.5), stops };
}

export interface StructuredBackground {
  /** The colour of the stage, and the stand-in for the gradient where one cannot be drawn. */
  color: string;
  gradient: SlideGradient | null;
}

/**
 * A structured slide's background as the stage paints it: a pattern surface's own colour, which
 * the stylesheet ranks above every layout; else the section colour on section slides (unless the
 * theme's company card frames them); else the theme's background, a gradient where it is one (skins and
 * company templates paint a colour of their own).
 */
export function structuredBackground(theme: Readonly<ResolvedTheme>, layout: string): StructuredBackground {
  const surface = /(?:^| )pat-u-([a-z]+)(?: |$)/.exec(themeClassNames(theme))?.[1];
  if (surface && Object.hasOwn(surfaceColors, surface)) return { color: surfaceColors[surface], gradient: null };
  const card = theme.corporate ? companyCardStyle(theme.corporate) !== null : false;
  if (layout === 'section' && !card) return { color: theme.sectionBg, gradient: null };
  const plain = !theme.skin && !theme.corporate && isCssBackground(theme.background);
  return { color: theme.bgSolid, gradient: plain ? slideGradient(theme.background) : null };
}
