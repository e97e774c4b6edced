// Structured slides in WebKitGTK, the engine of the editor window: the fixture page draws every
// layout in every look with no console error, failed load or missing style, and no slide text
// leaves its stage. Screenshots are kept as artefacts, not compared.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, it } from 'node:test';
import { assertGroupCounts, assertProbes, frameReport, groupCounts, loadEverything, measureProbes, textOutsideStages } from './structuredChecks.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';

const artifacts = join(frontendDir, '..', 'artifacts', 'render-structured-webkit');

describeWebKit('structured slide fixtures in WebKitGTK', () => {
  let server;
  let webkit;
  let session;
  let problems = [];

  before(async () => {
    const started = await startViteServer('render/fixtures/index.html', {
      configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
      plugins: [consoleHookPlugin()],
    });
    server = started.server;
    webkit = await openWebKit({ width: 1520, height: 1000 });
    session = webkit.session;
    await session.setScriptTimeout(120_000);
    await session.navigate(started.url);
    await session.waitForMark('body[data-fixture-ready="1"]', { what: 'the fixture page' });
    await session.execute(loadEverything);
    problems = await session.takeProblems();
  });

  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  it('draws every group of the page', async () => {
    assertGroupCounts(await session.execute(groupCounts));
  });

  it('keeps every stage at 16:9 and scales the design unit with it', async () => {
    const r = await session.execute(frameReport);
    assert.ok(r.frames > 300, `${r.frames} frames`);
    assert.equal(r.off, 0);
    assert.ok(Math.abs(r.font - (r.width / 1920) * 34) < 0.05, JSON.stringify(r));
  });

  it('keeps slide text inside its stage', async () => {
    const outside = await session.execute(textOutsideStages);
    const fixtures = [...new Set(outside.map((line) => line.split(':')[0]))];
    for (const [i, fixture] of fixtures.slice(0, 6).entries()) {
      await session.screenshot(join(artifacts, `outside-${i + 1}.png`), `[data-fixture="${fixture}"]`);
    }
    assert.deepEqual(outside, []);
  });

  it('measures the probes by the design rules', async () => {
    assertProbes(await session.execute(measureProbes));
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
