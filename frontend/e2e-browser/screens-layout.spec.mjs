// The editing screen's frame, top bar and colour theme in Debian's chromium over a stand-in host:
// title editing, save state, undo and redo buttons, views and panes, and the dark class switching.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { standInHost, startEditorServer, withModule } from './screens-host.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const suite = chromiumWithServer(startEditorServer);

async function openDocument({ colorScheme = 'light', storedTheme } = {}) {
  const page = await suite.browser.newPage({ viewport: { width: 1280, height: 800 }, colorScheme });
  if (storedTheme) await page.addInitScript((value) => localStorage.setItem('slides_theme', value), storedTheme);
  const host = await standInHost(page);
  await openPageAndWait(page, suite.url, '[data-testid="new-blank"]', { what: 'the editor' });
  await page.getByTestId('new-blank').click();
  await page.getByTestId('editor').waitFor();
  return { page, host };
}

const docState = (page) =>
  withModule(page, '/deck/store.ts', (m) => {
    const s = m.useDocumentStore.getState();
    return { title: s.doc.title, dirty: s.dirty };
  });
const ui = (page, call) => withModule(page, '/kit/state/uiStore.ts', new Function('m', `m.useUiStore.getState().${call}`));
const isDark = (page) => page.evaluate(() => document.documentElement.classList.contains('dark'));
const bodyBackground = (page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);

describe('top bar', () => {
  let page;
  before(async () => {
    ({ page } = await openDocument());
  });
  after(() => page.close());

  it('shows the brand, the quick buttons with their shortcuts, the title and "Not saved yet"', async () => {
    assert.equal(await page.getByTestId('qa-save').getAttribute('title'), 'Save (Ctrl+S)');
    assert.equal(await page.getByTestId('qa-undo').getAttribute('title'), 'Undo (Ctrl+Z)');
    assert.equal(await page.getByTestId('qa-redo').getAttribute('title'), 'Redo (Ctrl+Y)');
    assert.equal(await page.getByRole('button', { name: 'From beginning' }).getAttribute('title'), 'From beginning (F5)');
    assert.equal(await page.getByTestId('qa-undo').isDisabled(), true);
    assert.equal(await page.getByTestId('qa-redo').isDisabled(), true);
    assert.equal(await page.getByTestId('doc-title').inputValue(), 'Presentation');
    assert.equal(await page.getByTestId('save-state').innerText(), 'Not saved yet');
    const header = await page.locator('header[data-keep-editing]').boundingBox();
    assert.equal(header.height, 44);
  });

  it('Escape puts the old title back without making the document dirty', async () => {
    const field = page.getByTestId('doc-title');
    await field.fill('Draft name');
    await field.press('Escape');
    assert.equal(await field.inputValue(), 'Presentation');
    assert.deepEqual(await docState(page), { title: 'Presentation', dirty: false });
    assert.equal(await page.getByTestId('save-state').innerText(), 'Not saved yet');
  });

  it('a title of spaces commits as the untitled text', async () => {
    const field = page.getByTestId('doc-title');
    await field.fill('   ');
    await field.press('Enter');
    assert.equal(await field.inputValue(), 'Presentation');
    assert.equal((await docState(page)).title, 'Presentation');
  });

  it('keeps the first 256 user-perceived characters of a long paste', async () => {
    const field = page.getByTestId('doc-title');
    await field.fill('');
    await field.focus();
    const family = '👨‍👩‍👧';
    await page.keyboard.insertText(family + 'x'.repeat(299));
    const value = await field.inputValue();
    assert.equal([...new Intl.Segmenter().segment(value)].length, 256);
    assert.ok(value.startsWith(family));
    await field.press('Escape');
  });

  it('committing a new title by clicking elsewhere marks the document unsaved', async () => {
    const field = page.getByTestId('doc-title');
    await field.fill('  Board update  ');
    await page.getByTestId('canvas-wrap').click({ position: { x: 5, y: 5 } });
    assert.equal(await field.inputValue(), 'Board update');
    assert.deepEqual(await docState(page), { title: 'Board update', dirty: true });
    assert.equal(await page.getByTestId('save-state').innerText(), 'Unsaved changes');
  });

  it('enables Undo after an edit and Redo after undoing it', async () => {
    await withModule(page, '/editor/commands/slideCommands.ts', (m) => m.addSlide('bullets'));
    await page.waitForFunction(() => !document.querySelector('[data-testid="qa-undo"]').disabled);
    await page.getByTestId('qa-undo').click();
    await page.waitForFunction(() => !document.querySelector('[data-testid="qa-redo"]').disabled);
    assert.equal(await page.getByTestId('qa-undo').isDisabled(), true);
    await page.getByTestId('qa-redo').click();
    await page.waitForFunction(() => document.querySelector('[data-testid="qa-redo"]').disabled);
  });

  it('shows the cloud icon with the local state for a document with both paths', async () => {
    await withModule(page, '/deck/store.ts', (m) => {
      const s = m.useDocumentStore.getState();
      s.setCloud({ storagePath: 'Slides/board.pptx', deckId: null });
      s.markSaved('/home/u/board.pptx');
    });
    await page.getByTestId('save-state').getByText('Saved on this PC').waitFor();
    assert.equal(await page.getByTestId('save-state').locator('svg').count(), 1);
  });
});

describe('editing screen frame', () => {
  it('lays out rail, canvas and status bar, swaps to the sorter grid and back', async () => {
    const { page } = await openDocument();
    const editor = await page.getByTestId('editor').boundingBox();
    assert.equal(editor.height, 800);
    assert.equal(await page.getByTestId('slide-rail').count(), 1);
    assert.equal(await page.getByTestId('canvas-wrap').count(), 1);

    await ui(page, "setView('sorter')");
    await page.getByTestId('sorter').waitFor();
    assert.equal(await page.getByTestId('slide-rail').count(), 0);
    assert.equal(await page.getByTestId('canvas-wrap').count(), 0);

    await ui(page, "setView('normal')");
    await page.getByTestId('slide-rail').waitFor();
    await ui(page, 'toggleNormalView()');
    await page.getByTestId('slide-rail').waitFor({ state: 'detached' });
    const canvas = await page.getByTestId('canvas-wrap').boundingBox();
    assert.equal(canvas.x, 0, 'without the rail the main column starts at the left edge');
    await ui(page, 'toggleNormalView()');
    await page.close();
  });

  it('draws the slide at its fitted size from the first frame it shows in', async () => {
    const page = await suite.browser.newPage({ viewport: { width: 1280, height: 800 } });
    // The stage's width when it first enters the page, read before the browser can paint it.
    await page.addInitScript(() => {
      new MutationObserver((_, observer) => {
        const stage = document.querySelector('[data-testid="stage"]');
        if (!stage) return;
        window.firstStageWidth = stage.style.width;
        observer.disconnect();
      }).observe(document, { childList: true, subtree: true });
    });
    await standInHost(page);
    await openPageAndWait(page, suite.url, '[data-testid="new-blank"]', { what: 'the editor' });
    await page.getByTestId('new-blank').click();
    await page.getByTestId('stage').waitFor();
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const [first, settled] = await page.evaluate(() => [window.firstStageWidth, document.querySelector('[data-testid="stage"]').style.width]);
    assert.equal(first, settled);
    // The fit of the canvas area itself, not of the size assumed before it was measured.
    assert.notEqual(settled, '686px');
    await page.close();
  });
});

describe('colour theme', () => {
  it('follows the system live while the choice is "system"', async () => {
    const { page } = await openDocument({ colorScheme: 'dark' });
    assert.equal(await isDark(page), true);
    assert.equal(await bodyBackground(page), 'rgb(22, 19, 15)');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.waitForFunction(() => !document.documentElement.classList.contains('dark'));
    assert.equal(await bodyBackground(page), 'rgb(250, 246, 239)');
    await page.close();
  });

  it('keeps a stored dark choice whatever the system does, and stores a new choice', async () => {
    const { page } = await openDocument({ colorScheme: 'light', storedTheme: 'dark' });
    assert.equal(await isDark(page), true);
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.emulateMedia({ colorScheme: 'light' });
    assert.equal(await isDark(page), true);
    await page.getByTestId('prefs-button').click();
    await page.getByTestId('prefs-theme-light').click();
    await page.waitForFunction(() => !document.documentElement.classList.contains('dark'));
    assert.equal(await page.evaluate(() => localStorage.getItem('slides_theme')), 'light');
    assert.equal(
      await page.evaluate(() => getComputedStyle(document.querySelector('header[data-keep-editing]')).backgroundColor),
      'rgb(255, 255, 255)',
    );
    await page.close();
  });

  it('shows only the dark drawing of a class-themed empty state in the dark appearance', async () => {
    const { page } = await openDocument({ colorScheme: 'dark' });
    // The stylesheet rules alone decide which drawing shows; the class comes from the root element.
    const visible = await page.evaluate(() => {
      const span = document.createElement('span');
      span.className = 'txe-art txe-art-md txe-theme-class';
      span.innerHTML = '<picture class="txe-v-light"><img></picture><picture class="txe-v-dark"><img></picture>';
      document.body.append(span);
      const shown = [...span.querySelectorAll('picture')].filter((p) => getComputedStyle(p).display !== 'none').map((p) => p.className);
      document.documentElement.classList.remove('dark');
      const light = [...span.querySelectorAll('picture')].filter((p) => getComputedStyle(p).display !== 'none').map((p) => p.className);
      span.remove();
      return { shown, light };
    });
    assert.deepEqual(visible, { shown: ['txe-v-dark'], light: ['txe-v-light'] });
    await page.close();
  });
});
