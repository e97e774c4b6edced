// Gradient backgrounds in WebKitGTK, the engine of the editor window: the WebGL picture of a few
// looks agrees with the CPU reference within the tolerance chromium meets.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { startGradientHarness } from './gradient/server.mjs';
import { describeWebKit, openWebKit } from './webkit/harness.mjs';

/** Per-channel differences between the GPU read-back and the CPU reference of one picture. */
function compareInPage(value, width, height, time) {
  return window.gpuPixels(value, width, height, time).then((gpu) => {
    const cpu = window.cpuPixels(value, width, height, time);
    const diffs = [];
    for (let i = 0; i < gpu.length; i++) if (i % 4 !== 3) diffs.push(Math.abs(gpu[i] - cpu[i]));
    diffs.sort((a, b) => a - b);
    return {
      mean: diffs.reduce((a, b) => a + b, 0) / diffs.length,
      p99: diffs[Math.floor(diffs.length * 0.99)],
      farOff: diffs.filter((d) => d > 24).length / diffs.length,
      lit: gpu.some((v, i) => i % 4 !== 3 && v > 20),
    };
  });
}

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
    await session.waitFor(() => window.harnessReady === true, { timeout: 60_000, what: 'the gradient harness' });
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
      const r = await session.execute(compareInPage, { ...quiet, look }, 160, 90, 3.7);
      assert.ok(r.lit, 'the picture is not black');
      assert.ok(r.mean < 1.5, `mean difference ${r.mean}`);
      assert.ok(r.p99 <= 4, `99th percentile ${r.p99}`);
      // Hard edges may fall on the other side in a few pixels.
      assert.ok(r.farOff < 0.003, `share far off ${r.farOff}`);
    });
  }

  for (const [name, value, width, height] of pipelines) {
    it(`agrees with ${name}`, async () => {
      const r = await session.execute(compareInPage, { ...quiet, ...value }, width ?? 160, height ?? 90, 3.7);
      assert.ok(r.mean < 1.5, `mean difference ${r.mean}`);
      assert.ok(r.farOff < 0.005, `share far off ${r.farOff}`);
    });
  }

  it('compiled and linked without a console error', async () => {
    assert.deepEqual(await session.takeProblems(), []);
  });
});
