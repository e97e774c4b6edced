// The Vite dev server for the free-views test page.
import { join } from 'node:path';
import { frontendDir, startViteServer } from '../viteServer.mjs';

export const artifactsDir = join(frontendDir, '..', 'artifacts', 'render-free');

export function startHarnessServer() {
  return startViteServer('e2e-browser/free-views/index.html');
}
