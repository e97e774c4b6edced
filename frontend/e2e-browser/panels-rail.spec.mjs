// The slide rail in Debian's chromium: real drag and drop reorders in one undo step, a cancelled drag
// leaves no drop line, a file dragged over the rail moves nothing, and the keyboard works on the list.
import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { chromiumWithServer, openHarnessPage } from './browserSuite.mjs';
import { startHarnessServer } from './panels/harnessServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const suite = chromiumWithServer(startHarnessServer);
let page;
const problems = [];

beforeEach(async () => {
  page = await openHarnessPage(suite, { viewport: { width: 1100, height: 900 }, problems, ready: '[data-testid="rail-item"]' });
});

const order = () => page.evaluate(() => window.__panels.doc.getState().doc.content.slides.map((s) => s.id));
const history = () => page.evaluate(() => window.__panels.doc.getState().past.length);
const dropLines = () => page.locator('[data-testid="rail-drop-line"]').count();
const row = (n) => page.locator('[data-slide-id]').nth(n - 1);

/** Fires drag events in the page with one shared DataTransfer, as a browser would. */
function dragEvents(steps) {
  return page.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const step of list) {
      if (step.file) transfer.items.add(new File(['x'], 'photo.png', { type: 'image/png' }));
      const target = step.selector ? document.querySelectorAll(step.selector)[step.index ?? 0] : document.body;
      const box = target.getBoundingClientRect();
      const event = new DragEvent(step.type, {
        bubbles: true,
        cancelable: true,
        dataTransfer: transfer,
        clientX: box.left + box.width / 2,
        clientY: box.top + box.height * (step.lower ? 0.8 : 0.2),
      });
      target.dispatchEvent(event);
      step.prevented = event.defaultPrevented;
    }
    return list.map((step) => step.prevented);
  }, steps);
}

describe('rail drag in chromium', () => {
  it('a real drag moves the slide, draws the line while over, and undoes in one step', async () => {
    const target = row(4).getByTestId('rail-item');
    const box = await target.boundingBox();
    await row(1).getByTestId('rail-item').dragTo(target, { targetPosition: { x: box.width / 2, y: box.height * 0.8 } });
    assert.deepEqual(await order(), ['s2', 's3', 's4', 's1', 's5', 's6']);
    assert.equal(await history(), 1);
    assert.equal(await dropLines(), 0);
    await page.evaluate(() => window.__panels.doc.getState().undo());
    assert.deepEqual(await order(), ['s1', 's2', 's3', 's4', 's5', 's6']);
    assert.equal(await page.getByTestId('rail-item').nth(3).getAttribute('aria-label'), 'Slide 4: Slide text 4');
  });

  it('a cancelled drag leaves no line and a later drop moves nothing', async () => {
    await dragEvents([
      { type: 'dragstart', selector: '[data-slide-id]', index: 0 },
      { type: 'dragover', selector: '[data-slide-id]', index: 3, lower: true },
    ]);
    assert.equal(await dropLines(), 1);
    await dragEvents([{ type: 'dragend', selector: '[data-slide-id]', index: 0 }]);
    assert.equal(await dropLines(), 0);
    await dragEvents([{ type: 'drop', selector: '[data-testid="slide-rail"]' }]);
    assert.deepEqual(await order(), ['s1', 's2', 's3', 's4', 's5', 's6']);
    assert.equal(await history(), 0);
  });

  it('a file dragged over the rail is left to the window and moves no slide', async () => {
    const prevented = await dragEvents([
      { type: 'dragenter', selector: '[data-slide-id]', index: 2, file: true },
      { type: 'dragover', selector: '[data-slide-id]', index: 2, lower: true },
      { type: 'drop', selector: '[data-slide-id]', index: 2 },
    ]);
    assert.deepEqual(prevented, [false, false, false]);
    assert.equal(await dropLines(), 0);
    assert.deepEqual(await order(), ['s1', 's2', 's3', 's4', 's5', 's6']);
  });

  it('dropping in the gap below the last item uses the last line shown', async () => {
    await dragEvents([
      { type: 'dragstart', selector: '[data-slide-id]', index: 1 },
      { type: 'dragover', selector: '[data-slide-id]', index: 5, lower: true },
      { type: 'dragover', selector: '[data-testid="rail-add"]' },
      { type: 'drop', selector: '[data-testid="rail-add"]' },
      { type: 'dragend', selector: '[data-slide-id]', index: 1 },
    ]);
    assert.deepEqual(await order(), ['s1', 's3', 's4', 's5', 's6', 's2']);
  });
});

describe('rail keys in chromium', () => {
  it('arrows walk and extend, Alt moves, Enter adds, Delete removes', async () => {
    await page.getByTestId('rail-item').nth(1).click();
    await page.keyboard.press('Shift+ArrowDown');
    const state = () => page.evaluate(() => {
      const s = window.__panels.doc.getState();
      return { current: s.slideId, selection: [...s.slideSelection].sort() };
    });
    assert.deepEqual(await state(), { current: 's3', selection: ['s2', 's3'] });
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Alt+ArrowDown');
    assert.deepEqual((await order()).slice(0, 3), ['s1', 's3', 's2']);
    await page.keyboard.press('Enter');
    assert.equal((await order()).length, 7);
    await page.keyboard.press('Delete');
    assert.equal((await order()).length, 6);
    assert.equal(await page.getByTestId('status-slide').textContent(), 'Slide 4 of 6');
  });
});

describe('rail thumbnails of a long deck in chromium', () => {
  const drawn = () =>
    page.evaluate(() => [...document.querySelectorAll('.rail-list [data-testid="rail-item"]')].map((button) => button.textContent.includes('Slide text')));

  it('draws the slides in and near sight, and the others once the rail comes near them', async () => {
    await openPageAndWait(page, new URL('?slides=60', page.url()).href, '[data-testid="rail-item"]', { what: 'the rail' });
    await page.waitForSelector('[data-testid="rail-item"]');
    await page.waitForFunction(() => document.querySelectorAll('.rail-list [data-testid="rail-item"]').length === 60);
    // Every row is there with its name; only the first screenful or so holds its slide.
    assert.equal(await page.getByTestId('rail-item').nth(59).getAttribute('aria-label'), 'Slide 60: Slide text 60');
    const first = await drawn();
    assert.ok(first[0] && first[5], 'the slides in sight are drawn');
    assert.ok(first.filter(Boolean).length <= 20 && !first[59], `drawn at start: ${first.filter(Boolean).length}`);
    // A frame not drawn yet takes the drawn thumbnail's place exactly.
    const height = (n) => page.getByTestId('rail-item').nth(n).evaluate((button) => button.getBoundingClientRect().height);
    assert.ok(Math.abs((await height(59)) - (await height(0))) < 1);

    await page.evaluate(() => document.querySelector('.rail-list').scrollTo({ top: 1e6 }));
    await page.waitForFunction(() => document.querySelectorAll('.rail-list [data-testid="rail-item"]')[59].textContent.includes('Slide text 60'));
    // Drawn once, drawn for good: scrolling back keeps what was seen.
    await page.evaluate(() => document.querySelector('.rail-list').scrollTo({ top: 0 }));
    const after = await drawn();
    assert.ok(after[0] && after[59]);
  });

  it('the page threw nothing', () => {
    assert.deepEqual(problems, []);
  });
});
