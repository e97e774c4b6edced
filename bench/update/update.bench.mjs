// update_download of a 256 MiB installer from a server on 127.0.0.1, through the real window,
// against `curl -o` of the same file followed by `sha512sum` (hashing should ride along with the
// download), with the host's peak memory growth during it. Prints figures; never fails on a time.
//   xvfb-run -a dbus-run-session -- node bench/update/update.bench.mjs
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startTracedSession } from '../../e2e/webdriver.mjs';
import { inPage } from '../../e2e/page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = process.env.TESSARON_BINARY || path.join(repo, 'build', 'tessaron-slides');
const MiB = 1024 * 1024;
const SIZE = Number(process.env.BENCH_MIB || 256) * MiB;
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-update-bench-'));

const file = path.join(root, 'installer.bin');
{
  const chunk = Buffer.alloc(MiB);
  const fd = fs.openSync(file, 'w');
  for (let i = 0; i < SIZE / MiB; i++) {
    chunk.fill(i & 0xff);
    chunk.writeUInt32LE(i, 0);
    fs.writeSync(fd, chunk);
  }
  fs.closeSync(fd);
}
const sha512 = createHash('sha512').update(fs.readFileSync(file)).digest('base64');

let manifest = JSON.stringify({ version: '0.0.1', url: 'https://h/x.sh', sha512, size: SIZE });
const server = http.createServer((request, response) => {
  if (request.url === '/latest.json') return response.end(manifest);
  response.writeHead(200, { 'content-length': SIZE });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;

const vm = (pid, key) => Number(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) * 1024;

const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache'), SLIDES_UPDATE_MANIFEST_URL: `${base}/latest.json` };
const session = await startTracedSession({ binary, env, dir: root });
try {
  await session.setScriptTimeout(600_000);
  // The page's own silent check (5 s after start) finds nothing newer; then the release appears.
  await new Promise((r) => setTimeout(r, 8000));
  manifest = JSON.stringify({ version: '999.0.0', url: `${base}/installer.sh`, sha512, size: SIZE });
  const call = (name) => `const r = await fetch('/__ipc/${name}', { method: 'POST', headers: { 'content-type': 'application/json' }, body: '{}' }); if (!r.ok) throw new Error(await r.text()); return r.json();`;
  await inPage(session, call('update_check'));
  const pid = session.pid();
  const rssBefore = vm(pid, 'VmRSS');
  const hwmBefore = vm(pid, 'VmHWM');
  const started = process.hrtime.bigint();
  await inPage(session, call('update_download'));
  const hostMs = Number(process.hrtime.bigint() - started) / 1e6;
  const growth = Math.max(0, vm(pid, 'VmHWM') - Math.max(hwmBefore, rssBefore));

  const target = path.join(root, 'curl.bin');
  const t = process.hrtime.bigint();
  // Not synchronous: the server runs in this process.
  const run = promisify(execFile);
  await run('curl', ['-s', '-o', target, `${base}/installer.sh`]);
  await run('sha512sum', [target]);
  const baselineMs = Number(process.hrtime.bigint() - t) / 1e6;

  const mib = SIZE / MiB;
  console.log(`update_download ${mib} MiB: ${hostMs.toFixed(0)} ms (${(mib / (hostMs / 1000)).toFixed(0)} MiB/s)`);
  console.log(`curl -o + sha512sum:       ${baselineMs.toFixed(0)} ms (${(mib / (baselineMs / 1000)).toFixed(0)} MiB/s)`);
  console.log(`ratio: ${(hostMs / baselineMs).toFixed(2)}x (goal <= 1.0x)`);
  console.log(`host peak memory growth: ${(growth / MiB).toFixed(1)} MiB (goal < 32 MiB)`);
} finally {
  await session.quit();
  server.close();
  fs.rmSync(root, { recursive: true, force: true });
}
