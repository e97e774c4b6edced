// A stand-in for the desktop host under the real editor page: answers the page's commands from
// handlers in the test, records every call in order, and delivers host events to the page.
import { readFileSync } from 'node:fs';

const REGISTRY = `(() => {
  const listeners = new Map();
  window.__tessaronEvents = Object.freeze({
    listen(event, listener) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event).add(listener);
      return () => listeners.get(event)?.delete(listener);
    },
    dispatch(event, payload) {
      for (const listener of [...(listeners.get(event) ?? [])]) listener(payload);
    },
  });
})();`;

const defaults = {
  asset_dir: () => ({ dir: '/data/assets', sep: '/' }),
  startup_files: () => [],
  recent_list: () => [],
  draft_list: () => [],
  path_exists: () => false,
  asset_missing: () => [],
};

export const bytes = (data) => ({ bytes: data });
export const failure = (status, code) => ({ status, error: { message: code, code, status, details: null } });
export const corpusFile = (name) => readFileSync(new URL(`../../../../shared/corpus/pptx/${name}`, import.meta.url));

/**
 * Opens the editor page at `url` in a new page of `browser` with the stand-in host. `handlers` maps a
 * command to a function of (args, body) that returns a JSON value, `bytes(...)`, `failure(...)`, or a
 * promise of one of these; commands without a handler answer null.
 */
export async function openEditor(browser, url, { handlers = {}, storage = {}, viewport = { width: 1440, height: 900 } } = {}) {
  const calls = [];
  const answers = { ...defaults, ...handlers };
  const errors = [];
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  const requested = [];
  page.on('request', (request) => requested.push(new URL(request.url()).pathname));
  await page.addInitScript(REGISTRY);
  await page.addInitScript((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, storage);
  await page.route(
    (address) => address.pathname.startsWith('/__ipc/'),
    async (route) => {
      const request = route.request();
      const name = decodeURIComponent(new URL(request.url()).pathname.slice('/__ipc/'.length));
      const raw = request.postDataBuffer();
      const isJson = (request.headers()['content-type'] ?? '').startsWith('application/json');
      const args = isJson && raw && raw.length > 0 ? JSON.parse(raw.toString('utf8')) : {};
      const headers = Object.fromEntries(
        Object.entries(request.headers())
          .filter(([key]) => key.startsWith('x-'))
          .map(([key, value]) => [key, decodeURIComponent(value)]),
      );
      const call = { name, args: isJson ? args : headers, size: isJson ? 0 : raw?.length ?? 0 };
      calls.push(call);
      const handler = answers[name];
      let answer = null;
      try {
        answer = handler ? await handler(call.args, isJson ? null : raw) : null;
      } catch (error) {
        answer = failure(500, 'INTERNAL');
      }
      if (answer && typeof answer === 'object' && 'bytes' in answer) {
        await route.fulfill({ status: 200, contentType: 'application/octet-stream', body: Buffer.from(answer.bytes) });
      } else if (answer && typeof answer === 'object' && 'error' in answer) {
        await route.fulfill({ status: answer.status, contentType: 'application/json', body: JSON.stringify(answer.error) });
      } else {
        await route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify(answer ?? null) });
      }
    },
  );
  // The caller waits for the page's first screen as long as it keeps loading (waitForPageMark).
  await page.goto(url, { waitUntil: 'commit' });
  return {
    page,
    calls,
    errors,
    named: (name) => calls.filter((c) => c.name === name),
    names: () => calls.map((c) => c.name),
    /** Paths of every request the page made, in order. */
    requested: () => [...requested],
    emit: (event, payload = null) => page.evaluate(([e, p]) => window.__tessaronEvents.dispatch(e, p), [event, payload]),
    close: () => context.close(),
  };
}
