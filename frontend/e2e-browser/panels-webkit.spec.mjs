// The panels where WebKitGTK may differ from chromium: the show's window keys as the engine delivers
// real key presses (space, digits, Escape), and drag events with their data transfer in the rail.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { startViteServer } from './viteServer.mjs';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';

let server;
let webkit;
let session;

const KEYS = { Escape: '\uE00C', Enter: '\uE007', ArrowRight: '\uE014', Space: ' ' };
const press = (...keys) =>
  session.keyActions(keys.flatMap((key) => [{ type: 'keyDown', value: KEYS[key] ?? key }, { type: 'keyUp', value: KEYS[key] ?? key }]));
const inPage = (fn, ...args) => session.execute(fn, ...args);
const live = () => inPage(() => document.querySelector('.show-live')?.textContent ?? null);
const order = () => inPage(() => window.__panels.doc.getState().doc.content.slides.map((s) => s.id));

describeWebKit('editor panels in WebKitGTK', () => {
  before(async () => {
    const started = await startViteServer('e2e-browser/panels/index.html', { plugins: [consoleHookPlugin()] });
    server = started.server;
    webkit = await openWebKit({ width: 1200, height: 900 });
    session = webkit.session;
    await session.navigate(started.url);
    await session
      .waitForMark('[data-testid="rail-item"]', { what: 'the rail' })
      .then(() => session.waitFor(() => document.querySelectorAll('[data-testid="rail-item"]').length === 6, { what: 'the rail' }))
      .catch(async (error) => {
        throw new Error(error.message + ': ' + JSON.stringify(await session.takeProblems()));
      });
  });
  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  it('the show answers real key presses on the window', async () => {
    await inPage(() => {
      window.__panels.doc.getState().apply([{ type: 'updateSlide', id: 's3', patch: { hidden: true } }]);
      window.__panels.ui.getState().startShow(0);
    });
    await session.waitFor(() => !!document.querySelector('[data-testid="slideshow"]'), { what: 'the show' });
    assert.equal(await live(), 'Slide 1 of 6');
    await press('ArrowRight');
    await press('Space');
    assert.equal(await live(), 'Slide 4 of 6');
    await press('6', 'Enter');
    assert.equal(await live(), 'Slide 6 of 6');
    await press('b');
    assert.equal(await inPage(() => !!document.querySelector('[data-testid="show-blank"]')), true);
    await press('ArrowRight');
    assert.equal(await live(), 'Slide 6 of 6');
    await press('Escape');
    await session.waitFor(() => !document.querySelector('[data-testid="slideshow"]'), { what: 'the show to end' });
  });

  it('under a structured slide in the show lies only the show background', async () => {
    await inPage(() => {
      const doc = window.__panels.doc.getState();
      doc.apply([{ type: 'setTheme', theme: { preset: 'midnight' } }]);
      doc.apply([{ type: 'updateSlide', id: 's1', patch: { layout: 'cover', title: 'Cover' } }]);
      window.__panels.ui.getState().startShow(0);
    });
    await session.waitFor(() => !!document.querySelector('[data-testid="slideshow"] .deck-stage'), { what: 'the show' });
    await inPage(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const png = (await session.screenshot()).toString('base64');
    // The slide's own box from the window size; the rows just below it, read back from the shot.
    const below = await inPage(
      (b64) =>
        new Promise((resolve) => {
          const img = new Image();
          img.onload = () => {
            const canvas = document.createElement('canvas');
            canvas.width = img.width;
            canvas.height = img.height;
            const ctx = canvas.getContext('2d');
            ctx.drawImage(img, 0, 0);
            const w = Math.min(innerWidth, (innerHeight * 16) / 9);
            const bottom = (innerHeight + (w * 9) / 16) / 2;
            const rows = [];
            for (let y = Math.ceil(bottom) + 1; y <= Math.ceil(bottom) + 4; y++) {
              const data = ctx.getImageData(0, y, img.width, 1).data;
              let brightest = 0;
              for (let i = 0; i < data.length; i += 4) brightest = Math.max(brightest, data[i] + data[i + 1] + data[i + 2]);
              rows.push(brightest);
            }
            resolve(rows);
          };
          img.src = 'data:image/png;base64,' + b64;
        }),
      png,
    );
    assert.deepEqual(below, [0, 0, 0, 0]);
    await press('Escape');
    await session.waitFor(() => !document.querySelector('[data-testid="slideshow"]'), { what: 'the show to end' });
    await inPage(() => window.__panels.doc.getState().undo());
    await inPage(() => window.__panels.doc.getState().undo());
  });

  it('rail drags move slides once; file drags and cancelled drags do not', async () => {
    const fire = (steps) =>
      inPage((list) => {
        const transfer = new DataTransfer();
        return list.map((step) => {
          if (step.file) transfer.items.add(new File(['x'], 'photo.png', { type: 'image/png' }));
          const target = document.querySelectorAll(step.selector)[step.index ?? 0];
          const box = target.getBoundingClientRect();
          const event = new DragEvent(step.type, {
            bubbles: true,
            cancelable: true,
            dataTransfer: transfer,
            clientX: box.left + box.width / 2,
            clientY: box.top + box.height * (step.lower ? 0.8 : 0.2),
          });
          target.dispatchEvent(event);
          return event.defaultPrevented;
        });
      }, steps);
    const rows = '[data-slide-id]';
    assert.deepEqual(await fire([{ type: 'dragover', selector: rows, index: 2, lower: true, file: true }, { type: 'drop', selector: rows, index: 2 }]), [false, false]);
    await fire([{ type: 'dragstart', selector: rows, index: 0 }, { type: 'dragover', selector: rows, index: 3 }, { type: 'dragend', selector: rows, index: 0 }]);
    assert.equal(await inPage(() => document.querySelectorAll('[data-testid="rail-drop-line"]').length), 0);
    assert.deepEqual(await order(), ['s1', 's2', 's3', 's4', 's5', 's6']);
    await fire([
      { type: 'dragstart', selector: rows, index: 0 },
      { type: 'dragover', selector: rows, index: 3, lower: true },
      { type: 'drop', selector: rows, index: 3 },
      { type: 'dragend', selector: rows, index: 0 },
    ]);
    assert.deepEqual(await order(), ['s2', 's3', 's4', 's1', 's5', 's6']);
    assert.equal(await inPage(() => window.__panels.doc.getState().past.length), 2);
  });

  it('Bold pressed with the pointer while text is edited keeps the editor focused and selected', async () => {
    await inPage(() => {
      const editor = document.querySelector('[data-testid="editor-stand-in"]');
      editor.focus();
      const range = document.createRange();
      range.setStart(editor.firstChild, 0);
      range.setEnd(editor.firstChild, 'Quarterly'.length);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      window.__panels.setActiveTextEditor(editor);
      window.__panels.doc.getState().setEditing('e1');
      window.__blurs = 0;
      editor.addEventListener('blur', () => window.__blurs++);
    });
    const found = await session.command('POST', '/element', { using: 'css selector', value: '[data-testid="rb-bold"]' });
    await session.command('POST', `/element/${Object.values(found)[0]}/click`, {});
    const after = await inPage(() => ({
      focused: document.activeElement?.getAttribute('data-testid'),
      selected: getSelection().toString(),
      blurs: window.__blurs,
      html: document.querySelector('[data-testid="editor-stand-in"]').innerHTML,
    }));
    assert.deepEqual({ focused: after.focused, selected: after.selected, blurs: after.blurs }, { focused: 'editor-stand-in', selected: 'Quarterly', blurs: 0 });
    assert.match(after.html, /<b>Quarterly<\/b>|font-weight: bold/);
  });

  it('the page reported no problems', async () => {
    assert.deepEqual(await session.takeProblems(), []);
  });
});
