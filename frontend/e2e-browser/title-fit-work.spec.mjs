// What fitting titles measures in the editor (Debian's chromium over a stand-in host): titles are
// measured when something that lays them out changed, not on every drawing, and a thumbnail the
// browser does not lay out (out of view in the slide rail) is fitted once it is scrolled to.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { openBlankDeck, startEditorServer, withModule } from './screens-host.mjs';
import { facesSettled } from './titleChecks.mjs';

const suite = chromiumWithServer(startEditorServer);

// In page: from now on, counts the slide texts measured (ranges inside slides) and records the
// titles whose words were measured, which is what fitting a title starts with.
function recordMeasurements() {
  const own = Range.prototype.getClientRects;
  const whole = new WeakSet();
  const selectNodeContents = Range.prototype.selectNodeContents;
  Range.prototype.selectNodeContents = function (node) {
    whole.add(this);
    return selectNodeContents.call(this, node);
  };
  const setStart = Range.prototype.setStart;
  Range.prototype.setStart = function (node, offset) {
    whole.delete(this);
    return setStart.call(this, node, offset);
  };
  window.measured = { count: 0, titles: new Set(), on: true };
  Range.prototype.getClientRects = function () {
    const inSlide = this.startContainer.parentElement?.closest('.deck-stage');
    if (window.measured.on && inSlide) {
      window.measured.count++;
      const title = this.startContainer.parentElement.closest('.deck-h, h3');
      if (title && !whole.has(this)) window.measured.titles.add(title);
    }
    return own.call(this);
  };
}

/** The measurements while `action` runs in the page and the page settles after it. */
const measuredDuring = (page, action) =>
  page.evaluate(async (source) => {
    window.measured.count = 0;
    window.measured.titles = new Set();
    await new Function(`return (${source})()`)();
    for (let i = 0; i < 3; i++) await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    await new Promise((r) => setTimeout(r, 300));
    return window.measured.count;
  }, action.toString());

/** Rail thumbnails whose title breaks a word across lines, after each was scrolled into view. */
const brokenInRail = (page) =>
  page.evaluate(async () => {
    const rail = document.querySelector('.rail-list');
    const broken = [];
    const range = document.createRange();
    for (const item of rail.querySelectorAll('[data-testid="rail-item"]')) {
      item.scrollIntoView({ block: 'center' });
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 0))));
      const text = item.querySelector('.deck-h-text')?.firstChild;
      if (!text) continue;
      window.measured.on = false;
      for (const match of text.textContent.matchAll(/\S+/g)) {
        range.setStart(text, match.index);
        range.setEnd(text, match.index + match[0].length);
        const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        if (tops.size > 1) broken.push(`${item.querySelector('.deck-stage').className}: ${match[0]}`);
      }
      window.measured.on = true;
    }
    rail.scrollTop = 0;
    return broken;
  });

describe('fitting titles in the editor', () => {
  let page;
  before(async () => {
    page = await openBlankDeck(suite, { width: 1400, height: 900 });
    await page.evaluate(recordMeasurements);
    await withModule(page, '/render/fixtures/hostileDecks.ts', async (m) => {
      const { useDocumentStore } = await import('/deck/store.ts');
      const deck = m.railDeck(40);
      // Every title with a word too wide for a thumbnail's line at the stylesheet's size.
      for (const slide of deck.slides) slide.title = 'Schifffahrtsgesellschaften ahead';
      useDocumentStore.getState().open({ title: 'Forty', content: deck });
    });
    await page.locator('[data-testid="rail-item"]').nth(39).waitFor({ state: 'attached' });
    // Faces that load refit the titles drawn in them; the counts below start once all are in.
    await facesSettled((fn, arg) => page.evaluate(fn, arg));
  });
  after(() => page.close());

  // A thumbnail out of view is not laid out by the browser; measuring it would lay it out.
  it('measures, when opening a deck, only the titles of slides the browser lays out', async () => {
    const skipped = await page.evaluate(() => [...window.measured.titles].filter((t) => !t.checkVisibility({ contentVisibilityAuto: true })).length);
    assert.equal(skipped, 0);
  });

  it('fits each rail thumbnail once it is scrolled into view, and measures no title fitted before again', async () => {
    const before = await page.evaluate(() => {
      window.measuredAtOpen = window.measured.titles;
      window.measured.titles = new Set();
      return window.measuredAtOpen.size;
    });
    assert.ok(before > 0);
    assert.deepEqual(await brokenInRail(page), []);
    const again = await page.evaluate(() => [...window.measured.titles].filter((t) => window.measuredAtOpen.has(t)).length);
    assert.equal(again, 0);
  });

  it('measures nothing when the rail is scrolled over thumbnails already fitted', async () => {
    const measured = await measuredDuring(page, async () => {
      const rail = document.querySelector('.rail-list');
      for (const top of [rail.scrollHeight, 0, rail.scrollHeight / 2, 0]) {
        rail.scrollTop = top;
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      }
    });
    assert.equal(measured, 0);
  });

  it('measures nothing when a slide is drawn again with nothing laid out differently', async () => {
    const measured = await measuredDuring(page, async () => {
      const { useDocumentStore } = await import('/deck/store.ts');
      const s = useDocumentStore.getState();
      s.apply([{ type: 'updateSlide', id: s.slideId, patch: { notes: 'Said, not shown' } }]);
    });
    assert.equal(measured, 0);
  });

  it('fits the title again when its text changes', async () => {
    const size = () => page.evaluate(() => getComputedStyle(document.querySelector('[data-testid="stage"] .deck-h')).fontSize);
    const before = await size();
    await withModule(page, '/deck/store.ts', (m) => {
      const s = m.useDocumentStore.getState();
      s.apply([{ type: 'updateSlide', id: s.slideId, patch: { title: 'Donaudampfschifffahrtsgesellschaftskapitäne ahead' } }]);
    });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    assert.ok(parseFloat(await size()) < parseFloat(before), `${await size()} after, ${before} before`);
  });
});
