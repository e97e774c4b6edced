// A generated 20-slide deck arriving in the real window: from the page's last poll reply (the job's
// finished deck) until the rail and the canvas have drawn it, against opening the same deck saved as
// .pptx from disk (from the Ctrl+O key press until rail and canvas have drawn it). Prints medians;
// never fails on a time. Drives the test build (its file dialogs are answered from a file) against the
// test service; the refresh token goes to a keyring, so run it inside the private keyring session:
//   xvfb-run -a -s "-screen 0 1920x1080x24" tests/remote_keyring_session.sh node bench/ai/generation.bench.mjs [rounds]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { startSession } from '../../e2e/webdriver.mjs';
import { inPage } from '../../e2e/page.mjs';
import { byTestId, chord, click, CONTROL, newBlank, SHIFT, typeInto, waitFor } from '../../e2e/pageActions.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const serviceBinary = path.join(repo, 'build', 'test', 'tessaron-service');
const rounds = Number(process.argv[2] ?? 5);
const SLIDES = 20;
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-generation-bench-'));
const USER = { email: 'bench@example.org', password: 'bench password', name: 'Bench' };
const dialogs = path.join(root, 'dialogs.json');
const saved = path.join(root, 'Generated.pptx');
fs.writeFileSync(dialogs, JSON.stringify({ save: saved, open: saved }));

const service = spawn(serviceBinary, ['--port', '0', '--data', path.join(root, 'service'), '--scrypt-n', '16', '--ai-credits', '1000000000', '--ai-job-polls', '1'], {
  stdio: ['ignore', 'pipe', 'ignore'],
});
const found = await new Promise((resolve, reject) => {
  const seen = {};
  service.once('exit', () => reject(new Error('the service did not start')));
  readline.createInterface({ input: service.stdout }).on('line', (line) => {
    for (const prefix of ['listening on ', 'test control token ']) if (line.startsWith(prefix)) seen[prefix] = line.slice(prefix.length).trim();
    if (Object.keys(seen).length === 2) resolve(seen);
  });
});
const base = found['listening on '];
await fetch(`${base}/__test/users`, {
  method: 'POST',
  headers: { 'content-type': 'application/json', 'x-test-token': found['test control token '] },
  body: JSON.stringify(USER),
});

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// In the page: the time of the first animation frame after which rail and canvas show SLIDES slides
// (every rail thumbnail and the canvas drawn), less the start mark `window.__benchStart`.
async function timeUntilDrawn(session) {
  const { ms, failed } = await inPage(session, DRAWN, [SLIDES]);
  if (failed) throw new Error(failed);
  return ms;
}

const DRAWN = String.raw`
  const slides = args[0];
  // Thumbnails out of sight are drawn when scrolled to: the rail counts as drawn when those in sight are.
  const inSight = (item) => {
    const r = item.getBoundingClientRect();
    return r.bottom > 0 && r.top < window.innerHeight && r.height > 0;
  };
  // A slide is drawn once its structured frame, its elements or its background are in place.
  const slideDrawn = (root) => root?.querySelector('.sv > .deck-frame, .sv > .sv-layer, .sv > .sv-bg') != null;
  const thumbDrawn = (item) => slideDrawn(item);
  const drawn = () => {
    const items = [...document.querySelectorAll('.rail-item')];
    return (
      items.length === slides &&
      items.filter(inSight).every(thumbDrawn) &&
      slideDrawn(document.querySelector('[data-testid="stage"]'))
    );
  };
  const frame = () => new Promise((r) => requestAnimationFrame(() => r(performance.now())));
  const until = Date.now() + 120000;
  for (;;) {
    const at = await frame();
    if (window.__benchStart !== undefined && drawn()) {
      // The frame after the one the change was laid out in is the one that shows it.
      await frame();
      return { ms: at - window.__benchStart };
    }
    if (Date.now() > until) return { failed: 'not drawn: ' + document.querySelectorAll('.rail-item').length + ' rail items, start ' + window.__benchStart };
  }`;

// The finished deck's poll reply marks the start: the page's one channel to the host, wrapped.
const MARK_LAST_POLL = String.raw`
  delete window.__benchStart;
  const handler = window.webkit.messageHandlers.tessaron;
  if (!handler.__benchWrapped) {
    const post = handler.postMessage.bind(handler);
    handler.postMessage = async (message) => {
      const reply = await post(message);
      const value = reply && reply.value;
      const deck = value && (value.status !== undefined ? value : value.body);
      if (message && message.command === 'api_request' && message.args && message.args.method === 'GET' && deck && deck.status === 'completed') {
        window.__benchStart = performance.now();
      }
      return reply;
    };
    handler.__benchWrapped = true;
  }
  return window.webkit.messageHandlers.tessaron.__benchWrapped === true;`;

const MARK_KEY = String.raw`
  delete window.__benchStart;
  if (!window.__benchKey) {
    window.addEventListener('keydown', (e) => { if (e.ctrlKey && e.key.toLowerCase() === 'o') window.__benchStart = performance.now(); }, true);
    window.__benchKey = true;
  }
  return true;`;

async function blankWithoutChanges(session) {
  await chord(session, [CONTROL, 'n']);
  await new Promise((r) => setTimeout(r, 300));
  if (await inPage(session, `return ${byTestId('unsaved-dialog')} !== null;`)) await click(session, '[data-testid="unsaved-discard"]');
  await waitFor(session, `document.querySelectorAll('.rail-item').length === 1 && !${byTestId('unsaved-dialog')}`);
}

const env = {
  ...process.env,
  TESSARON_API_URL: base,
  TESSARON_TEST_DIALOGS: dialogs,
  APPDATA: path.join(root, 'appdata'),
  XDG_CACHE_HOME: path.join(root, 'cache'),
};
const session = await startSession({ binary, env });
try {
  await session.setScriptTimeout(600_000);
  await newBlank(session);
  await click(session, '[data-testid="account-sign-in"]');
  await waitFor(session, byTestId('signin-dialog'));
  await typeInto(session, '[data-testid="signin-email"]', USER.email);
  await typeInto(session, '[data-testid="signin-password"]', USER.password);
  await click(session, '[data-testid="signin-submit"]');
  await waitFor(session, `${byTestId('account-menu')} && !${byTestId('signin-dialog')}`);
  await chord(session, [CONTROL, 'j']);
  // The brief: a starter chip, an audience, then twenty slides.
  await waitFor(session, byTestId('ai-chip-pitch'));
  await click(session, '[data-testid="ai-chip-pitch"]');
  const quick = `[...document.querySelectorAll('[data-testid="ai-quick-reply"]')].find((b) => b.textContent === 'Investors')`;
  await waitFor(session, quick);
  await inPage(session, `${quick}.click();`);
  await waitFor(session, `document.querySelectorAll('[data-testid="ai-msg-assistant"]').length === 2 && !${byTestId('ai-thinking')}`);
  await typeInto(session, '[data-testid="ai-input"]', `${SLIDES} slides`);
  await click(session, '[data-testid="ai-send"]');
  await waitFor(session, `${byTestId('ai-summary')} && Number(${byTestId('ai-slide-count')}.value) === ${SLIDES}`);

  const generated = [];
  for (let i = 0; i < rounds + 1; i++) {
    if (i > 0) await blankWithoutChanges(session);
    if (!(await inPage(session, MARK_LAST_POLL))) throw new Error('the page channel could not be watched');
    await click(session, '[data-testid="ai-generate"]');
    const ms = await timeUntilDrawn(session);
    if (i > 0) generated.push(ms);
  }
  // The last generated deck, saved as .pptx.
  await chord(session, [CONTROL, SHIFT, 's']);
  await waitFor(session, `!document.title.startsWith('\u2022')`);

  const opened = [];
  for (let i = 0; i < rounds + 1; i++) {
    await blankWithoutChanges(session);
    await inPage(session, MARK_KEY);
    await chord(session, [CONTROL, 'o']);
    const ms = await timeUntilDrawn(session);
    if (i > 0) opened.push(ms);
  }

  const gen = median(generated);
  const open = median(opened);
  console.log(`a generated ${SLIDES}-slide deck until drawn in rail and canvas, median of ${rounds}:`);
  console.log(`  from the last poll reply:          ${gen.toFixed(1)} ms`);
  console.log(`  the same deck opened as .pptx:     ${open.toFixed(1)} ms  (ratio ${(gen / open).toFixed(2)}x, goal <= 1.0x)`);
} catch (error) {
  const shown = await session.execute('return document.body.innerText.replace(/\\s+/g, " ").slice(0, 1500);').catch(() => '?');
  throw new Error(`${error.message}\nthe window showed: ${shown}`);
} finally {
  await session.quit();
  service.kill();
  fs.rmSync(root, { recursive: true, force: true });
}
