// Editing on the canvas in the real window (WebKitGTK under Xvfb, driven through WebKitWebDriver):
// the file shortcuts from the File screen, dragging, typing in place with Bold and lists from the
// ribbon, Enter and Shift+Enter, paste of text and of a picture, and one undo step per gesture; undo
// and redo of typing in the notes and the format pane.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');

const KEYS = { Control: '\uE009', Shift: '\uE008', Enter: '\uE007', Escape: '\uE00C', ArrowLeft: '\uE012', End: '\uE010' };

describe('editing on the canvas in the real window', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-editing-'));
  // The driver waits for the page to take each event, so on busy cores the two clicks of a double
  // click can be further apart than GTK's default double-click time: this window's settings allow more.
  fs.mkdirSync(path.join(root, 'config', 'gtk-3.0'), { recursive: true });
  fs.writeFileSync(path.join(root, 'config', 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-double-click-time=2000\n');
  const env = {
    ...process.env,
    APPDATA: path.join(root, 'appdata'),
    XDG_CACHE_HOME: path.join(root, 'cache'),
    XDG_CONFIG_HOME: path.join(root, 'config'),
  };
  let session;

  /** Runs `fn` in the page with `args`; a returned promise is awaited. */
  const inPage = (fn, ...args) =>
    session.executeAsync(`const done = arguments[arguments.length - 1];
      Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1))).then(done, (e) => done({ pageError: String(e) }));`, args);

  // Scripts run on the window's main thread, which also answers the page's own scheme requests:
  // polling gently leaves it time to serve pictures.
  async function waitFor(fn, what, { every = 100, within = 20_000, args = [] } = {}) {
    for (let waited = 0; waited < within; waited += every) {
      if (await inPage(fn, ...args).catch(() => false)) return;
      await sleep(every);
    }
    throw new Error('timed out waiting for ' + what);
  }

  const actions = (list) => session.command('POST', '/actions', { actions: list });
  const keys = (values) => actions([{ type: 'key', id: 'keyboard', actions: values }]);
  const press = (chord) => {
    const parts = chord.split('+').map((k) => KEYS[k] ?? k);
    return keys([...parts.map((value) => ({ type: 'keyDown', value })), ...[...parts].reverse().map((value) => ({ type: 'keyUp', value }))]);
  };
  const type = (text) => keys([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
  const pointer = (list) => actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: list }]);
  const at = (p, duration = 0) => ({ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y), origin: 'viewport', duration });
  const down = { type: 'pointerDown', button: 0 };
  const up = { type: 'pointerUp', button: 0 };
  const click = (p) => pointer([at(p), down, up]);
  // The driver counts clicks at one spot across calls: moving away and pausing starts a new count.
  const doubleClick = (p) => pointer([at({ x: 1, y: 1 }), { type: 'pause', duration: 600 }, at(p), down, up, down, up]);

  /** The box of the first element matching the selector, in viewport pixels. */
  const box = (selector) =>
    inPage((sel) => {
      const el = document.querySelector(sel);
      if (!el) return null;
      const r = el.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, left: r.left, top: r.top, width: r.width, height: r.height };
    }, selector);

  /** The paragraphs of the first text box as drawn: [bullet, text, bold text]. */
  const drawnParagraphs = () =>
    inPage(() =>
      Array.from(document.querySelectorAll('[data-testid="stage"] .sv-layer .sv-el .sv-text > [data-p]')).map((p) => [
        p.getAttribute('data-bullet'),
        p.textContent,
        Array.from(p.querySelectorAll('span'))
          .filter((s) => Number(getComputedStyle(s).fontWeight) >= 600)
          .map((s) => s.textContent)
          .join(''),
      ]),
    );

  /** Fires a paste at the page with the given plain text, or a small PNG file. */
  const paste = (text, png = false) =>
    inPage(
      (t, withPng) => {
        const data = new DataTransfer();
        if (t) data.setData('text/plain', t);
        if (withPng) {
          const bytes = Uint8Array.from(atob('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR42mP8z8DwnwEIGGEMAB0pA/3NLfStAAAAAElFTkSuQmCC'), (c) => c.charCodeAt(0));
          data.items.add(new File([bytes], 'shot.png', { type: 'image/png' }));
        }
        document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        return true;
      },
      text,
      png,
    );

  const textBoxCount = () => inPage(() => document.querySelectorAll('[data-testid="el-text"]').length);

  before(async () => {
    session = await startSession({ binary, env });
    await session.setScriptTimeout(60_000);
    await waitFor(() => document.getElementById('root')?.childElementCount > 0, 'the page');
    await sleep(500);
  });

  after(async () => {
    await session?.quit();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('Ctrl+N on the File screen opens a new presentation on the editing screen', async () => {
    await press('Control+n');
    await waitFor(() => !!document.querySelector('[data-testid="stage"] [data-testid="part-title"]'), 'the editing screen');
  });

  it('typing over a selected title part stores it with Enter as one undo step', async () => {
    await click(await box('[data-testid="part-title"]'));
    await type('Fresh title');
    await waitFor(() => !!document.querySelector('[data-testid="part-editor"]'), 'the part editor');
    await press('Enter');
    const title = () => inPage(() => document.querySelector('[data-testid="stage"] .deck-stage [data-part="title"]')?.textContent ?? null);
    await waitFor(() => !document.querySelector('[data-testid="part-editor"]'), 'the end of part editing');
    assert.equal(await title(), 'Fresh title');
    await press('Control+z');
    assert.notEqual(await title(), 'Fresh title');
    await press('Control+y');
  });

  it('Ctrl+Z and Ctrl+Y in the notes and in a field of the format pane undo and redo what was typed', async () => {
    const stage = await box('[data-testid="stage"]');
    // An empty spot of the cover opens the format pane with the slide's fields.
    await doubleClick({ x: stage.left + 12, y: stage.top + stage.height - 12 });
    await waitFor(() => !!document.querySelector('[data-testid="field-title"]'), 'the format pane');
    for (const testId of ['notes', 'field-title']) {
      const value = () => inPage((id) => document.querySelector(`[data-testid="${id}"]`).value, testId);
      const start = await value();
      await click(await box(`[data-testid="${testId}"]`));
      await press('End');
      await type(' typed');
      assert.equal(await value(), start + ' typed');
      await press('Control+z');
      assert.equal(await value(), start, testId + ' after undo');
      await press('Control+y');
      assert.equal(await value(), start + ' typed', testId + ' after redo');
    }
  });

  it('a new free slide from the ribbon', async () => {
    await click(await box('[data-testid="rb-new-slide"]'));
    await waitFor(() => !!document.querySelector('[data-testid="layout-free"]'), 'the layout menu');
    await click(await box('[data-testid="layout-free"]'));
    await waitFor(() => !document.querySelector('[data-testid="stage"] .deck-stage'), 'the free slide');
  });

  it('a press on the empty stage takes the keyboard focus from the ribbon', async () => {
    const slides = () => inPage(() => document.querySelectorAll('[data-testid="rail-item"]').length);
    const before = await slides();
    await click(await box('[data-testid="rb-duplicate-slide"]'));
    await waitFor((n) => document.querySelectorAll('[data-testid="rail-item"]').length === n, 'the duplicate', { args: [before + 1] });
    const stage = await box('[data-testid="stage"]');
    await click({ x: stage.left + stage.width / 2, y: stage.top + stage.height - 20 });
    await press('Enter');
    await sleep(300);
    assert.equal(await slides(), before + 1);
    assert.notEqual(await inPage(() => document.activeElement?.getAttribute('data-testid') ?? null), 'rb-duplicate-slide');
    await press('Control+z');
    await waitFor((n) => document.querySelectorAll('[data-testid="rail-item"]').length === n, 'the undone duplicate', { args: [before] });
  });

  it('pasted text becomes a text box in one undo step', async () => {
    await paste('Pasted text');
    await waitFor(() => document.querySelectorAll('[data-testid="el-text"]').length === 1, 'the text box');
    assert.deepEqual((await drawnParagraphs()).map((row) => row[1]), ['Pasted text']);
  });

  it('dragging the text box is one undo step', async () => {
    const before = await box('[data-testid="el-text"]');
    const steps = [];
    for (let i = 1; i <= 8; i++) steps.push(at({ x: before.x + 10 * i, y: before.y + 4 * i }, 16));
    await pointer([at(before), down, ...steps, up]);
    const moved = await box('[data-testid="el-text"]');
    // Snapping may pull the box up to 6 px towards a guide.
    assert.ok(Math.abs(moved.left - before.left - 80) <= 7 && Math.abs(moved.top - before.top - 32) <= 7, JSON.stringify({ before, moved }));
    await press('Control+z');
    const back = await box('[data-testid="el-text"]');
    assert.ok(Math.abs(back.left - before.left) < 1 && Math.abs(back.top - before.top) < 1, JSON.stringify({ before, back }));
    // The next undo takes back the paste itself: the drag was exactly one step.
    await press('Control+z');
    assert.equal(await textBoxCount(), 0);
    await press('Control+y');
    await press('Control+y');
    assert.equal(await textBoxCount(), 1);
  });

  it('typing in place with Enter, Shift+Enter, Bold and Bullets from the ribbon', async () => {
    await doubleClick(await box('[data-testid="el-text"]'));
    await waitFor(() => document.activeElement?.getAttribute('data-testid') === 'text-editor', 'the text editor');
    await press('Control+End');
    await type(' big');
    await press('Enter');
    await type('second');
    await press('Shift+Enter');
    await type('third');
    await click(await box('[data-testid="rb-bullets"]'));
    for (let i = 0; i < 5; i++) await press('Shift+ArrowLeft');
    await click(await box('[data-testid="rb-bold"]'));
    assert.equal(await inPage(() => !!document.querySelector('[data-testid="text-editor"]')), true, 'the ribbon keeps the editor open');
    await press('Escape');
    await waitFor(() => !document.querySelector('[data-testid="text-editor"]'), 'the end of editing');
    // Shift+Enter breaks the line inside one paragraph block, so both lines carry its bullet.
    assert.deepEqual(await drawnParagraphs(), [
      [null, 'Pasted text big', ''],
      ['bullet', 'second', ''],
      ['bullet', 'third', 'third'],
    ]);
    // All of it was one typing session: one undo step back to the pasted text.
    await press('Control+z');
    assert.deepEqual((await drawnParagraphs()).map((row) => row[1]), ['Pasted text']);
    await press('Control+y');
  });

  it('a pasted picture is stored and shown, in one undo step', async () => {
    await press('Escape');
    await paste('', true);
    // What the stage shows of pictures, and any notice told: a timeout says which step fell short.
    const pictures = () =>
      inPage(() => ({
        shown: Array.from(document.querySelectorAll('[data-testid="stage"] .sv-layer img')).map((img) => ({
          src: img.getAttribute('src'),
          complete: img.complete,
          width: img.naturalWidth,
        })),
        elements: document.querySelectorAll('[data-testid="el-image"]').length,
        notices: Array.from(document.querySelectorAll('[data-sonner-toast]')).map((t) => t.textContent),
      }));
    // complete is also true of a picture that could not be read: only a width tells it was.
    try {
      await waitFor(() => document.querySelector('[data-testid="stage"] .sv-layer img')?.naturalWidth > 0, 'the picture', { every: 500, within: 30_000 });
    } catch (timeout) {
      throw new Error(timeout.message + ': ' + JSON.stringify(await pictures()));
    }
    assert.deepEqual((await pictures()).shown.map((img) => img.width), [2]);
    await press('Control+z');
    assert.equal((await pictures()).elements, 0);
  });
});
