// The Vite dev server for the panels test page.
import { frontendDir, startViteServer } from '../viteServer.mjs';

export { frontendDir };

export function startHarnessServer() {
  return startViteServer('e2e-browser/panels/index.html');
}
