// The Vite dev server for the free-views test page.
import { join } from 'node:path';
import { frontendDir, startViteServer } from '../viteServer.mjs';

export const artifactsDir = join(frontendDir, '..', 'artifacts', 'render-free');

/** `options` go to startViteServer (`shared: false` for a server of the check's own). */
export function startHarnessServer(options) {
  return startViteServer('e2e-browser/free-views/index.html', options);
}
