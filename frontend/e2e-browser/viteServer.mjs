// A Vite dev server for one browser spec: loopback only, a free port, no reloads mid-run.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

export const frontendDir = join(dirname(fileURLToPath(import.meta.url)), '..');

// Stands in for the host's web-font route, as the fixture pages' own servers do.
function fontRoute() {
  return {
    name: 'stand-in-font-route',
    configureServer(server) {
      server.middlewares.use(async (req, res, next) => {
        if (!req.url?.startsWith('/css2?')) return next();
        const { bundledFontStylesheet } = await server.ssrLoadModule('/render/fixtures/fontRoute.ts');
        res.setHeader('content-type', 'text/css');
        res.end(bundledFontStylesheet(req.url) ?? '');
      });
    },
  };
}

/**
 * Serves the editor sources with `configFile` (the editor's own by default) and resolves with the
 * server and the address of `page`, a path under frontend/.
 */
export async function startViteServer(page, { configFile = join(frontendDir, 'vite.config.ts'), plugins = [] } = {}) {
  const server = await createServer({
    root: frontendDir,
    configFile,
    logLevel: 'error',
    plugins: [fontRoute(), ...plugins],
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  return { server, url: new URL(page, server.resolvedUrls.local[0]).href };
}
