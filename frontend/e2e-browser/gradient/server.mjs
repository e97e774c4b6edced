// A Vite dev server on 127.0.0.1 serving the gradient harness, and a chromium with software WebGL.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';
import { chromium } from 'playwright-core';

export const frontendDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

export async function startGradientHarness() {
  const server = await createServer({
    root: frontendDir,
    configFile: join(frontendDir, 'vite.config.ts'),
    logLevel: 'error',
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
  });
  await server.listen();
  const url = new URL('e2e-browser/gradient/index.html', server.resolvedUrls.local[0]).href;
  return { server, url };
}

export function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--enable-unsafe-swiftshader',
      '--use-angle=swiftshader',
      '--ignore-gpu-blocklist',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
    ],
  });
}
