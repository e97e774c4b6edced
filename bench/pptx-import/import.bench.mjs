// Opening the public .pptx corpus: the import's time per file against LibreOffice's headless
// open-and-save of the same file (one soffice run per file, and one run for all files with the
// time shared out), then a fuzzing run of damaged corpus files and its rate. Never fails on a time.
// Run: node bench/pptx-import/import.bench.mjs [fuzz seconds] [import rounds]
import { createRequire } from 'node:module';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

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
  const { convertWithLibreOffice } = await load('/pptx/testing/libreoffice.ts');

  const files = corpusFiles();
  const work = mkdtempSync(join(tmpdir(), 'pptx-import-bench-'));
  try {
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

    const theirs = new Map();
    for (const f of files) {
      const out = join(work, 'one', f.digest);
      mkdirSync(out, { recursive: true });
      const t0 = performance.now();
      await convertWithLibreOffice([f.path], 'pptx', out);
      theirs.set(f.name, performance.now() - t0);
    }
    const batchOut = join(work, 'all');
    mkdirSync(batchOut);
    const b0 = performance.now();
    await convertWithLibreOffice(files.map((f) => f.path), 'pptx', batchOut, 900_000);
    const batchPerFile = (performance.now() - b0) / files.length;

    console.log(`import (median of ${rounds}) against LibreOffice open-and-save (one soffice run per file)`);
    console.log(`${'file'.padEnd(34)} ${'import'.padStart(11)} ${'LibreOffice'.padStart(11)}   ratio`);
    let faster = 0;
    for (const f of files) {
      const a = ours.get(f.name);
      const b = theirs.get(f.name);
      if (a < b) faster++;
      console.log(`${f.name.padEnd(34)} ${ms(a)} ${ms(b)}   ${(b / a).toFixed(0).padStart(5)}x`);
    }
    const ourTotal = [...ours.values()].reduce((x, y) => x + y, 0);
    const theirTotal = [...theirs.values()].reduce((x, y) => x + y, 0);
    console.log(`faster on ${faster} of ${files.length} files`);
    console.log(`mean per file: import ${ms(ourTotal / files.length)}, LibreOffice ${ms(theirTotal / files.length)} per run, ${ms(batchPerFile)} in one run for all files`);
    console.log(`ratio against the one-run LibreOffice mean: ${(batchPerFile / (ourTotal / files.length)).toFixed(1)}x`);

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
    rmSync(work, { recursive: true, force: true });
  }
} finally {
  await server.close();
}
