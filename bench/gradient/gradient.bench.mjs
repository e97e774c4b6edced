// Frames per second of each gradient look at the live-canvas size cap (1687 x 949, about 1.6 million
// pixels) in Debian's chromium with software WebGL, against a baseline measured in the same run:
// a one-colour fragment program over the same canvas (the cost of filling the pixels at all).
// Prints rates and ratios; never fails on a time.
// Run: node bench/gradient/gradient.bench.mjs [seconds per look]
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const require = createRequire(join(frontend, 'package.json'));
const { startGradientHarness, launchChromium } = await import(join(frontend, 'e2e-browser', 'gradient', 'server.mjs'));

const seconds = Number(process.argv[2] ?? 2);
const { server, url } = await startGradientHarness();
const browser = await launchChromium();

try {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  await page.goto(url);
  await page.waitForFunction(() => window.harnessReady === true);
  const result = await page.evaluate(async (budgetMs) => {
    const { gradient, nextFrame } = window;
    const [width, height] = gradient.gradientCanvasSize(1920, 1080, 2);
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const renderer = gradient.createGradientRenderer(canvas);
    while (!renderer.ready()) await nextFrame();
    // Reading one pixel back waits until the GPU has finished the frame.
    const probe = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    const finish = (source) => {
      probe.drawImage(source, 0, 0, 1, 1, 0, 0, 1, 1);
      probe.getImageData(0, 0, 1, 1);
    };
    const measure = (draw, source) => {
      for (let i = 0; i < 2; i++) { draw(i); finish(source); }
      let frames = 0;
      const start = performance.now();
      while (frames < 3 || performance.now() - start < budgetMs) {
        draw(frames);
        finish(source);
        frames++;
      }
      return (frames * 1000) / (performance.now() - start);
    };

    const base = document.createElement('canvas');
    base.width = width;
    base.height = height;
    const gl = base.getContext('webgl', { alpha: false, antialias: false });
    const shader = (type, src) => { const s = gl.createShader(type); gl.shaderSource(s, src); gl.compileShader(s); return s; };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 a;void main(){gl_Position=vec4(a,0.,1.);}'));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision highp float;uniform float t;void main(){gl_FragColor=vec4(fract(t),0.5,0.5,1.);}'));
    gl.linkProgram(program);
    gl.useProgram(program);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
    const tLoc = gl.getUniformLocation(program, 't');
    gl.viewport(0, 0, width, height);
    const baseline = measure((i) => { gl.uniform1f(tLoc, i * 0.01); gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); }, base);

    const looks = gradient.gradientLooks.map((look) => {
      const settings = gradient.normalizeGradient({ look: look.id });
      const fps = measure((i) => renderer.render(settings, 3 + i / 60), canvas);
      return { id: look.id, fps };
    });
    return { width, height, baseline, looks };
  }, seconds * 1000);

  console.log(`gradient looks at ${result.width} x ${result.height} in chromium (software WebGL), ${seconds} s per look`);
  console.log(`  ${'baseline (one colour)'.padEnd(22)} ${result.baseline.toFixed(2).padStart(8)} fps`);
  for (const { id, fps } of result.looks) {
    console.log(`  ${id.padEnd(22)} ${fps.toFixed(2).padStart(8)} fps   ${(fps / result.baseline).toFixed(3)} of baseline`);
  }
} finally {
  await browser.close();
  await server.close();
}
