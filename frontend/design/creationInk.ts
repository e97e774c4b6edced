// The colours that new text boxes, tables and charts start with. The usual near-black stays where it
// reads; on a slide too dark for it, new elements take the theme's foreground instead, so text
// typed on a dark template is seen at once. Stored elements are never recoloured here.
import { DEFAULT_INK, type ElementInk } from '../deck/factories';
import type { Deck, Slide } from '../deck/types';
import { bestTextColor, contrastRatio, mixColors, normalizeHex } from './colors';
import { patternRecipe } from './patterns';
import { resolveTheme } from './themes';

/** What of a slide decides the colour behind its elements. */
export type SlideLook = Pick<Slide, 'layout' | 'background'>;

/** The least contrast a default colour must keep against the slide behind it. */
export const MIN_DEFAULT_CONTRAST = 3;

/** Share of the foreground in the band fill drawn when the light default band would not read. */
const DARK_BAND_SHARE = 0.12;

const hexOrNull = (value: unknown): string | null => (typeof value === 'string' ? normalizeHex(value) : null);

/**
 * The colour new text takes on the background: the preferred colour when it reads there (3:1),
 * else the theme's foreground, else whichever of the foreground, white and near-black reads best.
 * An unknown background keeps the preferred colour.
 */
export function defaultInkColor(preferred: string, background: string | null, foreground: string | null): string {
  const bg = hexOrNull(background);
  if (!bg || contrastRatio(preferred, bg) >= MIN_DEFAULT_CONTRAST) return preferred;
  const fg = hexOrNull(foreground);
  if (fg && contrastRatio(fg, bg) >= MIN_DEFAULT_CONTRAST) return fg;
  return bestTextColor(bg, fg ? [fg, '#FFFFFF', '#111111'] : ['#FFFFFF', '#111111']);
}

export interface SlideBackdrop {
  /** The solid colour behind the slide's elements, when it is known. */
  background: string | null;
  /** The theme's text colour on that background. */
  foreground: string | null;
}

/** The solid colour a slide is drawn on and the theme's text colour there. */
export function slideBackdrop(deck: Pick<Deck, 'theme'>, slide: SlideLook | null | undefined): SlideBackdrop {
  const theme = resolveTheme(deck.theme?.preset, deck.theme?.style ?? null);
  const plain = { background: hexOrNull(theme.bgSolid), foreground: hexOrNull(theme.fg) };
  if (!slide) return plain;
  if (slide.layout === 'free') {
    const own = hexOrNull(slide.background?.color);
    return own ? { ...plain, background: own } : plain;
  }
  const onSectionColours =
    slide.layout === 'section' ||
    ((slide.layout === 'cover' || slide.layout === 'closing') && patternRecipe(theme.skin, theme.pattern)?.invert === true);
  if (onSectionColours) {
    const background = hexOrNull(theme.sectionBg);
    if (background) return { background, foreground: hexOrNull(theme.sectionFg) ?? plain.foreground };
  }
  return plain;
}

/** The default colours of new elements on the slide, judged against its background. */
export function slideInk(deck: Pick<Deck, 'theme'>, slide: SlideLook | null | undefined): ElementInk {
  const { background, foreground } = slideBackdrop(deck, slide);
  const text = defaultInkColor(DEFAULT_INK.text, background, foreground);
  if (text === DEFAULT_INK.text || !background) return DEFAULT_INK;
  // The light default band under light text would hide every other row.
  const bandFill =
    contrastRatio(text, DEFAULT_INK.bandFill) >= MIN_DEFAULT_CONTRAST ? DEFAULT_INK.bandFill : mixColors(text, background, DARK_BAND_SHARE);
  return { text, bandFill };
}
