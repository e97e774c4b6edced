// Free slide views and rich-text editing in Debian's chromium: every free element kind draws inside
// its stage at any size without console errors, and what chromium's own editing writes into an
// editable box reads back into the right paragraphs and runs.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { artifactsDir as artifacts, startHarnessServer } from './free-views/harnessServer.mjs';
import { editingCases, stageReport, textSizes } from './free-views/pageChecks.mjs';
import { execInEditor, selectInEditor } from './free-views/editScenarios.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let server;
let browser;
let page;
const problems = [];

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  const started = await startHarnessServer();
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1400, height: 1200 } });
  page.on('console', (msg) => {
    if (msg.type() === 'error' || msg.type() === 'warning') problems.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await openPageAndWait(page, started.url, '[data-testid="stage"] .sv-layer', { what: 'the free views' });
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
      const { outside } = await page.evaluate(stageReport, testId);
      assert.deepEqual(outside, [], `${testId}: elements outside the stage`);
    }
  });

  it('scales lengths with the view width', async () => {
    const sizes = await page.evaluate(textSizes);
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
const html = () => page.evaluate(() => window.freeViews.html());

async function run(scenario) {
  await load(scenario.body);
  for (const step of scenario.steps) {
    if (step.select) await page.evaluate(selectInEditor, step.select);
    else if (step.press) await page.keyboard.press(step.press);
    else if (step.type) await page.keyboard.type(step.type);
    else if (step.exec) await page.evaluate(execInEditor, step.exec);
  }
}

describe('reading back chromium editing', () => {
  editingCases({ run, read, html });
});
