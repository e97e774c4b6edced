// The template faces the build bundles into the executable and the pictures the window draws, as the
// page loads them: web-font stylesheets from "/css2", font files from "/fonts/", photos from
// "/templates/photos/", avatars from "/avatars/".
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

describe('bundled page assets', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-e2e-assets-'));
  const cacheHome = path.join(root, 'cache');
  let session;

  before(async () => {
    session = await startSession({ binary, env: { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: cacheHome } });
    await session.setScriptTimeout(180_000);
  });
  after(async () => {
    await session?.quit();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('answers web-font stylesheet requests from the bundled fonts, one or several families, escaped or not', async () => {
    const answers = await inPage(
      session,
      `const out = {};
       for (const q of args[0]) {
         const r = await fetch('/css2?' + q);
         const text = await r.text();
         out[q] = { status: r.status, type: r.headers.get('content-type'), faces: [...text.matchAll(/font-family: "([^"]+)"/g)].map((m) => m[1]) };
       }
       return out;`,
      [[
        'family=Anton&display=swap',
        'family=Inter+Tight:wght@400..900&display=swap',
        'family=Inter+Tight%3Awght%40400..900&display=swap',
        'family=Anton&family=Inter+Tight:wght@400..900&display=swap',
        'family=No+Such+Face&display=swap',
        'family=Noto+Sans+KR+Script+Glyphs&display=swap',
      ]],
    );
    const faces = (q) => [...new Set(answers[q].faces)];
    assert.equal(answers['family=Anton&display=swap'].status, 200);
    assert.match(answers['family=Anton&display=swap'].type, /^text\/css/);
    assert.deepEqual(faces('family=Anton&display=swap'), ['Anton']);
    assert.deepEqual(faces('family=Inter+Tight:wght@400..900&display=swap'), ['Inter Tight']);
    assert.deepEqual(faces('family=Inter+Tight%3Awght%40400..900&display=swap'), ['Inter Tight']);
    assert.deepEqual(faces('family=Anton&family=Inter+Tight:wght@400..900&display=swap'), ['Anton', 'Inter Tight']);
    assert.equal(answers['family=No+Such+Face&display=swap'].status, 404);
    // The script-only family that slide stacks name after a deck's own family.
    assert.deepEqual(faces('family=Noto+Sans+KR+Script+Glyphs&display=swap'), ['Noto Sans KR Script Glyphs']);
  });

  it('serves the faces of Office metrics as TrueType files', async () => {
    const result = await inPage(
      session,
      `const sheet = await (await fetch('/css2?family=Carlito&family=Liberation+Sans&display=swap')).text();
       const files = [...sheet.matchAll(/url\\("([^"]+)"\\)/g)].map((m) => m[1]);
       const answers = await Promise.all(files.map(async (url) => {
         const r = await fetch(url);
         return { status: r.status, type: r.headers.get('content-type'), bytes: (await r.arrayBuffer()).byteLength };
       }));
       return { faces: [...new Set([...sheet.matchAll(/font-family: "([^"]+)"/g)].map((m) => m[1]))], files: files.length, answers };`,
    );
    assert.deepEqual(result.faces, ['Carlito', 'Liberation Sans']);
    assert.equal(result.files, 8);
    for (const answer of result.answers) {
      assert.equal(answer.status, 200);
      assert.equal(answer.type, 'font/ttf');
      assert.ok(answer.bytes > 50_000);
    }
  });

  it('draws a heading in its template face once the face has loaded', async () => {
    // Tall condensed faces take clearly less room than the fallback; the editor links some faces at
    // start, so the test takes one that no stylesheet of the page has declared yet.
    const result = await inPage(
      session,
      `const candidates = ['Anton', 'League Gothic', 'Antonio', 'Teko', 'Saira Condensed', 'Barlow Condensed', 'Big Shoulders Display'];
       const declared = new Set([...document.fonts].map((f) => f.family.replace(/["']/g, '')));
       const family = candidates.find((name) => !declared.has(name));
       if (!family) return { family: null };
       const h = document.createElement('h1');
       h.textContent = 'Quarterly Business Review';
       h.style.cssText = 'position:absolute;left:0;top:0;font-size:64px;white-space:nowrap;font-family:"' + family + '",serif';
       document.body.append(h);
       const before = h.getBoundingClientRect().width;
       const link = document.createElement('link');
       link.rel = 'stylesheet';
       link.href = '/css2?family=' + family.replace(/ /g, '+') + '&display=swap';
       await new Promise((resolve, reject) => { link.onload = resolve; link.onerror = reject; document.head.append(link); });
       await document.fonts.load('64px "' + family + '"', 'Quarterly');
       await document.fonts.ready;
       const after = h.getBoundingClientRect().width;
       const serif = (() => { h.style.fontFamily = 'serif'; return h.getBoundingClientRect().width; })();
       h.remove();
       return { family, before, after, serif, loaded: document.fonts.check('64px "' + family + '"', 'Quarterly') };`,
    );
    assert.ok(result.family, 'every candidate face is already declared by the page');
    assert.equal(result.loaded, true);
    assert.equal(result.before, result.serif, 'before its sheet loads the heading is in the fallback face');
    assert.ok(result.after < result.serif * 0.85, `${result.family} ${result.after}px against fallback ${result.serif}px`);
  });

  it('draws any template photo and generated avatar on first request, keeps it in the cache folder and refuses other names', async () => {
    const { localIds, bucketIds } = JSON.parse(fs.readFileSync(path.join(repo, 'frontend', 'design', 'data', 'photoSets.json'), 'utf8'));
    const pictures = {
      [`/templates/photos/${localIds[0]}-1280.webp`]: [1280, 720],
      [`/templates/photos/${localIds[1]}-480.webp`]: [480, 270],
      [`/templates/photos/${bucketIds[0]}-1280.webp`]: [1280, 720],
      [`/templates/photos/${bucketIds[1]}-480.webp`]: [480, 270],
      '/avatars/fox.c07.happy.webp': [256, 256],
    };
    const refused = [`/templates/photos/gcs-${bucketIds[0]}-480.webp`, `/templates/photos/${localIds[0]}-640.webp`, '/avatars/fox.c99.happy.webp'];
    const answers = await inPage(
      session,
      `const out = {};
       for (const url of [...args[0], ...args[0], ...args[1]]) {
         const r = await fetch(url);
         const bytes = new Uint8Array(await r.arrayBuffer());
         const riff = String.fromCharCode(...bytes.slice(0, 4)) + String.fromCharCode(...bytes.slice(8, 12));
         let size = null;
         if (r.status === 200) {
           const img = new Image();
           img.src = url;
           await img.decode();
           size = [img.naturalWidth, img.naturalHeight];
         }
         out[url] = { status: r.status, type: r.headers.get('content-type'), riff, size };
       }
       return out;`,
      [Object.keys(pictures), refused],
    );
    for (const [url, size] of Object.entries(pictures)) {
      assert.deepEqual(answers[url], { status: 200, type: 'image/webp', riff: 'RIFFWEBP', size }, url);
    }
    for (const url of refused) assert.equal(answers[url].status, 404, url);
    const kept = fs.readdirSync(path.join(cacheHome, 'kr.tessaron.slides', 'pictures', 'v1'));
    for (const url of Object.keys(pictures)) {
      const name = url.startsWith('/avatars/') ? `avatar.${path.basename(url)}` : path.basename(url);
      assert.ok(kept.includes(name), `${name} is kept`);
    }
    assert.deepEqual(kept.filter((name) => !name.endsWith('.webp')), [], 'no partial file is left');
  });
});
