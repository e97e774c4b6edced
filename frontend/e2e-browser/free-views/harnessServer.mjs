// A Vite dev server on 127.0.0.1 serving the free-views test page; resolves with its address.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

export const frontendDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const artifactsDir = join(frontendDir, '..', 'artifacts', 'render-free');

export async function startHarnessServer() {
  const server = await createServer({
    root: frontendDir,
    configFile: join(frontendDir, 'vite.config.ts'),
    logLevel: 'error',
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  const url = new URL('e2e-browser/free-views/index.html', server.resolvedUrls.local[0]).href;
  return { server, url };
}
