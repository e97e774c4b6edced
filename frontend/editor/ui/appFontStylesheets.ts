// The web-font stylesheets the page keeps linked for every slide and template preview, in four
// groups. Each family is asked for by its bundled spec, which the host's font route answers.
import { fontRegistry } from '../../design/fonts';

const fontGroups: readonly (readonly string[])[] = [
  ['Noto Serif KR'],
  ['Bodoni Moda', 'Manrope', 'Shrikhand', 'Libre Baskerville', 'Space Grotesk', 'Source Serif 4', 'JetBrains Mono'],
  ['Abril Fatface', 'Anton', 'Archivo', 'Archivo Black', 'Bebas Neue', 'Caveat', 'Cinzel', 'Cormorant Garamond', 'DM Serif Display'],
  [
    'Fraunces',
    'Fredoka',
    'IBM Plex Mono',
    'IBM Plex Sans Condensed',
    'Inter Tight',
    'Playfair Display',
    'Instrument Sans',
    'Plus Jakarta Sans',
    'Space Mono',
    'Special Elite',
    'Syne',
  ],
];

export function fontGroupUrl(families: readonly string[]): string | null {
  const specs = families.map((family) => fontRegistry.get(family)?.spec).filter((spec): spec is string => !!spec);
  if (specs.length === 0) return null;
  return `/css2?${specs.map((spec) => `family=${spec}`).join('&')}&display=swap`;
}

export const appFontStylesheets: readonly string[] = Object.freeze(
  fontGroups.map(fontGroupUrl).filter((url): url is string => url !== null),
);
