// Export time of a 100-slide structured deck and of a deck holding 50 MB of pictures, against
// JSZip packaging the same entries alone (the cost of our drawing over the packaging); and the same
// work on both sides for the written file: our import and export of it against LibreOffice opening
// and saving it as .pptx, warm, start-up out on both sides. Prints medians and ratios; never fails
// on a time.
// Run: node bench/pptx-export/export.bench.mjs [rounds]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { libreOfficeRoundTrips, loadPageModules, ourRoundTrips } from '../side-by-side/roundTrip.mjs';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const require = createRequire(join(frontend, 'package.json'));
const { createServer } = require('vite');
const JSZip = require('jszip');

const rounds = Number(process.argv[2] ?? 3);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (n) => `${n.toFixed(0).padStart(7)} ms`;

// Vite's module runner loads the TypeScript sources as the page would, without a browser.
const server = await createServer({ root: frontend, logLevel: 'error', server: { middlewareMode: true, hmr: false, ws: false }, appType: 'custom' });
const { exportPptx } = await server.ssrLoadModule('/pptx/export/index.ts');
const fixtures = await server.ssrLoadModule('/pptx/testing/exportFixtures.ts');
const page = await loadPageModules();

function pictureDeck(totalBytes) {
  const media = new Map();
  const elements = [];
  let size = 0;
  for (let i = 0; size < totalBytes; i++) {
    // About 2 MB each and incompressible, as photos are.
    const bytes = fixtures.pngBytes(816, 816, [i % 256, (i * 7) % 256, (i * 13) % 256], true);
    const ref = fixtures.assetRef(bytes, 'png');
    media.set(ref, bytes);
    size += bytes.length;
    elements.push({ ref, i });
  }
  const slides = [];
  for (let s = 0; s < elements.length; s += 2) {
    slides.push({
      id: `s_${String(s).padStart(16, '0')}`,
      layout: 'free',
      elements: elements.slice(s, s + 2).map(({ ref, i }) => ({
        id: `e_${String(i).padStart(12, '0')}`, kind: 'image', x: 40 + (i % 2) * 460, y: 60, w: 420, h: 420, src: ref, fit: 'cover', alt: null, radius: 0, line: null,
      })),
    });
  }
  return { deck: fixtures.deckWith(slides), media, size };
}

async function jszipAlone(bytes) {
  const source = await JSZip.loadAsync(bytes);
  const entries = [];
  for (const name of Object.keys(source.files)) {
    if (!source.files[name].dir) entries.push([name, await source.file(name).async('uint8array')]);
  }
  const times = [];
  for (let r = 0; r < rounds; r++) {
    const zip = new JSZip();
    const t0 = performance.now();
    for (const [name, data] of entries) zip.file(name, data);
    await zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE', compressionOptions: { level: 6 } });
    times.push(performance.now() - t0);
  }
  return median(times);
}

async function measure(label, deck, readMedia) {
  const times = [];
  let bytes;
  await exportPptx('Bench', deck, { readMedia }); // warm-up: library load, module code
  for (let r = 0; r < rounds; r++) {
    const t0 = performance.now();
    ({ bytes } = await exportPptx('Bench', deck, { readMedia }));
    times.push(performance.now() - t0);
  }
  const exportMs = median(times);
  const zipMs = await jszipAlone(bytes);
  const dir = mkdtempSync(join(tmpdir(), 'pptx-bench-'));
  const file = join(dir, 'deck.pptx');
  writeFileSync(file, bytes);
  const written = [{ name: 'deck.pptx', path: file, bytes }];
  const ours = await ourRoundTrips(page, written, rounds);
  const theirs = await libreOfficeRoundTrips(written, rounds, null);
  rmSync(dir, { recursive: true, force: true });
  console.log(`${label} (${(bytes.length / 1e6).toFixed(1)} MB written)`);
  console.log(`  exportPptx:                    ${ms(exportMs)}  (median of ${rounds})`);
  console.log(`  JSZip packaging alone:         ${ms(zipMs)}  ratio export / JSZip ${(exportMs / zipMs).toFixed(1)}x`);
  console.log(`  open and save the written file: ${ms(ours.totalMs)}  LibreOffice ${ms(theirs.totalMs)}  ratio ${(ours.totalMs / theirs.totalMs).toFixed(2)} (warm; LibreOffice's start-up, ${ms(theirs.startMs)}, taken out)`);
}

try {
  await measure('100 structured slides', fixtures.largeStructuredDeck(100), async () => null);
  const pictures = pictureDeck(50 * 1024 * 1024);
  await measure(`${pictures.media.size} pictures, ${(pictures.size / 1048576).toFixed(0)} MiB`, pictures.deck, async (ref) => pictures.media.get(ref) ?? null);
} finally {
  await page.close();
  await server.close();
}
