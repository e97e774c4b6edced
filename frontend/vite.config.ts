import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

export default defineConfig({
  plugins: [react(), tailwindcss()],
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // The page is served from our own scheme: no module preload polyfill fetches, no inline scripts.
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
  },
  test: {
    // Vitest's default leaves one core to its main process, which mostly waits: on a two-core
    // machine that runs every file on one worker.
    maxWorkers: availableParallelism(),
    // Each file still runs in a fresh worker with its own modules and globals; a thread starts and
    // loads the test's imports with about a third less work than a child process.
    pool: 'threads',
    include: ['**/*.test.ts', '**/*.test.tsx'],
    exclude: ['node_modules/**', 'dist/**', 'e2e-browser/**'],
    environment: 'node',
    // Property tests share two cores with the host build in CI.
    testTimeout: 30000,
  },
});
