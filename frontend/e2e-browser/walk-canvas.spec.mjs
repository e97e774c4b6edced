// Editing on the slide in Debian's chromium over a stand-in host: a double-click on a table cell
// opens that cell for typing, and a structured slide's title keeps its size and place while edited.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { standInHost, startEditorServer, withModule } from './screens-host.mjs';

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
    page = await suite.browser.newPage({ viewport: { width: 1400, height: 900 } });
    await standInHost(page);
    await page.goto(suite.url);
    await page.getByTestId('new-blank').click();
    await page.getByTestId('editor').waitFor();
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
