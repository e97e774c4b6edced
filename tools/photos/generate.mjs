// Builds the stand-in template photos: for every local photo id a 1280x720 and a 480x270 lossy WebP
// in frontend/assets/templates/photos/. Existing files drawn by the current generator version are
// kept, so a second run only fills gaps.
// Run: node tools/photos/generate.mjs [--force] [--jobs N]
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Worker } from 'node:worker_threads';
import { replaceFile } from '../lib/buildCache.mjs';
import { standInVersion } from './standIn.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const outDir = join(root, 'frontend/assets/templates/photos');
const stampFile = join(outDir, '.stand-in-version');
const sizes = [1280, 480];

const args = process.argv.slice(2);
const force = args.includes('--force');
const jobsArg = args.indexOf('--jobs');
const jobs = jobsArg >= 0 ? Math.max(1, Number(args[jobsArg + 1]) || 1) : Math.max(1, Math.min(4, availableParallelism()));

try {
  execFileSync('cwebp', ['-version'], { stdio: 'ignore' });
} catch {
  console.error('cwebp not found: install the Debian package "webp"');
  process.exit(1);
}

// Each photo takes the palette of the first set that shows it.
const data = JSON.parse(readFileSync(join(root, 'frontend/design/data/photoSets.json'), 'utf8'));
const topicOf = new Map();
for (const [key, ids, cards] of data.topic) for (const i of [...ids, ...cards]) if (!topicOf.has(i)) topicOf.set(i, key);
for (const [key, ids] of data.design) for (const i of ids) if (!topicOf.has(i)) topicOf.set(i, key);

mkdirSync(outDir, { recursive: true });
const stampMatches = existsSync(stampFile) && readFileSync(stampFile, 'utf8').trim() === String(standInVersion);
// Mark the folder as in progress: an interrupted run redraws what it may have left half-written.
if (!stampMatches || force) replaceFile(stampFile, 'partial\n');

const todo = [];
data.localIds.forEach((id, i) => {
  const files = sizes.map((w) => join(outDir, `${id}-${w}.webp`));
  if (!force && stampMatches && files.every((f) => existsSync(f))) return;
  todo.push({ id, topic: topicOf.get(i) ?? id });
});

const started = Date.now();
if (todo.length === 0) {
  console.log(`stand-in photos: all ${data.localIds.length * sizes.length} files up to date`);
  process.exit(0);
}
console.log(`stand-in photos: drawing ${todo.length} of ${data.localIds.length} photos with ${jobs} workers`);

let next = 0;
let done = 0;
let failed = false;
await Promise.all(
  Array.from({ length: Math.min(jobs, todo.length) }, () =>
    new Promise((resolve, reject) => {
      const worker = new Worker(join(here, 'worker.mjs'), { workerData: { outDir, sizes } });
      const feed = () => {
        if (next >= todo.length || failed) {
          worker.postMessage(null);
          return;
        }
        worker.postMessage(todo[next++]);
      };
      worker.on('message', (msg) => {
        if (msg.error) {
          failed = true;
          reject(new Error(`${msg.id}: ${msg.error}`));
          worker.postMessage(null);
          return;
        }
        done++;
        if (done % 200 === 0) console.log(`  ${done}/${todo.length}`);
        feed();
      });
      worker.on('error', reject);
      worker.on('exit', resolve);
      feed();
    }),
  ),
);

replaceFile(stampFile, `${standInVersion}\n`);
console.log(`stand-in photos: ${done} photos (${done * sizes.length} files) in ${((Date.now() - started) / 1000).toFixed(1)} s`);
