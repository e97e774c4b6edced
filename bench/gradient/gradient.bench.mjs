// Frames per second of each gradient look at the live-canvas size cap (1687 x 949, about 1.6 million
// pixels) in Debian's chromium with software WebGL, against a baseline measured in the same run:
// a one-colour fragment program over the same canvas (the cost of filling the pixels at all).
// Prints rates and ratios; never fails on a time.
// Run: node bench/gradient/gradient.bench.mjs [seconds per look]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const { startGradientHarness, launchChromium } = await import(join(frontend, 'e2e-browser', 'gradient', 'server.mjs'));
const { installBench } = await import('./benchPage.mjs');

const seconds = Number(process.argv[2] ?? 2);
const { server, url } = await startGradientHarness();
const browser = await launchChromium();

try {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  await page.goto(url);
  await page.waitForFunction(() => window.harnessReady === true);
  const { width, height, looks } = await page.evaluate(installBench);
  const budgetMs = seconds * 1000;
  const baseline = await page.evaluate((ms) => window.gradientBench.baseline(ms), budgetMs);
  const result = { width, height, baseline, looks: [] };
  for (const id of looks) {
    result.looks.push({ id, fps: await page.evaluate(([look, ms]) => window.gradientBench.look(look, ms), [id, budgetMs]) });
  }

  console.log(`gradient looks at ${result.width} x ${result.height} in chromium (software WebGL), ${seconds} s per look`);
  console.log(`  ${'baseline (one colour)'.padEnd(22)} ${result.baseline.toFixed(2).padStart(8)} fps`);
  for (const { id, fps } of result.looks) {
    console.log(`  ${id.padEnd(22)} ${fps.toFixed(2).padStart(8)} fps   ${(fps / result.baseline).toFixed(3)} of baseline`);
  }
} finally {
  await browser.close();
  await server.close();
}
