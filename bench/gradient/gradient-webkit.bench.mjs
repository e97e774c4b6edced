// Frames per second of each gradient look at the live-canvas size cap in WebKitGTK, the engine of
// the editor window (MiniBrowser on a private Xvfb display, so WebGL runs in software), against a
// baseline measured in the same run: a one-colour fragment program over the same canvas.
// Prints rates and ratios; never fails on a time.
// Run: node bench/gradient/gradient-webkit.bench.mjs [seconds per look]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const { startGradientHarness } = await import(join(frontend, 'e2e-browser', 'gradient', 'server.mjs'));
const { inCI, openWebKit, unavailableReason } = await import(join(frontend, 'e2e-browser', 'webkit', 'harness.mjs'));

const reason = unavailableReason();
if (reason !== null) {
  console.log(`gradient bench in WebKitGTK skipped: ${reason}`);
  process.exit(inCI ? 1 : 0);
}

/** Puts the measuring tools on window: one canvas at the cap, its renderer and the baseline program. */
function installBench() {
  const { gradient } = window;
  const [width, height] = gradient.gradientCanvasSize(1920, 1080, 2);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const renderer = gradient.createGradientRenderer(canvas);
  // Reading one pixel back waits until the GPU has finished the frame.
  const probe = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  const finish = (source) => {
    probe.drawImage(source, 0, 0, 1, 1, 0, 0, 1, 1);
    probe.getImageData(0, 0, 1, 1);
  };
  const measure = (draw, source, budgetMs) => {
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

  window.gradientBench = {
    width,
    height,
    looks: gradient.gradientLooks.map((look) => look.id),
    baseline: (budgetMs) => measure((i) => { gl.uniform1f(tLoc, i * 0.01); gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); }, base, budgetMs),
    look: (id, budgetMs) => {
      const settings = gradient.normalizeGradient({ look: id });
      // The first frame links the look's program; linking is not part of the rate.
      renderer.render(settings, 3);
      if (renderer.failed()) throw new Error(`the ${id} program failed to link`);
      return measure((i) => renderer.render(settings, 3 + i / 60), canvas, budgetMs);
    },
  };
  return { width, height, looks: window.gradientBench.looks };
}

const seconds = Number(process.argv[2] ?? 2);
const budgetMs = seconds * 1000;
const { server, url } = await startGradientHarness();
let webkit;
try {
  webkit = await openWebKit({ width: 800, height: 600 });
  const { session } = webkit;
  await session.setScriptTimeout(Math.max(120_000, budgetMs * 10));
  await session.navigate(url);
  await session.waitFor(() => window.harnessReady === true, { timeout: 60_000, what: 'the gradient harness' });
  const { width, height, looks } = await session.execute(installBench);
  const userAgent = await session.execute(() => navigator.userAgent);
  const baseline = await session.execute((ms) => window.gradientBench.baseline(ms), budgetMs);

  console.log(`gradient looks at ${width} x ${height} in WebKitGTK under Xvfb, ${seconds} s per look`);
  console.log(`  ${userAgent}`);
  console.log(`  ${'baseline (one colour)'.padEnd(22)} ${baseline.toFixed(2).padStart(8)} fps`);
  for (const id of looks) {
    const fps = await session.execute((look, ms) => window.gradientBench.look(look, ms), id, budgetMs);
    console.log(`  ${id.padEnd(22)} ${fps.toFixed(2).padStart(8)} fps   ${(fps / baseline).toFixed(3)} of baseline`);
  }
} finally {
  await webkit?.close();
  await server.close();
}
