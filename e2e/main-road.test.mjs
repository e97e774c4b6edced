// The editor's main road in the real window: new, rename, save through the native save dialog,
// restart and reopen from Recent; a presentation named on the command line; the dirty title and the
// close guard; a crash and its recovery copy; LibreOffice reading what we wrote; script faces.
// Native dialogs are pre-answered through the test-only TESSARON_TEST_DIALOGS file.
import { after, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { convertToPdf } from './libreoffice.mjs';
import { inPage } from './page.mjs';
import { byTestId, chord, click, clickToClose, CONTROL, newBlank, SHIFT, typeInto, waitFor, waitForSavedFile } from './pageActions.mjs';
import { plainDeck } from '../frontend/e2e-browser/shell/plainDeck.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const corpus = path.resolve(repo, '..', 'shared', 'corpus', 'pptx');
const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');

/** A private data folder, a files folder and a dialog-answers file, kept across restarts. */
function freshHome() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-road-'));
  const files = path.join(root, 'files');
  fs.mkdirSync(files);
  const dialogs = path.join(root, 'dialogs.json');
  fs.writeFileSync(dialogs, '{}');
  const env = {
    ...process.env,
    APPDATA: path.join(root, 'appdata'),
    XDG_CACHE_HOME: path.join(root, 'cache'),
    TESSARON_TEST_DIALOGS: dialogs,
  };
  return {
    root,
    files,
    env,
    answer: (answers) => fs.writeFileSync(dialogs, JSON.stringify(answers)),
    /** The native dialogs asked so far, oldest first. */
    asked: () =>
      fs.existsSync(dialogs + '.asked')
        ? fs.readFileSync(dialogs + '.asked', 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line))
        : [],
  };
}

const sessions = new Set();
after(async () => {
  for (const session of sessions) await session.quit();
});

async function start(home, args = []) {
  const session = await startSession({ binary, env: home.env, args });
  sessions.add(session);
  await session.setScriptTimeout(120_000);
  return session;
}

async function quit(session) {
  sessions.delete(session);
  await session.quit();
}

/** Slide ids and names in the rail, the status text and the window title. */
function editorState(session) {
  return inPage(
    session,
    `return {
       slides: [...document.querySelectorAll('.rail-item')].map((item) => ({
         id: item.dataset.slideId, name: item.querySelector('[data-testid="rail-item"]').getAttribute('aria-label') })),
       status: document.querySelector('[data-testid="status-slide"]')?.textContent ?? null,
       title: document.title,
     };`,
  );
}

const packageSlideCount = async (file) => (await JSZip.loadAsync(fs.readFileSync(file))).file(/^ppt\/slides\/slide\d+\.xml$/).length;

/** The slide count of `file`, once every one of its slides is in the rail: the first may show before the rest is read. */
async function waitForWholeFile(session, file) {
  const count = await packageSlideCount(file);
  await waitFor(session, `document.querySelectorAll('[data-testid="rail-item"]').length === ${count}`);
  return count;
}

/** The pid of the program started for this home (found by its private data folder). */
function programPid(home) {
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const exe = fs.readlinkSync(`/proc/${entry}/exe`);
      if (!exe.endsWith('tessaron-slides')) continue;
      const environ = fs.readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0');
      if (environ.includes(`APPDATA=${home.env.APPDATA}`)) return Number(entry);
    } catch {
      // gone or not ours
    }
  }
  return null;
}

async function rename(session, title) {
  await typeInto(session, '[data-testid="doc-title"]', title + '\uE007');
  await waitFor(session, `document.title.includes(${JSON.stringify(title)})`);
}

/** Asks the window to close as its close button does. */
function requestClose(session) {
  return inPage(session, `call('window:close'); return true;`);
}

function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
}

describe('the main road', () => {
  it('new blank, rename, Ctrl+S through the save dialog, restart, reopen from Recent: the same deck', async () => {
    const home = freshHome();
    const target = path.join(home.files, 'Road Test.pptx');
    // Answered without the extension: the editor adds it.
    home.answer({ save: path.join(home.files, 'Road Test') });
    let session = await start(home);
    await newBlank(session);
    await rename(session, 'Road Test');
    assert.equal(await inPage(session, 'return document.title;'), '\u2022 Road Test - Tessaron Slides');
    await chord(session, [CONTROL, 's']);
    await waitForSavedFile(session, target);
    await waitFor(session, `document.title === 'Road Test - Tessaron Slides'`);
    const saved = await editorState(session);
    const pkg = await JSZip.loadAsync(fs.readFileSync(target));
    assert.ok(pkg.file('ppt/presentation.xml'));
    await quit(session);

    session = await start(home);
    await waitFor(session, `${byTestId('recent-list')}?.querySelector('button')`);
    assert.match(await inPage(session, `return ${byTestId('recent-list')}.textContent;`), /Road Test\.pptx/);
    await click(session, '[data-testid="recent-list"] li button');
    await waitFor(session, byTestId('editor'));
    assert.deepEqual(await editorState(session), saved);
    await quit(session);
  });

  it('opens a corpus presentation named on the command line with its slides in the rail', async () => {
    const home = freshHome();
    const file = path.join(corpus, 'ph-populated-placeholders.pptx');
    const session = await start(home, [file]);
    await waitFor(session, byTestId('editor'));
    const count = await waitForWholeFile(session, file);
    const state = await editorState(session);
    assert.equal(state.slides.length, count);
    assert.equal(state.status, `Slide 1 of ${count}`);
    assert.equal(await inPage(session, `return !!${byTestId('backstage')};`), false);
    await quit(session);
  });

  it("marks unsaved changes in the title; the close guard's Cancel, Don't save and Save", async () => {
    const home = freshHome();
    let session = await start(home);
    await newBlank(session);
    assert.equal(await inPage(session, 'return document.title;'), 'Presentation - Tessaron Slides');
    await rename(session, 'Guarded');
    await waitFor(session, `document.title === '\u2022 Guarded - Tessaron Slides'`);
    // Cancel keeps the window and the document.
    await requestClose(session);
    await waitFor(session, byTestId('unsaved-dialog'));
    await click(session, '[data-testid="unsaved-dialog"] button.btn-ghost');
    await waitFor(session, `!${byTestId('unsaved-dialog')}`);
    assert.equal(await inPage(session, 'return document.title;'), '\u2022 Guarded - Tessaron Slides');
    // Don't save closes the window and leaves no recovery copy.
    await sleep(2500);
    assert.equal((await inPage(session, `return (await call('draft_list')).body.length;`)), 1);
    await requestClose(session);
    await waitFor(session, byTestId('unsaved-dialog'));
    assert.equal(await clickToClose(session, '[data-testid="unsaved-discard"]'), true, 'the window did not close');
    await quit(session);
    session = await start(home);
    await waitFor(session, byTestId('backstage'));
    assert.equal(await inPage(session, `return (await call('draft_list')).body.length;`), 0);
    // Save writes the file first, then closes.
    const target = path.join(home.files, 'Guarded.pptx');
    home.answer({ save: target });
    await newBlank(session);
    await rename(session, 'Guarded');
    await requestClose(session);
    await waitFor(session, byTestId('unsaved-dialog'));
    assert.equal(await clickToClose(session, '[data-testid="unsaved-save"]', 60_000), true, 'the window did not close after saving');
    assert.ok(fs.existsSync(target));
    await quit(session);
  });

  it('after kill -9 with unsaved changes, the next start offers the recovery copy and restores the edit', async () => {
    const home = freshHome();
    let session = await start(home);
    await newBlank(session);
    await rename(session, 'Crash Deck');
    await inPage(
      session,
      `for (let i = 0; i < 100; i++) {
         const list = (await call('draft_list')).body;
         if (list.some((d) => d.title === 'Crash Deck')) return true;
         await new Promise((r) => setTimeout(r, 100));
       }
       throw new Error('no recovery copy was written');`,
    );
    const pid = programPid(home);
    assert.ok(pid, 'program process not found');
    process.kill(pid, 'SIGKILL');
    await quit(session);

    session = await start(home);
    await waitFor(session, byTestId('draft-restore'));
    assert.match(await inPage(session, `return ${byTestId('drafts')}.textContent;`), /Crash Deck/);
    await click(session, '[data-testid="draft-restore"]');
    await waitFor(session, byTestId('editor'));
    assert.equal(await inPage(session, 'return document.title;'), '\u2022 Crash Deck - Tessaron Slides');
    await quit(session);
  });

  it('never saves over a file whose import left items out: Ctrl+S asks for a copy, then saves the copy', async () => {
    const home = freshHome();
    const original = path.join(home.files, 'Charts.pptx');
    fs.copyFileSync(path.join(corpus, 'cht-charts.pptx'), original);
    // Writable, as a user's own file is: only the editor's choice may keep it unchanged.
    fs.chmodSync(original, 0o644);
    const before = fs.readFileSync(original);
    const copy = path.join(home.files, 'Charts (edited).pptx');
    home.answer({ save: copy });
    const session = await start(home, [original]);
    await waitFor(session, byTestId('editor'));
    await waitForWholeFile(session, original);
    const notices = () => inPage(session, `return [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent);`);
    const leftOut = /could not be opened and was left out/;
    // The notice follows the last slides read, which may come after the rail is full.
    await waitFor(session, `[...document.querySelectorAll('[data-sonner-toast]')].some((t) => ${leftOut}.test(t.textContent))`);
    const openedAt = Date.now();
    const slides = (await editorState(session)).slides.length;
    const addSlideAndSave = async (count) => {
      await chord(session, [CONTROL, 'm']);
      await waitFor(session, `document.querySelectorAll('.rail-item').length === ${count}`);
      await waitFor(session, `document.title.startsWith('\u2022')`);
      await chord(session, [CONTROL, 's']);
      await waitFor(session, `!document.title.startsWith('\u2022')`);
    };

    await addSlideAndSave(slides + 1);
    assert.deepEqual(fs.readFileSync(original), before, 'the original file changed');
    assert.equal(await packageSlideCount(copy), slides + 1);
    const asked = home.asked();
    assert.deepEqual(asked.map((a) => [a.kind, a.question.defaultPath]), [['save', copy]]);
    assert.match(asked[0].question.title, /saving over this file would remove what could not be opened/);
    // The notice of what was left out outlasts an ordinary notice.
    await sleep(Math.max(0, openedAt + 6000 - Date.now()));
    assert.ok((await notices()).some((text) => leftOut.test(text)), 'the notice of the chart left out went away by itself');

    await addSlideAndSave(slides + 2);
    assert.equal(await packageSlideCount(copy), slides + 2);
    assert.equal(home.asked().length, 1, 'the second save asked again');
    assert.deepEqual(fs.readFileSync(original), before);
    await quit(session);
  });

  it('a 4:3 file with transitions is never saved over; a file the deck keeps whole saves in place and reopens the same', async () => {
    const home = freshHome();
    const notices = (session) => inPage(session, `return [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent);`);
    const addSlideAndSave = async (session, count) => {
      await chord(session, [CONTROL, 'm']);
      await waitFor(session, `document.querySelectorAll('.rail-item').length === ${count}`);
      await waitFor(session, `document.title.startsWith('\u2022')`);
      await chord(session, [CONTROL, 's']);
      await waitFor(session, `!document.title.startsWith('\u2022')`);
    };

    // A 4:3 deck of another program with a slide transition.
    const zip = await JSZip.loadAsync(fs.readFileSync(path.join(corpus, 'sld-slide.pptx')));
    const slide = await zip.file('ppt/slides/slide1.xml').async('string');
    zip.file('ppt/slides/slide1.xml', slide.replace('</p:sld>', '<p:transition spd="slow"><p:fade/></p:transition></p:sld>'));
    const old = path.join(home.files, 'Old.pptx');
    fs.writeFileSync(old, await zip.generateAsync({ type: 'nodebuffer' }));
    const before = fs.readFileSync(old);
    const copy = path.join(home.files, 'Old (edited).pptx');
    home.answer({ save: copy });
    let session = await start(home, [old]);
    await waitFor(session, byTestId('editor'));
    const slides = await waitForWholeFile(session, old);
    const notice = (await notices(session)).find((text) => text.includes('does not keep'));
    assert.ok(notice, 'no notice of what the editor does not keep');
    assert.match(notice, /slide size 4:3/);
    assert.match(notice, /transitions and animations/);
    await addSlideAndSave(session, slides + 1);
    assert.deepEqual(fs.readFileSync(old), before, 'the original file changed');
    assert.equal(await packageSlideCount(copy), slides + 1);
    assert.deepEqual(home.asked().map((a) => [a.kind, a.question.defaultPath]), [['save', copy]]);
    await quit(session);

    // A 16:9 deck of plain text that the deck holds whole.
    const whole = path.join(home.files, 'Plain.pptx');
    fs.writeFileSync(whole, await plainDeck(['Plan', 'Budget']));
    session = await start(home, [whole]);
    await waitFor(session, byTestId('editor'));
    await waitForWholeFile(session, whole);
    assert.deepEqual((await notices(session)).filter((text) => text.includes('does not keep')), []);
    await addSlideAndSave(session, 3);
    assert.equal(home.asked().length, 1, 'Save asked where to write a file it keeps whole');
    assert.equal(await packageSlideCount(whole), 3);
    const saved = await editorState(session);
    await quit(session);
    session = await start(home, [whole]);
    await waitFor(session, byTestId('editor'));
    await waitFor(session, `document.querySelectorAll('.rail-item').length === 3`);
    assert.deepEqual((await editorState(session)).slides, saved.slides);
    await quit(session);
  });

  it('writes a file that headless LibreOffice converts with one page per slide', async () => {
    const home = freshHome();
    const source = path.join(corpus, 'ph-populated-placeholders.pptx');
    const target = path.join(home.files, 'Converted.pptx');
    home.answer({ save: target });
    const session = await start(home, [source]);
    await waitFor(session, byTestId('editor'));
    // Asked for as soon as the editor shows, perhaps before every slide is read: it writes them all.
    await chord(session, [CONTROL, SHIFT, 's']);
    await waitForSavedFile(session, target);
    await quit(session);
    const pdf = await convertToPdf(target, home.files);
    assert.equal(pdfPages(pdf), await packageSlideCount(source));
  });
});

describe('script faces', () => {
  const samples = {
    Korean: '한국어 발표 자료',
    Japanese: '日本語のプレゼンテーション',
    Chinese: '中文演示文稿',
    Thai: 'งานนำเสนอภาษาไทย',
    Hindi: 'हिन्दी प्रस्तुति',
    Arabic: 'عرض تقديمي عربي',
  };

  /** A corpus package whose first slide's text runs say the samples, one per paragraph run. */
  async function multilingualDeck(file) {
    const pkg = await JSZip.loadAsync(fs.readFileSync(path.join(corpus, 'txt-text.pptx')));
    const slidePath = 'ppt/slides/slide1.xml';
    let xml = await pkg.file(slidePath).async('string');
    const texts = Object.values(samples);
    let at = 0;
    xml = xml.replace(/<a:t>[^<]*<\/a:t>/g, () => `<a:t>${texts[at++ % texts.length]}</a:t>`);
    assert.ok(at >= texts.length, 'the slide has too few text runs for the samples');
    pkg.file(slidePath, xml);
    fs.writeFileSync(file, await pkg.generateAsync({ type: 'nodebuffer' }));
  }

  it('draws Korean, Japanese, Chinese, Thai, Hindi and Arabic text with real glyphs, not missing-glyph boxes', async () => {
    const home = freshHome();
    const file = path.join(home.files, 'Scripts.pptx');
    await multilingualDeck(file);
    const session = await start(home, [file]);
    await waitFor(session, byTestId('editor'));
    const report = await inPage(
      session,
      `await document.fonts.ready;
       await new Promise((r) => setTimeout(r, 1500));
       await document.fonts.ready;
       // A character is drawn as a missing-glyph box when its picture, in the font the slide gives it,
       // equals the picture of a code point that no font has.
       const canvas = document.createElement('canvas');
       canvas.width = 96; canvas.height = 96;
       const ctx = canvas.getContext('2d', { willReadFrequently: true });
       const picture = (text, font) => {
         ctx.clearRect(0, 0, 96, 96);
         ctx.font = font; ctx.textBaseline = 'middle'; ctx.fillStyle = '#000';
         ctx.fillText(text, 8, 48);
         return ctx.getImageData(0, 0, 96, 96).data.join(',');
       };
       const stage = document.querySelector('[data-testid="stage"]');
       const found = {};
       for (const [script, sample] of Object.entries(args[0])) {
         const holder = [...stage.querySelectorAll('*')].find((el) => el.childElementCount === 0 && el.textContent.includes(sample));
         if (!holder) { found[script] = 'not on the slide'; continue; }
         const style = getComputedStyle(holder);
         const font = '40px ' + style.fontFamily;
         const box = picture('\\u0378', font);
         const boxes = [...new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(sample)]
           .map((s) => s.segment).filter((g) => g.trim() !== '' && picture(g, font) === box);
         found[script] = boxes.length === 0 ? 'glyphs' : 'boxes: ' + boxes.join(' ');
       }
       // The detector itself must see boxes: two code points that no font has draw the same box, and a
       // script that no bundled or system face covers (Ol Chiki) draws it too.
       const font = '40px ' + getComputedStyle(stage).fontFamily;
       const box = picture('\\u0378', font);
       found.detector = picture('\\u0379', font) === box && picture('\\u1C5A', font) === box ? 'sees boxes' : 'blind';
       return found;`,
      [samples],
    );
    assert.deepEqual(report, { ...Object.fromEntries(Object.keys(samples).map((k) => [k, 'glyphs'])), detector: 'sees boxes' });
    await quit(session);
  });
});
