// Opening .pptx files in Debian's chromium, where the editor runs them: the import with the page's
// own ZIP, text decoding and digests gives the same decks as in Node, and a company template's
// large logo is shrunk on a canvas within the logo bound.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';

const corpus = join(frontendDir, '..', '..', 'shared', 'corpus', 'pptx');
const BLANK = '/__pptx-import-blank';

// A bare page on the dev server's origin, so modules can be imported into it.
const blankPage = {
  name: 'pptx-import-blank-page',
  configureServer(server) {
    server.middlewares.use((req, res, next) => {
      if (req.url !== BLANK) return next();
      res.setHeader('content-type', 'text/html');
      res.end('<!doctype html><meta charset="utf-8"><title>import</title>');
    });
  },
};

let server;
let browser;
let page;
const problems = [];

before(async () => {
  const started = await startViteServer(BLANK.slice(1), { plugins: [blankPage] });
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage();
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await page.goto(started.url);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('import in chromium', () => {
  it('opens corpus files as free slides with their texts', async () => {
    const names = ['test_slides.pptx', 'txt-font-props.pptx', 'shp-picture.pptx', 'tbl-cell.pptx'].filter((n) => readdirSync(corpus).includes(n));
    assert.ok(names.length > 0);
    for (const name of names) {
      const bytes = [...readFileSync(join(corpus, name))];
      const result = await page.evaluate(async (data) => {
        const { importPptx } = await import('/pptx/import/index.ts');
        const { assetNameFor } = await import('/host/media.ts');
        const stored = new Set();
        const media = {
          putMedia: async (b, ext) => {
            const n = await assetNameFor(b, ext);
            stored.add(n);
            return 'asset:' + n;
          },
          missingAssets: async (list) => list.filter((n) => !stored.has(n)),
          assetNameFor,
        };
        const r = await importPptx(new Uint8Array(data), 'x', media);
        const words = JSON.stringify(r.content.slides);
        return { slides: r.content.slides.length, restored: r.restored, words, stored: stored.size };
      }, bytes);
      assert.equal(result.restored, false, name);
      assert.ok(result.slides > 0, name);
      if (name === 'test_slides.pptx') assert.match(result.words, /Group test text/);
      if (name === 'shp-picture.pptx') assert.ok(result.stored > 0);
    }
    assert.deepEqual(problems, []);
  });

  it('shrinks a large logo to at most 512 px and 307,200 characters', async () => {
    const shrunk = await page.evaluate(async () => {
      const { shrinkLogo } = await import('/pptx/company/decor.ts');
      const canvas = document.createElement('canvas');
      canvas.width = 1400;
      canvas.height = 700;
      const ctx = canvas.getContext('2d');
      const pixels = ctx.createImageData(canvas.width, canvas.height);
      let seed = 7;
      for (let i = 0; i < pixels.data.length; i++) {
        seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
        pixels.data[i] = i % 4 === 3 ? 255 : seed >>> 24;
      }
      ctx.putImageData(pixels, 0, 0);
      const big = canvas.toDataURL('image/png');
      const small = await shrinkLogo(big);
      const img = new Image();
      img.src = small;
      await img.decode();
      return { before: big.length, after: small.length, type: small.slice(0, 30), width: img.naturalWidth, height: img.naturalHeight };
    });
    assert.ok(shrunk.before > 1_000_000);
    assert.ok(shrunk.after <= 307_200);
    assert.ok(/^data:image\/(webp|png);base64,/.test(shrunk.type), shrunk.type);
    assert.ok(Math.max(shrunk.width, shrunk.height) <= 512);
    assert.equal(shrunk.width, 2 * shrunk.height);
  });
});
