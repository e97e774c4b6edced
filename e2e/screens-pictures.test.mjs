// The logo and the empty-state pictures that the build draws, as the real window serves and decodes
// them: every scene's GIFs and still PNGs at 240 x 200, and the two logo files.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { inPage } from './page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const scenes = ['projects', 'notifications', 'payments', 'inbox', 'search', 'files', 'calendar', 'analytics', 'document', 'media', 'people', 'tasks', 'favorites', 'deploy', 'trash', 'links'];

describe('bundled pictures', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-e2e-pictures-'));
  let session;

  before(async () => {
    session = await startSession({ binary, env: { ...process.env, APPDATA: path.join(root, 'appdata') } });
    await session.setScriptTimeout(120_000);
  });
  after(async () => {
    await session?.quit();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('serves and decodes all 64 empty-state pictures and the logo', async () => {
    const urls = [
      ...scenes.flatMap((s) => ['light.gif', 'dark.gif', 'light-still.png', 'dark-still.png'].map((f) => `/illustrations/${s}-${f}`)),
      '/logo/slides-mark.svg',
      '/logo/slides-mark-small.svg',
    ];
    const sizes = await inPage(
      session,
      `const out = {};
       await Promise.all(args[0].map((url) => new Promise((resolve) => {
         const img = new Image();
         img.onload = () => { out[url] = [img.naturalWidth, img.naturalHeight]; resolve(); };
         img.onerror = () => { out[url] = 'failed'; resolve(); };
         img.src = url;
       })));
       return out;`,
      [urls],
    );
    for (const url of urls) {
      const expected = url.startsWith('/logo/') ? (url.endsWith('small.svg') ? [32, 32] : [64, 64]) : [240, 200];
      assert.deepEqual(sizes[url], expected, url);
    }
  });
});
