// Every translated dictionary in Debian's chromium: each language's module loads on its own through
// the editor's loader, and every key of the English dictionary resolves through the translator
// without a missing-translation warning and with its placeholders filled. Then the editor itself in
// every language at the narrowest window: no ribbon tab and no File screen label is cut.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { standInHost, startEditorServer } from './screens-host.mjs';
import { startViteServer } from './viteServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..');
const languages = readdirSync(join(frontend, 'kit', 'i18n', 'locales'))
  .filter((name) => /^\w+\.ts$/.test(name) && !name.endsWith('.test.ts'))
  .map((name) => name.slice(0, -3))
  .sort();

let server;
let browser;
let page;
let messages = [];
let requests = [];

before(async () => {
  ({ server } = await startViteServer('e2e-browser/i18n/index.html'));
  const base = server.resolvedUrls.local[0];
  browser = await launchChromium();
  page = await browser.newPage();
  page.on('console', (msg) => {
    if (msg.type() === 'warning' || msg.type() === 'error') messages.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => messages.push('page error: ' + error.message));
  page.on('request', (request) => requests.push(new URL(request.url()).pathname));
  await openPageAndWait(page, new URL('e2e-browser/i18n/index.html', base).href, { global: 'harnessReady' }, { what: 'the i18n harness' });
  await page.waitForFunction(() => window.harnessReady === true);
  messages = [];
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('interface dictionaries in the browser', () => {
  it('sees the translator warn about a key no dictionary holds', async () => {
    const shown = await page.evaluate(() => window.lookUpMissingKey());
    assert.equal(shown, 'i18nHarness.noSuchKey');
    assert.deepEqual(messages, ['warning: [slides] missing translation: i18nHarness.noSuchKey']);
    messages = [];
  });

  it('finds language modules to check', () => {
    assert.ok(languages.length > 0, 'no modules in kit/i18n/locales');
  });

  for (const code of languages) {
    it(`${code}: loads its own module and resolves every key without a warning`, async () => {
      messages = [];
      requests = [];
      const report = await page.evaluate((c) => window.checkLanguage(c), code);
      assert.ok(
        requests.some((path) => path.endsWith(`/kit/i18n/locales/${code}.ts`)),
        `${code}.ts was not fetched as its own module`,
      );
      assert.ok(report.keys > 700, `only ${report.keys} keys looked up`);
      assert.deepEqual(messages, [], 'console warnings or errors');
      assert.deepEqual(report.sameAsKey, [], 'keys shown as themselves');
      assert.deepEqual(report.unfilled, [], 'placeholders left unfilled');
      assert.deepEqual(report.lostValues, [], 'placeholder values dropped');
      assert.deepEqual(report.globalDiffers, [], 'translate() and t() disagree');
    });
  }
});

// What is cut in the ribbon's panel: the panel scrolling sideways, a group label clipped, a large
// button's label beyond two lines or outside its button.
function ribbonCuts() {
  const cuts = [];
  const panel = document.querySelector('[role="tabpanel"]');
  if (panel.scrollWidth > panel.clientWidth) cuts.push(`panel ${panel.scrollWidth} px wide in ${panel.clientWidth} px`);
  const right = panel.getBoundingClientRect().right;
  for (const label of panel.querySelectorAll('.rb-group-label')) {
    if (label.scrollWidth > label.clientWidth || label.getBoundingClientRect().right > right) cuts.push(`group label "${label.textContent}"`);
  }
  for (const button of panel.querySelectorAll('.rb-btn')) {
    const text = button.querySelector(':scope > span');
    const box = text.getBoundingClientRect();
    const outer = button.getBoundingClientRect();
    const lines = Math.round(box.height / parseFloat(getComputedStyle(text).lineHeight));
    if (lines > 2 || box.left < outer.left - 0.5 || box.right > outer.right + 0.5 || box.bottom > outer.bottom + 0.5) {
      cuts.push(`button "${text.textContent}" (${lines} lines)`);
    }
  }
  return cuts;
}

// Text of the File screen that is clipped, or a main area that scrolls sideways.
function backstageCuts() {
  const cuts = [];
  const root = document.querySelector('[data-testid="backstage"]');
  for (const element of root.querySelectorAll('*')) {
    const ownText = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim());
    if (!ownText || getComputedStyle(element).overflowX === 'visible') continue;
    if (element.scrollWidth > element.clientWidth + 1) cuts.push(`"${element.textContent}"`);
  }
  const main = root.querySelector('main');
  if (main.scrollWidth > main.clientWidth) cuts.push(`main area ${main.scrollWidth} px wide in ${main.clientWidth} px`);
  return cuts;
}

describe('the editor in every language at the narrowest window (1024 px)', () => {
  let editor;
  let narrow;
  before(async () => {
    editor = await startEditorServer();
    narrow = await browser.newPage({ viewport: { width: 1024, height: 640 } });
    await standInHost(narrow);
    await openPageAndWait(narrow, editor.url, '[data-testid="new-blank"]', { what: 'the editor' });
    await narrow.getByTestId('new-blank').click();
    await narrow.getByTestId('editor').waitFor();
  });
  after(async () => {
    await narrow?.close();
    await editor?.server.close();
  });

  const ribbonTabIds = ['home', 'insert', 'design', 'show', 'view', 'ai'];
  const backstagePages = ['nav-new', 'nav-open', 'nav-save-as', 'nav-export', 'nav-connect', 'nav-account'];
  const htmlLang = (code) => (code === 'jp' ? 'ja' : code);

  for (const code of ['en', ...languages]) {
    it(`${code}: every ribbon tab fits and no File screen label is cut`, async () => {
      // The language is switched as a user does, from the status bar's menu.
      await narrow.getByTestId('prefs-button').click();
      await narrow.getByTestId('prefs-lang-' + code).click();
      await narrow.waitForFunction((lang) => document.documentElement.lang === lang, htmlLang(code));
      const cuts = [];
      for (const tab of ribbonTabIds) {
        await narrow.getByTestId('tab-' + tab).click();
        await narrow.locator(`[role="tab"][data-tab="${tab}"][aria-selected="true"]`).waitFor();
        cuts.push(...(await narrow.evaluate(ribbonCuts)).map((cut) => `${tab} tab: ${cut}`));
      }
      await narrow.getByTestId('tab-file').click();
      await narrow.getByTestId('backstage').waitFor();
      cuts.push(...(await narrow.evaluate(backstageCuts)).map((cut) => `File home: ${cut}`));
      for (const entry of backstagePages) {
        await narrow.getByTestId(entry).click();
        await narrow.locator(`[data-testid="${entry}"][aria-current="page"]`).waitFor();
        cuts.push(...(await narrow.evaluate(backstageCuts)).map((cut) => `File ${entry}: ${cut}`));
      }
      await narrow.getByTestId('backstage-back').click();
      await narrow.getByTestId('backstage').waitFor({ state: 'detached' });
      assert.deepEqual(cuts, []);
    });
  }
});
