// Waits over work whose length grows with the catalog or with the machine's speed. Instead of a
// fixed time such a wait fails only when the work has not advanced for a while, and then says how
// far it got. Used by the chromium and WebKitGTK checks and by the whole-program tests alike.

/** How long a wait may see no progress before it fails, unless told otherwise. */
export const DEFAULT_STALL_MS = 60_000;

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const NO_ANSWER = Symbol('no answer');

/** "1,234 of 2,212 slides" or "1,234 slides" (no total known) or the progress as it was given. */
export function progressText(progress, total, unit) {
  const number = (n) => (typeof n === 'number' ? n.toLocaleString('en-US') : String(n));
  if (progress === undefined || progress === null) return 'nothing reported';
  const count = total === undefined || total === null ? number(progress) : `${number(progress)} of ${number(total)}`;
  return unit ? `${count} ${unit}` : count;
}

/**
 * Calls `read` (async) until it reports `{ done: true }`. Each answer also carries `progress` (a
 * number or any value that changes as the work advances), optionally `total`, and optionally
 * `activity`: a value whose change counts as advancing too without being named (files loaded while
 * the progress mark is not there yet). Fails with an error naming `what` and how far it got once
 * `stallMs` pass with no new progress; an answer that does not come at all (a page busy in one long
 * task) counts as no progress. A `read` that throws counts as no progress too, and its last error is
 * named. Resolves with the last answer.
 */
export async function waitWithProgress(read, { what, unit, stallMs = DEFAULT_STALL_MS, pollMs = 250 } = {}) {
  let last;
  let lastError;
  let progressedAt = Date.now();
  let seen = false;
  for (;;) {
    const left = progressedAt + stallMs - Date.now();
    let timer;
    const answer = await Promise.race([
      Promise.resolve()
        .then(read)
        .catch((error) => {
          lastError = error;
          return undefined;
        }),
      new Promise((resolve) => (timer = setTimeout(() => resolve(NO_ANSWER), Math.max(0, left)))),
    ]);
    clearTimeout(timer);
    if (answer && answer !== NO_ANSWER) {
      if (answer.done) return answer;
      lastError = undefined;
      if (!seen || !same(answer.progress, last?.progress) || !same(answer.activity, last?.activity)) progressedAt = Date.now();
      seen = true;
      last = answer;
    }
    if (Date.now() - progressedAt >= stallMs) {
      const reached = progressText(last?.progress, last?.total, unit);
      const seconds = Math.round(stallMs / 1000);
      const cause = lastError ? ` (last error: ${lastError.message ?? lastError})` : answer === NO_ANSWER ? ' (no answer)' : '';
      throw new Error(`${what}: ${reached}, no progress for ${seconds} s${cause}`);
    }
    await delay(pollMs);
  }
}

function same(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

/**
 * In page: whether the page shows its mark, a `selector` that matches or a `global` the page sets
 * (and, with `faces`, every face of the page is in), and how far its loading has come: files
 * fetched, elements drawn, faces loaded.
 */
export function pageMarkState({ selector, global, faces }) {
  const shown = selector ? !!document.querySelector(selector) : !!window[global];
  const loadedFaces = document.fonts ? [...document.fonts].filter((face) => face.status === 'loaded').length : 0;
  return {
    found: shown && (!faces || document.fonts.status === 'loaded'),
    files: performance.getEntriesByType('resource').length,
    elements: document.getElementsByTagName('*').length,
    faces: loadedFaces,
  };
}

/**
 * Waits until the page shows `mark` (a selector, or `{ global }`: a name the page sets on window),
 * with `faces` until its faces are in too, while the page keeps loading files, drawing elements or
 * loading faces: a page's first load compiles its modules, which on a busy machine takes long.
 * `inPage(fn, arg)` runs `fn` in the page and resolves with its answer.
 */
export function waitForPageMark(inPage, mark, { what, faces = false, ...options } = {}) {
  const { selector, global } = typeof mark === 'string' ? { selector: mark } : mark;
  return waitWithProgress(
    async () => {
      const state = await inPage(pageMarkState, { selector, global, faces });
      return { done: state.found, progress: state.files, activity: [state.elements, state.faces] };
    },
    { what: what ?? selector ?? global, unit: 'files loaded', ...options },
  );
}

/** A playwright page's `inPage`. */
export const playwrightInPage = (page) => (fn, arg) => page.evaluate(fn, arg);

/**
 * Opens `url` in a playwright page and waits for `selector` as waitForPageMark does, instead of for
 * the load event within a fixed time.
 */
export async function openPageAndWait(page, url, mark, options) {
  await page.goto(url, { waitUntil: 'commit' });
  await waitForPageMark(playwrightInPage(page), mark, options);
}

/**
 * A time limit for one step whose work cannot report progress (a screenshot), scaled with how much
 * work it is: `base` plus `perUnit` for each unit of `units`.
 */
export function scaledTimeout(units, { base = 30_000, perUnit }) {
  return Math.round(base + Math.max(0, units) * perUnit);
}

/** In page: the size of the whole page in millions of pixels, the work of a full-page screenshot. */
export function pageMegapixels() {
  const root = document.documentElement;
  return (Math.max(root.scrollWidth, innerWidth) * Math.max(root.scrollHeight, innerHeight) * devicePixelRatio ** 2) / 1e6;
}

/** How long a full-page screenshot of `page` (playwright) may take: 30 s and 2 s per million pixels. */
export async function fullPageScreenshotTimeout(page) {
  return scaledTimeout(await page.evaluate(pageMegapixels), { perUnit: 2_000 });
}

/** How long a screenshot of the element of `locator` (playwright) may take, by its size as above. */
export async function elementScreenshotTimeout(locator) {
  const megapixels = await locator.evaluate((el) => {
    const box = el.getBoundingClientRect();
    return (box.width * box.height * devicePixelRatio ** 2) / 1e6;
  });
  return scaledTimeout(megapixels, { perUnit: 2_000 });
}

/**
 * Waits until `pageFn(arg)` (run in the page) answers something truthy while the page keeps loading
 * files, drawing elements or loading faces (see waitForPageMark); resolves with that answer.
 */
export async function waitWhileLoading(inPage, pageFn, arg, { what, ...options } = {}) {
  const answer = await waitWithProgress(
    async () => {
      const value = await inPage(pageFn, arg);
      const state = await inPage(pageMarkState, { selector: 'html' });
      return { done: !!value, value, progress: state.files, activity: [state.elements, state.faces] };
    },
    { what, unit: 'files loaded', ...options },
  );
  return answer.value;
}
