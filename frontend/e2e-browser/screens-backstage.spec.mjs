// The File screen in Debian's chromium over a stand-in host: its pages and navigation with and
// without an open document, Escape, the recent files list and the recovery copies with their actions.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { draftRecord, standInHost, startEditorServer, watchConsole, withModule } from './screens-host.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const DAY = 86_400_000;
const now = Date.UTC(2026, 5, 1, 9, 30);
const recentFiles = () => [
  { path: '/home/u/Quarterly review.pptx', name: 'Quarterly review.pptx', openedMs: now, exists: true },
  { path: '/media/usb/Old pitch.pptx', name: 'Old pitch.pptx', openedMs: now - DAY, exists: false },
];

const suite = chromiumWithServer(startEditorServer);

async function openEditor(state = {}, handlers = {}) {
  const page = await suite.browser.newPage({ viewport: { width: 1280, height: 800 } });
  const problems = watchConsole(page);
  const host = await standInHost(page, { state: { recent: recentFiles(), ...state }, handlers });
  await openPageAndWait(page, suite.url, '[data-testid="backstage"]', { what: 'the backstage' });
  await page.getByTestId('backstage').waitFor();
  return { page, host, problems };
}

const navTexts = (page) => page.locator('[data-testid="backstage"] nav button').allInnerTexts();
const openBackstage = (page, pageName) => withModule(page, '/kit/state/uiStore.ts', new Function('m', `m.useUiStore.getState().openBackstage(${JSON.stringify(pageName)})`));
const documentState = (page) =>
  withModule(page, '/deck/store.ts', (m) => {
    const s = m.useDocumentStore.getState();
    return s.doc ? { id: s.doc.id, title: s.doc.title, dirty: s.dirty, content: s.doc.content } : null;
  });

async function newBlank(page) {
  await page.getByTestId('new-blank').click();
  await page.getByTestId('editor').waitFor();
  await page.getByTestId('backstage').waitFor({ state: 'detached' });
}

describe('File screen without a document', () => {
  let ctx;
  before(async () => {
    ctx = await openEditor();
  });
  after(() => ctx.page.close());

  it('shows home with the brand instead of Back and only the entries that need no document', async () => {
    const { page } = ctx;
    assert.deepEqual(await navTexts(page), ['Home', 'New', 'Open', 'Connect AI apps', 'Account']);
    assert.equal(await page.getByTestId('backstage-back').count(), 0);
    await page.getByText('Good to see you').waitFor();
    assert.equal(await page.locator('nav[aria-label="File"] img[src="/logo/slides-mark-small.svg"]').count(), 1);
    assert.equal(await page.getByRole('button', { name: 'Home', exact: true }).getAttribute('aria-current'), 'page');
    assert.equal(await page.getByRole('dialog', { name: 'File' }).count(), 1);
  });

  it('ignores Escape', async () => {
    await ctx.page.keyboard.press('Escape');
    assert.equal(await ctx.page.getByTestId('backstage').count(), 1);
  });

  it('switches pages from the navigation and reloads both lists on each change', async () => {
    const { page, host } = ctx;
    host.clear();
    await page.getByTestId('nav-open').click();
    await page.getByRole('heading', { name: 'Open', level: 1 }).waitFor();
    assert.equal(await page.getByTestId('nav-open').getAttribute('aria-current'), 'page');
    await page.getByTestId('open-browse').waitFor();
    await page.getByText('Sign in to save and open presentations in Tessaron Cloud.').waitFor();
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="recent-list"] li').length === 2);
    assert.ok(host.named('recent_list').length >= 1 && host.named('draft_list').length >= 1);

    await page.getByTestId('nav-connect').click();
    await page.getByRole('heading', { name: 'Connect AI apps', level: 1 }).waitFor();
    assert.equal(await page.locator('main').getByRole('button', { name: 'Home' }).count(), 1, 'connect ends with Home');
    await page.locator('main').getByRole('button', { name: 'Home' }).click();
    await page.getByText('Good to see you').waitFor();

    await page.getByRole('button', { name: 'Account' }).click();
    await page.getByText('You can open, edit and save presentations without an account.', { exact: false }).waitFor();
    await page.getByTestId('update-card').getByText('Version 0.1.10').waitFor();
    assert.equal(await page.locator('main').getByRole('button', { name: 'Home' }).count(), 0, 'only connect has Home');

    await page.getByTestId('nav-new').click();
    await page.getByRole('heading', { name: 'New', level: 1 }).waitFor();
    await page.getByRole('button', { name: 'More templates' }).count();
  });

  it('shows an empty main area for the document-only pages', async () => {
    const { page } = ctx;
    await openBackstage(page, 'saveAs');
    await page.waitForFunction(() => document.querySelector('[data-testid="backstage"] main')?.childElementCount === 0);
    await openBackstage(page, 'home');
  });

  it('lists recent files: a missing one greyed and disabled with its date, both removable', async () => {
    const { page, host } = ctx;
    const rows = page.getByTestId('recent-list').locator('li');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="recent-list"] li').length === 2);
    const existing = rows.nth(0).getByRole('button').first();
    const missing = rows.nth(1).getByRole('button').first();
    assert.equal(await existing.isEnabled(), true);
    assert.equal(await missing.isDisabled(), true);
    assert.equal(await missing.getAttribute('title'), '/media/usb/Old pitch.pptx');
    assert.match(await missing.innerText(), /^Old pitch\.pptx\nFile moved or deleted · May 31, 2026/);
    assert.match(await existing.innerText(), /\/home\/u\/Quarterly review\.pptx · Jun 1, 2026/);

    const remove = rows.nth(1).getByRole('button', { name: 'Remove from list' });
    assert.equal(await remove.evaluate((b) => getComputedStyle(b).opacity), '0', 'hidden until hovered');
    await rows.nth(1).hover();
    await page.waitForFunction(() => getComputedStyle(document.querySelectorAll('[aria-label="Remove from list"]')[1]).opacity === '1');
    await remove.click();
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="recent-list"] li').length === 1);
    assert.deepEqual(host.named('recent_remove').map((c) => c.args), [{ path: '/media/usb/Old pitch.pptx' }]);
  });

  it('keeps the row when the host cannot remove it', async () => {
    const page = await suite.browser.newPage();
    const host = await standInHost(page, {
      state: { recent: recentFiles() },
      handlers: {
        recent_remove: () => {
          throw new Error('locked');
        },
      },
    });
    await page.goto(suite.url);
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="recent-list"] li').length === 2);
    const reloads = host.named('recent_list').length;
    await page.getByRole('button', { name: 'Remove from list' }).first().focus();
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    assert.equal(await page.getByTestId('recent-list').locator('li').count(), 2);
    assert.equal(host.named('recent_list').length, reloads, 'no reload after a failed removal');
    await page.close();
  });

  it('opens a recent file through the file workflow', async () => {
    const { page, host } = ctx;
    host.clear();
    await page.getByTestId('recent-list').getByRole('button', { name: /Quarterly review/ }).click();
    await page.waitForFunction(() => true);
    await assertEventually(() => host.named('file_read').length === 1);
    assert.deepEqual(host.named('file_read')[0].args, { path: '/home/u/Quarterly review.pptx' });
  });
});

describe('empty recent list', () => {
  it('shows the light document picture even in the dark theme, and the still under reduced motion', async () => {
    const page = await suite.browser.newPage();
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.addInitScript(() => localStorage.setItem('slides_theme', 'dark'));
    await standInHost(page);
    await page.goto(suite.url);
    await page.getByText('Presentations you open or save appear here.').waitFor();
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('dark')), true);
    const pictures = await page.$$eval('.txe-art img', (imgs) => imgs.map((img) => img.getAttribute('src')));
    assert.deepEqual(pictures, ['/illustrations/document-light.gif']);
    await page.waitForFunction(() => document.querySelector('.txe-art img')?.complete);
    const shown = await page.$eval('.txe-art img', (img) => ({ src: img.currentSrc, width: img.naturalWidth, height: img.naturalHeight }));
    assert.match(shown.src, /\/illustrations\/document-light-still\.png$/);
    assert.deepEqual([shown.width, shown.height], [240, 200]);
    await page.close();
  });
});

describe('File screen over an open document', () => {
  let ctx;
  beforeEach(async () => {
    ctx = await openEditor();
    await newBlank(ctx.page);
  });

  it('shows Back and the document entries; Escape and Back close it and the editor is unchanged', async () => {
    const { page } = ctx;
    await openBackstage(page, 'home');
    await page.getByTestId('backstage').waitFor();
    assert.deepEqual(await navTexts(page), [
      'Back to presentation',
      'Home',
      'New',
      'Open',
      'Save',
      'Save as',
      'Export',
      'Close',
      'Connect AI apps',
      'Account',
    ]);
    assert.equal(await page.getByTestId('editor').count(), 1, 'the editor stays underneath');
    await page.keyboard.press('Escape');
    await page.getByTestId('backstage').waitFor({ state: 'detached' });
    await openBackstage(page, 'export');
    await page.getByTestId('backstage-back').click();
    await page.getByTestId('backstage').waitFor({ state: 'detached' });
    await ctx.page.close();
  });

  it('offers Save as on this PC, and the cloud card asks for a sign-in without an account', async () => {
    const { page, host } = ctx;
    await page.getByTestId('editor').waitFor();
    await openBackstage(page, 'home');
    await page.getByTestId('nav-save-as').click();
    assert.equal(await page.getByTestId('nav-save-as').getAttribute('aria-current'), 'page');
    await page.getByTestId('save-as-cloud').getByText('Sign in to save and open presentations in Tessaron Cloud.').waitFor();
    await page.getByTestId('save-as-cloud').click();
    await page.getByTestId('signin-dialog').waitFor();
    await page.keyboard.press('Escape');
    await page.getByTestId('signin-dialog').waitFor({ state: 'detached' });
    assert.equal(host.named('cloud_upload').length, 0);
    assert.equal(await page.getByTestId('nav-save-as').getAttribute('aria-current'), 'page');
    host.clear();
    await page.getByTestId('save-as-local').click();
    await assertEventually(() => host.named('dialog:save').length === 1);
    // The stand-in dialog is cancelled (null): the File screen stays on the same page.
    await page.waitForTimeout(200);
    assert.equal(await page.getByTestId('nav-save-as').getAttribute('aria-current'), 'page');
    await page.close();
  });

  it('closes before the host prints when PDF is chosen', async () => {
    await ctx.page.close();
    let printedWithBackstage;
    const printing = await openEditor({}, {
      'window:print': async () => {
        printedWithBackstage = (await printing.page.$('[data-testid="backstage"]')) !== null;
      },
    });
    const { page } = printing;
    await newBlank(page);
    await openBackstage(page, 'export');
    await page.getByTestId('export-pdf').click();
    await page.getByTestId('backstage').waitFor({ state: 'detached' });
    for (let i = 0; i < 300 && printedWithBackstage === undefined; i++) await page.waitForTimeout(50);
    assert.equal(printedWithBackstage, false);
    await page.close();
  });

  it('tells where the printed pages went once the host has printed them, and nothing after a cancel', async () => {
    let answer = null;
    const printing = await openEditor({}, { 'window:print': () => answer });
    const { page } = printing;
    await newBlank(page);
    const toasts = page.locator('[data-sonner-toast][data-type="success"]');
    for (const [reply, text] of [
      [{ printedTo: null }, null],
      [{ printedTo: 'file' }, 'PDF saved'],
      [{ printedTo: 'file', file: '/home/u/Slides/Q3 review.pdf' }, 'PDF saved to /home/u/Slides/Q3 review.pdf'],
      [{ printedTo: 'printer' }, 'Sent to the printer'],
    ]) {
      answer = reply;
      const before = await toasts.count();
      await openBackstage(page, 'export');
      await page.getByTestId('export-pdf').click();
      await page.getByTestId('backstage').waitFor({ state: 'detached' });
      if (text) await toasts.filter({ hasText: text }).waitFor();
      else {
        await page.waitForTimeout(300);
        assert.equal(await toasts.count(), before);
      }
    }
    await page.close();
  });

  it('Close on a clean document shows home without the document entries', async () => {
    const { page } = ctx;
    await openBackstage(page, 'home');
    await page.getByTestId('nav-close').click();
    await page.getByTestId('editor').waitFor({ state: 'detached' });
    assert.deepEqual(await navTexts(page), ['Home', 'New', 'Open', 'Connect AI apps', 'Account']);
    await page.close();
  });
});

describe('File screen over unsaved changes', () => {
  it('Close asks first: Cancel keeps document and page, Don\'t save closes it and drops its copy', async () => {
    const { page, host } = await openEditor();
    await newBlank(page);
    await page.getByTestId('doc-title').fill('Unsaved plan');
    await page.getByTestId('doc-title').press('Enter');
    const { id } = await documentState(page);
    await openBackstage(page, 'export');
    await page.getByTestId('nav-close').click();
    await page.getByTestId('unsaved-dialog').waitFor();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.getByTestId('unsaved-dialog').waitFor({ state: 'detached' });
    assert.equal((await documentState(page)).title, 'Unsaved plan');
    assert.equal(await page.getByTestId('nav-export').getAttribute('aria-current'), 'page');

    await page.getByTestId('nav-close').click();
    await page.getByTestId('unsaved-discard').click();
    await page.getByTestId('editor').waitFor({ state: 'detached' });
    assert.equal(await documentState(page), null);
    assert.deepEqual(await navTexts(page), ['Home', 'New', 'Open', 'Connect AI apps', 'Account']);
    await assertEventually(() => host.named('draft_delete').some((c) => c.args.id === id));
    await page.close();
  });

  it('opening a recovery copy asks first, and Cancel leaves everything as it was', async () => {
    const probe = await openEditor();
    await newBlank(probe.page);
    const deck = (await documentState(probe.page)).content;
    await probe.page.close();

    const { page } = await openEditor({ drafts: [draftRecord('draft-x', 'Old work', now, deck)] });
    await newBlank(page);
    await page.getByTestId('doc-title').fill('Current work');
    await page.getByTestId('doc-title').press('Enter');
    await openBackstage(page, 'home');
    await page.getByTestId('draft-restore').click();
    await page.getByTestId('unsaved-dialog').waitFor();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.getByTestId('unsaved-dialog').waitFor({ state: 'detached' });
    const doc = await documentState(page);
    assert.deepEqual([doc.title, doc.dirty], ['Current work', true]);
    assert.equal(await page.getByTestId('backstage').count(), 1);
    assert.equal(await page.getByTestId('drafts').locator('li').count(), 1);
    await page.close();
  });
});

describe('recovered presentations', () => {
  it('lists copies, discards one, opens another as an unsaved document and never offers the open one', async () => {
    // A real deck to recover: the one a blank presentation starts with.
    const probe = await openEditor();
    await newBlank(probe.page);
    const deck = (await documentState(probe.page)).content;
    await probe.page.close();

    const drafts = [
      draftRecord('draft-a', 'Budget', now, deck),
      draftRecord('draft-b', 'Budget', now - 60_000, deck),
      draftRecord('draft-c', 'Launch plan', now - DAY, deck),
    ];
    const { page, host } = await openEditor({ drafts });
    const box = page.getByTestId('drafts');
    await box.getByText('Recovered presentations').waitFor();
    const titles = () => box.locator('li .truncate.font-medium').allInnerTexts();
    assert.deepEqual(await titles(), ['Budget', 'Budget', 'Launch plan']);
    const times = await box.locator('li .truncate.text-tessaron-muted').allInnerTexts();
    assert.notEqual(times[0], times[1], 'copies with the same title are told apart by their times');

    await box.getByRole('button', { name: 'Discard recovery copy' }).nth(2).click();
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="drafts"] li').length === 2);
    assert.deepEqual(host.named('draft_delete').map((c) => c.args), [{ id: 'draft-c' }]);

    await box.getByTestId('draft-restore').first().click();
    await page.getByTestId('editor').waitFor();
    await page.getByTestId('backstage').waitFor({ state: 'detached' });
    const doc = await documentState(page);
    assert.deepEqual([doc.id, doc.title, doc.dirty], ['draft-a', 'Budget', true]);

    await openBackstage(page, 'home');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="drafts"] li').length === 1);
    assert.deepEqual(await titles(), ['Budget']);
    await page.close();
  });

  it('shows nothing, not even the heading, when no copy is left', async () => {
    const { page } = await openEditor();
    await page.getByText('Good to see you').waitFor();
    await page.waitForTimeout(300);
    assert.equal(await page.getByTestId('drafts').count(), 0);
    assert.equal(await page.getByText('Recovered presentations').count(), 0);
    await page.close();
  });
});

async function assertEventually(check, timeout = 5000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail('condition not reached in time');
}
