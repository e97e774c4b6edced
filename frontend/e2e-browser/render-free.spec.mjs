// Free slide views and rich-text editing in Debian's chromium: every free element kind draws inside
// its stage at any size without console errors, and what chromium's own editing writes into an
// editable box reads back into the right paragraphs and runs.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { createServer } from 'vite';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..');
const artifacts = join(frontend, '..', 'artifacts', 'render-free');

let server;
let browser;
let page;
const problems = [];

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  server = await createServer({
    root: frontend,
    configFile: join(frontend, 'vite.config.ts'),
    logLevel: 'error',
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  const base = server.resolvedUrls.local[0];
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
  page = await browser.newPage({ viewport: { width: 1400, height: 1200 } });
  page.on('console', (msg) => {
    if (msg.type() === 'error' || msg.type() === 'warning') problems.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await page.goto(new URL('e2e-browser/free-views/index.html', base).href);
  await page.waitForSelector('[data-testid="stage"] .sv-layer');
  await page.evaluate(() => document.fonts.ready);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const rectOf = (selector) =>
  page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  });

describe('free slide view', () => {
  it('keeps a 16:9 stage and draws every element kind', async () => {
    const stage = await rectOf('[data-testid="stage"] .sv');
    assert.equal(Math.round(stage.width), 1280);
    assert.equal(Math.round(stage.height), 720);
    const kinds = await page.$$eval('[data-testid="stage"] .sv-layer > .sv-el', (els) => els.length);
    assert.equal(kinds, 8 + 18);
    // 17 outlined geometries and the rounded rectangle holding text; the line is a <line>.
    assert.equal(await page.locator('[data-testid="stage"] .sv-layer svg[aria-hidden="true"] > path').count(), 18);
    assert.equal(await page.locator('[data-testid="stage"] .sv-layer line').count() >= 1, true);
    await page.screenshot({ path: join(artifacts, 'free-slide.png'), fullPage: true });
  });

  it('keeps every element and its text inside the stage', async () => {
    for (const testId of ['stage', 'thumb']) {
      const outside = await page.evaluate((id) => {
        const stage = document.querySelector(`[data-testid="${id}"] .sv`).getBoundingClientRect();
        const bad = [];
        for (const el of document.querySelectorAll(`[data-testid="${id}"] .sv-el, [data-testid="${id}"] .sv-text, [data-testid="${id}"] .sv-footer`)) {
          const r = el.getBoundingClientRect();
          if (r.left < stage.left - 1 || r.top < stage.top - 1 || r.right > stage.right + 1 || r.bottom > stage.bottom + 1) {
            bad.push(el.className);
          }
        }
        return bad;
      }, testId);
      assert.deepEqual(outside, [], `${testId}: elements outside the stage`);
    }
  });

  it('scales lengths with the view width', async () => {
    const sizes = await page.evaluate(() =>
      ['stage', 'thumb'].map((id) => {
        const text = document.querySelector(`[data-testid="${id}"] .sv-text`);
        return parseFloat(getComputedStyle(text).fontSize);
      }),
    );
    assert.ok(Math.abs(sizes[0] / sizes[1] - 1280 / 240) < 0.02, `font sizes ${sizes}`);
    const ratio = await page.evaluate(() => {
      const stage = document.querySelector('[data-testid="stage"] .sv-footer').getBoundingClientRect();
      const thumb = document.querySelector('[data-testid="thumb"] .sv-footer').getBoundingClientRect();
      return stage.width / thumb.width;
    });
    assert.ok(Math.abs(ratio - 1280 / 240) < 0.05);
  });

  it('shows pictures through img elements that load', async () => {
    const loaded = await page.$eval('[data-testid="stage"] img', (img) => img.complete && img.naturalWidth > 0);
    assert.equal(loaded, true);
    const box = await rectOf('[data-testid="stage"] img');
    assert.ok(Math.abs(box.width - (220 / 960) * 1280) < 1.5);
  });

  it('logs no console errors or warnings', () => {
    assert.deepEqual(problems, []);
  });
});

const load = (body) => page.evaluate((b) => window.freeViews.load(b), body);
const read = () => page.evaluate(() => window.freeViews.read());
const textBody = (paragraphs) => ({ paragraphs, valign: 'top', size: 20, color: '#1F2328', font: null, inset: 7 });

async function selectText(paragraphIndex, start, end) {
  await page.evaluate(
    ([p, s, e]) => {
      const editor = document.getElementById('editor');
      editor.focus();
      const walker = document.createTreeWalker(editor.children[p], NodeFilter.SHOW_TEXT);
      const node = walker.nextNode();
      const range = document.createRange();
      range.setStart(node, s);
      range.setEnd(node, e ?? s);
      const selection = getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
    },
    [paragraphIndex, start, end],
  );
}

describe('reading back chromium editing', () => {
  it('bold from the keyboard, Enter and Shift+Enter', async () => {
    await load(textBody([{ runs: [{ text: 'Hello world' }] }]));
    await selectText(0, 6, 11);
    await page.keyboard.press('Control+B');
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Next');
    await page.keyboard.press('Shift+Enter');
    await page.keyboard.type('line');
    const html = await page.evaluate(() => window.freeViews.html());
    assert.deepEqual(
      await read(),
      [
        { runs: [{ text: 'Hello ' }, { text: 'world', bold: true }] },
        { runs: [{ text: 'Next', bold: true }] },
        { runs: [{ text: 'line', bold: true }] },
      ],
      html,
    );
  });

  it('Enter on an empty line keeps the empty paragraph', async () => {
    await load(textBody([{ runs: [{ text: 'a' }] }, { runs: [{ text: 'b' }] }]));
    await selectText(0, 1);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    const html = await page.evaluate(() => window.freeViews.html());
    assert.deepEqual(
      await read(),
      [{ runs: [{ text: 'a' }] }, { runs: [{ text: '' }] }, { runs: [{ text: '' }] }, { runs: [{ text: 'b' }] }],
      html,
    );
  });

  it('Backspace joining two paragraphs keeps both texts and the first one style', async () => {
    await load(
      textBody([
        { runs: [{ text: 'ab', size: 30, color: '#FF0000' }], align: 'center' },
        { runs: [{ text: 'cd' }] },
      ]),
    );
    await selectText(1, 0);
    await page.keyboard.press('Backspace');
    const html = await page.evaluate(() => window.freeViews.html());
    const paragraphs = await read();
    assert.equal(paragraphs.length, 1, html);
    assert.equal(paragraphs[0].align, 'center', html);
    assert.deepEqual(paragraphs[0].runs[0], { text: 'ab', size: 30, color: '#FF0000' }, html);
    assert.equal(paragraphs[0].runs.map((r) => r.text).join(''), 'abcd', html);
  });

  it('colour, underline and strike through the editing commands, with and without CSS', async () => {
    for (const css of [false, true]) {
      await load(textBody([{ runs: [{ text: 'one two three' }] }]));
      await selectText(0, 4, 7);
      const html = await page.evaluate((withCss) => {
        document.execCommand('styleWithCSS', false, String(withCss));
        document.execCommand('foreColor', false, '#00aa00');
        document.execCommand('underline');
        document.execCommand('strikeThrough');
        return window.freeViews.html();
      }, css);
      assert.deepEqual(
        await read(),
        [{ runs: [{ text: 'one ' }, { text: 'two', color: '#00AA00', underline: true, strike: true }, { text: ' three' }] }],
        html,
      );
    }
  });

  it('typing a word after bold is switched off', async () => {
    await load(textBody([{ runs: [{ text: 'bold', bold: true }] }]));
    await selectText(0, 4);
    await page.keyboard.press('Control+B');
    await page.keyboard.type(' plain');
    const html = await page.evaluate(() => window.freeViews.html());
    assert.deepEqual(await read(), [{ runs: [{ text: 'bold', bold: true }, { text: ' plain' }] }], html);
  });
});
