// The Vite dev server for the canvas test page.
import { join } from 'node:path';
import { frontendDir, startViteServer } from '../viteServer.mjs';

export const artifactsDir = join(frontendDir, '..', 'artifacts', 'canvas');

export function startCanvasServer() {
  return startViteServer('e2e-browser/canvas-harness/index.html');
}
