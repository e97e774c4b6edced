// What a whole-program test does to the editor's page through a WebDriver session: wait for a
// condition, click, type and press key chords as real input events.
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { waitWithProgress } from '../frontend/e2e-browser/waitWithProgress.mjs';
import { inPage } from './page.mjs';

export const CONTROL = '\uE009';
export const SHIFT = '\uE008';

/** Waits in the page until `condition` (an expression) holds; returns its value. */
export async function waitFor(session, condition, timeoutMs = 60_000) {
  return inPage(
    session,
    `const until = Date.now() + args[1];
     for (;;) {
       const value = (() => { return ${condition}; })();
       if (value) return value;
       if (Date.now() > until) throw new Error('timed out waiting for: ' + args[0]);
       await new Promise((r) => setTimeout(r, 100));
     }`,
    [condition, timeoutMs],
  );
}

/**
 * Waits until `condition` (an expression) holds over work that grows with the deck or the machine's
 * speed: fails only once neither `pageProgress` (an expression the page's progress changes, e.g. a
 * count of slides) nor `progress` (an async reading outside the page, e.g. a service's request log)
 * has changed for `stallMs`, naming how far it got.
 */
export function waitWhileAdvancing(session, condition, { pageProgress = 'null', progress = async () => null, what = condition, unit, stallMs } = {}) {
  return waitWithProgress(
    async () => {
      const [state, outside] = await Promise.all([inPage(session, `return { done: !!(${condition}), progress: ${pageProgress} };`), progress()]);
      return { done: state.done, progress: state.progress, activity: outside };
    },
    { what, unit, stallMs },
  );
}

/** Each file of `folder` with its size: a file being written appears and grows. */
function folderSizes(folder) {
  try {
    return fs.readdirSync(folder).map((name) => [name, fs.statSync(path.join(folder, name), { throwIfNoEntry: false })?.size ?? -1]);
  } catch {
    return null;
  }
}

/**
 * Waits until `file` exists and `ready(file)` (a check of its content, for a file still being
 * written) holds, for as long as the save advances: the page loads files (the writer), a notice
 * comes or goes, or a file of the target's folder appears or grows. A page that is gone (its
 * window closed after saving) counts as no progress, not as a failure.
 */
export function waitForSavedFile(session, file, { ready = () => true, what = `${path.basename(file)} to be written`, stallMs = 120_000 } = {}) {
  const written = () => {
    try {
      return fs.existsSync(file) && ready(file);
    } catch {
      return false; // still being written
    }
  };
  return waitWithProgress(
    async () => {
      if (written()) return { done: true };
      const page = session
        ? await inPage(session, `return [performance.getEntriesByType('resource').length, document.querySelectorAll('[data-sonner-toast]').length];`).catch(() => null)
        : null;
      return { done: written(), progress: page, activity: folderSizes(path.dirname(file)) };
    },
    { what, unit: 'page files and notices', stallMs },
  );
}

export const byTestId = (id) => `document.querySelector('[data-testid="${id}"]')`;

/** The WebDriver id of the first element matching `selector`. */
export async function find(session, selector) {
  const element = await session.command('POST', '/element', { using: 'css selector', value: selector });
  return Object.values(element)[0];
}

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

/**
 * Clicks the first element matching `selector`. The driver refuses a click, without sending it, when
 * the element's centre lies outside the box it scrolls in; its own scrolling leaves an element that
 * shows a sliver where it is (seen with a list whose smooth scroll to its end the click cut short).
 * After such a refusal the element is scrolled fully into its box, as a person would, and clicked
 * again until `timeoutMs`.
 */
export async function click(session, selector, timeoutMs = 5_000) {
  const id = await find(session, selector);
  const until = Date.now() + timeoutMs;
  for (;;) {
    try {
      return await session.command('POST', `/element/${id}/click`, {});
    } catch (error) {
      if (!/element not interactable/.test(error.message) || Date.now() > until) throw error;
      await session.execute(`arguments[0].scrollIntoView({ block: 'nearest', inline: 'nearest' });`, [{ [ELEMENT]: id }]);
      await sleep(100);
    }
  }
}

/** Whether the window has gone (the driver no longer reaches its page) within `timeoutMs`. */
export async function windowGone(session, timeoutMs = 20_000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    try {
      await session.execute('return 1;');
    } catch {
      return true;
    }
    await sleep(200);
  }
  return false;
}

/**
 * Clicks a control that closes the window and tells whether the window went away within
 * `timeoutMs`. The window may close before the driver has answered the click, which then fails
 * ("unknown error"): that failure counts only when the window stays.
 */
export async function clickToClose(session, selector, timeoutMs = 20_000) {
  const id = await find(session, selector);
  let clickError = null;
  try {
    await session.command('POST', `/element/${id}/click`, {});
  } catch (error) {
    clickError = error;
  }
  const gone = await windowGone(session, timeoutMs);
  if (!gone && clickError) throw clickError;
  return gone;
}

export async function typeInto(session, selector, text) {
  const id = await find(session, selector);
  await session.command('POST', `/element/${id}/clear`, {});
  await session.command('POST', `/element/${id}/value`, { text });
}

/** Presses a chord such as [CONTROL, 's'] as real key events. */
export async function chord(session, keys) {
  const down = keys.map((value) => ({ type: 'keyDown', value }));
  const up = [...keys].reverse().map((value) => ({ type: 'keyUp', value }));
  await session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [...down, ...up] }] });
  await session.command('DELETE', '/actions');
}

/** From the start screen to the editor over a new blank presentation. */
export async function newBlank(session) {
  await waitFor(session, byTestId('new-blank'));
  await click(session, '[data-testid="new-blank"]');
  await waitFor(session, byTestId('editor'));
}
