// Gradient backgrounds in Debian's chromium with software WebGL: the GPU picture agrees with the
// CPU reference, stills, pictures and exports come out, live views give their contexts back,
// and a program that fails to link leaves the fallback without retrying.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { assertLookAgrees, assertPipelineAgrees, comparePixels } from './gradient/pixelChecks.mjs';
import { launchChromium, startGradientHarness } from './gradient/server.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let server;
let browser;
let page;
let consoleLines = [];

before(async () => {
  const started = await startGradientHarness();
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  page.on('console', (msg) => consoleLines.push(`${msg.type()}: ${msg.text()}`));
  page.on('pageerror', (error) => consoleLines.push(`pageerror: ${error.message}`));
  await openPageAndWait(page, started.url, { global: 'harnessReady' }, { what: 'the gradient harness' });
  await page.waitForFunction(() => window.harnessReady === true);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const problems = () => consoleLines.filter((l) => /^(error|warning|pageerror)/.test(l));

const compare = (value, width = 160, height = 90, time = 3.7) => page.evaluate(comparePixels, { value, width, height, time });

// Grain off: its hash of a sine is precision-bound and differs between GPU and CPU, as do the
// cell ids of the glass-cells look, which is therefore left out.
const quiet = { grain: 0 };
const looks = [
  'linear', 'radial', 'conic', 'mesh', 'fluid', 'silk', 'stripes', 'bars', 'rings', 'aurora',
  'beam', 'rays', 'contour', 'blobs', 'plasma', 'halo', 'orbit', 'vortex', 'horizon',
];

describe('GPU picture against the CPU reference', () => {
  for (const look of looks) {
    it(`agrees for the ${look} look`, async () => {
      assertLookAgrees(await compare({ ...quiet, look }));
    });
  }

  const pipelines = [
    ['lights, grade, grid, scanlines, vignette', { look: 'silk', lights: [{ color: '#ff8800', x: 0.3, y: 0.2, r: 0.4 }], vignette: 0.6, pattern: 'grid', treatment: 'scanlines', hue: 40, saturation: 1.4, exposure: 0.3 }],
    ['warp, aberration, glass, posterize', { look: 'plasma', warp: 0.5, aberration: 0.6, glass: 0.5, posterize: 5 }],
    ['halftone over pixelation, OKLCH ramp', { look: 'rings', treatment: 'halftone', pixelate: 4, space: 'oklch' }],
    ['engrave, dots, invert, HSL, steps', { look: 'vortex', treatment: 'engrave', pattern: 'dots', invert: true, space: 'hsl', steps: 5 }],
    ['dither, waves, a tall canvas', { look: 'horizon', treatment: 'dither', pattern: 'waves', cycle: 1 }, 120, 1000],
    ['mesh without parameters', { look: 'mesh' }],
    ['contour with zero bands', { look: 'contour', p: [1.2, 0, 0.25] }],
  ];
  for (const [name, value, w, h] of pipelines) {
    it(`agrees with ${name}`, async () => {
      assertPipelineAgrees(await compare({ ...quiet, ...value }, w ?? 160, h ?? 90));
    });
  }

  it('draws the glass-cells look, whose cell colours depend on sine precision', async () => {
    const r = await compare({ ...quiet, look: 'cells' });
    assert.ok(r.lit, 'the picture is not black');
  });

  it('compiled and linked without a console error', () => {
    assert.deepEqual(problems(), []);
  });
});

describe('stills, pictures and exports', () => {
  it('draws queued stills two per frame into canvases on the page, skipping removed ones', async () => {
    const r = await page.evaluate(async () => {
      const { gradient, nextFrame } = window;
      const settings = gradient.normalizeGradient({ look: 'aurora' });
      const canvases = Array.from({ length: 5 }, () => {
        const c = document.createElement('canvas');
        c.width = 384;
        c.height = 216;
        c.style.opacity = '0';
        document.body.appendChild(c);
        return c;
      });
      canvases.forEach((c) => gradient.queueStillGradient(c, settings));
      canvases[4].remove();
      const opaque = [];
      for (let i = 0; i < 8; i++) {
        await nextFrame();
        opaque.push(canvases.filter((c) => c.style.opacity === '1').length);
      }
      const painted = canvases.map((c) => {
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        return data.some((v, i) => i % 4 === 3 && v > 0);
      });
      canvases.forEach((c) => c.remove());
      return { opaque, painted };
    });
    assert.deepEqual(r.painted, [true, true, true, true, false]);
    assert.equal(r.opaque[r.opaque.length - 1], 4);
    // Never more than two new stills per frame.
    r.opaque.reduce((prev, n) => (assert.ok(n - prev <= 2, `${prev} -> ${n}`), n), 0);
  });

  it('exports a JPEG picture, and nothing for an id that does not decode', async () => {
    const r = await page.evaluate(async () => {
      const { gradient } = window;
      const url = gradient.gradientToJpeg(gradient.encodeGradient({ look: 'halo' }));
      const img = new Image();
      img.src = url;
      await img.decode();
      return { head: url.slice(0, 23), w: img.naturalWidth, h: img.naturalHeight, bad: gradient.gradientToJpeg('%%%') };
    });
    assert.deepEqual(r, { head: 'data:image/jpeg;base64,', w: 1920, h: 1080, bad: null });
  });

  it('prints a still picture instead of a live canvas', async () => {
    const r = await page.evaluate(async () => {
      window.mount('picture', window.gradient.encodeGradient({ look: 'silk' }));
      const img = document.querySelector('#root .deck-gradient img');
      await img.decode();
      const out = { canvases: document.querySelectorAll('#root canvas').length, w: img.naturalWidth, src: img.src.slice(0, 15) };
      window.mount('none', '');
      return out;
    });
    assert.deepEqual(r, { canvases: 0, w: 1920, src: 'data:image/jpeg' });
  });
});

describe('live views', () => {
  it('fades in at the first frame and gives its WebGL context back when it leaves', async () => {
    consoleLines = [];
    const r = await page.evaluate(async () => {
      const { mount, nextFrame, gradient } = window;
      const id = gradient.encodeGradient({ look: 'plasma' });
      // More mounts than chromium keeps live contexts (16).
      for (let i = 0; i < 20; i++) {
        mount('animated', id);
        await nextFrame();
        mount('none', '');
      }
      mount('animated', id);
      let canvas = null;
      for (let i = 0; i < 60 && !(canvas && canvas.style.opacity === '1'); i++) {
        await nextFrame();
        canvas = document.querySelector('#root canvas');
      }
      const out = { opacity: canvas?.style.opacity, size: [canvas?.width, canvas?.height] };
      mount('none', '');
      out.left = document.querySelectorAll('canvas').length;
      return out;
    });
    assert.equal(r.opacity, '1');
    assert.deepEqual(r.size, [480, 270]);
    assert.equal(r.left, 0);
    assert.deepEqual(consoleLines.filter((l) => /too many active webgl contexts|context lost/i.test(l) && !/loseContext/.test(l)), []);
  });

  it('after a failed link logs once, keeps the CSS fallback and stops asking for frames', async () => {
    consoleLines = [];
    const r = await page.evaluate(async () => {
      const { mount, nextFrame, gradient } = window;
      const proto = WebGLRenderingContext.prototype;
      const original = proto.getProgramParameter;
      proto.getProgramParameter = function (program, name) {
        return name === this.LINK_STATUS ? false : original.call(this, program, name);
      };
      try {
        mount('animated', gradient.encodeGradient({ look: 'silk' }));
        for (let i = 0; i < 10; i++) await nextFrame();
        const host = document.querySelector('#root [aria-hidden="true"]');
        const out = { canvases: host.querySelectorAll('canvas').length, background: host.style.background.slice(0, 15) };
        mount('none', '');
        return out;
      } finally {
        proto.getProgramParameter = original;
      }
    });
    assert.deepEqual(r, { canvases: 0, background: 'linear-gradient' });
    const failures = consoleLines.filter((l) => l.includes('gradient shader failed'));
    assert.equal(failures.length, 1, consoleLines.join('\n'));
  });
});
