// A Vite dev server for one browser spec: loopback only, a free port, no reloads mid-run.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';
import { standInPictureRoute } from '../../tools/photos/pictureRoute.mjs';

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

/**
 * Serves the editor sources with `configFile` (the editor's own by default) and resolves with the
 * server and the address of `page`, a path under frontend/.
 */
export async function startViteServer(page, { configFile = join(frontendDir, 'vite.config.ts'), plugins = [] } = {}) {
  const pagePath = page.split('?')[0];
  const server = await createServer({
    root: frontendDir,
    configFile,
    logLevel: 'error',
    plugins: [fontRoute(), ...plugins],
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
    // Without reloads a page cannot recover from its dependencies being bundled again mid-load
    // ("504 Outdated Optimize Dep"), which happens when a dependency is first met at run time or
    // when the cache was last filled for another configuration or page. So each configuration and
    // page keeps its own cache, and the page is scanned before it is served.
    cacheDir: join(frontendDir, 'node_modules', '.vite', 'e2e', cacheName(configFile, pagePath)),
    // A page no file holds (one a plugin serves) keeps the configuration's own entries.
    ...(existsSync(join(frontendDir, pagePath)) ? { optimizeDeps: { entries: [pagePath] } } : {}),
  });
  await server.listen();
  return { server, url: new URL(page, server.resolvedUrls.local[0]).href };
}

function cacheName(configFile, pagePath) {
  const name = (path) => path.replace(/\.[a-z.]+$/, '').replace(/[\\/]/g, '-');
  return name(relative(frontendDir, configFile)) + '--' + name(pagePath);
}
