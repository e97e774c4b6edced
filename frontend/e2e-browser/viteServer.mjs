// A Vite dev server for one browser check file: loopback only, a free port, no reloads mid-run. In a run of
// every check file (run.mjs) those that add no plugins of their own share one server per configuration
// instead, so the editor's modules are compiled once per run rather than once per check file; so do
// the WebKitGTK files that add only the console hook, through a front that puts it in each page.
import { existsSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';
import { standInPictureRoute } from '../../tools/photos/pictureRoute.mjs';
import { CONSOLE_HOOK, startConsoleHookFront } from './webkit/consoleHook.mjs';

export const frontendDir = join(dirname(fileURLToPath(import.meta.url)), '..');

// Stands in for the host's web-font and picture routes, as the fixture pages' own servers do.
function fontRoute() {
  return {
    name: 'stand-in-font-route',
    configureServer(server) {
      server.middlewares.use(standInPictureRoute);
      server.middlewares.use(async (req, res, next) => {
        const face = fontFile(req.url ?? '');
        if (face) {
          res.setHeader('content-type', 'font/woff2');
          res.end(readFileSync(face));
          return;
        }
        if (!req.url?.startsWith('/css2?')) return next();
        const { bundledFontStylesheet } = await server.ssrLoadModule('/render/fixtures/fontRoute.ts');
        res.setHeader('content-type', 'text/css');
        res.end(bundledFontStylesheet(req.url) ?? '');
      });
    },
  };
}

// The faces those stylesheets name, from the bundle (the editor's own configuration serves no assets).
function fontFile(url) {
  const match = /^\/fonts\/([a-z0-9-]+)\/([a-z0-9-]+\.woff2)$/.exec(url.split('?')[0]);
  if (!match) return null;
  const file = join(frontendDir, 'assets', 'fonts', match[1], match[2]);
  return existsSync(file) ? file : null;
}

// Numbers the servers this process starts, so that each has a cache folder of its own.
let serversStarted = 0;

export const defaultConfigFile = join(frontendDir, 'vite.config.ts');

// The configurations the check pages are served with.
export const pageConfigFiles = [
  defaultConfigFile,
  join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
  join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
];

// Where run.mjs tells its check files the shared servers are: a JSON map from key (see sharedKey) to address.
const SHARED_SERVERS = 'TESSARON_E2E_PAGE_SERVERS';

/** A shared server's key: its configuration file and the names of the plugins a check adds, in order. */
function sharedKey(configFile, pluginNames) {
  return [configFile, ...pluginNames].join('#');
}

function sharedServerAddress(configFile, plugins) {
  const servers = JSON.parse(process.env[SHARED_SERVERS] ?? '{}');
  return servers[sharedKey(configFile, plugins.map((plugin) => plugin?.name))];
}

/**
 * Serves the editor sources with `configFile` (the editor's own by default) and resolves with the
 * server and the address of `page`, a path under frontend/. Unless `shared` is false (the check uses
 * the server itself, e.g. to load modules in Node), the run's shared server for `configFile` and
 * `plugins` (none, or only the console hook) answers when there is one; closing it then is left to
 * the run. Other plugins always get a server of the file's own.
 */
export async function startViteServer(page, { configFile = defaultConfigFile, plugins = [], shared = true } = {}) {
  const sharedAddress = shared ? sharedServerAddress(configFile, plugins) : undefined;
  if (sharedAddress) {
    return { server: { resolvedUrls: { local: [sharedAddress] }, close: async () => {} }, url: new URL(page, sharedAddress).href };
  }
  const pagePath = page.split('?')[0];
  const cacheDir = join(frontendDir, 'node_modules', '.vite', 'e2e', `${cacheName(configFile, pagePath)}--${process.pid}-${++serversStarted}`);
  const server = await createServer({
    ...serverOptions(configFile, plugins),
    // Without reloads a page cannot recover from its dependencies being bundled again mid-load
    // ("504 Outdated Optimize Dep"), which happens when a dependency is first met at run time or
    // when the cache was last filled for another configuration, page or set of plugins, or is being
    // filled by another check file's server at the same time. So each server keeps a cache of its
    // own for its lifetime, and the page is scanned before it is served.
    cacheDir,
    // A page no file holds (one a plugin serves) keeps the configuration's own entries.
    ...(existsSync(join(frontendDir, pagePath)) ? { optimizeDeps: { entries: [pagePath] } } : {}),
  });
  const close = server.close.bind(server);
  server.close = async () => {
    await close();
    rmSync(cacheDir, { recursive: true, force: true });
  };
  await server.listen();
  return { server, url: new URL(page, server.resolvedUrls.local[0]).href };
}

/**
 * Starts the shared server of each configuration for a whole run, and in front of each a server
 * that adds the console hook to its pages. Each scans every page of the editor's sources before
 * serving, so no page meets a dependency the others did not (see above). Its cache is the run's
 * own: worktrees may share one node_modules, and another run may be filling a cache at the same
 * time. Resolves with the environment that points the check files at them and a `close` for the
 * end of the run.
 */
export async function startSharedViteServers(configFiles = pageConfigFiles) {
  const closers = [];
  const addresses = {};
  const closeAll = () => Promise.all(closers.splice(0).reverse().map((close) => close()));
  try {
    for (const configFile of configFiles) {
      const cacheDir = join(frontendDir, 'node_modules', '.vite', 'e2e', `${cacheName(configFile, 'every-page')}--${process.pid}-${++serversStarted}`);
      const server = await createServer({
        ...serverOptions(configFile, []),
        cacheDir,
        optimizeDeps: { entries: everyPage() },
      });
      closers.push(async () => {
        await server.close();
        rmSync(cacheDir, { recursive: true, force: true });
      });
      await server.listen();
      const address = server.resolvedUrls.local[0];
      addresses[sharedKey(configFile, [])] = address;
      const front = await startConsoleHookFront(address);
      closers.push(front.close);
      addresses[sharedKey(configFile, [CONSOLE_HOOK])] = front.url;
    }
  } catch (error) {
    await closeAll();
    throw error;
  }
  return { env: { [SHARED_SERVERS]: JSON.stringify(addresses) }, close: closeAll };
}

/** Removes the caches of servers whose process has ended without closing them (a run that was killed). */
export function removeStaleCaches() {
  const root = join(frontendDir, 'node_modules', '.vite', 'e2e');
  if (!existsSync(root)) return;
  for (const name of readdirSync(root)) {
    const pid = /--(\d+)-\d+$/.exec(name)?.[1];
    if (pid && !processRuns(Number(pid))) rmSync(join(root, name), { recursive: true, force: true });
  }
}

function processRuns(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch (error) {
    return error.code === 'EPERM';
  }
}

function serverOptions(configFile, plugins) {
  return {
    root: frontendDir,
    configFile,
    logLevel: 'error',
    plugins: [fontRoute(), ...plugins],
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  };
}

/** Every HTML page under frontend/ outside the installed packages and the built page, relative to it. */
function everyPage(dir = '') {
  return readdirSync(join(frontendDir, dir), { withFileTypes: true }).flatMap((entry) => {
    const path = dir ? `${dir}/${entry.name}` : entry.name;
    if (entry.isDirectory()) return ['node_modules', 'dist'].includes(path) || entry.name.startsWith('.') ? [] : everyPage(path);
    return entry.name.endsWith('.html') ? [path] : [];
  });
}

function cacheName(configFile, pagePath) {
  const name = (path) => path.replace(/\.[a-z.]+$/, '').replace(/[\\/]/g, '-');
  return name(relative(frontendDir, configFile)) + '--' + name(pagePath);
}
