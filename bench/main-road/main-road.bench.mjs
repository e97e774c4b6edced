// Two figures of the main road in the real window under Xvfb:
// 1. process start to the first slide drawn in the editing screen, for a 20-slide presentation named
//    on the command line, against LibreOffice Impress showing the same file in a window;
// 2. Ctrl+S on a 100-slide presentation until the file on disk has been replaced.
// Run through ./bench/main-road/run.sh (virtual display, private session bus).
import { spawn } from 'node:child_process';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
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

/** Starts WebKitWebDriver first, so that `launched` is the moment the program itself is started. */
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
  const launched = Date.now();
  const response = await fetch(`${base}/session`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] } } } }),
  });
  const data = await response.json();
  if (!response.ok) throw new Error(`session not created: ${JSON.stringify(data.value)}`);
  const session = new Session(base, data.value.sessionId, driver);
  await session.setScriptTimeout(180_000);
  return { session, launched };
}

/**
 * Wall-clock times of the first frame in which the stage holds the first slide (`shown`), and of the
 * first frame in which its fonts and pictures have also finished loading (`settled`).
 */
async function firstSlideDrawn(session) {
  return session.executeAsync(
    `const done = arguments[arguments.length - 1];
     let first = true;
     let shown = null;
     const check = () => {
       const stage = document.querySelector('[data-testid="stage"]');
       const onStage = !!stage && stage.getBoundingClientRect().width > 0 && stage.childElementCount > 0;
       if (onStage && shown === null) shown = { at: Date.now(), alreadyThere: first };
       first = false;
       if (onStage && document.fonts.status === 'loaded' && [...stage.querySelectorAll('img')].every((img) => img.complete)) {
         return done({ shown, settled: Date.now() });
       }
       requestAnimationFrame(check);
     };
     check();`,
  );
}

async function editorFirstSlide(deck) {
  const home = freshHome();
  const { session, launched } = await launch(home.env, [deck]);
  try {
    const { shown, settled } = await firstSlideDrawn(session);
    return { ms: shown.at - launched, upperBound: shown.alreadyThere, settledMs: settled - launched };
  } finally {
    await session.quit();
  }
}

function windowNames() {
  try {
    return execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8' });
  } catch {
    return '';
  }
}

/** Process start to a LibreOffice Impress window titled with the file's name. */
async function impressShows(deck) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lo-bench-profile-'));
  const name = path.basename(deck);
  // A first run sets the profile up; it is not what the user waits for on a second start.
  execFileSync('/usr/bin/soffice', [`-env:UserInstallation=${pathToFileURL(profile).href}`, '--headless', '--terminate_after_init'], { timeout: 120_000 });
  const started = Date.now();
  const office = spawn(
    '/usr/bin/soffice',
    [`-env:UserInstallation=${pathToFileURL(profile).href}`, '--impress', '--norestore', '--nologo', '--nolockcheck', deck],
    { detached: true, stdio: 'ignore' },
  );
  try {
    for (;;) {
      if (windowNames().includes(`"${name} - LibreOffice Impress"`)) return Date.now() - started;
      if (Date.now() - started > 180_000) throw new Error('LibreOffice Impress did not show the file');
      await sleep(25);
    }
  } finally {
    try {
      process.kill(-office.pid, 'SIGKILL');
    } catch {
      // already gone
    }
    fs.rmSync(profile, { recursive: true, force: true });
  }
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
const deck20 = await writeDeckOfSlides(source, 20, path.join(work, 'Twenty.pptx'));
const deck100 = await writeDeckOfSlides(source, 100, path.join(work, 'Hundred.pptx'));

// One warm-up start each, so both programs read their files from the page cache.
await editorFirstSlide(deck20);
const ours = await editorFirstSlide(deck20);
const impress = await impressShows(deck20);
console.log(
  `first slide of a 20-slide file: Tessaron Slides ${ours.upperBound ? '<= ' : ''}${ours.ms} ms on the stage ` +
    `(${ours.settledMs} ms with its fonts and pictures loaded), LibreOffice Impress window ${impress} ms, ` +
    `ratio ${(ours.ms / impress).toFixed(2)} (${(ours.settledMs / impress).toFixed(2)} settled; goal below 0.50)`,
);
const save = await saveHundred(deck100);
console.log(`Ctrl+S on a 100-slide deck until the file is replaced on disk: ${save} ms`);
fs.rmSync(work, { recursive: true, force: true });
