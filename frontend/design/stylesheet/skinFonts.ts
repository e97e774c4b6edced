// Web-font families the deck stylesheet and the generic font stacks name (the curated skins' faces and
// the bundled script faces); the page links their stylesheets once at start.
import { fontStylesheetUrls, scriptBaseFaces } from '../fonts';

export const skinFontFamilies: readonly string[] = Object.freeze([
  'Bodoni Moda', 'Manrope', 'Shrikhand', 'Libre Baskerville', 'Space Grotesk', 'Source Serif 4', 'JetBrains Mono',
  'Inter', 'Fraunces', 'Anton', 'IBM Plex Mono', 'Instrument Sans', 'Playfair Display', 'Archivo', 'Abril Fatface',
  'Space Mono', 'Inter Tight', 'Bebas Neue', 'Cormorant Garamond', 'IBM Plex Sans Condensed', 'Syne',
  'DM Serif Display', 'Fredoka', 'Caveat', 'Plus Jakarta Sans', 'Archivo Black', 'Special Elite', 'Instrument Serif',
  'Cinzel', 'Noto Serif KR', ...scriptBaseFaces,
]);

/** Stylesheet addresses of the skin faces that are served as web fonts. */
export function skinFontUrls(): string[] {
  return fontStylesheetUrls(skinFontFamilies);
}
