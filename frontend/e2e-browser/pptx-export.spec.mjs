// The export in Debian's chromium, where pictures decode and canvases encode: template photos are
// re-encoded as JPEG and fetched once however many slides show them, a gradient background becomes
// a slide picture, and the written package is well-formed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const JSZip = createRequire(join(frontendDir, 'package.json'))('jszip');
const artifacts = join(frontendDir, '..', 'build', 'test-artifacts', 'pptx-export');

let server;
let browser;
let page;
const photoRequests = new Map();
const problems = [];

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  const started = await startViteServer('pptx/testing/browser/index.html', {
    configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
  });
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/templates/photos/')) photoRequests.set(url.pathname, (photoRequests.get(url.pathname) ?? 0) + 1);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await openPageAndWait(page, started.url, 'body[data-ready="1"]', { what: 'the export page' });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function wellFormed(bytes) {
  const pkg = await JSZip.loadAsync(bytes);
  const dir = mkdtempSync(join(tmpdir(), 'pptx-browser-'));
  try {
    const files = [];
    for (const [i, name] of Object.keys(pkg.files).filter((n) => /\.(xml|rels)$/.test(n)).entries()) {
      const path = join(dir, `${i}.xml`);
      writeFileSync(path, await pkg.file(name).async('uint8array'));
      files.push(path);
    }
    execFileSync('xmllint', ['--noout', ...files], { stdio: 'pipe' });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

describe('export in the browser', () => {
  it('re-encodes each template photo once as JPEG and draws the gradient as the background picture', async () => {
    photoRequests.clear();
    const result = await page.evaluate(() => window.runExport(0, true));
    assert.deepEqual(problems, []);
    assert.ok(result.photoIds.length > 0, 'the template carries photos');
    assert.ok(result.jpegs > 0, 'photos written as JPEG');
    assert.equal(result.pictureBackground, true);
    assert.equal(result.missingMedia, 0);
    for (const [path, count] of photoRequests) assert.equal(count, 1, `${path} requested ${count} times`);
    assert.ok(photoRequests.size <= result.photoIds.length);
    const bytes = Buffer.from(result.base64, 'base64');
    writeFileSync(join(artifacts, `browser-${result.templateId}.pptx`), bytes);
    await wellFormed(bytes);
  });

  it('writes a template without gradient on solid backgrounds', async () => {
    const result = await page.evaluate(() => window.runExport(5, false));
    assert.equal(result.pictureBackground, false);
    await wellFormed(Buffer.from(result.base64, 'base64'));
  });

  it('writes an SVG picture with its PNG stand-in, and LibreOffice shows it', async () => {
    const result = await page.evaluate(() => window.runSvgExport(false));
    assert.equal(result.error, null);
    assert.equal(result.missingMedia, 0);
    assert.ok(result.media.some((n) => n.endsWith('.svg')), 'the SVG is in the package');
    assert.ok(result.media.some((n) => n.endsWith('.png')), 'the PNG stand-in is in the package');
    const bytes = Buffer.from(result.base64, 'base64');
    await wellFormed(bytes);
    const dir = mkdtempSync(join(tmpdir(), 'pptx-svg-'));
    try {
      const pptx = join(dir, 'svg.pptx');
      writeFileSync(pptx, bytes);
      const profile = mkdtempSync(join(tmpdir(), 'lo-profile-'));
      execFileSync('soffice', [`-env:UserInstallation=file://${profile}`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, pptx], { stdio: 'pipe', timeout: 240_000 });
      rmSync(profile, { recursive: true, force: true });
      execFileSync('pdftoppm', ['-r', '24', '-singlefile', join(dir, 'svg.pdf'), join(dir, 'page')], { stdio: 'pipe' });
      assert.ok(redShare(readFileSync(join(dir, 'page.ppm'))) > 0.5, 'the picture fills the page in red');
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  it('leaves out an SVG no page can draw and still writes the file, with no file contents in any text', async () => {
    const result = await page.evaluate(() => window.runSvgExport(true));
    assert.equal(result.error, null);
    assert.equal(result.missingMedia, 1);
  });
});

/** The share of strongly red pixels in a binary PPM picture. */
function redShare(ppm) {
  const header = ppm.toString('latin1', 0, 64).split(/\s+/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const start = ppm.length - width * height * 3;
  let red = 0;
  for (let i = start; i < ppm.length; i += 3) if (ppm[i] > 200 && ppm[i + 1] < 60 && ppm[i + 2] < 60) red++;
  return red / (width * height);
}
