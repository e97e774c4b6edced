// The Vite dev server for the panes test page.
import { startViteServer } from '../viteServer.mjs';

export function startHarnessServer() {
  return startViteServer('e2e-browser/panes/index.html');
}
