// The Vite dev server for the panels test page.
import { editorBundlePlugin } from '../editorBundle.mjs';
import { frontendDir, startViteServer } from '../viteServer.mjs';

export { frontendDir };

const page = 'e2e-browser/panels/index.html';

// From the run's bundle when there is one (a server of its own), else the run's shared server.
export function startHarnessServer() {
  return startViteServer(page, { plugins: [editorBundlePlugin(page)].filter(Boolean) });
}
