// Decks from strangers in Debian's chromium: every hostile deck is drawn (editing stages and
// thumbnails) while every request is intercepted; any request outside the page origin fails the
// spec. The views show every element once, charts hold no NaN, and no console error appears.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let server;
let browser;
let page;
const outside = [];
const problems = [];

before(async () => {
  const started = await startViteServer('render/fixtures/hostile.html', {
    configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
  });
  server = started.server;
  const origin = new URL(started.url).origin;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1520, height: 1000 } });
  await page.route('**/*', (route) => {
    const url = route.request().url();
    if (new URL(url).origin === origin || url.startsWith('data:') || url.startsWith('blob:')) return route.continue();
    outside.push(url);
    return route.abort();
  });
  page.on('console', (msg) => {
    if (msg.type() === 'error' || msg.type() === 'warning') problems.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await openPageAndWait(page, started.url, 'body[data-hostile-ready="1"]', { what: 'the hostile page' });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const drawn = (name, variant, mode) =>
  page.evaluate(async ([n, v, m]) => {
    await window.hostile.draw(n, v, m);
    return window.hostile.report();
  }, [name, variant, mode]);

describe('hostile decks in chromium', () => {
  for (const mode of ['stage', 'thumbs']) {
    it(`draws every hostile deck as ${mode} without a request outside the page origin`, async () => {
      const names = await page.evaluate(() => window.hostile.names);
      for (const name of names) {
        const r = await drawn(name, 'hostile', mode);
        assert.ok(r.views > 0, `${name}: nothing drawn`);
        assert.equal(r.loadingVars, 0, `${name}: a stage variable loads`);
        assert.equal(r.longVars, 0, `${name}: an unbounded stage variable`);
        assert.equal(r.nanInCharts, 0, `${name}: NaN in a chart`);
      }
      // Let late loads (lazy pictures, fonts) start before judging.
      await page.waitForTimeout(500);
      assert.deepEqual(outside, []);
      assert.deepEqual(problems, []);
    });
  }

  it('shows every element of a slide with repeated ids once, also after reordering and deleting', async () => {
    const steps = await page.evaluate(() => window.hostile.ghostCheck());
    assert.deepEqual(steps, [
      { elements: 4, drawn: 4 },
      { elements: 4, drawn: 4 },
      { elements: 3, drawn: 3 },
    ]);
  });

  it('marks content the layouts leave out on the editing stage', async () => {
    const r = await drawn('undrawn-content', 'hostile', 'stage');
    assert.deepEqual(r.unshown, ['+4', '+2', '+2', '+2', '+3']);
    assert.deepEqual((await drawn('undrawn-content', 'ordinary', 'stage')).unshown, []);
  });

  it('shares out a pie whose values would sum to Infinity', async () => {
    const r = await drawn('chart-values', 'hostile', 'stage');
    assert.ok(r.shares.length > 0);
    assert.ok(r.shares.some((s) => s !== '0%'), r.shares.join(' '));
  });
});
