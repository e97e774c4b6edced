// What a slide's background is, resolved once: the slide view draws it and the written file
// carries it, so both follow the same rules.
import { SLIDE_HEIGHT, SLIDE_WIDTH, type BackgroundFrame, type MediaRef, type Slide } from '../deck/types';
import { themeClassNames, type ResolvedTheme } from '../design/themes';
import { safeColor, safeThemeColor } from './cssValues';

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
export function usableFrame(frame: BackgroundFrame | null | undefined): BackgroundFrame | null {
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

/**
 * The colour a structured slide's stage is painted in under its decoration: the pattern surface's
 * own colour, which the stylesheet ranks above every layout, else the section colour on section
 * slides (unless a company card frames them), else the theme's solid background.
 */
export function structuredBackgroundColor(theme: Readonly<ResolvedTheme>, layout: string, card: boolean): string {
  const surface = /(?:^| )pat-u-([a-z]+)(?: |$)/.exec(themeClassNames(theme))?.[1];
  if (surface && Object.hasOwn(surfaceColors, surface)) return surfaceColors[surface];
  return layout === 'section' && !card ? theme.sectionBg : theme.bgSolid;
}
