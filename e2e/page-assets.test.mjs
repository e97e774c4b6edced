// The template faces and photos the build bundles into the executable, as the page loads them: web-font
// stylesheets from "/css2", font files from "/fonts/", photos from "/templates/photos/".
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
const photoDir = path.join(repo, 'frontend', 'assets', 'templates', 'photos');

describe('bundled page assets', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-e2e-assets-'));
  let session;

  before(async () => {
    session = await startSession({ binary, env: { ...process.env, APPDATA: path.join(root, 'appdata') } });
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

  it('serves every built-in template photo at both sizes', async () => {
    const files = fs.readdirSync(photoDir).filter((name) => name.endsWith('.webp'));
    const ids = new Set(files.map((name) => name.replace(/-(1280|480)\.webp$/, '')));
    assert.equal(ids.size, 1722);
    assert.equal(files.length, 3444);
    for (const id of ids) assert.ok(files.includes(`${id}-1280.webp`) && files.includes(`${id}-480.webp`), id);

    const failures = await inPage(
      session,
      `const bad = [];
       const names = args[0];
       for (let i = 0; i < names.length; i += 64) {
         await Promise.all(names.slice(i, i + 64).map(async (name) => {
           const r = await fetch('/templates/photos/' + name);
           const bytes = new Uint8Array(await r.arrayBuffer());
           const riff = String.fromCharCode(...bytes.slice(0, 4)) + String.fromCharCode(...bytes.slice(8, 12));
           if (r.status !== 200 || r.headers.get('content-type') !== 'image/webp' || riff !== 'RIFFWEBP') bad.push(name + ' ' + r.status);
         }));
       }
       const img = new Image();
       img.src = '/templates/photos/' + names[0];
       await img.decode();
       return { bad, size: [img.naturalWidth, img.naturalHeight] };`,
      [files.sort()],
    );
    assert.deepEqual(failures.bad, []);
    assert.deepEqual(failures.size, files.sort()[0].endsWith('-1280.webp') ? [1280, 720] : [480, 270]);
  });
});
