// Editing on the slide in Debian's chromium over a stand-in host: a double-click on a table cell, or
// on a cell, chart, number or card of a structured slide, opens its field for typing and Tab goes on
// to the next; Ctrl+Z and Ctrl+Y in the notes and the format pane undo and redo what was typed; and a
// structured slide's title keeps its size and place while edited.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { openBlankDeck, startEditorServer, withModule } from './screens-host.mjs';

const suite = chromiumWithServer(startEditorServer);

const tableRows = (page) =>
  withModule(page, '/deck/store.ts', (m) => {
    const s = m.useDocumentStore.getState();
    const slide = s.doc.content.slides.find((x) => x.id === s.slideId);
    return (slide.elements ?? []).find((e) => e.kind === 'table').rows.map((row) => row.map((cell) => cell.text));
  });

describe('a table on the slide', () => {
  let page;
  before(async () => {
    page = await openBlankDeck(suite, { width: 1400, height: 900 });
    await page.getByTestId('tab-insert').click();
    await page.getByTestId('rb-table').click();
    await page.getByTestId('table-3x3').click();
    await page.locator('[data-testid="stage"] .sv-table').waitFor();
  });
  after(() => page.close());

  it('a double-click on a cell puts the caret in that cell of the grid; typing and Tab stay in the table', async () => {
    const cell = await page.locator('[data-testid="stage"] .sv-table tr:nth-child(2) td:nth-child(2)').boundingBox();
    await page.mouse.dblclick(cell.x + cell.width / 2, cell.y + cell.height / 2);
    await page.waitForFunction(() => document.activeElement?.getAttribute('data-testid') === 'cell-1-1');
    await page.keyboard.type('Typed');
    await page.keyboard.press('Tab');
    await page.keyboard.type('Next');
    const rows = await tableRows(page);
    assert.equal(rows[1][1], 'Typed');
    assert.equal(rows[1][2], 'Next');
    assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('data-testid')), 'cell-1-2');
  });
});

/** Font size and the box of the text itself (not of its container), in window pixels. */
const textLook = (page, selector) =>
  page.evaluate((sel) => {
    const el = document.querySelector(sel);
    const range = document.createRange();
    range.selectNodeContents(el);
    const r = range.getBoundingClientRect();
    return { size: parseFloat(getComputedStyle(el).fontSize), top: r.top, left: r.left, height: r.height };
  }, selector);

describe("a structured slide's title", () => {
  let page;
  before(async () => {
    page = await openBlankDeck(suite, { width: 1400, height: 900 });
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
  });
  after(() => page.close());

  it('keeps the size and place it is drawn at when its editing ends', async () => {
    const title = '[data-testid="stage"] .deck-stage [data-part="title"]';
    const r = await page.locator(title).boundingBox();
    await page.mouse.dblclick(r.x + r.width / 2, r.y + r.height / 2);
    await page.getByTestId('part-editor').waitFor();
    await page.keyboard.press('End');
    await page.keyboard.type(' and a much longer title for the whole talk');
    const editing = await textLook(page, '[data-testid="part-editor"]');
    await page.keyboard.press('Escape');
    await page.getByTestId('part-editor').waitFor({ state: 'detached' });
    const drawn = await textLook(page, title);
    assert.ok(Math.abs(editing.size - drawn.size) < 0.5, `size ${editing.size} while editing, ${drawn.size} after`);
    for (const key of ['top', 'left', 'height']) {
      assert.ok(Math.abs(editing[key] - drawn[key]) <= 2, `${key}: ${editing[key]} while editing, ${drawn[key]} after`);
    }
  });
});


const focusedField = (page) => page.evaluate(() => document.activeElement?.getAttribute('data-field') ?? null);
const currentSlideOf = (page) =>
  withModule(page, '/deck/store.ts', (m) => {
    const s = m.useDocumentStore.getState();
    return s.doc.content.slides.find((x) => x.id === s.slideId);
  });

describe("a structured slide's grid", () => {
  let page;
  before(async () => {
    page = await openBlankDeck(suite, { width: 1400, height: 900 });
  });
  after(() => page.close());

  // layout, the drawn region double-clicked, the field it opens, the field Tab goes to, and where the typing lands
  const cases = [
    ['table', '.deck-table tbody tr:nth-child(1) td:nth-child(2)', 'tc1-1', 'tc1-2', (s) => [s.table.rows[0][1], s.table.rows[0][2]]],
    ['chart', 'svg.deck-chart g[data-field="chart-v1-0"] rect', 'chart-v1-0', 'chart-c2', (s) => [s.chart.series[0].values[1], s.chart.categories[2]]],
    ['stats', '.deck-stat-value', 'sv0', 'sl0', (s) => [s.stats[0].value, s.stats[0].label]],
    ['columns', '.deck-card h3', 'col0', 'colb0', (s) => [s.columns[0].heading, s.columns[0].body]],
  ];
  for (const [layout, region, field, next, typed] of cases) {
    it(`${layout}: a double-click puts the caret in its field; typing lands there and Tab goes on`, async () => {
      await withModule(page, '/editor/commands/index.ts', new Function('m', `return m.addSlide(${JSON.stringify(layout)})`));
      const box = await page.locator(`[data-testid="stage"] .deck-stage ${region}`).first().boundingBox();
      await page.mouse.dblclick(box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForFunction((f) => document.activeElement?.getAttribute('data-field') === f, field);
      await page.keyboard.press('Control+a');
      await page.keyboard.type('42');
      await page.keyboard.press('Tab');
      assert.equal(await focusedField(page), next);
      await page.keyboard.press('Control+a');
      await page.keyboard.type('Next');
      const [first, second] = typed(await currentSlideOf(page));
      assert.equal(String(first), '42');
      assert.equal(second, 'Next');
    });
  }
});

describe('Ctrl+Z and Ctrl+Y in a field', () => {
  let page;
  before(async () => {
    page = await openBlankDeck(suite, { width: 1400, height: 900 });
    await withModule(page, '/kit/state/uiStore.ts', (m) => m.useUiStore.getState().setFormatOpen(true));
  });
  after(() => page.close());

  for (const [name, testId] of [['the notes', 'notes'], ['the slide title in the format pane', 'field-title']]) {
    it(`${name}: undo takes back what was typed, redo brings it again`, async () => {
      const field = page.getByTestId(testId);
      const start = await field.inputValue();
      await field.click();
      await page.keyboard.press('End');
      await page.keyboard.type(' typed');
      await page.keyboard.press('Control+z');
      assert.equal(await field.inputValue(), start);
      // The deck's own history took the step back: its Redo button offers the typing again.
      assert.equal(await page.getByTestId('qa-redo').isEnabled(), true);
      await page.keyboard.press('Control+y');
      assert.equal(await field.inputValue(), start + ' typed');
      await page.keyboard.press('Control+Shift+z');
      assert.equal(await field.inputValue(), start + ' typed');
      assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('data-testid')), testId);
    });
  }
});
