// Ctrl+S on a 100-slide presentation in the real window under Xvfb until the file on disk has been
// replaced. (Start-up against LibreOffice, measured on screen: bench/side-by-side.)
// Run through ./bench/main-road/run.sh (virtual display, private session bus).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Session, freePort } from '../../e2e/webdriver.mjs';
import { corpusDir, writeDeckOfSlides } from './deckOfSlides.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = path.join(repo, 'build', 'tessaron-slides');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const source = path.join(corpusDir, 'ph-populated-placeholders.pptx');

function freshHome() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-road-bench-'));
  const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
  return { root, env };
}

/** Starts WebKitWebDriver and a session on the editor a user runs. */
async function launch(env, args) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; ; i++) {
    try {
      if ((await fetch(`${base}/status`)).ok) break;
    } catch {
      if (i > 200) throw new Error('WebKitWebDriver did not start');
      await sleep(50);
    }
  }
  const response = await fetch(`${base}/session`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] } } } }),
  });
  const data = await response.json();
  if (!response.ok) throw new Error(`session not created: ${JSON.stringify(data.value)}`);
  const session = new Session(base, data.value.sessionId, driver);
  await session.setScriptTimeout(180_000);
  return { session };
}

async function saveHundred(deck) {
  const home = freshHome();
  const { session } = await launch(home.env, [deck]);
  try {
    await session.executeAsync(
      `const done = arguments[arguments.length - 1];
       const wait = () => (document.querySelectorAll('[data-testid="rail-item"]').length === 100 ? done(true) : setTimeout(wait, 100));
       wait();`,
    );
    const before = fs.statSync(deck).ino;
    const pressed = Date.now();
    await session.command('POST', '/actions', {
      actions: [{ type: 'key', id: 'kb', actions: [{ type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: 's' }, { type: 'keyUp', value: 's' }, { type: 'keyUp', value: '\uE009' }] }],
    });
    for (;;) {
      const now = fs.statSync(deck, { throwIfNoEntry: false });
      if (now && now.ino !== before) return Date.now() - pressed;
      if (Date.now() - pressed > 300_000) throw new Error('the file was not replaced');
      await sleep(10);
    }
  } finally {
    await session.quit();
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-road-decks-'));
const deck100 = await writeDeckOfSlides(source, 100, path.join(work, 'Hundred.pptx'));

const save = await saveHundred(deck100);
console.log(`Ctrl+S on a 100-slide deck until the file is replaced on disk: ${save} ms`);
fs.rmSync(work, { recursive: true, force: true });
