// One presentation opened from the Open page in two ways, the same steps on both: a click on its row
// in the cloud browser, and a click on its row in the recent files (the file on this PC). Timed from
// the click to the first screen capture from which on the slide's area matches the settled slide,
// read from Xvfb's framebuffer as the side-by-side bench does.
import { waitFor } from '../../e2e/pageActions.mjs';
import { inPage } from '../../e2e/page.mjs';
import { MARK } from '../side-by-side/decks.mjs';
import { difference, fingerprint, largestArea, sample } from '../side-by-side/screen.mjs';
import { watchStart } from '../side-by-side/watch.mjs';
import { showOpenPage } from './editorSession.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const TOLERANCE = 0.002;

/** A road to one file: where its row is on the Open page. */
export const cloudRow = (name) => ({ road: 'cloud', xpath: `//button[@data-testid="cloud-item"][.//span[text()="${name}"]]` });
export const recentRow = (filePath) => ({ road: 'disk', xpath: `//ul[@data-testid="recent-list"]//button[@title="${filePath}"]` });

const xpathValue = (xpath) => `document.evaluate(${JSON.stringify(xpath)}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue`;

/** Waits until the screen has not changed for `ms`. */
async function screenStill(screen, ms = 1000, timeoutMs = 60_000) {
  let last = null;
  let since = performance.now();
  for (const end = performance.now() + timeoutMs; performance.now() < end; await sleep(25)) {
    const print = fingerprint(screen.capture());
    if (print !== last) {
      last = print;
      since = performance.now();
    } else if (performance.now() - since >= ms) return;
  }
  throw new Error('the screen did not come to rest');
}

/** Shows the Open page with the row of `row` in view and painted; resolves with the row's WebDriver id. */
async function rowReady(session, screen, row) {
  await showOpenPage(session);
  await waitFor(session, xpathValue(row.xpath));
  await session.execute(`${xpathValue(row.xpath)}.scrollIntoView({ block: 'center' });`);
  const element = await session.command('POST', '/element', { using: 'xpath', value: row.xpath });
  await screenStill(screen);
  return Object.values(element)[0];
}

/** Clicks the row and watches the screen from the click until it settles. */
async function clickAndWatch(env, row, watch) {
  const { session, screen } = env;
  const id = await rowReady(session, screen, row);
  if (watch.expected && difference(sample(screen.capture(), watch.region), watch.expected) <= watch.tolerance) {
    throw new Error('the Open page does not cover the slide: the click could not be timed');
  }
  const run = { spawned: performance.now(), pid: session.pid(), name: 'Tessaron Slides' };
  const watching = watchStart(run, screen, { timeoutMs: 90_000, ...watch });
  await session.command('POST', `/element/${id}/click`, {});
  const seen = await watching;
  const failure = await session.execute(`return document.querySelector('[data-sonner-toast][data-type="error"]')?.textContent ?? null;`);
  if (failure) throw new Error(`opening from ${row.road} failed: ${failure}`);
  return seen;
}

/**
 * Where the editor shows the slide (from an untimed open of the marked copy from disk) and the
 * settled look of the file's first slide there (from an untimed open from disk, checked once from
 * the cloud).
 */
async function reference(env, { markedPath, filePath, cloudName }) {
  const shown = (capture) => {
    const area = largestArea(capture, MARK);
    return area && area.w >= 100 && area.h >= 60 ? area : null;
  };
  const marked = await clickAndWatch(env, recentRow(markedPath), { quietMs: 1500, until: shown });
  const region = shown(marked.capture);
  const opened = await clickAndWatch(env, recentRow(filePath), { quietMs: 3000 });
  const expected = sample(opened.capture, region);
  await clickAndWatch(env, cloudRow(cloudName), { region, expected, tolerance: TOLERANCE });
  return { region, expected };
}

/** Puts the files in the recent list; before the Open page is first shown, which reads the list. */
export async function addRecent(session, paths) {
  const add = `for (const path of args) { const r = await call('recent_add', { path }); if (r.status !== 200) throw new Error(JSON.stringify(r.body)); }`;
  await inPage(session, add, paths);
}

/**
 * Opens the file `repeats` times each way, the roads taking turns (the first road alternates by
 * round). Resolves with the runs of each road ({ paintedMs, settledMs, ... }).
 */
export async function openRoads(env, files, repeats) {
  const { region, expected } = await reference(env, files);
  const runs = { disk: [], cloud: [] };
  for (let r = 0; r < repeats; r++) {
    const roads = [recentRow(files.filePath), cloudRow(files.cloudName)];
    for (const row of r % 2 ? roads.reverse() : roads) {
      const seen = await clickAndWatch(env, row, { region, expected, tolerance: TOLERANCE });
      delete seen.capture;
      runs[row.road].push(seen);
    }
  }
  return runs;
}
