// Text longer than its box in Debian's chromium: it is drawn beyond the box's edges, as slide
// files expect, and none of it is left out; only the slide's own edge clips.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer, openHarnessPage } from './browserSuite.mjs';
import { startViteServer } from './viteServer.mjs';

let page;

chromiumWithServer(
  () => startViteServer('e2e-browser/text-overflow/index.html'),
  async (suite) => {
    page = await openHarnessPage(suite, { viewport: { width: 1000, height: 600 }, problems: [], ready: '[data-testid="stage"] .sv-text' });
    await page.evaluate(() => document.fonts.ready);
  },
);

/** In page: the element's box and the boxes of its text's first and last lines, in CSS pixels. */
function textReport(id) {
  const els = [...document.querySelectorAll('[data-testid="stage"] .sv-layer > .sv-el')];
  const target = els[['top', 'middle', 'bottom', 'many'].indexOf(id)];
  const range = document.createRange();
  range.selectNodeContents(target.querySelector('.sv-text'));
  const lines = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
  const r = target.getBoundingClientRect();
  const rect = (b) => ({ top: b.top, bottom: b.bottom, left: b.left, right: b.right });
  return { box: rect(r), first: rect(lines[0]), last: rect(lines[lines.length - 1]), text: target.textContent };
}

/** Dark pixels of a strip of the page, counted in the page from a screenshot of it. */
async function darkPixels(clip) {
  const png = await page.screenshot({ clip });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.width;
    canvas.height = img.height;
    const ctx = canvas.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const px = ctx.getImageData(0, 0, img.width, img.height).data;
    let dark = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i] + px[i + 1] + px[i + 2] < 200) dark++;
    return dark;
  }, png.toString('base64'));
}

const strip = (box, top, bottom) => ({ x: box.left + 2, y: top, width: box.right - box.left - 4, height: bottom - top });

describe('text beyond its box', () => {
  it('draws the lines below a top-anchored box', async () => {
    const { box, last } = await page.evaluate(textReport, 'top');
    assert.ok(last.bottom > box.bottom + 20, `the text overflows the box: ${JSON.stringify({ box, last })}`);
    assert.ok((await darkPixels(strip(box, box.bottom + 2, last.bottom))) > 50, 'the overflowing lines are drawn');
  });

  it('draws the lines above and below a middle-anchored box', async () => {
    const { box, first, last } = await page.evaluate(textReport, 'middle');
    assert.ok(first.top < box.top - 10 && last.bottom > box.bottom + 10, JSON.stringify({ box, first, last }));
    assert.ok((await darkPixels(strip(box, first.top, box.top - 2))) > 50, 'the lines above are drawn');
    assert.ok((await darkPixels(strip(box, box.bottom + 2, last.bottom))) > 50, 'the lines below are drawn');
  });

  it('draws the lines above a bottom-anchored box', async () => {
    const { box, first } = await page.evaluate(textReport, 'bottom');
    assert.ok(first.top < box.top - 20, JSON.stringify({ box, first }));
    assert.ok((await darkPixels(strip(box, first.top, box.top - 2))) > 50, 'the lines above are drawn');
  });

  it('leaves out no word of a box far too small for its text', async () => {
    const { text } = await page.evaluate(textReport, 'many');
    assert.equal(text, Array.from({ length: 200 }, (_, i) => 'word' + i).join(' '));
  });
});
