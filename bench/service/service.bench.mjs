// The Tessaron service under load: 50 clients that each sign in, refresh their session and list a
// folder, over and over for 20 s, against the same clients asking for a route that does not exist
// (the server's bare round trip). Prints rates, median and 95th-percentile times; never fails on a time.
// Run: node bench/service/service.bench.mjs [seconds] [clients]
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = path.join(repo, 'build', 'tessaron-service');
const seconds = Number(process.argv[2] ?? 20);
const clients = Number(process.argv[3] ?? 50);
const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-service-bench-'));
const EMAIL = 'bench@example.org';
const PASSWORD = 'bench password';

const added = spawnSync(binary, ['--data', data, '--add-user', EMAIL], { input: `${PASSWORD}\n` });
if (added.status !== 0) throw new Error(`--add-user failed: ${added.stderr}`);
const service = spawn(binary, ['--data', data, '--port', '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
const lines = readline.createInterface({ input: service.stdout });
const base = await new Promise((resolve, reject) => {
  lines.on('line', (line) => line.startsWith('listening on ') && resolve(line.slice('listening on '.length)));
  service.on('exit', () => reject(new Error('the service did not start')));
});

const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))] ?? 0;
const post = (route, body, token) =>
  fetch(base + route, {
    method: 'POST',
    headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: JSON.stringify(body),
  });

async function run(label, steps) {
  const times = Object.fromEntries(steps.map(([name]) => [name, []]));
  let failures = 0;
  const end = performance.now() + seconds * 1000;
  async function client() {
    const state = {};
    while (performance.now() < end) {
      for (const [name, step] of steps) {
        const started = performance.now();
        const ok = await step(state).catch(() => false);
        times[name].push(performance.now() - started);
        if (!ok) failures++;
      }
    }
  }
  await Promise.all(Array.from({ length: clients }, client));
  console.log(`${label}: ${clients} clients, ${seconds} s, ${failures} failures`);
  for (const [name, xs] of Object.entries(times)) {
    console.log(`  ${name.padEnd(10)} ${(xs.length / seconds).toFixed(1).padStart(8)}/s  median ${percentile(xs, 0.5).toFixed(1).padStart(7)} ms  p95 ${percentile(xs, 0.95).toFixed(1).padStart(7)} ms`);
  }
  return times;
}

try {
  const baseline = await run('baseline (unknown route)', [
    ['404', async () => (await fetch(base + '/bench-nowhere')).status === 404],
  ]);
  const road = await run('sign-in, refresh, listing', [
    ['login', async (s) => {
      const reply = await post('/auth/login', { email: EMAIL, password: PASSWORD });
      Object.assign(s, await reply.json());
      return reply.ok;
    }],
    ['refresh', async (s) => {
      const reply = await post('/auth/refresh', { refreshToken: s.refreshToken });
      Object.assign(s, await reply.json());
      return reply.ok;
    }],
    ['list', async (s) => {
      const reply = await fetch(base + '/storage/list?path=', { headers: { authorization: `Bearer ${s.accessToken}` } });
      await reply.arrayBuffer();
      return reply.ok;
    }],
  ]);
  const bare = percentile(baseline['404'], 0.5);
  for (const name of ['login', 'refresh', 'list']) {
    console.log(`  ${name} median / bare round trip: ${(percentile(road[name], 0.5) / bare).toFixed(1)}x`);
  }
} finally {
  service.kill('SIGTERM');
  fs.rmSync(data, { recursive: true, force: true });
}
