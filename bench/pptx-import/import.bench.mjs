// Opening the public .pptx corpus: the import's time per file, and the same work on both sides
// against LibreOffice: our import and export of each file (warm) against LibreOffice's headless
// open-and-save of it, its start-up taken out (see bench/side-by-side/roundTrip.mjs); then a fuzzing
// run of damaged corpus files and its rate. Never fails on a time.
// Run: node bench/pptx-import/import.bench.mjs [fuzz seconds] [import rounds]
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { libreOfficeRoundTrips, loadPageModules, ourRoundTrips } from '../side-by-side/roundTrip.mjs';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const require = createRequire(join(frontend, 'package.json'));
const { createServer } = require('vite');

const fuzzSeconds = Number(process.argv[2] ?? 60);
const rounds = Number(process.argv[3] ?? 5);

const server = await createServer({
  root: frontend,
  configFile: false,
  logLevel: 'error',
  server: { middlewareMode: true, hmr: false },
  appType: 'custom',
});
const load = (path) => server.ssrLoadModule(path);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (n) => `${n.toFixed(1).padStart(8)} ms`;

try {
  const { importPptx } = await load('/pptx/import/index.ts');
  const { corpusFiles } = await load('/pptx/import/corpusReadings.test-util.ts');
  const { memoryMediaStore } = await load('/pptx/import/mediaStore.test-util.ts');
  const { mutate, mutationKinds, openDamaged, seededRandom } = await load('/pptx/import/fuzz.test-util.ts');
  
  const files = corpusFiles();
  // Warm up module code and JIT once.
  for (const f of files) await importPptx(f.bytes, 'warm', memoryMediaStore());

  const ours = new Map();
  for (const f of files) {
    const times = [];
    for (let i = 0; i < rounds; i++) {
      const t0 = performance.now();
      await importPptx(f.bytes, f.name, memoryMediaStore());
      times.push(performance.now() - t0);
    }
    ours.set(f.name, median(times));
  }

  const page = await loadPageModules();
  let trips;
  try {
    trips = await ourRoundTrips(page, files, rounds);
  } finally {
    await page.close();
  }
  const theirs = await libreOfficeRoundTrips(files, rounds, null);

  console.log(`import alone, and import + export against LibreOffice open-and-save (median of ${rounds}; warm, start-up out on both sides)`);
  console.log(`${'file'.padEnd(34)} ${'import'.padStart(11)} ${'+ export'.padStart(11)}`);
  for (const f of files) console.log(`${f.name.padEnd(34)} ${ms(ours.get(f.name))} ${ms(trips.perFile.get(f.name))}`);
  const importTotal = [...ours.values()].reduce((x, y) => x + y, 0);
  console.log(`mean per file: import ${ms(importTotal / files.length)}, import + export ${ms(trips.totalMs / files.length)}, LibreOffice open-and-save ${ms(theirs.totalMs / files.length)}`);
  console.log(`ratio import + export / LibreOffice ${(trips.totalMs / theirs.totalMs).toFixed(2)} (CPU ${(trips.cpuSeconds / theirs.cpuSeconds).toFixed(2)}); LibreOffice's start-up, taken out: ${ms(theirs.startMs)}`);

  // Fuzzing for a fixed time.
  const small = files.filter((f) => f.bytes.length < 300_000);
  const random = seededRandom(Date.now() >>> 0);
  const outcomes = {};
  let count = 0;
  const end = performance.now() + fuzzSeconds * 1000;
  const f0 = performance.now();
  while (performance.now() < end) {
    const kind = mutationKinds[count % mutationKinds.length];
    const file = small[Math.floor(random() * small.length)];
    const outcome = await openDamaged(await mutate(file.bytes, random, kind), 10_000);
    outcomes[outcome] = (outcomes[outcome] ?? 0) + 1;
    count++;
  }
  const seconds = (performance.now() - f0) / 1000;
  const heap = process.memoryUsage().heapUsed / 1024 ** 2;
  console.log(`fuzzing: ${count} damaged files in ${seconds.toFixed(1)} s = ${(count / seconds).toFixed(1)} files/s (mutation included); ${JSON.stringify(outcomes)}; heap ${heap.toFixed(0)} MiB`);
} finally {
  await server.close();
}
