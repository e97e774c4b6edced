// The three figures of pictures drawn on request, each against its goal; never fails on a time.
//   1. A clean clone's asset step (`node tools/generateAssets.mjs`) on 2 cores with an empty build
//      cache: a local clone of HEAD, the checkout's node_modules linked in (npm ci is its own step).
//   2. A template photo drawn and encoded on first request at 1280 wide on one core: p95 over
//      distinct photo ids (build/stand-in-picture, the window's own drawing, process start included).
//   3. The template gallery's first page of 60 templates in the real window on 2 cores with an empty
//      picture cache: from the click on New until every card's picture has loaded and the page's
//      faces are in (Xvfb; the program and its web process pinned to the same 2 cores).
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/photos/photos.bench.mjs [--skip-assets] [--photos N] [--rounds N]
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? Number(args[args.indexOf(name) + 1]) : fallback);
const cores = '0,1';
const tool = path.join(repo, 'build', 'stand-in-picture');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.ceil((p / 100) * xs.length) - 1)];
const verdict = (value, goal) => (value < goal ? 'meets' : 'MISSES');

function assetStep() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-assets-'));
  try {
    const clone = path.join(root, 'clone');
    execFileSync('git', ['clone', '-q', '--local', '--no-hardlinks', repo, clone]);
    execFileSync('git', ['-C', clone, 'checkout', '-q', execFileSync('git', ['-C', repo, 'rev-parse', 'HEAD'], { encoding: 'utf8' }).trim()]);
    fs.symlinkSync(path.join(repo, 'frontend', 'node_modules'), path.join(clone, 'frontend', 'node_modules'));
    const cache = path.join(root, 'cache');
    fs.mkdirSync(cache);
    const started = process.hrtime.bigint();
    const run = spawnSync('taskset', ['-c', cores, process.execPath, 'tools/generateAssets.mjs'], {
      cwd: clone,
      env: { ...process.env, XDG_CACHE_HOME: cache },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    if (run.status !== 0) throw new Error(`the asset step failed (${run.status})`);
    return seconds;
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
}

function photoTimes(count) {
  const { bucketIds, localIds } = JSON.parse(fs.readFileSync(path.join(repo, 'frontend/design/data/photoSets.json'), 'utf8'));
  const ids = [...localIds.slice(0, count / 2), ...bucketIds.slice(0, count / 2)];
  const times = [];
  for (const id of ids) {
    const started = process.hrtime.bigint();
    const run = spawnSync('taskset', ['-c', '0', tool, `/templates/photos/${id}-1280.webp`], { maxBuffer: 8 << 20 });
    times.push(Number(process.hrtime.bigint() - started) / 1e6);
    if (run.status !== 0 || run.stdout.subarray(0, 4).toString() !== 'RIFF') throw new Error(`${id}: no picture`);
  }
  return times;
}

async function galleryTime() {
  const { startSession } = await import(path.join(repo, 'e2e', 'webdriver.mjs'));
  const { inPage } = await import(path.join(repo, 'e2e', 'page.mjs'));
  const { waitFor, byTestId } = await import(path.join(repo, 'e2e', 'pageActions.mjs'));
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-gallery-'));
  // The window, its web process and the driver inherit the bench's two cores.
  execFileSync('taskset', ['-a', '-cp', cores, String(process.pid)], { stdio: 'ignore' });
  const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
  const session = await startSession({ binary, env });
  try {
    await session.setScriptTimeout(60_000);
    await waitFor(session, byTestId('nav-new'));
    return await inPage(
      session,
      `const started = performance.now();
       document.querySelector('[data-testid="nav-new"]').click();
       const drawn = () => {
         const list = document.querySelector('[data-testid="template-list"]');
         if (!list || list.querySelectorAll('button[data-testid^="template-"]').length < 60) return false;
         const pictures = [...list.querySelectorAll('img')];
         return pictures.length >= 60 && pictures.every((img) => img.complete && img.naturalWidth > 0) && document.fonts.status === 'loaded';
       };
       while (!drawn()) await new Promise((resolve) => requestAnimationFrame(resolve));
       const list = document.querySelector('[data-testid="template-list"]');
       return { ms: performance.now() - started, pictures: list.querySelectorAll('img').length };`,
    );
  } finally {
    await session.quit();
    fs.rmSync(root, { recursive: true, force: true });
  }
}

for (const file of [tool, binary]) if (!fs.existsSync(file)) throw new Error(`${file} is missing: build first (./scripts/build.sh)`);
console.log('pictures drawn on request');
if (!args.includes('--skip-assets')) {
  const seconds = assetStep();
  console.log(`  clean clone's asset step, 2 cores, empty build cache   ${seconds.toFixed(1).padStart(7)} s    goal < 240 s   ${verdict(seconds, 240)}`);
}
const times = photoTimes(option('--photos', 40));
const p95 = percentile(times, 95);
console.log(`  photo on first request, 1280 wide, one core, p95       ${p95.toFixed(1).padStart(7)} ms   goal < 150 ms  ${verdict(p95, 150)}   (median ${percentile(times, 50).toFixed(1)} ms, ${times.length} photos)`);
const rounds = option('--rounds', 3);
const gallery = [];
for (let i = 0; i < rounds; i++) gallery.push(await galleryTime());
const worst = Math.max(...gallery.map((g) => g.ms));
console.log(`  gallery page of 60 templates drawn, 2 cores, cold       ${worst.toFixed(0).padStart(7)} ms   goal < 1500 ms ${verdict(worst, 1500)}   (worst of ${rounds}, ${gallery.map((g) => g.ms.toFixed(0)).join(' / ')} ms, ${gallery[0].pictures} pictures)`);
