// The top bar's title field in Debian's chromium over a stand-in host: a long name ends in an
// ellipsis, and a title changed elsewhere while the user types does not replace the typing.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { openBlankDeck, startEditorServer, withModule } from './screens-host.mjs';

const suite = chromiumWithServer(startEditorServer);

const setTitleElsewhere = (page, title) =>
  withModule(page, '/deck/store.ts', new Function('m', `m.useDocumentStore.getState().setTitle(${JSON.stringify(title)})`));
const docTitle = (page) => withModule(page, '/deck/store.ts', (m) => m.useDocumentStore.getState().doc.title);

describe('title field', () => {
  let page;
  before(async () => {
    page = await openBlankDeck(suite, { width: 1024, height: 768 });
  });
  after(() => page.close());

  it('cuts a long name with an ellipsis', async () => {
    await setTitleElsewhere(page, 'Quarterly review of the northern region sales and the marketing budget for next year');
    const field = page.getByTestId('doc-title');
    await page.getByTestId('save-state').click();
    const look = await field.evaluate((el) => {
      const style = getComputedStyle(el);
      return { overflows: el.scrollWidth > el.clientWidth, textOverflow: style.textOverflow };
    });
    assert.deepEqual(look, { overflows: true, textOverflow: 'ellipsis' });
  });

  it('keeps what is typed when the title changes elsewhere meanwhile, and commits it', async () => {
    const field = page.getByTestId('doc-title');
    await field.fill('Typed by hand');
    await setTitleElsewhere(page, 'Renamed elsewhere');
    assert.equal(await field.inputValue(), 'Typed by hand');
    await field.press('Enter');
    assert.equal(await docTitle(page), 'Typed by hand');
  });

  it('a field only focused follows a title changed elsewhere and leaves it in place', async () => {
    const field = page.getByTestId('doc-title');
    await field.focus();
    await setTitleElsewhere(page, 'Renamed elsewhere');
    assert.equal(await field.inputValue(), 'Renamed elsewhere');
    await field.press('Enter');
    assert.equal(await docTitle(page), 'Renamed elsewhere');
  });
});
