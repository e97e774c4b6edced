// Turned template photos in WebKitGTK, the engine of the editor window: a photo drawn at an angle
// (the sticker frame, tilted covers, the alternate slides of kit skins) has a layer of its own.
// Painted into the slide instead, WebKitGTK repaints it only inside each changed region, resampled
// there, which leaves smeared vertical streaks and stale pieces across the picture.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, it } from 'node:test';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';

/** Every slide photo of the page: its computed transform and will-change. */
function turnedPhotos() {
  return [...document.querySelectorAll('[data-look-slide] .deck-photo')]
    .map((photo) => {
      const style = getComputedStyle(photo);
      return { slide: photo.closest('[data-look-slide]').dataset.lookSlide, transform: style.transform, willChange: style.willChange };
    })
    .filter((photo) => photo.transform !== 'none');
}

describeWebKit('turned template photos in WebKitGTK', () => {
  let server;
  let webkit;
  let base;

  before(async () => {
    const started = await startViteServer('render/fixtures/looks/index.html', {
      configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
      plugins: [consoleHookPlugin()],
    });
    server = started.server;
    base = started.url;
    webkit = await openWebKit({ width: 1100, height: 900 });
  });

  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  for (const template of ['chalkboard', 'crayon']) {
    it(`${template}: every turned photo is drawn on a layer of its own`, async () => {
      const session = webkit.session;
      await session.navigate(`${base}?template=${template}`);
      await session.waitForMark('[data-look-slide] .deck-stage', { what: 'the slides' });
      const photos = await session.execute(turnedPhotos);
      assert.ok(photos.length > 0, 'the look turns some photos');
      for (const photo of photos) assert.match(photo.willChange, /transform/, `${photo.slide}: ${photo.transform}`);
    });
  }
});
