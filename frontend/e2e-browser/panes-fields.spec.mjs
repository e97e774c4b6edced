// The panes in Debian's chromium: number fields keep typed drafts, chart cells keep unparsed text
// until left, the notes follow the slide, and the header and footer dialog traps the focus and puts
// the footer on the slide.
import assert from 'node:assert/strict';
import { after, beforeEach, describe, it } from 'node:test';
import { chromiumWithServer, openHarnessPage } from './browserSuite.mjs';
import { startHarnessServer } from './panes/harnessServer.mjs';

const suite = chromiumWithServer(startHarnessServer);
let page;
const problems = [];

after(() => {
  assert.deepEqual(problems, []);
});
beforeEach(async () => {
  page = await openHarnessPage(suite, { viewport: { width: 1400, height: 900 }, problems, ready: '[data-testid="format-pane"]' });
});

const state = (fn) => page.evaluate(fn);
const element = (id) => page.evaluate((id) => window.__panes.doc.getState().doc.content.slides[1].elements.find((e) => e.id === id), id);
const focusedTestId = () => page.evaluate(() => document.activeElement?.getAttribute('data-testid'));

async function onFreeSlide(selected) {
  await page.evaluate((selected) => {
    const doc = window.__panes.doc.getState();
    doc.goTo('s-free');
    window.__panes.doc.getState().select(selected);
  }, selected);
}

describe('panes in chromium', () => {
  it('a number field writes only what reads as a number and restores the stored value when left', async () => {
    await onFreeSlide(['e-shape']);
    const x = page.getByLabel('X', { exact: true });
    const start = (await element('e-shape')).x;
    await x.click();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    assert.equal((await element('e-shape')).x, start, 'emptying wrote a value');
    await page.keyboard.type('-');
    assert.equal((await element('e-shape')).x, start, 'a lone minus wrote a value');
    await page.keyboard.type('12.');
    await page.keyboard.type('5');
    assert.equal((await element('e-shape')).x, -12.5);
    await page.keyboard.type('e');
    assert.equal((await element('e-shape')).x, -12.5);
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await page.getByTestId('format-title').click();
    assert.equal(await x.inputValue(), '-12.5');
    assert.equal((await element('e-shape')).x, -12.5);
    const steps = await state(() => window.__panes.doc.getState().past.length);
    assert.equal(steps, 1, 'typing in one field was more than one undo step');
  });

  it('a chart cell keeps text that does not parse until it is left, and the chart is redrawn', async () => {
    await onFreeSlide(['e-chart']);
    const cell = page.getByTestId('chart-v-0-0');
    const before = (await element('e-chart')).chart.series[0].values[0];
    await cell.fill('1,5');
    assert.equal(await cell.inputValue(), '1,5');
    assert.equal((await element('e-chart')).chart.series[0].values[0], before);
    await page.getByTestId('format-title').click();
    assert.equal(await cell.inputValue(), String(before));
    await cell.fill('2500');
    await page.getByTestId('format-title').click();
    assert.equal(await cell.inputValue(), '2,500');
    const drawn = await page.locator('[data-testid="stage"] svg[role="img"]').textContent();
    assert.match(drawn, /2,500|2\.5K/);
  });

  it('notes follow the current slide', async () => {
    await page.getByTestId('notes').fill('Say hello');
    await onFreeSlide([]);
    assert.equal(await page.getByTestId('notes').inputValue(), '');
    await page.evaluate(() => window.__panes.doc.getState().goTo('s-cover'));
    assert.equal(await page.getByTestId('notes').inputValue(), 'Say hello');
  });

  it('the header and footer dialog traps the focus, gives it back, and puts the footer on the slides', async () => {
    await page.getByTestId('tab-insert').click();
    await page.getByTestId('rb-header-footer').click();
    const dialog = page.getByTestId('header-footer-dialog');
    await dialog.waitFor();
    assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'Close');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedTestId(), 'hf-apply-all');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'Close');
    await page.keyboard.press('Escape');
    assert.equal(await dialog.count(), 0);
    assert.equal(await focusedTestId(), 'rb-header-footer');

    await page.getByTestId('rb-header-footer').click();
    await page.getByTestId('hf-number').check();
    await page.getByTestId('hf-footer').check();
    await page.getByTestId('hf-text').fill('Tessaron quarterly');
    await page.getByTestId('hf-hide-title').check();
    await page.getByTestId('hf-apply-all').click();
    assert.equal(await dialog.count(), 0);
    // The cover keeps no footer; the other slides show it with their numbers.
    assert.equal(await page.locator('[data-testid="stage"] [data-testid="deck-footer"]').count(), 0);
    for (const [id, number] of [['s-free', '02 / 03'], ['s-points', '03 / 03']]) {
      await page.evaluate((id) => window.__panes.doc.getState().goTo(id), id);
      const footer = page.locator('[data-testid="stage"] [data-testid="deck-footer"]');
      const text = await footer.textContent();
      assert.ok(text.includes('Tessaron quarterly') && text.includes(number), `slide ${id} footer: ${text}`);
    }
  });
});
