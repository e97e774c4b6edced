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
  // Each case goes through the script message channel the editor uses and through the page-scheme
  // POST it falls back to; a no-op command through each splits the channel's own cost from the rest.
  const figures = await inPage(
    session,
    `const [body, rounds, email, password] = args;
     const viaFetch = async (name, payload) => {
       const r = await fetch('/__ipc/' + name, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(payload) });
       if (!r.ok) throw new Error(name + ': ' + (await r.text()));
       return r.json();
     };
     const viaMessage = async (name, payload) => {
       const r = await window.webkit.messageHandlers.tessaron.postMessage({ token: window.__tessaronChannelToken, command: name, args: payload });
       if (!r.ok) throw new Error(name + ': ' + JSON.stringify(r.error));
       return r.value;
     };
     await viaFetch('auth_login', { email, password });
     // Signing in sets the editor to work for a while; rounds taken then measure that work, not the path.
     await new Promise((resolve) => setTimeout(resolve, 2000));
     const chat = { method: 'POST', path: '/slides/chat', body, timeoutMs: 120000 };
     const pricing = { method: 'GET', path: '/slides/pricing', body: null, timeoutMs: null };
     const hasMessage = (reply) => { if (typeof reply.message !== 'string') throw new Error('no chat reply: ' + JSON.stringify(reply)); };
     const cases = [];
     for (const [channel, call] of [['message', viaMessage], ['fetch', viaFetch]]) {
       cases.push([channel, 'chat', () => call('api_request', chat).then(hasMessage)]);
       cases.push([channel, 'small', () => call('api_request', pricing)]);
       cases.push([channel, 'noop', () => call('asset_dir', {})]);
     }
     // Round-robin, so a busy moment of the machine falls on every case alike.
     const out = { message: { chat: [], small: [], noop: [] }, fetch: { chat: [], small: [], noop: [] } };
     for (let i = 0; i < rounds + 2; i++) {
       for (const [channel, label, run] of cases) {
         const started = performance.now();
         await run();
         if (i >= 2) out[channel][label].push(performance.now() - started);
       }
     }
     return out;`,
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
  const smallUrls = [];
  for (let i = 0; i < rounds + 2; i++) smallUrls.push('-o', '/dev/null', `${base}/slides/pricing`);
  const small = await run('curl', ['-s', '-f', '-w', '%{time_total}\\n', '-H', `authorization: Bearer ${login.accessToken}`, ...smallUrls]);
  const reusedSmall = median(small.stdout.trim().split('\n').slice(2).map((x) => Number(x) * 1000));
  const curl = median(curlTimes);
  const reused = median(reusedTimes);
  const row = (label, times, against) =>
    console.log(`  ${label.padEnd(44)}${median(times).toFixed(1).padStart(6)} ms${against ? `  (ratio ${(median(times) / against).toFixed(2)}x)` : ''}`);
  console.log(`chat, 24 messages (${JSON.stringify(body).length} B), median of ${rounds}:`);
  row('api_request through the page (script message)', figures.message.chat, curl);
  row('api_request through the page (page scheme)', figures.fetch.chat, curl);
  console.log(`  ${'curl, same body, one process each'.padEnd(44)}${curl.toFixed(1).padStart(6)} ms  (goal: page <= 1.5x this)`);
  console.log(`  ${'curl, same body, one connection'.padEnd(44)}${reused.toFixed(1).padStart(6)} ms`);
  console.log('the path\'s own cost:');
  row('GET /slides/pricing (script message)', figures.message.small, reusedSmall);
  row('GET /slides/pricing (page scheme)', figures.fetch.small, reusedSmall);
  console.log(`  ${'GET /slides/pricing, curl, one connection'.padEnd(44)}${reusedSmall.toFixed(1).padStart(6)} ms`);
  row('no-op command (script message)', figures.message.noop);
  row('no-op command (page scheme)', figures.fetch.noop);
} finally {
  await session.quit();
  service.kill();
  fs.rmSync(root, { recursive: true, force: true });
}
