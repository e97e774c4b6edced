// What the screens specs share: the editor page served by Vite with the bundled pictures, logo and
// interface faces, and an in-memory stand-in for the host's commands and window services.
import { existsSync, readFileSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';
import { editorBundlePlugin } from './editorBundle.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const assetsDir = join(frontendDir, 'assets');
const types = { '.gif': 'image/gif', '.png': 'image/png', '.svg': 'image/svg+xml', '.css': 'text/css', '.woff2': 'font/woff2' };

// The host serves these from the executable; the dev server has no public folder for them.
function bundledAssets() {
  const serve = (req, res, next) => {
    const url = new URL(req.url ?? '/', 'http://localhost');
    if (url.pathname === '/css2') {
      res.setHeader('content-type', 'text/css');
      res.end('');
      return;
    }
    const match = /^\/(logo|illustrations|fonts)\/(.+)$/.exec(url.pathname);
    if (!match) return next();
    const file = normalize(join(assetsDir, match[1], decodeURIComponent(match[2])));
    if (!file.startsWith(assetsDir) || !existsSync(file)) return next();
    res.setHeader('content-type', types[extname(file)] ?? 'application/octet-stream');
    res.end(readFileSync(file));
  };
  return { name: 'screens-bundled-assets', configureServer(server) {
      server.middlewares.use(serve);
    },
  };
}

export function startEditorServer() {
  return startViteServer('index.html', { plugins: [bundledAssets(), editorBundlePlugin()].filter(Boolean) });
}

/** A recovery copy's summary and stored text. */
export function draftRecord(id, title, updatedMs, content) {
  return { summary: { id, title, path: null, updatedMs }, text: JSON.stringify({ title, content, cloud: null }) };
}

/**
 * Answers /__ipc/<command> from `state` and records every call. With `inHost` the page gets the
 * framework's event registry before its scripts run, so it takes itself for the desktop window.
 */
export async function standInHost(page, { inHost = true, state: initial = {}, handlers = {} } = {}) {
  const state = { recent: [], drafts: [], maximized: false, fullscreen: false, ...initial };
  const calls = [];
  const defaults = {
    asset_dir: () => ({ dir: '/tmp/tessaron-assets', sep: '/' }),
    startup_files: () => [],
    recent_list: () => state.recent,
    recent_remove: ({ path }) => {
      state.recent = state.recent.filter((e) => e.path !== path);
      return null;
    },
    recent_add: () => null,
    draft_list: () => state.drafts.map((d) => d.summary),
    draft_get: ({ id }) => state.drafts.find((d) => d.summary.id === id)?.text ?? null,
    draft_delete: ({ id }) => {
      state.drafts = state.drafts.filter((d) => d.summary.id !== id);
      return null;
    },
    draft_save: () => null,
    'app:version': () => '0.1.10',
    update_check: () => ({ current: '0.1.10', latest: '0.1.10', available: false, automatic: true, ready: false }),
    'window:is_maximized': () => state.maximized,
    'window:is_fullscreen': () => state.fullscreen,
    'window:toggle_maximize': () => {
      state.maximized = !state.maximized;
      return null;
    },
  };
  await page.route('**/__ipc/**', async (route) => {
    const request = route.request();
    const name = decodeURIComponent(new URL(request.url()).pathname.slice('/__ipc/'.length));
    let args = {};
    try {
      args = request.postDataJSON() ?? {};
    } catch {
      args = {};
    }
    calls.push({ name, args });
    const handler = handlers[name] ?? defaults[name];
    try {
      const result = handler ? await handler(args, state) : null;
      await route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify(result ?? null) });
    } catch (error) {
      await route.fulfill({
        status: 500,
        contentType: 'application/json',
        body: JSON.stringify({ message: String(error?.message ?? error), code: 'INTERNAL', status: 500 }),
      });
    }
  });
  if (inHost) {
    await page.addInitScript(() => {
      const listeners = new Map();
      window.__tessaronEvents = {
        listen(event, listener) {
          if (!listeners.has(event)) listeners.set(event, new Set());
          listeners.get(event).add(listener);
          return () => listeners.get(event)?.delete(listener);
        },
        dispatch(event, payload) {
          for (const listener of listeners.get(event) ?? []) listener(payload);
        },
      };
    });
  }
  return {
    state,
    calls,
    named: (name) => calls.filter((c) => c.name === name),
    clear: () => calls.splice(0, calls.length),
  };
}

/** Collects console errors and page errors of a page. */
export function watchConsole(page) {
  const problems = [];
  page.on('console', (msg) => {
    if (msg.type() === 'error') problems.push(`console error: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  return problems;
}

/** A new page of the editor over a stand-in host, with a blank deck open. */
export async function openBlankDeck(suite, viewport) {
  const page = await suite.browser.newPage({ viewport });
  await standInHost(page);
  await openPageAndWait(page, suite.url, '[data-testid="new-blank"]', { what: 'the editor' });
  await page.getByTestId('new-blank').click();
  await page.getByTestId('editor').waitFor();
  return page;
}

/** Runs `action(module)` in the page with one of the editor's own modules (the instance the app uses). */
export function withModule(page, path, action) {
  return page.evaluate(
    async ([modulePath, source]) => {
      const module = await import(modulePath);
      return new Function('m', `return (${source})(m)`)(module);
    },
    [path, action.toString()],
  );
}
