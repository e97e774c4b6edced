// The same file work on both sides: a .pptx read in and written out again. Ours: the editor's
// import and export (warm, in Node through Vite's module runner, as the page runs them); theirs:
// LibreOffice headless converting .pptx to .pptx, its start-up taken out: timed from its report on a
// warm-up file, a run that converts only that file subtracted from one that then converts every input.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const frontend = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

/** The editor's import and export modules, loaded as the page loads them. */
export async function loadPageModules() {
  const { createServer } = createRequire(path.join(frontend, 'package.json'))('vite');
  const server = await createServer({ root: frontend, configFile: false, logLevel: 'error', server: { middlewareMode: true, hmr: false, ws: false }, appType: 'custom' });
  const { importPptx } = await server.ssrLoadModule('/pptx/import/index.ts');
  const { exportPptx } = await server.ssrLoadModule('/pptx/export/index.ts');
  const { memoryMediaStore } = await server.ssrLoadModule('/pptx/import/mediaStore.test-util.ts');
  return {
    close: () => server.close(),
    /** Reads `bytes` into a deck and writes that deck out again; resolves with the written bytes. */
    async roundTrip(bytes, name) {
      const store = memoryMediaStore();
      const { title, content } = await importPptx(bytes, name, store);
      const readMedia = async (ref) => store.stored.get(String(ref).replace(/^asset:/, '')) ?? null;
      return (await exportPptx(title, content, { readMedia })).bytes;
    },
  };
}

/** Our round trip of every file, warm: median milliseconds per file over `rounds`, and CPU seconds of one pass. */
export async function ourRoundTrips(page, files, rounds) {
  for (const f of files) await page.roundTrip(f.bytes, f.name); // code loaded and compiled
  const perFile = new Map();
  const cpu0 = process.cpuUsage();
  for (let r = 0; r < rounds; r++) {
    for (const f of files) {
      const t0 = performance.now();
      await page.roundTrip(f.bytes, f.name);
      perFile.set(f.name, [...(perFile.get(f.name) ?? []), performance.now() - t0]);
    }
  }
  const cpu = process.cpuUsage(cpu0);
  const medians = new Map([...perFile].map(([name, times]) => [name, median(times)]));
  return { perFile: medians, totalMs: [...medians.values()].reduce((a, b) => a + b, 0), cpuSeconds: (cpu.user + cpu.system) / 1e6 / rounds };
}

/**
 * One headless LibreOffice run converting `inputs` in order: wall milliseconds, milliseconds from its
 * report on the first input (loaded, about to be saved) to its end, and CPU seconds of its tree.
 */
function libreOfficeRun(inputs, profile, outDir, cpus) {
  const soffice = process.env.SOFFICE ?? '/usr/bin/soffice';
  const quoted = ['stdbuf', '-oL', soffice, `-env:UserInstallation=${pathToFileURL(profile).href}`, '--headless', '--norestore', '--nolockcheck', '--convert-to', 'pptx', '--outdir', outDir, ...inputs]
    .map((a) => `'${a.replaceAll("'", "'\\''")}'`)
    .join(' ');
  // The shell's `times` reports the CPU time of the children it has waited for: the whole tree.
  const script = `${cpus ? `taskset -c ${cpus} ` : ''}${quoted} 2>/dev/null; times >&2`;
  return new Promise((resolve, reject) => {
    const t0 = performance.now();
    let first = null;
    const shell = spawn('bash', ['-c', script], { stdio: ['ignore', 'pipe', 'pipe'] });
    let times = '';
    shell.stdout.on('data', (d) => {
      if (first === null && String(d).includes('convert ')) first = performance.now();
    });
    shell.stderr.on('data', (d) => (times += d));
    shell.on('error', reject);
    shell.on('close', () => {
      const end = performance.now();
      const [, children] = times.trim().split('\n');
      const cpu = [...children.matchAll(/(\d+)m([\d.]+)s/g)].map((m) => Number(m[1]) * 60 + Number(m[2]));
      resolve({ ms: end - t0, afterFirstMs: end - (first ?? end), cpuSeconds: cpu[0] + cpu[1] });
    });
  });
}

/** LibreOffice's time per round of all `files` with its start-up taken out (medians over `rounds`). */
export async function libreOfficeRoundTrips(files, rounds, cpus) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-convert-'));
  try {
    const profile = path.join(work, 'profile');
    const out = path.join(work, 'out');
    fs.mkdirSync(out);
    const warmUp = path.join(work, 'warm-up.pptx');
    fs.copyFileSync(files[0].path, warmUp);
    const inputs = files.map((f, i) => {
      const copy = path.join(work, `${String(i).padStart(3, '0')}-${f.name}`);
      fs.copyFileSync(f.path, copy);
      return copy;
    });
    await libreOfficeRun([warmUp], profile, out, cpus); // sets the profile up, as a user's first start does
    const alone = [];
    const all = [];
    for (let r = 0; r < rounds; r++) {
      alone.push(await libreOfficeRun([warmUp], profile, out, cpus));
      all.push(await libreOfficeRun([warmUp, ...inputs], profile, out, cpus));
    }
    // From the warm-up file's report on, both runs differ only by the inputs: start-up is left out of
    // the wall time without subtracting two noisy start-ups; CPU time has no such mark.
    return {
      startMs: median(alone.map((x) => x.ms)),
      totalMs: median(all.map((x) => x.afterFirstMs)) - median(alone.map((x) => x.afterFirstMs)),
      cpuSeconds: median(all.map((x) => x.cpuSeconds)) - median(alone.map((x) => x.cpuSeconds)),
    };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}
