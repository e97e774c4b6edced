// 100 structured slides as 240 px thumbnails (mounted and laid out in Debian's chromium) against
// 100 empty stages in the same run. Prints medians and the ratio; never fails on a time.
// Run: node bench/render/structured.bench.mjs [rounds]
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const require = createRequire(join(frontend, 'package.json'));
const { createServer } = require('vite');

const rounds = Number(process.argv[2] ?? 15);
const server = await createServer({
  configFile: join(frontend, 'render', 'fixtures', 'vite.config.ts'),
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
});
await server.listen();
const { launchChromium } = await import(join(frontend, 'e2e-browser', 'chromium.mjs'));
const browser = await launchChromium();

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  await page.goto(new URL('render/fixtures/index.html?bench=1', server.resolvedUrls.local[0]).href);
  await page.waitForSelector('body[data-bench-ready="1"]', { state: 'attached', timeout: 120_000 });
  // Warm up both paths once (module code, style recalculation caches).
  await page.evaluate(() => [window.benchRender('empty', 2), window.benchRender('thumbs', 2)]);
  const empty = median(await page.evaluate((n) => window.benchRender('empty', n), rounds));
  const thumbs = median(await page.evaluate((n) => window.benchRender('thumbs', n), rounds));
  console.log(`100 empty stages:        ${empty.toFixed(1)} ms (median of ${rounds})`);
  console.log(`100 structured thumbs:   ${thumbs.toFixed(1)} ms (median of ${rounds})`);
  console.log(`ratio thumbs / empty:    ${(thumbs / empty).toFixed(1)}x`);
} finally {
  await browser.close();
  await server.close();
}
