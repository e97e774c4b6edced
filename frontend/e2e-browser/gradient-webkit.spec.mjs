// Gradient backgrounds in WebKitGTK, the engine of the editor window: the WebGL picture of a few
// looks agrees with the CPU reference within the tolerance chromium meets.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { assertLookAgrees, assertPipelineAgrees, comparePixels } from './gradient/pixelChecks.mjs';
import { startGradientHarness } from './gradient/server.mjs';
import { describeWebKit, openWebKit } from './webkit/harness.mjs';

const compare = (session, value, width = 160, height = 90) => session.execute(comparePixels, { value, width, height, time: 3.7 });

// Grain off: its hash of a sine is precision-bound and differs between GPU and CPU.
const quiet = { grain: 0 };
// Smooth fields, hard edges, noise and polar maths.
const looks = ['linear', 'mesh', 'silk', 'bars', 'plasma', 'vortex'];
// Whole pipelines, and the looks that once divided by zero when a parameter was missing.
const pipelines = [
  ['lights, grade, grid, scanlines, vignette', { look: 'silk', lights: [{ color: '#ff8800', x: 0.3, y: 0.2, r: 0.4 }], vignette: 0.6, pattern: 'grid', treatment: 'scanlines', hue: 40, saturation: 1.4, exposure: 0.3 }],
  ['warp, aberration, glass, posterize', { look: 'plasma', warp: 0.5, aberration: 0.6, glass: 0.5, posterize: 5 }],
  ['dither, waves, a tall canvas', { look: 'horizon', treatment: 'dither', pattern: 'waves', cycle: 1 }, 120, 1000],
  ['mesh without parameters', { look: 'mesh' }],
  ['contour with zero bands', { look: 'contour', p: [1.2, 0, 0.25] }],
];

describeWebKit('gradient GPU picture against the CPU reference in WebKitGTK', () => {
  let server;
  let webkit;
  let session;

  before(async () => {
    const started = await startGradientHarness();
    server = started.server;
    webkit = await openWebKit({ width: 800, height: 600 });
    session = webkit.session;
    await session.setScriptTimeout(120_000);
    await session.navigate(started.url);
    await session.waitForMark({ global: 'harnessReady' }, { what: 'the gradient harness' });
    // The program compiles on the first read-back, so a hook installed now sees its log.
    await session.installConsoleHook();
  });

  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  it('has WebGL', async () => {
    assert.equal(await session.execute(() => !!document.createElement('canvas').getContext('webgl')), true);
  });

  for (const look of looks) {
    it(`agrees for the ${look} look`, async () => {
      assertLookAgrees(await compare(session, { ...quiet, look }));
    });
  }

  for (const [name, value, width, height] of pipelines) {
    it(`agrees with ${name}`, async () => {
      assertPipelineAgrees(await compare(session, { ...quiet, ...value }, width, height));
    });
  }

  it('compiled and linked without a console error', async () => {
    assert.deepEqual(await session.takeProblems(), []);
  });
});
