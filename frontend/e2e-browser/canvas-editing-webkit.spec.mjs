// The canvas cases whose behaviour depends on the engine, in WebKitGTK (MiniBrowser driven by
// WebKitWebDriver on a private Xvfb display): dragging, typing with Bold and lists from the ribbon,
// Enter and Shift+Enter, paste of text and of a picture; each gesture is exactly one undo step.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { centreOf, elementOf, layoutSettled, firePaste, paragraphRows, storeSummary, styledNodesIn } from './canvas-harness/checks.mjs';
import { STORED_ASSET, startCanvasServer } from './canvas-harness/server.mjs';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';

let server;
let webkit;
let session;

const inPage = (fn, arg) => session.execute(fn, arg);
const KEYS = { Control: '\uE009', Shift: '\uE008', Enter: '\uE007', Escape: '\uE00C', ArrowLeft: '\uE012' };

function chord(text) {
  const parts = text.split('+').map((k) => KEYS[k] ?? k);
  return [...parts.map((value) => ({ type: 'keyDown', value })), ...parts.reverse().map((value) => ({ type: 'keyUp', value }))];
}
const press = (text) => session.keyActions(chord(text));
const type = (text) => session.keyActions([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));

function pointer(actions) {
  return session.command('POST', '/actions', {
    actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
  });
}
const at = (p) => ({ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y), origin: 'viewport', duration: 0 });

async function drag(from, to, steps = 8) {
  const moves = [];
  for (let i = 1; i <= steps; i++) moves.push({ ...at({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }), duration: 16 });
  await pointer([at(from), { type: 'pointerDown', button: 0 }, ...moves, { type: 'pointerUp', button: 0 }]);
}
const click = (p) => pointer([at(p), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
// The driver counts clicks at one spot across calls: moving away and pausing starts a new count.
const doubleClick = (p) =>
  pointer([
    at({ x: 1, y: 1 }),
    { type: 'pause', duration: 600 },
    at(p),
    { type: 'pointerDown', button: 0 },
    { type: 'pointerUp', button: 0 },
    { type: 'pointerDown', button: 0 },
    { type: 'pointerUp', button: 0 },
  ]);
const clickTestId = async (id) => click(await inPage(centreOf, `[data-testid="${id}"]`));

const summary = () => inPage(storeSummary);
const element = (id) => inPage(elementOf, id);
const rows = (id) => inPage(paragraphRows, id);

describeWebKit('canvas editing in WebKitGTK', () => {
  before(async () => {
    const started = await startCanvasServer([consoleHookPlugin()]);
    server = started.server;
    webkit = await openWebKit({ width: 1400, height: 900 });
    session = webkit.session;
    await session.navigate(started.url);
    await session.waitForMark('[data-element-id="rect"]', { what: 'the canvas' });
    await session.waitFor(layoutSettled, { what: 'the canvas to settle' }, '[data-testid="stage"]');
  });

  after(async () => {
    const problems = session ? await session.takeProblems().catch(() => []) : [];
    await webkit?.close();
    await server?.close();
    assert.deepEqual(problems, []);
  });

  beforeEach(async () => {
    await inPage(() => window.__reset());
    await session.waitFor(() => !!document.querySelector('[data-element-id="rect"]') && !document.querySelector('[data-testid="text-editor"]'));
  });

  async function editText() {
    await doubleClick(await inPage(centreOf, '[data-element-id="txt"]'));
    await session.waitFor(() => document.activeElement?.getAttribute('data-testid') === 'text-editor', { what: 'the text editor' });
  }

  describe('gestures', () => {
    it('a drag moves the element as one undo step', async () => {
      const c = await inPage(centreOf, '[data-element-id="rect"]');
      const px = (await inPage(centreOf, '[data-testid="stage"]')).width / 960;
      await drag(c, { x: c.x - 50 * px, y: c.y + 20 * px });
      const moved = await element('rect');
      assert.ok(Math.abs(moved.x - 550) < 1.5 && Math.abs(moved.y - 320) < 1.5, JSON.stringify(moved));
      assert.equal((await summary()).past, 1);
      await press('Control+z');
      assert.deepEqual([(await element('rect')).x, (await element('rect')).y], [600, 300]);
    });
  });

  describe('typing in place', () => {
    it('types a word as one undo step; Escape ends editing', async () => {
      await editText();
      await type(' world');
      assert.deepEqual(await rows('txt'), [[null, 'Hello world', '']]);
      await press('Escape');
      const s = await summary();
      assert.deepEqual([s.editing, s.past], [null, 1]);
    });

    it('Enter and Shift+Enter both start a new paragraph', async () => {
      await editText();
      await press('Enter');
      await type('two');
      await press('Shift+Enter');
      await type('three');
      assert.deepEqual((await rows('txt')).map((row) => row[1]), ['Hello', 'two', 'three']);
    });

    it('Bold from the ribbon while typing, in the same undo step', async () => {
      await editText();
      await type(' big');
      for (let i = 0; i < 3; i++) await press('Shift+ArrowLeft');
      await clickTestId('rb-bold');
      assert.deepEqual(await rows('txt'), [[null, 'Hello big', 'big']]);
      assert.equal((await summary()).past, 1);
      assert.equal((await summary()).editing, 'txt');
    });

    it('Bullets and Numbering from the ribbon act on the caret paragraph', async () => {
      await editText();
      await press('Enter');
      await type('item');
      await clickTestId('rb-bullets');
      assert.deepEqual((await rows('txt')).map((row) => row[0]), [null, 'bullet']);
      await clickTestId('rb-numbering');
      assert.deepEqual((await rows('txt')).map((row) => row[0]), [null, 'number']);
    });

    it('pasted mark-up enters as plain text only', async () => {
      await editText();
      await inPage(firePaste, { text: 'plain', html: '<b>plain</b><img src=x>' });
      assert.deepEqual(await rows('txt'), [[null, 'Helloplain', '']]);
    });
  });

  describe('structured parts', () => {
    it('Ctrl+B, Ctrl+I and Ctrl+U in a part show no formatting that its plain text would not keep', async () => {
      await inPage(() => window.__store.getState().goTo('s2'));
      await session.waitFor(() => !!document.querySelector('[data-testid="part-title"]'), { what: 'the title part' });
      await doubleClick(await inPage(centreOf, '[data-testid="part-title"]'));
      await session.waitFor(() => document.activeElement?.getAttribute('data-testid') === 'part-editor', { what: 'the part editor' });
      for (const chord of ['Control+b', 'Control+i', 'Control+u']) await press(chord);
      await type('Plain');
      assert.equal(await inPage(styledNodesIn, '[data-testid="part-editor"]'), 0);
      await press('Enter');
      assert.equal(await inPage(() => window.__store.getState().doc.content.slides[1].title), 'Plain');
    });
  });

  describe('paste outside editors', () => {
    it('plain text becomes a new text box in one undo step', async () => {
      await inPage(firePaste, { text: 'Pasted line' });
      const s = await summary();
      assert.equal(s.past, 1);
      assert.equal((await element(s.selected[0])).text.paragraphs[0].runs[0].text, 'Pasted line');
    });

    it('a picture is stored and inserted in one undo step', async () => {
      await inPage(firePaste, { png: true });
      await session.waitFor(() => window.__store.getState().past.length === 1, { what: 'the picture' });
      const picture = await element((await summary()).selected[0]);
      assert.deepEqual([picture.kind, picture.src], ['image', 'asset:' + STORED_ASSET]);
    });
  });
});
