// Every translated dictionary in Debian's chromium: each language's module loads on its own through
// the editor's loader, and every key of the English dictionary resolves through the translator
// without a missing-translation warning and with its placeholders filled.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { startViteServer } from './viteServer.mjs';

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
  await page.goto(new URL('e2e-browser/i18n/index.html', base).href);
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
