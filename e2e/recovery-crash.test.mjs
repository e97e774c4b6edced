// When the page's process ends under the window (it ran out of memory on a huge deck, or crashed),
// the window loads the editor again, which starts on its start screen with the recovery copies.
// The driver drops its session with the page, so the window is watched from outside: a new page
// process and the start screen's window title.
import { execFileSync } from 'node:child_process';
import { after, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { startSession } from './webdriver.mjs';
import { inPage } from './page.mjs';
import { newBlank, typeInto, waitFor } from './pageActions.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-crash-'));
const appdata = path.join(root, 'appdata');
const env = { ...process.env, APPDATA: appdata, XDG_CACHE_HOME: path.join(root, 'cache') };

let session;
after(async () => {
  await session?.quit();
});

/** The program started with our data folder. */
function programPid() {
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (!fs.readlinkSync(`/proc/${entry}/exe`).endsWith('tessaron-slides')) continue;
      if (fs.readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0').includes(`APPDATA=${appdata}`)) return Number(entry);
    } catch {
      // gone or not ours
    }
  }
  return null;
}

/** The web processes below `pid`, however deep (a sandbox may stand between). */
function webProcessesBelow(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      children.set(ppid, [...(children.get(ppid) ?? []), Number(entry)]);
    } catch {
      // ended meanwhile
    }
  }
  const found = [];
  const walk = (parent) => {
    for (const child of children.get(parent) ?? []) {
      try {
        if (fs.readFileSync(`/proc/${child}/comm`, 'utf8').startsWith('WebKitWebProces')) found.push(child);
      } catch {
        // ended meanwhile
      }
      walk(child);
    }
  };
  walk(pid);
  return found;
}

/** The titles of the windows on the test's display. */
function windowTitles() {
  const tree = execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8' });
  return [...tree.matchAll(/^\s*0x[0-9a-f]+ "(.*)":/gm)].map((m) => m[1]);
}

describe('the page process ends under the window', () => {
  it('loads the editor again on its start screen, with the recovery copy of the unsaved work kept', async () => {
    session = await startSession({ binary, env });
    await session.setScriptTimeout(120_000);
    await newBlank(session);
    await typeInto(session, '[data-testid="doc-title"]', 'Crash Page\uE007');
    await waitFor(session, `document.title.includes('Crash Page')`);
    await inPage(
      session,
      `for (let i = 0; i < 100; i++) {
         if ((await call('draft_list')).body.some((d) => d.title === 'Crash Page')) return true;
         await new Promise((r) => setTimeout(r, 100));
       }
       throw new Error('no recovery copy was written');`,
    );
    const program = programPid();
    assert.ok(program, 'program process not found');
    const pages = webProcessesBelow(program);
    assert.ok(pages.length > 0, 'no web process found');
    for (const pid of pages) process.kill(pid, 'SIGKILL');

    const dirtyTitle = '\u2022 Crash Page - Tessaron Slides';
    assert.ok(windowTitles().includes(dirtyTitle));

    // A new page process, and a new page that has started: it set the title of a window without a
    // document (the old page's title stays while nothing loads).
    let reloaded = false;
    for (let waited = 0; waited < 90_000 && !reloaded; waited += 500) {
      await sleep(500);
      const fresh = webProcessesBelow(program).filter((pid) => !pages.includes(pid));
      reloaded = fresh.length > 0 && !windowTitles().includes(dirtyTitle);
    }
    assert.equal(reloaded, true, `the editor did not come back: ${JSON.stringify(windowTitles())}`);
    // The unsaved work is still there for the start screen to offer.
    const drafts = execFileSync('sqlite3', [path.join(appdata, 'kr.tessaron.slides', 'slides.db'), 'SELECT title FROM drafts'], { encoding: 'utf8' });
    assert.match(drafts, /Crash Page/);
  });
});
