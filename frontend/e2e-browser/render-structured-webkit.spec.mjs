// Structured slides in WebKitGTK, the engine of the editor window: the fixture page draws every
// layout in every look with no console error, failed load or missing style, and no slide text
// leaves its stage. Screenshots are kept as artefacts, not compared.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, it } from 'node:test';
import { createServer } from 'vite';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';

const frontendDir = join(dirname(fileURLToPath(import.meta.url)), '..');
const artifacts = join(frontendDir, '..', 'artifacts', 'render-structured-webkit');

describeWebKit('structured slide fixtures in WebKitGTK', () => {
  let server;
  let webkit;
  let session;
  let problems = [];

  before(async () => {
    server = await createServer({
      configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
      logLevel: 'error',
      plugins: [consoleHookPlugin()],
      server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
    });
    await server.listen();
    webkit = await openWebKit({ width: 1520, height: 1000 });
    session = webkit.session;
    await session.setScriptTimeout(120_000);
    await session.navigate(new URL('render/fixtures/index.html', server.resolvedUrls.local[0]).href);
    await session.waitFor(() => document.body.dataset.fixtureReady === '1', { timeout: 90_000, what: 'the fixture page' });
    // Load every lazy photo and face before measuring.
    await session.execute(async () => {
      for (const img of document.querySelectorAll('img[loading="lazy"]')) img.loading = 'eager';
      await Promise.all([...document.images].map((img) => (img.complete ? null : new Promise((r) => { img.onload = img.onerror = r; }))));
      await document.fonts.ready;
      return true;
    });
    problems = await session.takeProblems();
  });

  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  it('draws every group of the page', async () => {
    const counts = await session.execute(() =>
      Object.fromEntries([...document.querySelectorAll('[data-group]')].map((g) => [g.dataset.group, g.querySelectorAll('.deck-stage, .sv').length])),
    );
    assert.equal(counts.probes, 8);
    for (const preset of ['editorial', 'modern-art', 'riso', 'midnight', 'minimal', 'sunset']) assert.equal(counts[`preset-${preset}`], 14, preset);
    assert.equal(counts.curated, 24 * 8);
    assert.ok(counts.scripts >= 12 * 4, 'designs and generated templates in four scripts');
    assert.equal(counts.company, 14);
    assert.equal(counts.free, 1);
  });

  it('keeps every stage at 16:9 and scales the design unit with it', async () => {
    const r = await session.execute(() => {
      const frames = [...document.querySelectorAll('.deck-frame')].map((f) => f.getBoundingClientRect());
      const stage = document.querySelector('.deck-stage');
      return {
        frames: frames.length,
        off: frames.filter((b) => Math.abs(b.width * 9 - b.height * 16) > 16).length,
        width: stage.getBoundingClientRect().width,
        font: parseFloat(getComputedStyle(stage).fontSize),
      };
    });
    assert.ok(r.frames > 300, `${r.frames} frames`);
    assert.equal(r.off, 0);
    assert.ok(Math.abs(r.font - (r.width / 1920) * 34) < 0.05, JSON.stringify(r));
  });

  it('keeps slide text inside its stage', async () => {
    const outside = await session.execute(() => {
      const bad = [];
      for (const stage of document.querySelectorAll('.deck-stage')) {
        const box = stage.getBoundingClientRect();
        const walker = document.createTreeWalker(stage.querySelector('.deck-body') ?? stage, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          if (!node.textContent.trim()) continue;
          const range = document.createRange();
          range.selectNodeContents(node);
          const out = [...range.getClientRects()].some(
            (r) => r.width > 0 && (r.left < box.left - 2 || r.right > box.right + 2 || r.top < box.top - 2 || r.bottom > box.bottom + 2),
          );
          if (out) {
            bad.push(`${stage.closest('[data-fixture]')?.dataset.fixture}: "${node.textContent.slice(0, 30)}"`);
            break;
          }
        }
      }
      return bad;
    });
    for (const [i, fixture] of outside.slice(0, 6).entries()) {
      await session.screenshot(join(artifacts, `outside-${i + 1}.png`), `[data-fixture="${fixture.split(':')[0]}"]`);
    }
    assert.deepEqual(outside, []);
  });

  it('measures the probes by the design rules', async () => {
    const m = await session.execute(() => {
      const cell = (id) => document.querySelector(`[data-fixture="probe/${id}"]`);
      const stage = (id) => cell(id).querySelector('.deck-stage');
      const px = (el, prop) => parseFloat(getComputedStyle(el)[prop]);
      const rect = (el) => el.getBoundingClientRect();
      const footer = cell('company-bottom-band').querySelector('.deck-footer');
      return {
        width: rect(stage('cover-fit2')).width,
        coverFit2: px(cell('cover-fit2').querySelector('.deck-h'), 'fontSize'),
        kitCjkFit2: px(cell('kit-cjk-fit2').querySelector('.deck-h'), 'fontSize'),
        leftBarBody: rect(cell('company-left-bar').querySelector('.deck-body')).left - rect(stage('company-left-bar')).left,
        footerBottom: rect(stage('company-bottom-band')).bottom - rect(footer).bottom,
        dense2: px(cell('table-dense2').querySelector('.deck-table'), 'fontSize'),
        sideDeco: getComputedStyle(cell('style-side').querySelector('.deck-deco')).display,
        bandDeco: getComputedStyle(cell('style-band').querySelector('.deck-deco')).display,
      };
    });
    assert.equal(Math.round(m.width), 960);
    assert.ok(Math.abs(m.coverFit2 - 124 * 0.72 * 0.5) < 0.01, `cover fit-2 ${m.coverFit2}`);
    assert.ok(Math.abs(m.kitCjkFit2 - 124 * 0.56 * 0.5) < 0.01, `kit cjk fit-2 ${m.kitCjkFit2}`);
    assert.ok(Math.abs(m.leftBarBody - 0.33 * 960) < 0.5, `company left inset ${m.leftBarBody}`);
    assert.ok(Math.abs(m.footerBottom - (0.15 * 540 - 10)) < 0.5, `company footer ${m.footerBottom}`);
    assert.ok(Math.abs(m.dense2 - 10.5) < 0.01, `dense table ${m.dense2}`);
    assert.equal(m.sideDeco, 'none');
    assert.equal(m.bandDeco, 'block');
  });

  it('logs no console error, failed load or missing style', async () => {
    // The whole page, one screen at a time.
    const screens = await session.execute(() => Math.ceil(document.documentElement.scrollHeight / innerHeight));
    for (let i = 0; i < screens; i++) {
      await session.execute((n) => new Promise((r) => { scrollTo(0, n * innerHeight); requestAnimationFrame(() => requestAnimationFrame(r)); }), i);
      await session.screenshot(join(artifacts, `page-${String(i + 1).padStart(2, '0')}.png`));
    }
    problems.push(...(await session.takeProblems()));
    assert.deepEqual(problems, []);
  });
});
