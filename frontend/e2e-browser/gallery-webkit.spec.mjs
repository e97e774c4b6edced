// The template gallery in WebKitGTK, the engine of the editor window, which measures a scrolling
// area's sight without its padding: a card whose picture shows only a strip in the padding of the
// File screen's main area is drawn all the same.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, it } from 'node:test';
import { cardDrawn, showStripOfCard, strips } from './gallery/partlyInSight.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';
import { waitWhileLoading } from './waitWithProgress.mjs';

const fixture = join(frontendDir, 'design', 'gallery', 'fixture');

describeWebKit('template gallery in WebKitGTK', () => {
  let server;
  let url;
  let webkit;
  let session;

  before(async () => {
    ({ server } = await startViteServer('design/gallery/fixture/index.html', {
      configFile: join(fixture, 'vite.config.ts'),
      plugins: [consoleHookPlugin()],
    }));
    url = new URL('design/gallery/fixture/index.html?view=scroller', server.resolvedUrls.local[0]).href;
    webkit = await openWebKit({ width: 1200, height: 900 });
    session = webkit.session;
  });
  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  for (const { edge, strip } of strips) {
    it(`draws a card with only ${strip} px of its picture showing at the ${edge}`, async () => {
      await session.navigate(url);
      await session.waitForMark('[data-testid="template-list"] > button', { what: 'the gallery' });
      const { testId, drawnBefore } = await session.execute(showStripOfCard, { edge, strip });
      assert.equal(drawnBefore, false);
      await waitWhileLoading((fn, arg) => session.execute(fn, arg), cardDrawn, testId, { what: `${testId} to be drawn` });
      assert.deepEqual(await session.takeProblems(), []);
    });
  }
});
