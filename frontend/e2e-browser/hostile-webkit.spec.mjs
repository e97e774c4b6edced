// Decks from strangers in WebKitGTK, the engine of the editor window, on the page built as the
// editor is and served with the editor's real content security policy. Loading values point at a
// counted path of the page's own server, so any load caused by style data shows; loads from other
// origins and policy violations are watched in the page.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { buildHostilePage, loadWatchSource, removeBuild, serveHostilePage } from '../render/fixtures/hostileServer.mjs';
import { describeWebKit, openWebKit } from './webkit/harness.mjs';

describeWebKit('hostile decks in WebKitGTK under the content security policy', () => {
  let outDir;
  let served;
  let webkit;
  let session;

  before(async () => {
    outDir = await buildHostilePage();
    served = await serveHostilePage(outDir);
    webkit = await openWebKit({ width: 1520, height: 1000 });
    session = webkit.session;
    await session.setScriptTimeout(300_000);
    await session.navigate(served.url);
    await session.waitForMark('body[data-hostile-ready="1"]', { what: 'the hostile page' });
    await session.installConsoleHook();
    await session.execute(loadWatchSource);
  });

  after(async () => {
    await webkit?.close();
    await served?.close();
    if (outDir) removeBuild(outDir);
  });

  it('is served with the editor policy', () => {
    assert.match(served.policy, /^default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline' /);
    assert.match(served.policy, /; img-src 'self' data: blob: asset: asset:\/\/localhost https:;/);
  });

  for (const mode of ['stage', 'thumbs']) {
    it(`draws every hostile deck as ${mode} with no load caused by style data`, async () => {
      const names = await session.execute(() => window.hostile.names);
      for (const name of names) {
        const r = await session.execute((n, m) => window.hostile.draw(n, 'hostile', m).then(() => window.hostile.report()), name, mode);
        assert.ok(r.views > 0, `${name}: nothing drawn`);
        assert.equal(r.loadingVars, 0, `${name}: a stage variable loads`);
        assert.equal(r.longVars, 0, `${name}: an unbounded stage variable`);
        assert.equal(r.nanInCharts, 0, `${name}: NaN in a chart`);
      }
      await new Promise((r) => setTimeout(r, 500));
      assert.deepEqual(served.trackerHits, []);
      assert.deepEqual(await session.execute(() => window.__loads), { violations: [], outside: [] });
      assert.deepEqual(await session.takeProblems(), []);
    });
  }

  it('shows every element of a slide with repeated ids once, also after reordering and deleting', async () => {
    const steps = await session.execute(() => window.hostile.ghostCheck());
    assert.deepEqual(steps, [
      { elements: 4, drawn: 4 },
      { elements: 4, drawn: 4 },
      { elements: 3, drawn: 3 },
    ]);
  });
});
