// The Vite dev server for the gradient harness, and a chromium with software WebGL.
import { chromium } from 'playwright-core';
import { startViteServer } from '../viteServer.mjs';

export function startGradientHarness() {
  return startViteServer('e2e-browser/gradient/index.html');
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
