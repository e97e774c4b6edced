// The editor page in Debian's chromium over a stand-in host: boot order, which screen shows, the
// window title, the close guard's answers, dropped files, notices and the road's shortcuts.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { startShellServer } from './shell/shellServer.mjs';
import { plainDeck } from './shell/plainDeck.mjs';
import { bytes, corpusFile, failure, openEditor } from './shell/standInHost.mjs';

const suite = chromiumWithServer(() => startShellServer('index.html'));

const deferred = () => {
  let resolve;
  const promise = new Promise((r) => (resolve = r));
  return { promise, resolve };
};
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const PRODUCT = 'Tessaron Slides';
const nineSlides = corpusFile('ph-populated-placeholders.pptx');
// Opens whole: nothing left out, so Save may write over it.
// A file the deck holds whole, so that Ctrl+S writes over it in place.
const wholeFile = await plainDeck(['Plan', 'Budget']);
const titles = (app) => app.named('window:set_title').map((c) => c.args.title);

async function withEditor(options, run) {
  const app = await openEditor(suite.browser, suite.url, options);
  try {
    await run(app);
    assert.deepEqual(app.errors, [], 'script errors in the page');
  } finally {
    await app.close();
  }
}

/** A page showing a new blank presentation. */
async function withBlank(options, run) {
  await withEditor(options, async (app) => {
    await app.page.getByTestId('new-blank').click();
    await app.page.getByTestId('editor').waitFor();
    await run(app);
  });
}

async function rename(page, title) {
  await page.getByTestId('doc-title').fill(title);
  await page.getByTestId('doc-title').press('Enter');
}

describe('boot', () => {
  it('applies the theme first, asks for the start-up list, renders nothing before the asset folder is known, then opens the File screen', async () => {
    const assetDir = deferred();
    await withEditor({ storage: { slides_theme: 'dark' }, handlers: { asset_dir: () => assetDir.promise } }, async (app) => {
      await app.page.waitForFunction(() => document.documentElement.classList.contains('dark'));
      await pause(500);
      assert.equal(await app.page.evaluate(() => document.getElementById('root').childElementCount), 0);
      // The start-up file's read travels while the page sets up.
      assert.deepEqual(app.names(), ['startup_files', 'asset_dir']);
      assetDir.resolve({ dir: '/data/assets', sep: '/' });
      await app.page.getByTestId('backstage').waitFor();
      assert.equal(await app.page.title(), PRODUCT);
      assert.ok(titles(app).length > 0 && titles(app).every((title) => title === PRODUCT), titles(app).join());
      assert.equal(await app.page.getByTestId('editor').count(), 0);
    });
  });

  it('boots to the File screen when the asset folder or the start-up list fails', async () => {
    await withEditor(
      { handlers: { asset_dir: () => failure(500, 'INTERNAL'), startup_files: () => failure(500, 'INTERNAL') } },
      async (app) => {
        await app.page.getByTestId('backstage').waitFor();
      },
    );
  });

  it('opens the start-up file into the editor with every slide in the rail and no File screen', async () => {
    const path = '/home/user/Quarterly Review.pptx';
    await withEditor(
      { handlers: { startup_files: () => [path, '/home/user/other.pptx'], file_read: ({ path: p }) => (p === path ? bytes(nineSlides) : failure(404, 'FILE_NOT_FOUND')) } },
      async (app) => {
        await app.page.getByTestId('editor').waitFor();
        // The first slide may show before the others are read; they follow on their own.
        await app.page.getByTestId('rail-item').nth(8).waitFor();
        assert.equal(await app.page.getByTestId('rail-item').count(), 9);
        assert.equal(await app.page.getByTestId('status-slide').textContent(), 'Slide 1 of 9');
        assert.equal(await app.page.getByTestId('backstage').count(), 0);
        assert.deepEqual(app.named('file_read').map((c) => c.args.path), [path]);
        assert.deepEqual(app.named('recent_add').map((c) => c.args.path), [path]);
        assert.match(await app.page.title(), / - Tessaron Slides$/);
        assert.doesNotMatch(await app.page.title(), /^\u2022/);
      },
    );
  });

  it('shows a start-up file without fetching the template catalog or the writer; the Design tab and Ctrl+S fetch them', async () => {
    const path = '/home/user/Deck.pptx';
    const written = [];
    const catalogParts = /^\/design\/(catalog\.ts|photos\.ts|data\/(generated\.ts|sampleDecks\.ts|photoSets\.json))$/;
    const writerParts = /^\/pptx\/export\/index\.ts$|pptxgenjs/;
    await withEditor(
      { handlers: { startup_files: () => [path], file_read: () => bytes(wholeFile), file_write: (options) => void written.push(options['x-path']) } },
      async (app) => {
        await app.page.getByTestId('stage').locator('.sv').first().waitFor();
        const atFirstSlide = app.requested();
        assert.ok(atFirstSlide.some((p) => p.startsWith('/pptx/import/')), 'the import ran as page code');
        assert.deepEqual(atFirstSlide.filter((p) => catalogParts.test(p) || writerParts.test(p)), []);

        await app.page.getByTestId('tab-design').click();
        await app.page.locator('[data-testid^="design-template-"]').first().waitFor();
        assert.ok(app.requested().some((p) => catalogParts.test(p)), 'the Design tab fetched the catalog');

        await app.page.getByTestId('stage').click({ position: { x: 3, y: 3 } });
        await app.page.keyboard.press('Control+s');
        await app.page.getByText('Saved', { exact: true }).waitFor();
        assert.deepEqual(written, [path]);
        assert.ok(app.requested().some((p) => writerParts.test(p)), 'the save fetched the writer');
      },
    );
  });

  it('never shows the File screen while the start-up file is being read', async () => {
    const path = '/home/user/Quarterly Review.pptx';
    const list = deferred();
    const read = deferred();
    await withEditor({ handlers: { startup_files: () => list.promise, file_read: () => read.promise } }, async (app) => {
      await app.page.waitForFunction(() => document.getElementById('root').childElementCount > 0);
      await app.page.evaluate(() => {
        window.__sawFileScreen = false;
        const look = () => {
          if (document.querySelector('[data-testid="backstage"]')) window.__sawFileScreen = true;
        };
        new MutationObserver(look).observe(document.body, { childList: true, subtree: true });
        look();
      });
      list.resolve([path]);
      await pause(300);
      read.resolve(bytes(nineSlides));
      await app.page.getByTestId('editor').waitFor();
      assert.equal(await app.page.evaluate(() => window.__sawFileScreen), false);
    });
  });

  it('a start-up file that fails to open leaves the File screen on home with the error notice', async () => {
    await withEditor({ handlers: { startup_files: () => ['/gone/missing.pptx'], file_read: () => failure(404, 'FILE_NOT_FOUND') } }, async (app) => {
      await app.page.getByTestId('backstage').waitFor();
      await app.page.getByText('The file could not be found. It may have been moved or deleted.').waitFor();
      assert.equal(await app.page.getByText('Opening missing.pptx…').count(), 0);
    });
  });
});

describe('screens and host notices', () => {
  it('shows the File screen above the open editor, and the sign-in-ended notice from the host event', async () => {
    await withBlank({}, async (app) => {
      assert.equal(await app.page.getByTestId('backstage').count(), 0);
      await app.page.getByTestId('tab-file').click();
      await app.page.getByTestId('backstage').waitFor();
      assert.equal(await app.page.getByTestId('editor').count(), 1);
      await app.emit('auth-expired');
      await app.page.getByText("Your session ended. You're now working without an account.").waitFor();
    });
  });
});

describe('window title and close guard', () => {
  it('shows the title, marks unsaved changes with "• ", and a clean document closes without a question', async () => {
    await withBlank({}, async (app) => {
      assert.equal(await app.page.title(), 'Presentation - Tessaron Slides');
      await rename(app.page, 'Budget');
      await app.page.waitForFunction(() => document.title === '\u2022 Budget - Tessaron Slides');
      assert.equal(titles(app).at(-1), '\u2022 Budget - Tessaron Slides');
    });
    await withBlank({}, async (app) => {
      await app.emit('close-requested');
      await app.page.waitForFunction(() => true);
      await pause(300);
      assert.equal(app.named('window:destroy').length, 1);
      assert.equal(await app.page.getByTestId('unsaved-dialog').count(), 0);
    });
  });

  it('with unsaved changes: Cancel keeps the window; Save on an untitled document with its dialog cancelled keeps it; Don\'t save deletes the copy and closes', async () => {
    await withBlank({ handlers: { 'dialog:save': () => null } }, async (app) => {
      await rename(app.page, 'Budget');
      await app.emit('close-requested');
      await app.page.getByTestId('unsaved-dialog').waitFor();
      await app.page.getByRole('button', { name: 'Cancel' }).click();
      await app.page.getByTestId('unsaved-dialog').waitFor({ state: 'detached' });

      await app.emit('close-requested');
      await app.page.getByTestId('unsaved-save').click();
      await app.page.getByTestId('unsaved-dialog').waitFor({ state: 'detached' });
      await pause(300);
      assert.equal(app.named('dialog:save').length, 1);
      assert.equal(app.named('file_write').length, 0);
      assert.equal(app.named('window:destroy').length, 0);

      await app.emit('close-requested');
      await app.page.getByTestId('unsaved-discard').click();
      await app.page.waitForFunction(() => document.querySelector('[data-testid="unsaved-dialog"]') === null);
      for (let i = 0; i < 50 && app.named('window:destroy').length === 0; i++) await pause(50);
      const names = app.names();
      assert.equal(app.named('window:destroy').length, 1);
      assert.ok(names.lastIndexOf('draft_delete') >= 0 && names.lastIndexOf('draft_delete') < names.indexOf('window:destroy'));
      assert.match(app.named('draft_delete').at(-1).args.id, /^doc_[0-9a-f]{16}$/);
    });
  });

  it('stores text typed in an open slide editor before the unsaved-changes check', async () => {
    await withBlank({}, async (app) => {
      await app.page.getByTestId('part-title').dblclick();
      await app.page.keyboard.press('Control+A');
      await app.page.keyboard.type('Typed, not yet committed');
      await app.emit('close-requested');
      await app.page.getByTestId('unsaved-dialog').waitFor();
      await app.page.getByRole('button', { name: 'Cancel' }).click();
      await app.page.getByTestId('rail-item').first().getByText('Typed, not yet committed').waitFor();
    });
  });
});

describe('dropped files', () => {
  it('opens only the first presentation of a drop with pictures', async () => {
    await withEditor({ handlers: { file_read: () => bytes(nineSlides) } }, async (app) => {
      await app.page.getByTestId('backstage').waitFor();
      await app.emit('drag-drop', { type: 'drop', paths: ['/p/a.png', '/p/Deck.pptx', '/p/b.jpg'] });
      await app.page.getByTestId('editor').waitFor();
      assert.deepEqual(app.named('file_read').map((c) => c.args.path), ['/p/Deck.pptx']);
    });
  });

  it('refuses a .ppt file with the legacy-format notice and reads nothing', async () => {
    await withEditor({}, async (app) => {
      await app.page.getByTestId('backstage').waitFor();
      await app.emit('drag-drop', { type: 'drop', paths: ['/p/old.ppt'] });
      await app.page.getByText("Older PowerPoint files (.ppt) can't be opened.", { exact: false }).waitFor();
      assert.equal(app.named('file_read').length, 0);
    });
  });

  it('inserts dropped pictures and videos into the current slide one after another, and ignores them without a document', async () => {
    const png = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000', 'hex');
    let stored = 0;
    const handlers = {
      file_read: () => bytes(png),
      asset_put: (options) => `${String(++stored).padStart(32, '0')}.${options['x-ext']}`,
    };
    await withEditor(handlers, async () => {});
    await withEditor({ handlers }, async (app) => {
      await app.page.getByTestId('backstage').waitFor();
      await app.emit('drag-drop', { type: 'drop', paths: ['/p/a.png'] });
      await pause(300);
      assert.equal(app.named('file_read').length, 0);
    });
    await withBlank({ handlers }, async (app) => {
      await app.emit('drag-drop', { type: 'drop', paths: ['/p/a.png', '/p/notes.txt', '/p/clip.mp4'] });
      await app.page.getByTestId('el-video').waitFor();
      assert.equal(await app.page.getByTestId('el-image').count(), 1);
      assert.deepEqual(app.named('file_read').map((c) => c.args.path), ['/p/a.png', '/p/clip.mp4']);
    });
  });
});

describe('road shortcuts', () => {
  it('Ctrl+S writes to the document\'s file; Ctrl+Shift+S always asks for a path first', async () => {
    const path = '/home/user/Deck.pptx';
    const written = [];
    await withEditor(
      {
        handlers: {
          startup_files: () => [path],
          file_read: () => bytes(wholeFile),
          file_write: (options) => void written.push(options['x-path']),
          'dialog:save': () => null,
        },
      },
      async (app) => {
        await app.page.getByTestId('editor').waitFor();
        await app.page.getByTestId('stage').click({ position: { x: 3, y: 3 } });
        await app.page.keyboard.press('Control+Shift+S');
        for (let i = 0; i < 40 && app.named('dialog:save').length === 0; i++) await pause(50);
        assert.equal(app.named('dialog:save').length, 1);
        assert.deepEqual(written, []);
        await app.page.keyboard.press('Control+s');
        for (let i = 0; i < 100 && written.length === 0; i++) await pause(50);
        assert.deepEqual(written, [path]);
        assert.equal(app.named('dialog:save').length, 1);
        await app.page.getByText('Saved', { exact: true }).waitFor();
      },
    );
  });
});

describe('context menus', () => {
  it('keeps the web view menu only in text fields', async () => {
    await withBlank({}, async (app) => {
      const prevented = (selector) =>
        app.page.evaluate((s) => {
          const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
          document.querySelector(s).dispatchEvent(event);
          return event.defaultPrevented;
        }, selector);
      assert.equal(await prevented('[data-testid="status-bar"]'), true);
      assert.equal(await prevented('[data-testid="doc-title"]'), false);
    });
  });
});
