// The PDF card in the real window (WebKitGTK under Xvfb): printing gives one page per visible slide
// at the slide's own size, 13.333 x 7.5 in, each slide whole on its page, whatever paper the
// printer offers first. The print goes straight to a PDF file through the test dialog answers, and
// the editor then says that the PDF is saved.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { startSession } from './webdriver.mjs';
import { Client, StreamableHTTPClientTransport } from './mcpSdk.mjs';
import { inPage } from './page.mjs';
import { waitForSavedFile } from './pageActions.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const KEY = 'feed'.repeat(16);

/** Width, height and RGB bytes of a binary PPM (P6) as pdftoppm writes it. */
function readPpm(bytes) {
  const header = [];
  let at = 0;
  while (header.length < 4) {
    while (/\s/.test(String.fromCharCode(bytes[at]))) at++;
    let word = '';
    while (!/\s/.test(String.fromCharCode(bytes[at]))) word += String.fromCharCode(bytes[at++]);
    header.push(word);
  }
  assert.equal(header[0], 'P6');
  const [width, height] = [Number(header[1]), Number(header[2])];
  return { width, height, pixel: (x, y) => [...bytes.subarray(at + 1 + (y * width + x) * 3, at + 4 + (y * width + x) * 3)] };
}

function pdfInfo(file) {
  const text = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  const [, w, h] = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(text);
  return { pages: Number(/^Pages:\s+(\d+)/m.exec(text)[1]), width: Number(w), height: Number(h) };
}

/** Page `page` of the PDF at 20 pixels an inch. */
function pageImage(file, page) {
  return readPpm(execFileSync('pdftoppm', ['-r', '20', '-f', String(page), '-l', String(page), file]));
}

const isRed = ([r, g, b]) => r > 200 && g < 90 && b < 90;

describe('printing from the PDF card in the real window', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-print-'));
  const appdata = path.join(root, 'appdata');
  const pdf = path.join(root, 'deck.pdf');
  const dialogs = path.join(root, 'dialogs.json');
  let session;
  let mcp;

  const waitFor = async (expression, what, within = 60_000) => {
    for (let waited = 0; waited < within; waited += 100) {
      if (await inPage(session, `return ${expression};`).catch(() => false)) return;
      await sleep(100);
    }
    throw new Error('timed out waiting for ' + what);
  };
  const click = async (testId) => {
    await waitFor(`document.querySelector('[data-testid="${testId}"]') !== null`, testId);
    const element = await session.command('POST', '/element', { using: 'css selector', value: `[data-testid="${testId}"]` });
    await session.command('POST', `/element/${Object.values(element)[0]}/click`, {});
  };
  const tool = async (name, args) => {
    const result = await mcp.callTool({ name, arguments: args });
    assert.equal(result.isError, false, result.content[0].text);
  };

  before(async () => {
    fs.mkdirSync(path.join(appdata, 'kr.tessaron.slides'), { recursive: true });
    fs.writeFileSync(path.join(appdata, 'kr.tessaron.slides', 'mcp.json'), JSON.stringify({ enabled: true, port: 0, token: KEY }));
    fs.writeFileSync(dialogs, JSON.stringify({ print: pdf }));
    const env = { ...process.env, APPDATA: appdata, XDG_CACHE_HOME: path.join(root, 'cache'), TESSARON_TEST_DIALOGS: dialogs };
    session = await startSession({ binary, env });
    await session.setScriptTimeout(90_000);
    await waitFor(`document.getElementById('root')?.childElementCount > 0`, 'the page');
    await click('new-blank');
    await waitFor(`document.querySelectorAll('[data-testid="rail-item"]').length === 1`, 'a new presentation');
    const config = () => JSON.parse(fs.readFileSync(path.join(appdata, 'kr.tessaron.slides', 'mcp.json'), 'utf8'));
    for (let i = 0; i < 100 && !(config().port > 0); i++) await sleep(100);
    mcp = new Client({ name: 'e2e-print', version: '1.0.0' });
    await mcp.connect(
      new StreamableHTTPClientTransport(new URL(`http://127.0.0.1:${config().port}/mcp`), {
        requestInit: { headers: { Authorization: `Bearer ${KEY}` } },
      }),
    );
  });

  after(async () => {
    await mcp?.close().catch(() => {});
    await session?.quit();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('prints one slide-sized page per visible slide, each slide whole', async () => {
    // A dark template; a free slide with a red bar along its right edge (the last 60 of 960 pt);
    // a hidden slide that must not print.
    await tool('apply_template', { template: 'chalkboard' });
    await tool('add_slides', {
      slides: [
        { layout: 'free', elements: [{ kind: 'shape', geom: 'rect', x: 900, y: 0, w: 60, h: 540, fill: '#FF0000' }] },
        { layout: 'bullets', title: 'Hidden slide', bullets: ['never printed'], hidden: true },
        { layout: 'bullets', title: 'Last slide', bullets: ['printed'] },
      ],
    });
    await waitFor(`document.querySelectorAll('[data-testid="rail-item"]').length === 4`, 'four slides');

    await click('tab-file');
    await click('nav-export');
    await click('export-pdf');
    let info = null;
    await waitForSavedFile(session, pdf, { ready: (file) => (info = pdfInfo(file)) });
    assert.equal(info.pages, 3);
    assert.ok(Math.abs(info.width - 960) < 1 && Math.abs(info.height - 540) < 1, `page ${info.width} x ${info.height} pt`);
    assert.doesNotMatch(execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }), /Hidden slide/);
    // Once the pages are out, the user is told, as after any other export.
    await waitFor(`[...document.querySelectorAll('[data-sonner-toast][data-type="success"]')].some((t) => t.textContent.includes('PDF saved'))`, 'the notice that the PDF is saved', 20_000);

    const page = pageImage(pdf, 2);
    assert.ok(Math.abs(page.width - 267) <= 1 && Math.abs(page.height - 150) <= 1, `${page.width} x ${page.height} px`);
    // The red bar runs down the whole right edge of the page and starts where the slide puts it.
    for (const y of [2, Math.round(page.height / 2), page.height - 3]) {
      assert.ok(isRed(page.pixel(page.width - 2, y)), `right edge at y ${y}: ${page.pixel(page.width - 2, y)}`);
      assert.ok(isRed(page.pixel(Math.round(page.width * 0.96), y)), `bar at y ${y}`);
      assert.ok(!isRed(page.pixel(Math.round(page.width * 0.9), y)), `left of the bar at y ${y}`);
    }
    // The dark slide reaches the bottom and left edges: no paper shows around it.
    for (const [x, y] of [[1, 1], [1, page.height - 2], [Math.round(page.width / 2), page.height - 2]]) {
      const [r, g, b] = page.pixel(x, y);
      assert.ok(r < 120 && g < 120 && b < 120, `slide background at ${x},${y}: ${[r, g, b]}`);
    }
  });
});
