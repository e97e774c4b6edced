// api_request of a brief chat with a full 24-message history, sent by the page through the real window
// to the real service, against curl sending the same body to the same service. Prints medians; never
// fails on a time. The refresh token goes to a keyring, so run it inside the private keyring session:
//   xvfb-run -a -s "-screen 0 1920x1080x24" tests/remote_keyring_session.sh node bench/ai/ai.bench.mjs [rounds]
import { execFile, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { startTracedSession } from '../../e2e/webdriver.mjs';
import { inPage } from '../../e2e/page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = process.env.TESSARON_BINARY || path.join(repo, 'build', 'tessaron-slides');
const serviceBinary = path.join(repo, 'build', 'tessaron-service');
const rounds = Number(process.argv[2] ?? 30);
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-ai-bench-'));
const EMAIL = 'bench@example.org';
const PASSWORD = 'bench password';

const added = spawnSync(serviceBinary, ['--data', path.join(root, 'service'), '--add-user', EMAIL], { input: `${PASSWORD}\n` });
if (added.status !== 0) throw new Error(`--add-user failed: ${added.stderr}`);
const service = spawn(serviceBinary, ['--data', path.join(root, 'service'), '--port', '0', '--ai-credits', '1000000000'], {
  stdio: ['ignore', 'pipe', 'ignore'],
});
const base = await new Promise((resolve, reject) => {
  readline.createInterface({ input: service.stdout }).on('line', (line) => line.startsWith('listening on ') && resolve(line.slice(13)));
  service.on('exit', () => reject(new Error('the service did not start')));
});

// 24 messages, the user's last, each a paragraph long.
const paragraph = (i) => `Message ${i}: ` + 'we want the deck to cover the market, the product and the team in plain words. '.repeat(6);
const messages = Array.from({ length: 24 }, (_, i) => ({ role: i % 2 === 0 ? 'assistant' : 'user', content: paragraph(i) }));
const body = {
  messages,
  brief: { topic: 'Coffee subscription', purpose: 'pitch', audience: 'Investors', language: 'en', slideCount: 10, keyPoints: [], tone: null },
  template: { kind: 'none', name: null, notes: null },
  uiLanguage: 'en',
  sources: [],
};
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const env = { ...process.env, TESSARON_API_URL: base, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
const session = await startTracedSession({ binary, env, dir: root });
try {
  await session.setScriptTimeout(600_000);
  const { times: pageTimes, small: smallTimes } = await inPage(
    session,
    `const [body, rounds, email, password] = args;
     const call = async (name, payload) => {
       const r = await fetch('/__ipc/' + name, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(payload) });
       if (!r.ok) throw new Error(name + ': ' + (await r.text()));
       return r.json();
     };
     await call('auth_login', { email, password });
     const times = [];
     for (let i = 0; i < rounds + 2; i++) {
       const started = performance.now();
       const reply = await call('api_request', { method: 'POST', path: '/slides/chat', body, timeoutMs: 120000 });
       if (typeof reply.message !== 'string') throw new Error('no chat reply: ' + JSON.stringify(reply));
       if (i >= 2) times.push(performance.now() - started);
     }
     // The floor: a small GET through the same path.
     const small = [];
     for (let i = 0; i < rounds + 2; i++) {
       const started = performance.now();
       await call('api_request', { method: 'GET', path: '/slides/pricing', body: null, timeoutMs: null });
       if (i >= 2) small.push(performance.now() - started);
     }
     return { times, small };`,
    [body, rounds, EMAIL, PASSWORD],
  );

  const login = await (await fetch(`${base}/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: EMAIL, password: PASSWORD }) })).json();
  const bodyFile = path.join(root, 'chat.json');
  fs.writeFileSync(bodyFile, JSON.stringify(body));
  const run = promisify(execFile);
  const curlTimes = [];
  for (let i = 0; i < rounds + 2; i++) {
    const started = performance.now();
    await run('curl', ['-s', '-f', '-o', '/dev/null', '-X', 'POST', '-H', 'content-type: application/json', '-H', `authorization: Bearer ${login.accessToken}`, '--data-binary', `@${bodyFile}`, `${base}/slides/chat`]);
    if (i >= 2) curlTimes.push(performance.now() - started);
  }
  // One curl process sending the body again and again over one connection: curl's own time per
  // request, without starting a process each time.
  const urls = [];
  for (let i = 0; i < rounds + 2; i++) urls.push('-o', '/dev/null', `${base}/slides/chat`);
  const { stdout } = await run('curl', ['-s', '-f', '-w', '%{time_total}\\n', '-X', 'POST', '-H', 'content-type: application/json', '-H', `authorization: Bearer ${login.accessToken}`, '--data-binary', `@${bodyFile}`, ...urls]);
  const reusedTimes = stdout.trim().split('\n').slice(2).map((x) => Number(x) * 1000);
  const page = median(pageTimes);
  const curl = median(curlTimes);
  const reused = median(reusedTimes);
  console.log(`chat, 24 messages (${JSON.stringify(body).length} B), median of ${rounds}:`);
  console.log(`  api_request through the page:         ${page.toFixed(1)} ms`);
  console.log(`  curl, same body, one process each:    ${curl.toFixed(1)} ms  (ratio ${(page / curl).toFixed(2)}x, goal <= 1.5x)`);
  console.log(`  curl, same body, one connection:      ${reused.toFixed(1)} ms  (ratio ${(page / reused).toFixed(2)}x)`);
  console.log(`  GET /slides/pricing through the page: ${median(smallTimes).toFixed(1)} ms  (the path's own cost)`);
} finally {
  await session.quit();
  service.kill();
  fs.rmSync(root, { recursive: true, force: true });
}
