// The Vite server of the shell specs: the editor's sources with the bundled fonts, logo and photos,
// and the packages the shell pulls in bundled up front into a cache of its own, so that neither a
// late dependency scan nor another spec's server replaces them under a page that is running.
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { editorBundlePlugin } from '../editorBundle.mjs';
import { frontendDir, startViteServer } from '../viteServer.mjs';

const prebundled = {
  name: 'shell-prebundled-dependencies',
  config: () => ({
    cacheDir: join(tmpdir(), 'tessaron-shell-specs-vite'),
    optimizeDeps: {
      include: ['react', 'react-dom/client', 'react/jsx-dev-runtime', 'zustand', 'sonner', 'lucide-react', 'jszip', 'pptxgenjs'],
    },
  }),
};

export function startShellServer(page) {
  return startViteServer(page, {
    configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
    // The editor page itself comes from the run's bundle when there is one.
    plugins: [prebundled, editorBundlePlugin(page)].filter(Boolean),
  });
}
