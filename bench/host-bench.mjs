// Host throughput through the real page, for every channel the page can use (the byte commands over
// loopback HTTP with an array, a Blob or XMLHttpRequest, and over the page scheme; JSON commands over
// the script message channel and the page scheme), against baselines
// measured in the same run: file_write / file_read of a large body against cp of the same bytes,
// asset_put against sha256sum + cp, and the round trip of a JSON command with a small body.
// Prints figures and ratios; never fails on a time.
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
const ASSET = 64 * MiB;
const ROUNDS = Number(process.env.BENCH_ROUNDS || 3);
const binary = process.env.TESSARON_BINARY || path.join(repo, 'build', 'tessaron-slides');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mibps = (bytes, ms) => bytes / MiB / (ms / 1000);
const timed = (fn) => {
  const t = process.hrtime.bigint();
  fn();
  return Number(process.hrtime.bigint() - t) / 1e6;
};

// Each channel as the page would use it: send(name, {args} | {body, headers}) -> { ok, value }.
const CHANNELS = String.raw`
const token = window.__tessaronChannelToken;
const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tessaron;
const enc = (h) => Object.fromEntries(Object.entries(h || {}).map(([k, v]) => [k, encodeURIComponent(v)]));
const viaFetch = async (url, req) => {
  const init = req.body
    ? { method: 'POST', headers: { 'content-type': 'application/octet-stream', ...enc(req.headers) }, body: req.bodyAs === 'blob' ? new Blob([req.body]) : req.body }
    : { method: 'POST', headers: { 'content-type': 'application/json' }, body: req.args && Object.keys(req.args).length ? JSON.stringify(req.args) : undefined };
  const r = await fetch(url, init);
  const type = r.headers.get('content-type') || '';
  const value = type.startsWith('application/json') ? await r.json() : new Uint8Array(await r.arrayBuffer());
  return { ok: r.ok, value };
};
const viaXhr = (url, req) => new Promise((resolve, reject) => {
  const x = new XMLHttpRequest();
  x.open('POST', url);
  x.responseType = 'arraybuffer';
  if (req.body) { x.setRequestHeader('content-type', 'application/octet-stream'); for (const [k, v] of Object.entries(enc(req.headers))) x.setRequestHeader(k, v); }
  else x.setRequestHeader('content-type', 'application/json');
  x.onload = () => {
    const type = x.getResponseHeader('content-type') || '';
    const bytes = new Uint8Array(x.response);
    resolve({ ok: x.status === 200, value: type.startsWith('application/json') ? JSON.parse(new TextDecoder().decode(bytes)) : bytes });
  };
  x.onerror = () => reject(new Error('xhr failed'));
  x.send(req.body ? req.body : req.args && Object.keys(req.args).length ? JSON.stringify(req.args) : null);
});
const channels = {
  // JSON commands only: typed arrays do not reach the host as bytes through this channel.
  message: handler && token ? async (name, req) => {
    const r = await handler.postMessage({ token, command: name, args: req.args || {} });
    return { ok: r.ok, value: r.ok ? r.value : r.error };
  } : null,
  loopback: window.__tessaronCommandBase ? (name, req) => viaFetch(window.__tessaronCommandBase + name, req) : null,
  'loopback-blob': window.__tessaronCommandBase ? (name, req) => viaFetch(window.__tessaronCommandBase + name, { ...req, bodyAs: 'blob' }) : null,
  'loopback-xhr': window.__tessaronCommandBase ? (name, req) => viaXhr(window.__tessaronCommandBase + name, req) : null,
  scheme: (name, req) => viaFetch('/__ipc/' + encodeURIComponent(name), req),
};
`;

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-bench-'));
const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
const session = await startSession({ binary, env });
await session.setScriptTimeout(1_800_000);

try {
  const target = path.join(root, 'bench.pptx');
  const only = process.env.BENCH_CHANNELS ? process.env.BENCH_CHANNELS.split(',') : null;
  const available = await inPage(session, `${CHANNELS} return Object.keys(channels).filter((k) => channels[k]);`);
  const names = available.filter((n) => n !== 'message' && (!only || only.includes(n)));

  // Large bodies: file_write then file_read of the same file, per channel.
  const io = {};
  for (const name of names) {
    io[name] = await inPage(
      session,
      `${CHANNELS}
       const send = channels[args[3]];
       const body = noise(args[1], 11); body.set([0x50, 0x4b, 3, 4]);
       const write = [], read = [];
       for (let i = 0; i < args[2]; i++) {
         let t = performance.now();
         const w = await send('file_write', { body, headers: { 'x-path': args[0] } });
         write.push(performance.now() - t);
         if (!w.ok) throw new Error('file_write ' + JSON.stringify(w.value));
         t = performance.now();
         const r = await send('file_read', { args: { path: args[0] } });
         read.push(performance.now() - t);
         if (!r.ok || r.value.length !== body.length) throw new Error('file_read ' + (r.value && r.value.length));
       }
       return { write, read };`,
      [target, SIZE, ROUNDS, name],
    );
  }
  const copy = path.join(root, 'copy.pptx');
  const cp = Array.from({ length: ROUNDS }, () => timed(() => execFileSync('cp', [target, copy])));

  const assetPut = {};
  for (const name of names) {
    assetPut[name] = await inPage(
      session,
      `${CHANNELS}
       const send = channels[args[2]];
       const times = [];
       for (let i = 0; i < args[1]; i++) {
         const body = noise(args[0], 100 + i + 10 * args[3]);
         const t = performance.now();
         const r = await send('asset_put', { body, headers: { 'x-ext': 'mp4' } });
         times.push(performance.now() - t);
         if (!r.ok) throw new Error('asset_put ' + JSON.stringify(r.value));
       }
       return times;`,
      [ASSET, ROUNDS, name, names.indexOf(name)],
    );
  }
  const sample = path.join(root, 'sample.mp4');
  fs.writeFileSync(sample, fs.readFileSync(target).subarray(0, ASSET));
  const shaCp = Array.from({ length: ROUNDS }, (_, i) =>
    timed(() => {
      execFileSync('sha256sum', [sample], { stdio: 'ignore' });
      execFileSync('cp', [sample, path.join(root, `asset-${i}.mp4`)]);
    }),
  );

  // Small JSON commands. The page's clock is coarse (about 1 ms): each sample is the mean of 10 calls.
  const jsonTrips = {};
  for (const name of ['message', 'scheme'].filter((n) => available.includes(n))) {
    jsonTrips[name] = await inPage(
      session,
      `${CHANNELS}
       const send = channels[args[1]];
       const out = { withBody: [], without: [] };
       await send('path_exists', { args: { path: args[0] } });
       for (let b = 0; b < 30; b++) {
         let t = performance.now();
         for (let i = 0; i < 10; i++) { const r = await send('path_exists', { args: { path: args[0] } }); if (!r.ok || r.value !== true) throw new Error('path_exists'); }
         out.withBody.push((performance.now() - t) / 10);
         t = performance.now();
         for (let i = 0; i < 10; i++) await send('recent_list', {});
         out.without.push((performance.now() - t) / 10);
       }
       return out;`,
      [target, name],
    );
  }

  const c = median(cp), s = median(shaCp);
  const MB = SIZE / MiB;
  console.log(`baseline cp ${MB} MiB: ${c.toFixed(0)} ms, ${mibps(SIZE, c).toFixed(0)} MiB/s; sha256sum + cp 64 MiB: ${s.toFixed(0)} ms`);
  console.log('before this work (issue figures): file_write 0.03 x cp, file_read 0.05 x cp, asset_put 0.14 x sha256sum+cp, JSON with a body 2.3-3.8 ms');
  console.log(`${'channel'.padEnd(14)} ${'file_write'.padStart(22)} ${'file_read'.padStart(22)} ${'asset_put 64 MiB'.padStart(24)}`);
  for (const name of names) {
    const w = median(io[name].write), r = median(io[name].read), a = median(assetPut[name]);
    console.log(
      `${name.padEnd(14)} ${`${mibps(SIZE, w).toFixed(0)} MiB/s ${(c / w).toFixed(2)}x cp`.padStart(22)} ` +
        `${`${mibps(SIZE, r).toFixed(0)} MiB/s ${(c / r).toFixed(2)}x cp`.padStart(22)} ` +
        `${`${a.toFixed(0)} ms ${(s / a).toFixed(2)}x sha+cp`.padStart(24)}`,
    );
  }
  console.log('goals: file_write and file_read >= 0.3x cp (aim 0.5x), asset_put >= 0.5x sha256sum + cp');
  for (const [name, t] of Object.entries(jsonTrips)) {
    console.log(`JSON round trip via ${name}: with a small body median ${median(t.withBody).toFixed(2)} ms, without a body ${median(t.without).toFixed(2)} ms (goal: with a body < 1 ms)`);
  }
} finally {
  await session.quit();
  fs.rmSync(root, { recursive: true, force: true });
}
