// The panes in the real window: a footer and slide numbers set in the header and footer dialog
// show on every visible slide of the canvas, and on every page LibreOffice makes of the saved file.
// The save dialog is pre-answered through the test-only TESSARON_TEST_DIALOGS file.
import { after, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { convertToPdf } from './libreoffice.mjs';
import { inPage } from './page.mjs';
import { byTestId, chord, click, CONTROL, newBlank, typeInto, waitFor, waitForSavedFile } from './pageActions.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');

const sessions = new Set();
after(async () => {
  for (const session of sessions) await session.quit();
});

function freshHome() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-panes-'));
  const files = path.join(root, 'files');
  fs.mkdirSync(files);
  const dialogs = path.join(root, 'dialogs.json');
  fs.writeFileSync(dialogs, '{}');
  const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache'), TESSARON_TEST_DIALOGS: dialogs };
  return { files, env, dialogs, answer: (answers) => fs.writeFileSync(dialogs, JSON.stringify(answers)) };
}

/** Rail slides in order: id and whether hidden. */
const railSlides = (session) =>
  inPage(
    session,
    `return [...document.querySelectorAll('.rail-item')].map((item) => ({
       id: item.dataset.slideId, hidden: !!item.querySelector('.thumb-hidden') }));`,
  );

/** The program started on `home`, over a new blank presentation. */
async function startBlank(home) {
  const session = await startSession({ binary, env: home.env });
  sessions.add(session);
  await session.setScriptTimeout(120_000);
  await newBlank(session);
  return session;
}

async function goTo(session, slideId) {
  await click(session, `.rail-item[data-slide-id="${slideId}"] [data-testid="rail-item"]`);
  await waitFor(session, `document.querySelector('.rail-item[data-slide-id="${slideId}"] [aria-current="true"]')`);
  await sleep(150);
}

/** The footer line drawn on the canvas for the current slide, or null. */
const canvasFooter = (session) =>
  inPage(session, `const f = document.querySelector('[data-testid="stage"] [data-testid="deck-footer"]'); return f ? f.textContent : null;`);

const pdfPages = (file) =>
  execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8', maxBuffer: 64 << 20 })
    .split('\f')
    .filter((page, i, all) => i < all.length - 1 || page.trim() !== '');

describe('header and footer in the real window', () => {
  it('a footer and slide numbers applied to all show on every visible slide and in the PDF of the saved file', async () => {
    const home = freshHome();
    const target = path.join(home.files, 'Footer Deck.pptx');
    home.answer({ save: target });
    const session = await startBlank(home);
    for (let i = 0; i < 3; i++) {
      await click(session, '[data-testid="tab-home"]');
      await click(session, '[data-testid="rb-new-slide"]');
      await waitFor(session, byTestId('layout-bullets'));
      await click(session, '[data-testid="layout-bullets"]');
      await sleep(200);
    }
    let slides = await railSlides(session);
    assert.ok(slides.length >= 4, 'slides were not added');

    // Hide the third slide through the slide fields pane.
    await goTo(session, slides[2].id);
    await waitFor(session, `${byTestId('format-pane')} && ${byTestId('slide-layout')}`);
    await click(session, '[data-testid="format-pane"] [role="switch"]');
    await waitFor(session, `document.querySelectorAll('.thumb-hidden').length === 1`);
    slides = await railSlides(session);
    assert.deepEqual(slides.map((s) => s.hidden), slides.map((_, i) => i === 2));

    const text = 'Panes footer line';
    await click(session, '[data-testid="tab-insert"]');
    await click(session, '[data-testid="rb-header-footer"]');
    await waitFor(session, byTestId('header-footer-dialog'));
    await click(session, '[data-testid="hf-number"]');
    await click(session, '[data-testid="hf-footer"]');
    await typeInto(session, '[data-testid="hf-text"]', text);
    await click(session, '[data-testid="hf-apply-all"]');
    await waitFor(session, `!${byTestId('header-footer-dialog')}`);

    const count = String(slides.length).padStart(2, '0');
    const visible = slides.map((slide, i) => ({ ...slide, number: `${String(i + 1).padStart(2, '0')} / ${count}` })).filter((s) => !s.hidden);
    for (const slide of visible) {
      await goTo(session, slide.id);
      const footer = await canvasFooter(session);
      assert.ok(footer && footer.includes(text) && footer.includes(slide.number), `slide ${slide.number}: footer ${footer}`);
    }
    // Every thumbnail carries its footer line too.
    const thumbs = await inPage(session, `return document.querySelectorAll('.rail-item [data-testid="deck-footer"]').length;`);
    assert.equal(thumbs, slides.length);

    await chord(session, [CONTROL, 's']);
    // The first export loads the writer; on a busy machine that takes a while.
    try {
      await waitForSavedFile(session, target);
    } catch (error) {
      const seen = await inPage(session, `return { focus: document.activeElement?.outerHTML.slice(0, 120), toasts: [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent) };`);
      const asked = fs.existsSync(home.dialogs + '.asked') ? fs.readFileSync(home.dialogs + '.asked', 'utf8') : 'no dialog asked';
      throw new Error(`${error.message}: ${JSON.stringify(seen)} ${asked}`);
    }
    await waitFor(session, `!document.title.startsWith('\\u2022')`);
    sessions.delete(session);
    await session.quit();

    const pages = pdfPages(await convertToPdf(target, home.files));
    assert.equal(pages.length, visible.length, 'one page per visible slide');
    pages.forEach((page, i) => {
      const flat = page.replace(/\s+/g, ' ');
      assert.ok(flat.includes(text), `page ${i + 1} lacks the footer text`);
      assert.ok(flat.includes(visible[i].number), `page ${i + 1} lacks ${visible[i].number}: ${flat.slice(-200)}`);
    });
  });

  it('number fields and chart cells in WebKitGTK keep typed drafts and write only numbers', async () => {
    const home = freshHome();
    const session = await startBlank(home);
    await click(session, '[data-testid="rb-new-slide"]');
    await waitFor(session, byTestId('layout-free'));
    await click(session, '[data-testid="layout-free"]');
    await click(session, '[data-testid="tab-insert"]');
    await click(session, '[data-testid="rb-chart"]');
    await waitFor(session, `${byTestId('format-title')}?.textContent === 'Chart'`);

    const xField = `[...document.querySelectorAll('[data-testid="format-pane"] label')].find((l) => l.querySelector('.pane-label')?.textContent === 'X').querySelector('input')`;
    const left = () => inPage(session, `return document.querySelector('[data-testid="el-chart"]').style.left;`);
    const before = await left();
    await inPage(session, `const x = ${xField}; x.setAttribute('data-probe', 'x'); x.focus(); x.select(); return true;`);
    const type = (text) =>
      session.command('POST', '/actions', {
        actions: [{ type: 'key', id: 'keyboard', actions: [...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }],
      });
    await type('\uE003');
    assert.equal(await left(), before, 'an emptied X moved the chart');
    await type('-');
    assert.equal(await left(), before, 'a lone minus moved the chart');
    await type('48');
    await waitFor(session, `document.querySelector('[data-testid="el-chart"]').style.left.startsWith('-5')`);
    await type('e');
    await click(session, '[data-testid="format-title"]');
    assert.equal(await inPage(session, `return document.querySelector('[data-probe="x"]').value;`), '-48');

    const cell = '[data-testid="chart-v-0-0"]';
    // Typed key by key, "1" is a number and is stored; "1," and "1,5" are not and stay drafts.
    await typeInto(session, cell, '1,5');
    assert.equal(await inPage(session, `return document.querySelector('${cell}').value;`), '1,5');
    await click(session, '[data-testid="format-title"]');
    assert.equal(await inPage(session, `return document.querySelector('${cell}').value;`), '1');
    await typeInto(session, cell, '2500');
    await click(session, '[data-testid="format-title"]');
    assert.equal(await inPage(session, `return document.querySelector('${cell}').value;`), '2,500');
    sessions.delete(session);
    await session.quit();
  });
});
