// The Vite dev server for the canvas test page, with a stand-in for the host's asset store.
import { join } from 'node:path';
import { frontendDir, startViteServer } from '../viteServer.mjs';

export const artifactsDir = join(frontendDir, '..', 'artifacts', 'canvas');
export const STORED_ASSET = '0123456789abcdef0123456789abcdef.png';

/** Answers the asset store's put command: every stored picture gets the same name. */
function assetStorePlugin() {
  return {
    name: 'canvas-asset-store',
    configureServer(server) {
      server.middlewares.use('/__ipc/asset_put', (req, res) => {
        req.resume();
        req.on('end', () => {
          res.setHeader('content-type', 'application/json');
          res.end(JSON.stringify(STORED_ASSET));
        });
      });
    },
  };
}

export function startCanvasServer(plugins = []) {
  return startViteServer('e2e-browser/canvas-harness/index.html', { plugins: [assetStorePlugin(), ...plugins] });
}
