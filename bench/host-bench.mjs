// Host throughput through the real page: file_write / file_read of a 200 MiB body against cp of the
// same bytes, asset_put against sha256sum + cp, and the round trip of recent_list. Byte commands go
// where the editor's transport sends them (the loopback channel); the scheme path is shown for scale.
// Prints figures and ratios measured in this run; never fails on a time.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from '../e2e/webdriver.mjs';
import { inPage } from '../e2e/page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const MiB = 1024 * 1024;
const SIZE = Number(process.env.BENCH_MIB || 200) * MiB;
const ROUNDS = Number(process.env.BENCH_ROUNDS || 3);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mibps = (bytes, ms) => bytes / MiB / (ms / 1000);
const timed = (fn) => {
  const t = process.hrtime.bigint();
  fn();
  return Number(process.hrtime.bigint() - t) / 1e6;
};

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-'));
const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
const session = await startSession({ binary: path.join(repo, 'build', 'tessaron-slides'), env });
await session.setScriptTimeout(600_000);

try {
  const target = path.join(root, 'bench.pptx');
  const pageIo = await inPage(
    session,
    `const body = noise(args[1], 11); body.set([0x50, 0x4b, 3, 4]);
     const write = [], read = [];
     for (let i = 0; i < args[2]; i++) {
       let t = performance.now();
       const w = await callRaw('file_write', body, { 'x-path': args[0] });
       write.push(performance.now() - t);
       if (w.status !== 200) throw new Error('file_write ' + JSON.stringify(w.body));
       t = performance.now();
       const r = await call('file_read', { path: args[0] });
       read.push(performance.now() - t);
       if (r.body.length !== body.length) throw new Error('file_read size ' + r.body.length);
     }
     return { write, read };`,
    [target, SIZE, ROUNDS],
  );
  const copy = path.join(root, 'copy.pptx');
  const cp = Array.from({ length: ROUNDS }, () => timed(() => execFileSync('cp', [target, copy])));

  const assetSize = 64 * MiB;
  const assetPut = await inPage(
    session,
    `const times = [];
     for (let i = 0; i < args[1]; i++) {
       const body = noise(args[0], 100 + i);
       const t = performance.now();
       const r = await callRaw('asset_put', body, { 'x-ext': 'mp4' });
       times.push(performance.now() - t);
       if (r.status !== 200) throw new Error('asset_put ' + JSON.stringify(r.body));
     }
     return times;`,
    [assetSize, ROUNDS],
  );
  const sample = path.join(root, 'sample.mp4');
  fs.writeFileSync(sample, fs.readFileSync(target).subarray(0, assetSize));
  const shaCp = Array.from({ length: ROUNDS }, (_, i) =>
    timed(() => {
      execFileSync('sha256sum', [sample], { stdio: 'ignore' });
      execFileSync('cp', [sample, path.join(root, `asset-${i}.mp4`)]);
    }),
  );

  // The page's clock is coarse (about 1 ms), so each sample is the mean of a batch of calls.
  const recent = await inPage(
    session,
    `await call('recent_list');
     const batches = [];
     for (let b = 0; b < 30; b++) {
       const t = performance.now();
       for (let i = 0; i < 10; i++) await call('recent_list');
       batches.push((performance.now() - t) / 10);
     }
     return batches;`,
  );

  // The same bytes through the custom-scheme channel, which the loopback channel replaces for bytes.
  const scheme = await inPage(
    session,
    `const body = noise(args[1], 11); body.set([0x50, 0x4b, 3, 4]);
     const h = { 'content-type': 'application/octet-stream', 'x-path': encodeURIComponent(args[0]) };
     let t = performance.now();
     const w = await fetch('/__ipc/file_write', { method: 'POST', headers: h, body });
     const write = performance.now() - t;
     if (w.status !== 200) throw new Error('scheme file_write ' + w.status);
     t = performance.now();
     const r = await fetch('/__ipc/file_read', { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ path: args[0] }) });
     const n = (await r.arrayBuffer()).byteLength;
     const read = performance.now() - t;
     if (n !== body.length) throw new Error('scheme file_read size ' + n);
     return { write, read };`,
    [target, SIZE],
  );

  const w = median(pageIo.write), r = median(pageIo.read), c = median(cp);
  const a = median(assetPut), s = median(shaCp);
  console.log(`file_write 200 MiB: ${w.toFixed(0)} ms, ${mibps(SIZE, w).toFixed(0)} MiB/s (includes fsync)`);
  console.log(`file_read  200 MiB: ${r.toFixed(0)} ms, ${mibps(SIZE, r).toFixed(0)} MiB/s`);
  console.log(`cp         200 MiB: ${c.toFixed(0)} ms, ${mibps(SIZE, c).toFixed(0)} MiB/s (baseline)`);
  console.log(`ratio file_write/cp throughput: ${(c / w).toFixed(2)}   file_read/cp: ${(c / r).toFixed(2)}   (goal >= 0.5)`);
  console.log(`asset_put 64 MiB: ${a.toFixed(0)} ms; sha256sum + cp: ${s.toFixed(0)} ms; ratio ${(s / a).toFixed(2)}`);
  console.log(`recent_list round trip: median ${median(recent).toFixed(2)} ms (${recent.length} batches of 10 calls; goal < 2 ms)`);
  console.log(`through the page scheme instead (1 round): file_write ${mibps(SIZE, scheme.write).toFixed(0)} MiB/s, file_read ${mibps(SIZE, scheme.read).toFixed(0)} MiB/s`);
} finally {
  await session.quit();
  fs.rmSync(root, { recursive: true, force: true });
}
