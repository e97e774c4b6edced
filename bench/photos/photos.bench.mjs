// The three figures of pictures drawn on request, each against its goal; never fails on a time.
//   1. A clean clone's asset step (`node tools/generateAssets.mjs`) on 2 cores with an empty build
//      cache: a local clone of HEAD, the checkout's node_modules linked in (npm ci is its own step).
//   2. A template photo drawn and encoded on first request at 1280 wide on one core: p95 over
//      distinct photo ids (build/stand-in-picture in serve mode: the window's own drawing and encoding).
//   3. The template gallery's first page of 60 templates in the real window on 2 cores with an empty
//      picture cache: from the click on New, once the start screen is drawn, until the 60 cards are
//      laid out, every picture in the window has loaded (those below the fold load when scrolled to)
//      and the page's faces are in (Xvfb; the program and its web process pinned to the same 2 cores).
//      Beside it the same page with its pictures already kept, which shows what the pictures
//      themselves add, and the page opened the moment New shows, while the window is still starting.
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/photos/photos.bench.mjs [--skip-assets] [--photos N] [--rounds N] [--cores A,B]
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? Number(args[args.indexOf(name) + 1]) : fallback);
// Two cores for the window, the first of them for the photo timing (`--cores 2,3` keeps clear of another run).
const cores = args.includes('--cores') ? args[args.indexOf('--cores') + 1] : '0,1';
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

// Time of each first request as the window's route spends it: drawn and encoded in a running
// process (the tool's serve mode, pinned to one core), from the asked address to the last byte;
// and the CPU time of the whole run (process start included) divided by the photos.
async function photoTimes(count) {
  const { bucketIds, localIds } = JSON.parse(fs.readFileSync(path.join(repo, 'frontend/design/data/photoSets.json'), 'utf8'));
  const ids = [...localIds.slice(0, count / 2), ...bucketIds.slice(0, count / 2)];
  const { startPictureDrawer } = await import(path.join(repo, 'tools', 'photos', 'pictureRoute.mjs'));
  const drawer = startPictureDrawer({ prefix: ['taskset', '-c', cores.split(',')[0]] });
  const wall = [];
  for (const id of ids) {
    const started = process.hrtime.bigint();
    const bytes = await drawer.draw(`/templates/photos/${id}-1280.webp`);
    wall.push(Number(process.hrtime.bigint() - started) / 1e6);
    if (bytes.subarray(0, 4).toString() !== 'RIFF') throw new Error(`${id}: no picture`);
  }
  const [utime, stime] = fs.readFileSync(`/proc/${drawer.pid}/stat`, 'utf8').split(') ')[1].split(' ').slice(11, 13).map(Number);
  drawer.end();
  return { wall, cpuEach: ((utime + stime) * 10) / ids.length };
}

async function galleryTime(cacheHome, { settled }) {
  const { startSession } = await import(path.join(repo, 'e2e', 'webdriver.mjs'));
  const { inPage } = await import(path.join(repo, 'e2e', 'page.mjs'));
  const { waitFor, byTestId } = await import(path.join(repo, 'e2e', 'pageActions.mjs'));
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-gallery-'));
  // The window, its web process and the driver inherit the bench's two cores.
  execFileSync('taskset', ['-a', '-cp', cores, String(process.pid)], { stdio: 'ignore' });
  const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: cacheHome };
  const session = await startSession({ binary, env });
  try {
    await session.setScriptTimeout(60_000);
    await waitFor(session, byTestId('nav-new'));
    if (settled) {
      // As a user would open it: once the start screen is drawn, its faces and pictures in.
      await inPage(
        session,
        `await document.fonts.ready;
         const until = performance.now() + 10000;
         while (performance.now() < until && [...document.images].some((img) => !img.complete)) await new Promise((r) => setTimeout(r, 50));
         await new Promise((r) => setTimeout(r, 1000));
         return true;`,
      );
    }
    return await inPage(
      session,
      `const started = performance.now();
       document.querySelector('[data-testid="nav-new"]').click();
       // Pictures below the fold load as they come into view: the page counts as drawn when every
       // card is laid out and every picture in the window has loaded.
       const state = () => {
         const list = document.querySelector('[data-testid="template-list"]');
         const cards = list ? [...list.children].filter((c) => /^template-/.test(c.getAttribute('data-testid') ?? '')) : [];
         const shown = list ? [...list.querySelectorAll('img')].filter((img) => { const r = img.getBoundingClientRect(); return r.bottom > 0 && r.top < innerHeight && r.width > 0; }) : [];
         const loaded = shown.filter((img) => img.complete && img.naturalWidth > 0).length;
         return { cards: cards.length, shown: shown.length, loaded, fonts: document.fonts.status };
       };
       let now = state();
       while (!(now.cards >= 60 && now.shown > 0 && now.loaded === now.shown && now.fonts === 'loaded')) {
         if (performance.now() - started > 20000) return { ms: NaN, ...now };
         await new Promise((resolve) => requestAnimationFrame(resolve));
         now = state();
       }
       return { ms: performance.now() - started, ...now };`,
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
const times = await photoTimes(option('--photos', 40));
const p95 = percentile(times.wall, 95);
console.log(`  photo on first request, 1280 wide, one core, p95       ${p95.toFixed(1).padStart(7)} ms   goal < 150 ms  ${verdict(p95, 150)}   (median ${percentile(times.wall, 50).toFixed(1)} ms, CPU ${times.cpuEach.toFixed(0)} ms a photo, ${times.wall.length} photos)`);
const rounds = option('--rounds', 3);
const shown = (g) => (g.ms === null ? 'not drawn in 20 s' : `${g.ms.toFixed(0)} ms`);
const cold = [];
const warm = [];
const atStart = [];
for (let i = 0; i < rounds; i++) {
  const cacheHome = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-pictures-'));
  const startCache = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-pictures-'));
  try {
    cold.push(await galleryTime(cacheHome, { settled: true }));
    // The same page again with every picture already in the cache folder.
    warm.push(await galleryTime(cacheHome, { settled: true }));
    // Opened the moment New shows, while the window is still starting.
    atStart.push(await galleryTime(startCache, { settled: false }));
  } finally {
    fs.rmSync(cacheHome, { recursive: true, force: true });
    fs.rmSync(startCache, { recursive: true, force: true });
  }
}
if (rounds > 0) {
  const worst = Math.max(...cold.map((g) => g.ms ?? Infinity));
  console.log(`  gallery page of 60 templates drawn, 2 cores, cold       ${worst.toFixed(0).padStart(7)} ms   goal < 1500 ms ${verdict(worst, 1500)}   (worst of ${rounds}: ${cold.map(shown).join(' / ')}; ${cold[0].cards} cards, ${cold[0].shown} pictures in the window)`);
  console.log(`    the same page with its pictures in the cache folder: ${warm.map(shown).join(' / ')}`);
  console.log(`    opened the moment New shows, the window still starting: ${atStart.map(shown).join(' / ')}`);
}
