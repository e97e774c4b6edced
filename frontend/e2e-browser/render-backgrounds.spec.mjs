// Slide backgrounds in Debian's chromium: on every layout, in decks of a colour, a gradient, a
// company card, a curated skin and a paper surface, the stage is painted in the background the
// written file takes (one resolution for both).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer, openHarnessPage } from './browserSuite.mjs';
import { startViteServer } from './viteServer.mjs';

let page;

chromiumWithServer(
  () => startViteServer('e2e-browser/backgrounds/index.html'),
  async (suite) => {
    page = await openHarnessPage(suite, { viewport: { width: 1000, height: 800 }, problems: [], ready: '[data-deck] .sv' });
  },
);

/** In page: each slide's painted background (its colours, gradients as their stops) beside the written one. */
function paintedBackgrounds() {
  const hex = (rgb) => '#' + rgb.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0').toUpperCase()).join('');
  return [...document.querySelectorAll('[data-deck]')].map((box) => {
    const painted = box.querySelector('.deck-stage') ?? box.querySelector('.sv-bg');
    const style = getComputedStyle(painted);
    const gradient = /^(?:linear|radial)-gradient/.test(style.backgroundImage) ? style.backgroundImage : null;
    const shown = gradient ? (gradient.match(/rgba?\([^)]*\)/g) ?? []).map(hex).join(' ') : hex(style.backgroundColor);
    return { slide: `${box.dataset.deck} ${box.dataset.layout}`, shown, written: box.dataset.written };
  });
}

describe('slide backgrounds', () => {
  it('are written as the stage paints them, on every layout of every kind of deck', async () => {
    const slides = await page.evaluate(paintedBackgrounds);
    assert.ok(slides.length >= 7 * 15, `${slides.length} slides`);
    const differing = slides.filter((s) => s.shown !== s.written);
    assert.deepEqual(differing, []);
  });
});
