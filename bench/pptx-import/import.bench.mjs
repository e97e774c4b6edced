// Opening the public .pptx corpus: the import's time per file against LibreOffice's headless
// open-and-save of the same file (one soffice run for all files; each file's time is the time
// between LibreOffice's reports, after a warm-up file that takes the start-up), then a fuzzing run
// of damaged corpus files and its rate. Never fails on a time.
// Run: node bench/pptx-import/import.bench.mjs [fuzz seconds] [import rounds]
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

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

/** Open-and-save of every input in one LibreOffice run; resolves with the time of each, in order. */
function libreOfficeTimes(inputs, outDir, profile) {
  const args = ['-oL', process.env.SOFFICE ?? '/usr/bin/soffice', `-env:UserInstallation=${pathToFileURL(profile).href}`, '--headless', '--norestore', '--nolockcheck', '--convert-to', 'pptx', '--outdir', outDir, ...inputs];
  return new Promise((resolve, reject) => {
    const child = spawn('stdbuf', args, { stdio: ['ignore', 'pipe', 'ignore'] });
    const times = [];
    let last = performance.now();
    let buffered = '';
    child.stdout.on('data', (chunk) => {
      buffered += chunk;
      const lines = buffered.split('\n');
      buffered = lines.pop();
      for (const line of lines) {
        if (!line.startsWith('convert ')) continue;
        const now = performance.now();
        times.push(now - last);
        last = now;
      }
    });
    child.on('error', reject);
    child.on('close', () => (times.length === inputs.length ? resolve(times) : reject(new Error(`LibreOffice reported ${times.length} of ${inputs.length} files`))));
  });
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (n) => `${n.toFixed(1).padStart(8)} ms`;

try {
  const { importPptx } = await load('/pptx/import/index.ts');
  const { corpusFiles } = await load('/pptx/import/corpusReadings.test-util.ts');
  const { memoryMediaStore } = await load('/pptx/import/mediaStore.test-util.ts');
  const { mutate, mutationKinds, openDamaged, seededRandom } = await load('/pptx/import/fuzz.test-util.ts');
  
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

    // One LibreOffice run: a warm-up file first takes the start-up, then every corpus file.
    const inputs = [join(work, 'warm-up.pptx')];
    copyFileSync(files[0].path, inputs[0]);
    for (const f of files) {
      inputs.push(join(work, `${f.digest}.pptx`));
      copyFileSync(f.path, inputs[inputs.length - 1]);
    }
    mkdirSync(join(work, 'out'));
    mkdirSync(join(work, 'profile'));
    const loTimes = await libreOfficeTimes(inputs, join(work, 'out'), join(work, 'profile'));
    const startup = loTimes[0];
    const theirs = new Map(files.map((f, i) => [f.name, loTimes[i + 1]]));

    console.log(`import (median of ${rounds}) against LibreOffice open-and-save (its start-up, ${(startup / 1000).toFixed(1)} s, not counted)`);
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
    console.log(`mean per file: import ${ms(ourTotal / files.length)}, LibreOffice ${ms(theirTotal / files.length)}; ratio ${(theirTotal / ourTotal).toFixed(1)}x`);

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
