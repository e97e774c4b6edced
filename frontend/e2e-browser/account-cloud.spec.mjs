// The account and the cloud storage in Debian's chromium over a stand-in host and an in-memory
// account: signing in from each entry point, resuming the action that asked for it, saving to and
// opening from the cloud, and putting a storage picture on a slide.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { accountStandIn } from './shell/accountStandIn.mjs';
import { startShellServer } from './shell/shellServer.mjs';
import { corpusFile, openEditor } from './shell/standInHost.mjs';
import { playwrightInPage, waitForPageMark } from './waitWithProgress.mjs';

const suite = chromiumWithServer(() => startShellServer('index.html'));

const kim = { id: 'u1', email: 'kim@example.com', name: 'Kim Lee', profileImageThumbnail: null };
const deckFile = corpusFile('ph-unpopulated-placeholders.pptx');
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function withAccount(account, run, { blank = true } = {}) {
  const stand = accountStandIn(account);
  const app = await openEditor(suite.browser, suite.url, { handlers: stand.handlers });
  try {
    // The first page of a run waits for the dev server to compile the editor.
    await waitForPageMark(playwrightInPage(app.page), '[data-testid="backstage"]', { what: 'the backstage' });
    if (blank) {
      await app.page.getByTestId('new-blank').click();
      await app.page.getByTestId('editor').waitFor();
    }
    await run(app, stand.state);
    assert.deepEqual(app.errors, [], 'script errors in the page');
  } finally {
    await app.close();
  }
}

async function signInByEmail(page, email, password) {
  const dialog = page.getByTestId('signin-dialog');
  await dialog.waitFor();
  await page.getByTestId('signin-email').fill(email);
  await page.getByTestId('signin-password').fill(password);
  await page.getByTestId('signin-password').press('Enter');
}

describe('sign-in', () => {
  it('signs in from the top bar: a wrong password stays in the dialog, the right one shows the avatar', async () => {
    await withAccount({ user: kim }, async ({ page }) => {
      await page.getByTestId('account-sign-in').click();
      assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('data-testid')), 'signin-email');
      await signInByEmail(page, 'kim@example.com', 'nope');
      await page.getByRole('alert').filter({ hasText: 'The email or password is incorrect.' }).waitFor();
      assert.equal(await page.getByTestId('signin-password').inputValue(), 'nope');
      await page.getByTestId('signin-password').fill('secret');
      await page.getByTestId('signin-submit').click();
      await page.getByTestId('signin-dialog').waitFor({ state: 'detached' });
      await page.getByRole('region', { name: /Notifications/ }).getByText('Signed in as kim@example.com').waitFor();
      assert.equal(await page.getByTestId('status-account').textContent(), 'Signed in as kim@example.com');
      assert.equal((await page.getByTestId('account-menu').textContent()).trim(), 'K');
      await page.getByTestId('account-menu').click();
      await page.getByTestId('account-panel').getByText('Kim Lee').waitFor();
      await page.getByTestId('open-avatar').click();
      const avatar = page.getByTestId('avatar-dialog');
      await avatar.getByRole('button', { name: 'Looking left' }).click();
      await avatar.getByTestId('avatar-save').click();
      await page.locator('[data-testid="account-menu"] img[src="https://img.example/fox.c07.left.webp"]').waitFor();
      await page.keyboard.press('Escape');
      await avatar.waitFor({ state: 'detached' });
      await page.getByTestId('account-menu').click();
      await page.getByTestId('sign-out').click();
      await page.getByTestId('account-sign-in').waitFor();
      await page.getByText('Signed out. Your files on this PC are unchanged.').waitFor();
    });
  });

  it('keeps the restored account across the start, and the File screen account page follows the account', async () => {
    await withAccount({ user: kim, restored: kim }, async ({ page }) => {
      await page.getByTestId('account-menu').waitFor();
      await page.getByTestId('tab-file').click();
      assert.equal((await page.getByTestId('nav-account').textContent()).trim(), 'kim@example.com');
      await page.getByTestId('nav-account').click();
      await page.getByTestId('account-card').getByText('kim@example.com').waitFor();
      assert.equal(await page.getByTestId('update-card').count(), 1, 'the update card stays below');
      await page.getByTestId('account-card-sign-out').click();
      await page.getByTestId('account-card-sign-in').waitFor();
      assert.equal((await page.getByTestId('nav-account').textContent()).trim(), 'Account');
    });
  });

  it('a browser sign-in asked for by My Tessaron assets opens the picker once signed in', async () => {
    await withAccount({ user: kim, files: { 'Pictures/sky.JPEG': Buffer.from('jpg'), 'notes.txt': Buffer.from('x') } }, async ({ page }, state) => {
      await page.getByTestId('tab-insert').click();
      await page.getByTestId('rb-assets').click();
      await page.getByTestId('signin-dialog').waitFor();
      await page.getByTestId('signin-google').click();
      await page.getByTestId('signin-dialog').waitFor({ state: 'detached' });
      await page.getByTestId('asset-picker').waitFor();
      // The root lists the folder, not the text file.
      await page.getByTestId('asset-folder').filter({ hasText: 'Pictures' }).click();
      await page.getByTestId('asset-item').filter({ hasText: 'sky.JPEG' }).click();
      await page.getByTestId('asset-picker').waitFor({ state: 'detached' });
      await page.getByText('Added to the slide').waitFor();
      assert.deepEqual(state.fetched, [{ path: 'Pictures/sky.JPEG', updated: '2026-03-04T10:00:00Z' }]);
      const images = await page.evaluate(async () => {
        const { useDocumentStore } = await import('/deck/store.ts');
        const doc = useDocumentStore.getState().doc;
        return doc.content.slides[0].elements.filter((e) => e.kind === 'image').map((e) => e.src ?? e.ref ?? e.url);
      });
      assert.equal(images.length, 1);
    });
  });
});

describe('cloud files', () => {
  it('saves to the cloud after signing in, then opens the file back from the account menu', async () => {
    await withAccount({ user: kim }, async ({ page }, state) => {
      await page.getByTestId('doc-title').fill('Q3/plan');
      await page.getByTestId('doc-title').press('Enter');
      await page.getByTestId('tab-file').click();
      await page.getByTestId('nav-save-as').click();
      await page.getByTestId('save-as-cloud').click();
      await signInByEmail(page, 'kim@example.com', 'secret');
      await page.getByText('Saved Q3 plan.pptx to Tessaron Cloud').waitFor();
      assert.deepEqual(state.uploads.map((u) => u.path), ['Slides/Q3 plan.pptx']);
      assert.equal(state.uploads[0].bytes.subarray(0, 2).toString(), 'PK');
      await page.getByTestId('backstage').waitFor({ state: 'detached' });
      assert.equal((await page.getByTestId('save-state').textContent()).trim(), 'Saved to Tessaron Cloud');

      state.files['Slides/Other deck.pptx'] = deckFile;
      await page.getByTestId('account-menu').click();
      await page.getByTestId('account-cloud').click();
      const dialog = page.getByRole('dialog', { name: 'Open from Tessaron Cloud' });
      await dialog.getByTestId('cloud-item').filter({ hasText: 'Other deck.pptx' }).click();
      await dialog.waitFor({ state: 'detached' });
      const opened = await page.evaluate(async () => {
        const { useDocumentStore } = await import('/deck/store.ts');
        const { doc, dirty } = useDocumentStore.getState();
        return { storagePath: doc.cloud?.storagePath, filePath: doc.filePath, dirty };
      });
      assert.deepEqual(opened, { storagePath: 'Slides/Other deck.pptx', filePath: null, dirty: false });
    });
  });

  it('shows an unknown folder as empty, lists only completed web decks, and opens one', async () => {
    const content = { version: '2.0', theme: {}, meta: {}, slides: [{ id: 's_web', layout: 'cover', title: 'From the web' }] };
    const decks = [
      { id: 'w1', title: 'Launch plan', slideCount: 1, status: 'completed', content },
      { id: 'w2', title: 'Still cooking', slideCount: 3, status: 'generating', content },
    ];
    await withAccount({ user: kim, restored: kim, decks }, async ({ page }) => {
      await page.getByTestId('tab-file').click();
      await page.getByTestId('nav-open').click();
      const browser = page.getByTestId('cloud-browser');
      await browser.getByText('No presentations here yet.').waitFor();
      await browser.getByTestId('cloud-tab-decks').click();
      await browser.getByTestId('cloud-deck').first().waitFor();
      assert.deepEqual(await browser.getByTestId('cloud-deck').allTextContents(), ['Launch plan1 slides']);
      await browser.getByTestId('cloud-deck').click();
      await page.getByTestId('backstage').waitFor({ state: 'detached' });
      await page.waitForFunction(() => document.title.startsWith('Launch plan'));
    });
  });
});
