// Time for the template gallery to show its first page of 60 templates in Debian's chromium,
// against a baseline of 60 plain cards (same grid, no slide previews) measured in the same run.
// Prints medians and ratios; never fails on a time.
// Run: node bench/gallery/gallery.bench.mjs [rounds]
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const require = createRequire(join(frontend, 'package.json'));
const { createServer } = await import(require.resolve('vite'));

const rounds = Number(process.argv[2] ?? 15);
const server = await createServer({
  configFile: join(frontend, 'design', 'gallery', 'fixture', 'vite.config.ts'),
  server: { port: 0, strictPort: false },
});
await server.listen();
const { launchChromium } = await import(join(frontend, 'e2e-browser', 'chromium.mjs'));
const browser = await launchChromium();

try {
  const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
  await page.goto(new URL('design/gallery/fixture/index.html?view=bench', server.resolvedUrls.local[0]).href);
  await page.getByTestId('bench-ready').waitFor({ state: 'attached' });
  const samples = { gallery: [], baseline: [] };
  // Warm-up rounds load modules, stylesheets and fonts once.
  for (let i = 0; i < 3 + rounds; i++) {
    for (const kind of i % 2 ? ['gallery', 'baseline'] : ['baseline', 'gallery']) {
      const t = await page.evaluate((k) => window.galleryHarness.showOnce(k), kind);
      if (i >= 3) samples[kind].push(t);
    }
  }
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const row = (kind, key) => median(samples[kind].map((s) => s[key]));
  console.log(`gallery first page of 60 templates, ${rounds} rounds, medians in ms`);
  for (const key of ['mount', 'frame']) {
    const g = row('gallery', key);
    const b = row('baseline', key);
    const what = key === 'mount' ? 'mount and lay out' : 'until the next frame';
    console.log(`  ${what.padEnd(22)} gallery ${g.toFixed(1).padStart(7)}  baseline ${b.toFixed(1).padStart(7)}  ratio ${(g / b).toFixed(2)}x`);
  }
} finally {
  await browser.close();
  await server.close();
}
