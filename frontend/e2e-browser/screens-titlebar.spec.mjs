// The window's own title bar in Debian's chromium over a stand-in host: caption buttons calling the
// window API, the published width, language, full screen, the drag band and double-click, and its
// absence outside the desktop host or on macOS.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { standInHost, startEditorServer, withModule } from './screens-host.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const suite = chromiumWithServer(startEditorServer);

async function openPage({ inHost = true, userAgent } = {}) {
  const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 }, ...(userAgent ? { userAgent } : {}) });
  const page = await context.newPage();
  const host = await standInHost(page, { inHost });
  await openPageAndWait(page, suite.url, '[data-testid="backstage"]', { what: 'the backstage' });
  await page.getByTestId('backstage').waitFor();
  return { page, host, close: () => context.close() };
}

const chromeRight = (page) => page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--chrome-right').trim());
const captionLabels = (page) => page.$$eval('.tx-chrome-btn', (buttons) => buttons.map((b) => b.getAttribute('aria-label')));
const windowCalls = (host) => host.calls.filter((c) => c.name.startsWith('window:') && !c.name.startsWith('window:is_') && c.name !== 'window:set_title').map((c) => c.name);

async function eventually(check, timeout = 5000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail('condition not reached in time');
}

describe('caption buttons in the desktop host', () => {
  let ctx;
  before(async () => {
    ctx = await openPage();
    await ctx.page.locator('.tx-chrome').waitFor();
  });
  after(() => ctx.close());

  it('draws three 46 px buttons at the top right and publishes 138 px', async () => {
    const { page } = ctx;
    assert.deepEqual(await captionLabels(page), ['Minimize', 'Maximize', 'Close']);
    const boxes = await page.$$eval('.tx-chrome-btn', (buttons) => buttons.map((b) => b.getBoundingClientRect().toJSON()));
    for (const box of boxes) assert.deepEqual([box.width, box.height, box.top], [46, 36, 0]);
    assert.equal(boxes[2].right, 1280);
    assert.equal(await chromeRight(page), '138px');
    assert.equal(await page.locator('.tx-chrome').getAttribute('title'), null);
    assert.equal(await page.$eval('.tx-chrome-btn', (b) => b.getAttribute('title')), 'Minimize');
  });

  it('asks the window to minimise, toggle maximise and close', async () => {
    const { page, host } = ctx;
    host.clear();
    await page.getByRole('button', { name: 'Minimize' }).click();
    await page.getByRole('button', { name: 'Maximize' }).click();
    await eventually(() => windowCalls(host).length === 2);
    assert.deepEqual(windowCalls(host), ['window:minimize', 'window:toggle_maximize']);
    // The label follows on the window's next resize.
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await page.getByRole('button', { name: 'Restore' }).waitFor();
    assert.equal(await page.$eval('.tx-chrome-btn:nth-of-type(2) svg path', (p) => p.getAttribute('d')), 'M2.5 2.5V.5h7v7h-2M.5 2.5h7v7h-7z');
    await page.getByRole('button', { name: 'Close' }).click();
    await eventually(() => windowCalls(host).includes('window:close'));
  });

  it('follows the page language and falls back to English', async () => {
    const { page } = ctx;
    for (const [lang, labels] of [
      ['ja', ['最小化', '元のサイズに戻す', '閉じる']],
      ['ja-JP', ['最小化', '元のサイズに戻す', '閉じる']],
      ['de', ['Minimize', 'Restore', 'Close']],
      ['ko', ['최소화', '이전 크기로', '닫기']],
    ]) {
      await page.evaluate((l) => document.documentElement.setAttribute('lang', l), lang);
      await eventually(async () => JSON.stringify(await captionLabels(page)) === JSON.stringify(labels));
    }
    await page.evaluate(() => document.documentElement.setAttribute('lang', 'en'));
  });

  it('leaves the screen in full screen and comes back with the right label', async () => {
    const { page, host } = ctx;
    host.state.fullscreen = true;
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await page.locator('.tx-chrome').waitFor({ state: 'detached' });
    assert.equal(await chromeRight(page), '0px');
    host.state.fullscreen = false;
    host.state.maximized = false;
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await page.getByRole('button', { name: 'Maximize' }).waitFor();
    assert.equal(await chromeRight(page), '138px');
  });
});

describe('dragging by the top band', () => {
  let ctx;
  before(async () => {
    ctx = await openPage();
    await ctx.page.locator('.tx-chrome').waitFor();
  });
  after(() => ctx.close());

  const drags = (host) => host.named('window:start_dragging').length;

  it('starts a drag only after 4 px of movement on a free spot', async () => {
    const { page, host } = ctx;
    host.clear();
    await page.mouse.move(700, 35);
    await page.mouse.down();
    await page.mouse.move(702, 35);
    await page.mouse.up();
    await page.waitForTimeout(150);
    assert.equal(drags(host), 0, 'a 2 px move is a click');
    await page.mouse.move(700, 30);
    await page.mouse.down();
    await page.mouse.move(703, 31);
    await page.mouse.up();
    await eventually(() => drags(host) === 1);
  });

  it('never drags from below the band or from a control', async () => {
    const { page, host } = ctx;
    host.clear();
    await page.mouse.move(700, 40);
    await page.mouse.down();
    await page.mouse.move(720, 40);
    await page.mouse.up();
    const close = await page.getByRole('button', { name: 'Close' }).boundingBox();
    await page.mouse.move(close.x + 10, close.y + 10);
    await page.mouse.down();
    await page.mouse.move(close.x - 20, close.y + 10);
    await page.mouse.up();
    await page.waitForTimeout(150);
    assert.equal(drags(host), 0);
  });

  it('double-click on an empty spot toggles maximise, on a button it does not', async () => {
    const { page, host } = ctx;
    await page.getByTestId('new-blank').click();
    await page.getByTestId('editor').waitFor();
    host.clear();
    const save = await page.getByTestId('qa-save').boundingBox();
    await page.mouse.dblclick(save.x + save.width / 2, save.y + save.height / 2);
    await page.waitForTimeout(150);
    assert.equal(host.named('window:toggle_maximize').length, 0);
    const title = await page.getByTestId('save-state').boundingBox();
    await page.mouse.dblclick(title.x + title.width + 30, 18);
    await eventually(() => host.named('window:toggle_maximize').length === 1);
  });

  it('keeps the top bar clear of the caption block', async () => {
    const { page } = ctx;
    const padding = await page.$eval('header[data-keep-editing]', (h) => getComputedStyle(h).paddingRight);
    assert.equal(padding, '150px');
  });
});

// Every area that scrolls (and the page itself) whose box reaches under the caption block: what
// scrolls there would pass under the caption buttons.
function scrollersUnderCaption() {
  const caption = document.querySelector('.tx-chrome').getBoundingClientRect();
  const overlaps = (box) => box.width > 0 && box.height > 0 && box.left < caption.right && box.right > caption.left && box.top < caption.bottom && box.bottom > caption.top;
  const found = [];
  for (const element of document.querySelectorAll('body *')) {
    if (element.closest('.tx-chrome')) continue;
    if (!/(auto|scroll)/.test(getComputedStyle(element).overflowY)) continue;
    if (overlaps(element.getBoundingClientRect())) found.push(element.dataset.testid ?? element.tagName.toLowerCase() + '.' + element.className);
  }
  const page = document.scrollingElement;
  if (page.scrollHeight > page.clientHeight) found.push('the page');
  return found;
}

describe('scrolling screens and the caption block', () => {
  let ctx;
  before(async () => {
    ctx = await openPage();
    await ctx.page.locator('.tx-chrome').waitFor();
  });
  after(() => ctx.close());

  const ui = (call) => withModule(ctx.page, '/kit/state/uiStore.ts', new Function('m', `m.useUiStore.getState().${call}`));

  it('the File screen scrolls below the caption band and its first line stays 40 px from the top', async () => {
    const { page } = ctx;
    const found = [];
    const visit = async (name) => found.push(...(await page.evaluate(scrollersUnderCaption)).map((f) => `${name}: ${f}`));
    await visit('home');
    for (const entry of ['nav-new', 'nav-open', 'nav-connect', 'nav-account']) {
      await page.getByTestId(entry).click();
      await page.locator(`[data-testid="${entry}"][aria-current="page"]`).waitFor();
      await visit(entry);
    }
    await page.getByTestId('nav-new').click();
    const main = page.locator('[data-testid="backstage"] main');
    assert.equal(await main.evaluate((m) => m.firstElementChild.getBoundingClientRect().top), 40);
    // Scrolled, the gallery's thumbnails are cut at the band instead of passing under the buttons.
    await main.evaluate((m) => m.scrollTo(0, 400));
    const under = await page.evaluate(() =>
      [...document.querySelectorAll('.tx-chrome-btn')].filter((button) => {
        const box = button.getBoundingClientRect();
        return document.elementsFromPoint(box.x + box.width / 2, box.y + box.height / 2).some((e) => e.closest('[data-testid="template-list"]'));
      }).length,
    );
    assert.equal(under, 0, 'thumbnails lie under the caption buttons');

    await ui('openBackstage("home")');
    await page.getByTestId('new-blank').click();
    await page.getByTestId('editor').waitFor();
    await ui('setFormatOpen(true)');
    await ui('setAiOpen(true)');
    await visit('editor with panes');
    await ui('setView("sorter")');
    await visit('slide sorter');
    await ui('setTemplatesOpen(true)');
    await page.getByTestId('templates-dialog').waitFor();
    await visit('templates dialog');
    await ui('setTemplatesOpen(false)');
    await page.getByTestId('tab-file').click();
    for (const entry of ['nav-save-as', 'nav-export']) {
      await page.getByTestId(entry).click();
      await page.locator(`[data-testid="${entry}"][aria-current="page"]`).waitFor();
      await visit(entry);
    }
    assert.deepEqual(found, []);
  });
});

describe('outside the desktop host and on macOS', () => {
  it('draws nothing, publishes 0 px and never drags outside the host', async () => {
    const { page, host, close } = await openPage({ inHost: false });
    await page.waitForTimeout(300);
    assert.equal(await page.locator('.tx-chrome').count(), 0);
    assert.equal(await chromeRight(page), '0px');
    await page.mouse.move(700, 20);
    await page.mouse.down();
    await page.mouse.move(720, 20);
    await page.mouse.up();
    await page.mouse.dblclick(700, 20);
    await page.waitForTimeout(150);
    assert.deepEqual(windowCalls(host), []);
    await page.getByTestId('new-blank').click();
    assert.equal(await page.$eval('header[data-keep-editing]', (h) => getComputedStyle(h).paddingRight), '12px');
    await close();
  });

  it('on macOS draws no caption buttons and handles no drag', async () => {
    const { page, host, close } = await openPage({ userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15' });
    await page.waitForTimeout(300);
    assert.equal(await page.locator('.tx-chrome').count(), 0);
    assert.equal(await chromeRight(page), '0px');
    await page.mouse.move(700, 20);
    await page.mouse.down();
    await page.mouse.move(720, 20);
    await page.mouse.up();
    await page.waitForTimeout(150);
    assert.equal(host.named('window:start_dragging').length, 0);
    await close();
  });
});
