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
const { installBench } = await import('./benchPage.mjs');

const reason = unavailableReason();
if (reason !== null) {
  console.log(`gradient bench in WebKitGTK skipped: ${reason}`);
  process.exit(inCI ? 1 : 0);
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
