// Structured slides in Debian's chromium: the fixture page draws every layout in every look with
// no console error or missing style, and no slide text leaves its stage.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { assertGroupCounts, assertProbes, frameReport, groupCounts, loadEverything, measureProbes, textOutsideStages } from './structuredChecks.mjs';
import { elementScreenshotTimeout, fullPageScreenshotTimeout, openPageAndWait } from './waitWithProgress.mjs';

const artifacts = join(frontendDir, '..', 'artifacts', 'render-structured');

let server;
let browser;
let page;
const problems = [];

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  const started = await startViteServer('render/fixtures/index.html', {
    configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
  });
  server = started.server;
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
  await openPageAndWait(page, started.url, 'body[data-fixture-ready="1"]', { what: 'the fixture page' });
  // Load every lazy photo before measuring.
  await page.evaluate(loadEverything);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('structured slide fixtures', () => {
  it('draws every group of the page', async () => {
    assertGroupCounts(await page.evaluate(groupCounts));
  });

  it('keeps every stage at 16:9', async () => {
    const { off } = await page.evaluate(frameReport);
    assert.equal(off, 0);
  });

  it('keeps slide text inside its stage', async () => {
    assert.deepEqual(await page.evaluate(textOutsideStages), []);
  });

  it('scales the design unit with the frame', async () => {
    const sizes = await page.evaluate(frameReport);
    assert.ok(Math.abs(sizes.font - (sizes.width / 1920) * 34) < 0.05, JSON.stringify(sizes));
  });

  it('measures the probes by the design rules', async () => {
    const m = await page.evaluate(measureProbes);
    assertProbes(m);
    assert.ok(Math.abs(m.stageFont - 17) < 0.01, `stage text ${m.stageFont}`);
    assert.equal(m.imageTextDeco, 'none');
    assert.match(m.sideMode, /pm-side\b/);
  });

  it('logs no console error, failed request or missing style', async () => {
    await page.screenshot({ path: join(artifacts, 'fixtures.png'), fullPage: true, timeout: await fullPageScreenshotTimeout(page) });
    for (const group of ['preset-editorial', 'curated', 'scripts', 'company', 'free']) {
      const shown = page.locator(`[data-group="${group}"]`);
      await shown.screenshot({ path: join(artifacts, `${group}.png`), timeout: await elementScreenshotTimeout(shown) });
    }
    assert.deepEqual(problems, []);
  });
});
