// Structured slides in Debian's chromium: the fixture page draws every layout in every look with
// no console error or missing style, and no slide text leaves its stage.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { createServer } from 'vite';

const frontendDir = join(dirname(fileURLToPath(import.meta.url)), '..');
const artifacts = join(frontendDir, '..', 'artifacts', 'render-structured');

let server;
let browser;
let page;
const problems = [];

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  server = await createServer({
    configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
    logLevel: 'error',
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  const url = new URL('render/fixtures/index.html', server.resolvedUrls.local[0]).href;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1520, height: 1000 } });
  page.on('console', (msg) => {
    if (msg.type() === 'error' || msg.type() === 'warning') problems.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`status ${response.status()}: ${response.url()}`);
  });
  await page.goto(url);
  await page.waitForSelector('body[data-fixture-ready="1"]', { timeout: 60_000 });
  // Load every lazy photo before measuring.
  await page.evaluate(async () => {
    for (const img of document.querySelectorAll('img[loading="lazy"]')) img.loading = 'eager';
    await Promise.all([...document.images].map((img) => (img.complete ? null : new Promise((r) => { img.onload = img.onerror = r; }))));
    await document.fonts.ready;
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('structured slide fixtures', () => {
  it('draws every group of the page', async () => {
    const counts = await page.$$eval('[data-group]', (groups) => Object.fromEntries(groups.map((g) => [g.dataset.group, g.querySelectorAll('.deck-stage, .sv').length])));
    assert.equal(counts.probes, 8);
    for (const preset of ['editorial', 'modern-art', 'riso', 'midnight', 'minimal', 'sunset']) assert.equal(counts[`preset-${preset}`], 14, preset);
    assert.equal(counts.curated, 24 * 8);
    assert.ok(counts.scripts >= 12 * 4, 'designs and generated templates in four scripts');
    assert.equal(counts.company, 14);
    assert.equal(counts.free, 1);
  });

  it('keeps every stage at 16:9', async () => {
    const off = await page.$$eval('.deck-frame', (frames) =>
      frames.map((f) => f.getBoundingClientRect()).filter((r) => Math.abs(r.width * 9 - r.height * 16) > 16).length,
    );
    assert.equal(off, 0);
  });

  it('keeps slide text inside its stage', async () => {
    const outside = await page.evaluate(() => {
      const bad = [];
      for (const stage of document.querySelectorAll('.deck-stage')) {
        const box = stage.getBoundingClientRect();
        const walker = document.createTreeWalker(stage.querySelector('.deck-body') ?? stage, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          if (!node.textContent.trim()) continue;
          const range = document.createRange();
          range.selectNodeContents(node);
          for (const r of range.getClientRects()) {
            if (r.width === 0) continue;
            if (r.left < box.left - 2 || r.right > box.right + 2 || r.top < box.top - 2 || r.bottom > box.bottom + 2) {
              bad.push(`${stage.closest('[data-fixture]')?.dataset.fixture}: "${node.textContent.slice(0, 30)}"`);
              break;
            }
          }
        }
      }
      return bad;
    });
    assert.deepEqual(outside, []);
  });

  it('scales the design unit with the frame', async () => {
    const sizes = await page.$eval('.deck-stage', (stage) => ({ width: stage.getBoundingClientRect().width, font: parseFloat(getComputedStyle(stage).fontSize) }));
    assert.ok(Math.abs(sizes.font - (sizes.width / 1920) * 34) < 0.05, JSON.stringify(sizes));
  });

  it('measures the probes by the design rules', async () => {
    const m = await page.evaluate(() => {
      const cell = (id) => document.querySelector(`[data-fixture="probe/${id}"]`);
      const stage = (id) => cell(id).querySelector('.deck-stage');
      const px = (el, prop) => parseFloat(getComputedStyle(el)[prop]);
      const rect = (el) => el.getBoundingClientRect();
      const footer = cell('company-bottom-band').querySelector('.deck-footer');
      return {
        width: rect(stage('cover-fit2')).width,
        stageFont: px(stage('cover-fit2'), 'fontSize'),
        coverFit2: px(cell('cover-fit2').querySelector('.deck-h'), 'fontSize'),
        kitCjkFit2: px(cell('kit-cjk-fit2').querySelector('.deck-h'), 'fontSize'),
        leftBarBody: rect(cell('company-left-bar').querySelector('.deck-body')).left - rect(stage('company-left-bar')).left,
        footerBottom: rect(stage('company-bottom-band')).bottom - rect(footer).bottom,
        dense2: px(cell('table-dense2').querySelector('.deck-table'), 'fontSize'),
        imageTextDeco: getComputedStyle(cell('image-text').querySelector('.deck-deco')).display,
        sideDeco: getComputedStyle(cell('style-side').querySelector('.deck-deco')).display,
        sideMode: stage('style-side').className,
        bandDeco: getComputedStyle(cell('style-band').querySelector('.deck-deco')).display,
      };
    });
    assert.equal(Math.round(m.width), 960);
    assert.ok(Math.abs(m.stageFont - 17) < 0.01, `stage text ${m.stageFont}`);
    assert.ok(Math.abs(m.coverFit2 - 124 * 0.72 * 0.5) < 0.01, `cover fit-2 ${m.coverFit2}`);
    assert.ok(Math.abs(m.kitCjkFit2 - 124 * 0.56 * 0.5) < 0.01, `kit cjk fit-2 ${m.kitCjkFit2}`);
    assert.ok(Math.abs(m.leftBarBody - 0.33 * 960) < 0.5, `company left inset ${m.leftBarBody}`);
    assert.ok(Math.abs(m.footerBottom - (0.15 * 540 - 10)) < 0.5, `company footer ${m.footerBottom}`);
    assert.ok(Math.abs(m.dense2 - 10.5) < 0.01, `dense table ${m.dense2}`);
    assert.equal(m.imageTextDeco, 'none');
    assert.match(m.sideMode, /pm-side\b/);
    assert.equal(m.sideDeco, 'none');
    assert.equal(m.bandDeco, 'block');
  });

  it('logs no console error, failed request or missing style', async () => {
    await page.screenshot({ path: join(artifacts, 'fixtures.png'), fullPage: true });
    for (const group of ['preset-editorial', 'curated', 'scripts', 'company', 'free']) {
      await page.locator(`[data-group="${group}"]`).screenshot({ path: join(artifacts, `${group}.png`) });
    }
    assert.deepEqual(problems, []);
  });
});
