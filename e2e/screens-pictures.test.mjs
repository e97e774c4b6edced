// The logo and the empty-state pictures that the build draws, as the real window serves and decodes
// them: every scene's GIFs and still PNGs at 240 x 200, and the two logo files. Then a deck's
// animated gradient background as the window draws it, with whatever compositing the machine got.
// Then the stand-in pictures the window draws on request: a generated template's photos on its
// slides and in the saved file, and a generated avatar.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { inPage } from './page.mjs';
import { byTestId, chord, click, CONTROL, waitFor, waitForSavedFile } from './pageActions.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');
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

  it("draws a deck's gradient background on the stage and keeps it moving", async () => {
    // A recovery copy is one way a background id reaches the editor from outside it.
    const deck = {
      format: '2.0',
      theme: { preset: 'minimal', background: Buffer.from('{"animate":true}').toString('base64url') },
      meta: {},
      slides: [{ id: 's_0123456789abcdef', layout: 'cover', title: 'Gradient' }],
    };
    await inPage(session, `await call('draft_save', { input: { id: 'doc_gradient', title: 'Gradient', path: null, content: args[0] } });`, [
      JSON.stringify({ title: 'Gradient', content: deck }),
    ]);
    await session.command('POST', '/refresh', {});
    await waitFor(session, byTestId('draft-restore'));
    await click(session, '[data-testid="draft-restore"]');
    const webgl = await inPage(session, `return !!document.createElement('canvas').getContext('webgl');`);
    // With WebGL the canvas fades in over the CSS form once drawn; without, the CSS form stays.
    const drawn = webgl
      ? `getComputedStyle(document.querySelector('[data-testid="stage"] .deck-gradient canvas') ?? document.body).opacity === '1'`
      : `/gradient/.test(getComputedStyle(document.querySelector('[data-testid="stage"] .deck-gradient') ?? document.body).backgroundImage)`;
    await waitFor(session, drawn);
    if (!webgl) return;
    // Two pictures of the window a second apart differ across the stage.
    const first = await session.screenshot();
    await new Promise((r) => setTimeout(r, 1000));
    const second = await session.screenshot();
    const changed = await inPage(
      session,
      `const box = document.querySelector('[data-testid="stage"] .deck-gradient').getBoundingClientRect();
       const scale = devicePixelRatio;
       const pixels = async (base64) => {
         const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
         const canvas = document.createElement('canvas');
         canvas.width = bitmap.width; canvas.height = bitmap.height;
         const ctx = canvas.getContext('2d');
         ctx.drawImage(bitmap, 0, 0);
         return ctx.getImageData(Math.round(box.left * scale), Math.round(box.top * scale), Math.round(box.width * scale), Math.round(box.height * scale)).data;
       };
       const [a, b] = [await pixels(args[0]), await pixels(args[1])];
       let differing = 0;
       for (let i = 0; i < a.length; i += 4) if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 24) differing++;
       return differing / (a.length / 4);`,
      [first, second],
    );
    assert.ok(changed > 0.05, `${(changed * 100).toFixed(1)} % of the stage changed in a second`);
  });
});

/** Width and height from a JPEG's frame header, or null. */
function jpegSize(bytes) {
  for (let i = 2; i + 9 < bytes.length; ) {
    if (bytes[i] !== 0xff) return null;
    const marker = bytes[i + 1];
    if (marker >= 0xc0 && marker <= 0xc3) return [bytes.readUInt16BE(i + 7), bytes.readUInt16BE(i + 5)];
    i += 2 + bytes.readUInt16BE(i + 2);
  }
  return null;
}

describe('pictures the window draws on request', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-e2e-stand-ins-'));
  const dialogs = path.join(root, 'dialogs.json');
  let session;

  before(async () => {
    fs.writeFileSync(dialogs, '{}');
    const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache'), TESSARON_TEST_DIALOGS: dialogs };
    session = await startSession({ binary, env });
    await session.setScriptTimeout(120_000);
  });
  after(async () => {
    await session?.quit();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it("draws a generated template's photos on its slides, and the saved file carries them", async () => {
    const { bucketIds, generated } = JSON.parse(fs.readFileSync(path.join(repo, 'frontend', 'design', 'data', 'photoSets.json'), 'utf8'));
    const ids = generated[0][0].map((i) => bucketIds[i]);
    const deck = {
      format: '2.0',
      theme: { preset: 'editorial', style: { photos: { ids, cards: [], treatment: 'editorial' } } },
      meta: {},
      slides: [
        { id: 's_0123456789abcde0', layout: 'cover', title: 'Generated photos' },
        { id: 's_0123456789abcde1', layout: 'bullets', title: 'Second', bullets: ['One'] },
      ],
    };
    await inPage(session, `await call('draft_save', { input: { id: 'doc_photos', title: 'Photos', path: null, content: args[0] } });`, [
      JSON.stringify({ title: 'Photos', content: deck }),
    ]);
    await session.command('POST', '/refresh', {});
    await waitFor(session, byTestId('draft-restore'));
    await click(session, '[data-testid="draft-restore"]');
    await waitFor(
      session,
      `(() => { const img = document.querySelector('[data-testid="stage"] img[src*="/templates/photos/gcs-"]');
                return !!img && img.complete && img.naturalWidth === 1280; })()`,
    );

    const target = path.join(root, 'Photos.pptx');
    fs.writeFileSync(dialogs, JSON.stringify({ save: target }));
    await chord(session, [CONTROL, 's']);
    await waitForSavedFile(session, target);
    await waitFor(session, `!document.title.startsWith('\u2022')`);
    const pkg = await JSZip.loadAsync(fs.readFileSync(target));
    const pictures = await Promise.all(
      Object.keys(pkg.files).filter((name) => /^ppt\/media\/.+\.jpe?g$/.test(name)).map(async (name) => jpegSize(Buffer.from(await pkg.file(name).async('uint8array')))),
    );
    assert.ok(pictures.some((size) => size?.[0] === 1280 && size?.[1] === 720), `photos in the file: ${JSON.stringify(pictures)}`);
  });

  it('draws a generated avatar', async () => {
    const size = await inPage(
      session,
      `const img = new Image();
       img.src = '/avatars/witch-hat.c23.right.webp';
       await img.decode();
       return [img.naturalWidth, img.naturalHeight];`,
    );
    assert.deepEqual(size, [256, 256]);
  });
});
