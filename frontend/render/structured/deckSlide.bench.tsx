// 100 structured slides drawn as thumbnails against 100 empty stages, in the same run.
// Run: npx vitest bench --run render/structured/deckSlide.bench.tsx
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { afterAll, bench, describe } from 'vitest';
import { templateCatalog } from '../../design/catalog';
import { themePresets } from '../../deck/types';
import { allLayouts, fixtureSlide, fixtureTexts } from '../fixtures/fixtureSlides';
import { DeckSlide } from './DeckSlide';

const styles = templateCatalog.filter((_, i) => i % 97 === 0).map((t) => t.style);
const thumbs = Array.from({ length: 100 }, (_, i) => ({
  slide: fixtureSlide(allLayouts[i % allLayouts.length], fixtureTexts[i % 3 === 0 ? 'ko' : 'en']),
  theme: themePresets[i % themePresets.length],
  themeStyle: i % 2 === 0 ? styles[i % styles.length] : null,
  index: i + 1,
}));

function emptyStages(): string {
  let html = '';
  for (let i = 0; i < 100; i++) {
    html += renderToStaticMarkup(
      createElement('div', { className: 'deck-frame', 'aria-hidden': true }, createElement('div', { className: 'deck-stage' })),
    );
  }
  return html;
}

function structuredThumbs(): string {
  let html = '';
  for (const t of thumbs) {
    html += renderToStaticMarkup(
      createElement(DeckSlide, { slide: t.slide, theme: t.theme, themeStyle: t.themeStyle, index: t.index, photoSize: 'sm', decorative: true }),
    );
  }
  return html;
}

const time = (f: () => unknown, rounds = 20) => {
  f();
  const start = performance.now();
  for (let i = 0; i < rounds; i++) f();
  return (performance.now() - start) / rounds;
};

describe('100 slides', () => {
  bench('empty stages', () => void emptyStages());
  bench('structured thumbnails', () => void structuredThumbs());
});

// Vitest prints "x times faster than"; this adds the ratio directly.
afterAll(() => {
  const empty = time(emptyStages);
  const full = time(structuredThumbs);
  console.log(`100 slides: empty stages ${empty.toFixed(2)} ms, structured thumbnails ${full.toFixed(2)} ms, ratio ${(full / empty).toFixed(1)}x`);
});
