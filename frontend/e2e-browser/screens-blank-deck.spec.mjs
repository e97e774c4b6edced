// A new blank deck and the File screen in Debian's chromium over a stand-in host: the cover's
// prompts show on the editing stage only, never in the rail or the slide show, and the File
// screen's labels in Japanese wrap between words, never inside one.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { standInHost, startEditorServer, watchConsole, withModule } from './screens-host.mjs';

const suite = chromiumWithServer(startEditorServer);

async function openEditor(viewport, lang) {
  const page = await suite.browser.newPage({ viewport });
  const problems = watchConsole(page);
  if (lang) await page.addInitScript((code) => localStorage.setItem('slides_lang', code), lang);
  await standInHost(page);
  // The dev server transforms the page's modules on first load, which takes long on a busy machine.
  await page.goto(suite.url, { timeout: 180_000 });
  await page.getByTestId('backstage').waitFor({ timeout: 60_000 });
  return { page, problems };
}

async function newBlank(page) {
  await page.getByTestId('new-blank').click();
  await page.getByTestId('editor').waitFor();
  await page.getByTestId('backstage').waitFor({ state: 'detached' });
}

describe('a new blank deck', () => {
  let ctx;
  before(async () => {
    ctx = await openEditor({ width: 1280, height: 800 });
    await newBlank(ctx.page);
  });
  after(() => ctx.page.close());

  it('prompts for its title and subtitle on the stage and nowhere else', async () => {
    const { page } = ctx;
    const stage = page.getByTestId('stage');
    assert.deepEqual(await stage.locator('.deck-empty').allInnerTexts(), ['Click to add title', 'Click to add subtitle']);
    const slide = await withModule(page, '/deck/store.ts', (m) => m.useDocumentStore.getState().doc.content.slides[0]);
    assert.deepEqual([slide.title, slide.subtitle], ['', '']);
    const prompts = /Click to add/;
    const rail = page.locator('.rail-list');
    await rail.waitFor();
    assert.doesNotMatch(await rail.innerText(), prompts);
    await page.keyboard.press('F5');
    const show = page.getByTestId('slideshow');
    await show.waitFor();
    await show.locator('.deck-h').first().waitFor({ state: 'attached' });
    assert.doesNotMatch(await show.innerText(), prompts);
    assert.equal(await show.locator('.deck-empty').count(), 0);
    await page.keyboard.press('Escape');
    await show.waitFor({ state: 'detached' });
    assert.deepEqual(ctx.problems, []);
  });
});

describe('the File screen in Japanese at 1,024 px', () => {
  let ctx;
  before(async () => {
    ctx = await openEditor({ width: 1024, height: 768 }, 'jp');
    await newBlank(ctx.page);
    await withModule(ctx.page, '/kit/state/uiStore.ts', (m) => m.useUiStore.getState().openBackstage('home'));
    await ctx.page.getByTestId('backstage-back').waitFor();
  });
  after(() => ctx.page.close());

  it('wraps every navigation label between its words only', async () => {
    const { page } = ctx;
    const back = await page.getByTestId('backstage-back').innerText();
    assert.equal(back.replace(/\s/g, ''), 'プレゼンテーションに戻る');
    // For each label: the words the segmenter finds, and the line each character is drawn on.
    const labels = await page.evaluate(() => {
      const out = [];
      for (const span of document.querySelectorAll('nav[aria-label] button > span:last-child')) {
        const text = span.textContent ?? '';
        const words = [...new Intl.Segmenter('ja', { granularity: 'word' }).segment(text)].map((s) => s.segment);
        const tops = [];
        const walker = document.createTreeWalker(span, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          for (let i = 0; i < node.data.length; i++) {
            const range = document.createRange();
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            tops.push(Math.round(range.getClientRects()[0]?.top ?? -1));
          }
        }
        out.push({ text, words, tops });
      }
      return out;
    });
    assert.ok(labels.some((l) => l.text === 'プレゼンテーションに戻る'));
    for (const { text, words, tops } of labels) {
      let at = 0;
      for (const word of words) {
        const lines = new Set(tops.slice(at, at + word.length));
        assert.equal(lines.size, 1, `"${word}" of "${text}" is split over lines`);
        at += word.length;
      }
    }
    assert.deepEqual(ctx.problems, []);
  });
});
