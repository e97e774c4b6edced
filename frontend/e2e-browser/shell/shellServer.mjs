// The Vite server of the shell specs: the editor's sources with the bundled fonts, logo and photos,
// and the packages the shell pulls in bundled up front, so that no late dependency scan reloads a
// page that was already running.
import { join } from 'node:path';
import { frontendDir, startViteServer } from '../viteServer.mjs';

const prebundled = {
  name: 'shell-prebundled-dependencies',
  config: () => ({
    optimizeDeps: {
      include: ['react', 'react-dom/client', 'react/jsx-dev-runtime', 'zustand', 'sonner', 'lucide-react', 'jszip'],
    },
  }),
};

export function startShellServer(page) {
  return startViteServer(page, {
    configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts'),
    plugins: [prebundled],
  });
}
