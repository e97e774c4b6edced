// Waits over work whose length grows with the catalog or with the machine's speed. Instead of a
// fixed time such a wait fails only when the work has not advanced for a while, and then says how
// far it got. Used by the chromium and WebKitGTK specs and by the whole-program tests alike.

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
 * the progress mark is not there yet). Fails with an
 * error naming `what` and how far it got once `stallMs` pass with no new progress; an answer that
 * does not come at all (a page busy in one long task) counts as no progress. A `read` that throws
 * counts as no progress too, and its last error is named. Resolves with the last answer.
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
      if (!seen || !same(answer.progress, last?.progress) || !same(answer.activity, last?.activity)) progressedAt = Date.now();
      seen = true;
      last = answer;
    }
    if (Date.now() - progressedAt >= stallMs) {
      const reached = progressText(last?.progress, last?.total, unit);
      const seconds = Math.round(stallMs / 1000);
      const cause = answer === NO_ANSWER ? ' (no answer)' : lastError ? ` (last error: ${lastError.message ?? lastError})` : '';
      throw new Error(`${what}: ${reached}, no progress for ${seconds} s${cause}`);
    }
    await delay(pollMs);
  }
}

function same(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

/**
 * The same wait on a playwright page: `pageFn` runs in the page (with `arg`) and answers
 * `{ done, progress, total }`. A navigation under way counts as no progress.
 */
export function waitInPageWithProgress(page, pageFn, arg, options) {
  return waitWithProgress(() => page.evaluate(pageFn, arg), options);
}
