// Printing in Debian's chromium: a 10-slide deck with 2 hidden slides prints 8 pages of
// 13.333 x 7.5 in, with large template photos loaded first, gradients as pictures rather than live
// canvases, the editor screen left out, and the pages gone once the print call returns or fails.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const artifacts = join(frontendDir, '..', 'artifacts', 'print');
const pdfPath = join(artifacts, 'deck.pdf');

let server;
let browser;
let page;
const problems = [];

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  const started = await startViteServer('render/print/fixture/index.html', {
    configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
  });
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  page.on('console', (msg) => {
    // The engine's own notes on the software GL driver (read-back stalls) are not the page's.
    if (msg.text().includes('GL Driver Message')) return;
    if (msg.type() === 'error' || msg.type() === 'warning') problems.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await openPageAndWait(page, started.url, '[data-testid="editor-screen"]', { what: 'the print page' });
  await page.getByTestId('editor-screen').waitFor();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function pdfInfo(path) {
  const text = execFileSync('pdfinfo', [path], { encoding: 'utf8' });
  const pages = Number(/^Pages:\s+(\d+)/m.exec(text)[1]);
  const [, w, h] = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(text);
  return { pages, width: Number(w), height: Number(h) };
}

const pdfText = (path) => execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });

describe('printing the open deck', () => {
  let snap;

  it('draws no pages until printing starts', async () => {
    assert.equal(await page.evaluate(() => window.printHarness.pagesNow()), 0);
  });

  it('reaches the print call with one loaded page per visible slide', async () => {
    await page.evaluate(() => window.printHarness.startHeld());
    await page.waitForFunction(() => window.printHarness.snapshot() !== null, null, { timeout: 20000 });
    snap = await page.evaluate(() => window.printHarness.snapshot());
    assert.equal(snap.pages, 8);
    assert.ok(snap.pictures.length > 0);
    for (const picture of snap.pictures) {
      assert.equal(picture.loading, 'eager', picture.src);
      assert.ok(picture.complete && picture.width > 0, `not loaded before the dialog: ${picture.src}`);
    }
    const photos = snap.pictures.filter((p) => p.src.includes('/templates/photos/'));
    assert.ok(photos.length > 0, 'template photos are printed');
    for (const photo of photos.filter((p) => !p.src.startsWith('data:'))) {
      // Main photos are the large ones; card photos are small in every view.
      if (!/-480\.webp$/.test(photo.src)) assert.match(photo.src, /-1280\.webp$/);
    }
    assert.ok(photos.some((p) => /-1280\.webp$/.test(p.src)), 'large photos');
  });

  it('never prints a live canvas', () => {
    assert.equal(snap.canvases, 0);
    assert.ok(snap.gradientStages > 0, 'the deck has a gradient background');
  });

  it('draws the gradient background of every structured page as a picture', () => {
    assert.equal(snap.gradientPictures, snap.gradientStages);
  });

  it('prints 8 pages of 13.333 x 7.5 in with only the slides on them', async () => {
    await page.pdf({ path: pdfPath, preferCSSPageSize: true, printBackground: true });
    const info = pdfInfo(pdfPath);
    assert.equal(info.pages, 8);
    assert.ok(Math.abs(info.width - 13.333 * 72) < 1, `width ${info.width} pt`);
    assert.ok(Math.abs(info.height - 7.5 * 72) < 1, `height ${info.height} pt`);
    const text = pdfText(pdfPath);
    assert.ok(!text.includes('EDITOR SCREEN'), 'the editor screen is not printed');
    const pages = text.split('\f').filter((p) => p.trim() !== '');
    assert.equal(pages.length, 8);
    // Numbers follow the whole deck: hidden slides 3 and 7 keep their numbers away from the pages.
    assert.match(pages[7], /10 \/ 10/);
    assert.match(pages[7], /Free slide 10/);
    assert.match(pages[5], /Free slide 8/);
    assert.match(pages[5], /08 \/ 10/);
    assert.ok(!text.includes('03 / 10') && !text.includes('07 / 10'));
  });

  it('removes the pages once the print call returns', async () => {
    await page.evaluate(() => window.printHarness.release());
    assert.equal(await page.evaluate(() => window.printHarness.result()), 'done');
    assert.equal(await page.evaluate(() => window.printHarness.pagesNow()), 0);
  });

  it('the browser\'s own print call runs through and leaves no pages', async () => {
    await page.evaluate(() => window.printHarness.startReal());
    assert.equal(await page.evaluate(() => window.printHarness.result()), 'done');
    assert.equal(await page.evaluate(() => window.printHarness.pagesNow()), 0);
  });

  it('a failing print call removes the pages and reaches the caller', async () => {
    await page.evaluate(() => window.printHarness.startFailing());
    assert.equal(await page.evaluate(() => window.printHarness.result()), 'failed: printer gone');
    assert.equal(await page.evaluate(() => window.printHarness.pagesNow()), 0);
  });

  it('logs no errors or warnings', () => {
    assert.deepEqual(problems, []);
  });
});
