// The ribbon and status bar in Debian's chromium: tab keys move the focus, drop-downs open, close
// with Escape and give the focus back, pickers insert, and the view and zoom controls agree.
import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { chromiumWithServer, openHarnessPage } from './browserSuite.mjs';
import { startHarnessServer } from './panels/harnessServer.mjs';

const suite = chromiumWithServer(startHarnessServer);
let page;
const problems = [];

beforeEach(async () => {
  page = await openHarnessPage(suite, { viewport: { width: 1280, height: 800 }, problems, ready: '[data-testid="tab-home"]' });
});

const focusedTestId = () => page.evaluate(() => document.activeElement?.getAttribute('data-testid'));
const elements = () => page.evaluate(() => window.__panels.doc.getState().doc.content.slides[0].elements.map((e) => e.kind));

describe('ribbon in chromium', () => {
  it('arrow keys on the tabs select and focus; the File button is outside the cycle', async () => {
    await page.getByTestId('tab-home').focus();
    await page.keyboard.press('ArrowLeft');
    await page.waitForFunction(() => document.activeElement?.getAttribute('data-testid') === 'tab-ai');
    assert.equal(await page.getByTestId('tab-ai').getAttribute('aria-selected'), 'true');
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.activeElement?.getAttribute('data-testid') === 'tab-home');
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.activeElement?.getAttribute('data-testid') === 'tab-ai');
    assert.equal(await page.locator('[role="tab"]').count(), 6);
  });

  it('a drop-down closes with Escape and gives the focus back; a click outside closes it', async () => {
    await page.getByTestId('rb-new-slide').click();
    await page.getByTestId('layout-quote').focus();
    await page.keyboard.press('Escape');
    assert.equal(await page.getByTestId('layout-quote').count(), 0);
    assert.equal(await focusedTestId(), 'rb-new-slide');
    await page.getByTestId('rb-new-slide').click();
    await page.getByTestId('stage-stand-in').click();
    assert.equal(await page.getByTestId('layout-quote').count(), 0);
  });

  it('the panel hangs under its button and follows a resize', async () => {
    await page.getByTestId('tab-insert').click();
    await page.getByTestId('rb-table').click();
    const button = await page.getByTestId('rb-table').boundingBox();
    let panel = await page.locator('.dd-panel').boundingBox();
    assert.ok(Math.abs(panel.x - button.x) <= 1 && Math.abs(panel.y - (button.y + button.height + 4)) <= 1);
    await page.getByTestId('table-3x4').hover();
    assert.equal(await page.locator('.tpick-cell[data-on="true"]').count(), 12);
    await page.setViewportSize({ width: 1000, height: 700 });
    panel = await page.locator('.dd-panel').boundingBox();
    const moved = await page.getByTestId('rb-table').boundingBox();
    assert.ok(Math.abs(panel.x - moved.x) <= 1);
    await page.getByTestId('table-3x4').click();
    assert.deepEqual(await elements(), ['text', 'table']);
    assert.equal(await page.locator('.dd-panel').count(), 0);
  });

  for (const lang of ['en', 'es', 'jp', 'ta']) {
    it(`the table picker keeps its size and its cells whatever its label reads (${lang})`, async () => {
      await page.evaluate((code) => localStorage.setItem('slides_lang', code), lang);
      await page.reload();
      await page.getByTestId('tab-insert').click();
      await page.getByTestId('rb-table').click();
      const layout = () =>
        page.evaluate(() =>
          ['.dd-panel', '.tpick-label', '[data-testid="table-2x4"]', '[data-testid="table-8x8"]'].map((selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            return [r.left, r.top, r.width, r.height].map(Math.round).join(' ');
          }),
        );
      const label = () => page.locator('.tpick-label').textContent();
      const resting = { label: await label(), layout: await layout() };
      for (const cell of ['table-8x8', 'table-2x4']) {
        await page.getByTestId(cell).hover();
        assert.notEqual(await label(), resting.label);
        assert.deepEqual(await layout(), resting.layout, cell);
      }
      await page.getByTestId('table-2x4').click();
      assert.deepEqual(await elements(), ['text', 'table']);
      await page.evaluate(() => localStorage.removeItem('slides_lang'));
    });
  }

  it('shapes insert from the gallery and Delete removes the selection', async () => {
    await page.getByTestId('rb-shapes-home').click();
    await page.getByTestId('shape-star5').click();
    assert.deepEqual(await elements(), ['text', 'shape']);
    await page.getByRole('button', { name: 'Delete', exact: true }).click();
    assert.deepEqual(await elements(), ['text']);
  });

  it('ribbon and status bar zoom controls agree', async () => {
    await page.getByTestId('tab-view').click();
    await page.getByRole('button', { name: 'Zoom in', exact: true }).first().click();
    assert.equal(await page.getByTestId('status-zoom').textContent(), '70%');
    await page.locator('.status-slider').fill('10');
    assert.equal(await page.getByTestId('status-zoom').textContent(), '10%');
    await page.getByTestId('status-bar').getByRole('button', { name: 'Fit to window' }).click();
    assert.equal(await page.getByTestId('status-zoom').textContent(), '60%');
    await page.getByTestId('rb-sorter').click();
    assert.equal(await page.getByTestId('sorter').count(), 1);
    await page.getByTestId('rail-item').nth(2).dblclick();
    assert.equal(await page.getByTestId('slide-rail').count(), 1);
    assert.equal(await page.getByTestId('status-slide').textContent(), 'Slide 3 of 6');
  });

  it('the show starts from the ribbon at the beginning', async () => {
    await page.getByTestId('rail-item').nth(3).click();
    await page.getByTestId('tab-show').click();
    await page.getByTestId('rb-show-start').click();
    assert.equal(await page.locator('.show-live').textContent(), 'Slide 1 of 6');
    await page.keyboard.press('Escape');
  });

  it('Bold pressed while text is edited keeps the focus and selection in the editor', async () => {
    await page.evaluate(() => {
      const editor = document.querySelector('[data-testid="editor-stand-in"]');
      editor.focus();
      const text = editor.firstChild;
      const range = document.createRange();
      range.setStart(text, 0);
      range.setEnd(text, 'Quarterly'.length);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      window.__panels.setActiveTextEditor(editor);
      window.__blurs = 0;
      editor.addEventListener('blur', () => window.__blurs++);
      window.__panels.doc.getState().setEditing('e1');
    });
    await page.getByTestId('rb-bold').click();
    const after = await page.evaluate(() => ({
      focused: document.activeElement?.getAttribute('data-testid'),
      selected: getSelection().toString(),
      blurs: window.__blurs,
      html: document.querySelector('[data-testid="editor-stand-in"]').innerHTML,
    }));
    assert.equal(after.focused, 'editor-stand-in');
    assert.equal(after.blurs, 0, 'the editor never lost the focus');
    assert.equal(after.selected, 'Quarterly');
    assert.match(after.html, /<b>Quarterly<\/b>|font-weight: bold/);
  });

  it('the page threw nothing', () => {
    assert.deepEqual(problems, []);
  });
});
