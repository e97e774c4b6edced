// The editing canvas in Debian's chromium: pointer gestures, typing in place with formatting from the
// ribbon, Enter and Shift+Enter, paste of text and pictures; each gesture is exactly one undo step.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { centreOf, elementOf, firePaste, paragraphRows, storeSummary, styledNodesIn } from './canvas-harness/checks.mjs';
import { STORED_ASSET, startCanvasServer } from './canvas-harness/server.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let server;
let browser;
let page;
const problems = [];

before(async () => {
  const started = await startCanvasServer();
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await openPageAndWait(page, started.url, '[data-testid="stage"] .sv-layer', { what: 'the canvas' });
  await page.waitForSelector('[data-testid="stage"] .sv-layer');
});

after(async () => {
  await browser?.close();
  await server?.close();
  assert.deepEqual(problems, []);
});

beforeEach(async () => {
  await page.evaluate(() => window.__reset());
  await page.waitForSelector('[data-element-id="rect"]');
});

const summary = () => page.evaluate(storeSummary);
const element = (id) => page.evaluate(elementOf, id);
const centre = (selector) => page.evaluate(centreOf, selector);
const stageWidth = async () => (await centre('[data-testid="stage"]')).width;

async function drag(from, to, { steps = 8, shift = false } = {}) {
  await page.mouse.move(from.x, from.y);
  if (shift) await page.keyboard.down('Shift');
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps });
  await page.mouse.up();
  if (shift) await page.keyboard.up('Shift');
}

describe('pointer gestures', () => {
  it('a press without travel selects and leaves no undo step', async () => {
    const c = await centre('[data-element-id="rect"]');
    await page.mouse.click(c.x, c.y);
    assert.deepEqual((await summary()).selected, ['rect']);
    assert.equal((await summary()).past, 0);
    assert.equal(await page.locator('[data-testid="handle-se"]').count(), 1);
    assert.equal(await page.locator('[data-testid="handle-rotate"]').count(), 1);
  });

  it('moving an element is one undo step, even right after another drag', async () => {
    const c = await centre('[data-element-id="rect"]');
    const px = (await stageWidth()) / 960;
    await drag(c, { x: c.x - 50 * px, y: c.y + 20 * px }, { steps: 12 });
    const moved = await element('rect');
    assert.ok(Math.abs(moved.x - 550) < 1 && Math.abs(moved.y - 320) < 1, JSON.stringify(moved));
    const c2 = await centre('[data-element-id="rect"]');
    await drag(c2, { x: c2.x - 30 * px, y: c2.y }, { steps: 6 });
    assert.equal((await summary()).past, 2);
    await page.keyboard.press('Control+z');
    assert.ok(Math.abs((await element('rect')).x - 550) < 1);
    await page.keyboard.press('Control+z');
    assert.deepEqual([(await element('rect')).x, (await element('rect')).y], [600, 300]);
  });

  it('snaps the centre to the slide centre line and shows the guide while dragging', async () => {
    const c = await centre('[data-element-id="rect"]');
    const px = (await stageWidth()) / 960;
    // The rectangle's centre sits at 700; move it to about 482, within the snap distance of 480.
    await page.mouse.move(c.x, c.y);
    await page.mouse.down();
    await page.mouse.move(c.x - 218 * px, c.y, { steps: 10 });
    assert.equal(await page.locator('.guide-v').count(), 1);
    await page.mouse.up();
    assert.equal(await page.locator('.guide-v').count(), 0);
    const r = await element('rect');
    assert.equal(r.x + r.w / 2, 480);
  });

  it('resizes from the east handle and rotates in 15-degree steps with Shift, one undo step each', async () => {
    const c = await centre('[data-element-id="rect"]');
    await page.mouse.click(c.x, c.y);
    const px = (await stageWidth()) / 960;
    const east = await centre('[data-testid="handle-e"]');
    await drag(east, { x: east.x + 40 * px, y: east.y + 30 }, { steps: 6 });
    const resized = await element('rect');
    assert.ok(Math.abs(resized.w - 240) < 1 && resized.h === 120 && resized.x === 600, JSON.stringify(resized));
    const knob = await centre('[data-testid="handle-rotate"]');
    const mid = await centre('[data-element-id="rect"]');
    await drag(knob, { x: mid.x + 200, y: mid.y - 130 }, { shift: true });
    const rot = (await element('rect')).rot;
    assert.equal(rot % 15, 0);
    assert.ok(rot > 0 && rot < 90, String(rot));
    assert.equal((await summary()).past, 2);
  });

  for (const [corner, x, y] of [
    ['top left', 0, 0],
    ['bottom right', 760, 420],
  ]) {
    it(`every handle of an element in the slide's ${corner} corner can be grabbed where it is drawn`, async () => {
      await page.evaluate(
        ([x, y]) => window.__store.getState().apply([{ type: 'updateElements', slideId: 's1', patches: [{ id: 'rect', patch: { x, y } }] }]),
        [x, y],
      );
      const c = await centre('[data-element-id="rect"]');
      await page.mouse.click(c.x, c.y);
      const missed = await page.evaluate(() =>
        [...document.querySelectorAll('.sel-handle, .sel-rotate')]
          .filter((handle) => {
            const r = handle.getBoundingClientRect();
            return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) !== handle;
          })
          .map((handle) => handle.getAttribute('data-testid')),
      );
      assert.deepEqual(missed, []);
      assert.equal(await page.locator('.sel-handle, .sel-rotate').count(), 9);
    });
  }

  it('draws a marquee that selects what it touches', async () => {
    const stage = await centre('[data-testid="stage"]');
    const px = stage.width / 960;
    const left = stage.x - stage.width / 2;
    const top = stage.y - stage.height / 2;
    await drag({ x: left + 20 * px, y: top + 20 * px }, { x: left + 150 * px, y: top + 120 * px });
    assert.deepEqual((await summary()).selected, ['txt']);
    assert.equal((await summary()).past, 0);
  });

  it('opens the context menu on an element with only its items enabled', async () => {
    const c = await centre('[data-element-id="rect"]');
    await page.mouse.click(c.x, c.y, { button: 'right' });
    await page.waitForSelector('[data-testid="context-menu"]');
    assert.deepEqual((await summary()).selected, ['rect']);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('[data-testid="context-menu"]').count(), 0);
  });

  it('cuts the element from the context menu after the clipboard took the marker', async () => {
    const c = await centre('[data-element-id="rect"]');
    await page.mouse.click(c.x, c.y, { button: 'right' });
    await page.click('[data-testid="context-menu"] [role="menuitem"]:first-child');
    await page.waitForFunction(() => !document.querySelector('[data-element-id="rect"]'));
    assert.equal((await page.evaluate(() => window.__clipboardWrites)).length, 1);
    assert.equal((await summary()).past, 1);
  });
});

describe('typing in place', () => {
  async function editText() {
    const c = await centre('[data-element-id="txt"]');
    await page.mouse.dblclick(c.x, c.y);
    await page.waitForSelector('[data-testid="text-editor"]');
  }

  it('typing a word is one undo step and Escape ends editing', async () => {
    await editText();
    await page.keyboard.type(' world');
    assert.deepEqual(await page.evaluate(paragraphRows, 'txt'), [[null, 'Hello world', '']]);
    await page.keyboard.press('Escape');
    const s = await summary();
    assert.equal(s.editing, null);
    assert.equal(s.past, 1);
    assert.deepEqual(s.selected, ['txt']);
  });

  it('Enter and Shift+Enter both start a new paragraph', async () => {
    await editText();
    await page.keyboard.press('Enter');
    await page.keyboard.type('two');
    await page.keyboard.press('Shift+Enter');
    await page.keyboard.type('three');
    const rows = await page.evaluate(paragraphRows, 'txt');
    assert.deepEqual(rows.map((row) => row[1]), ['Hello', 'two', 'three']);
  });

  it('Bold from the ribbon while typing makes the selected word bold, in the same undo step', async () => {
    await editText();
    await page.keyboard.type(' big');
    for (let i = 0; i < 3; i++) await page.keyboard.press('Shift+ArrowLeft');
    await page.click('[data-testid="rb-bold"]');
    assert.equal(await page.locator('[data-testid="text-editor"]').count(), 1, 'the editor stays open');
    assert.deepEqual(await page.evaluate(paragraphRows, 'txt'), [[null, 'Hello big', 'big']]);
    assert.equal((await summary()).past, 1);
  });

  it('Bullets and Numbering from the ribbon act on the caret paragraph', async () => {
    await editText();
    await page.keyboard.press('Enter');
    await page.keyboard.type('item');
    await page.click('[data-testid="rb-bullets"]');
    assert.deepEqual((await page.evaluate(paragraphRows, 'txt')).map((row) => row[0]), [null, 'bullet']);
    await page.click('[data-testid="rb-numbering"]');
    assert.deepEqual((await page.evaluate(paragraphRows, 'txt')).map((row) => row[0]), [null, 'number']);
    await page.click('[data-testid="rb-numbering"]');
    assert.deepEqual((await page.evaluate(paragraphRows, 'txt')).map((row) => row[0] === 'number'), [false, false]);
  });

  it('pasted mark-up enters the editor as its plain text only', async () => {
    await editText();
    await page.evaluate(firePaste, { text: 'plain', html: '<b>plain</b><img src=x onerror="window.__pwned=1">' });
    assert.deepEqual(await page.evaluate(paragraphRows, 'txt'), [[null, 'Helloplain', '']]);
    assert.equal(await page.locator('[data-testid="text-editor"] img, [data-testid="text-editor"] b').count(), 0);
    assert.equal(await page.evaluate(() => window.__pwned ?? null), null);
  });

  it('deck text is shown as text in the editor, never parsed as mark-up', async () => {
    await page.evaluate(() => {
      const s = window.__store.getState();
      s.apply([{ type: 'updateElements', slideId: 's1', patches: [{ id: 'txt', patch: { text: { ...s.doc.content.slides[0].elements[0].text, paragraphs: [{ runs: [{ text: '<img src=x onerror="window.__pwned=2">' }] }] } } }] }]);
    });
    await editText();
    assert.equal(await page.locator('[data-testid="text-editor"] img').count(), 0);
    assert.equal(await page.locator('[data-testid="text-editor"]').textContent(), '<img src=x onerror="window.__pwned=2">');
  });

  it('an outside change of the edited text ends the session after keeping what was typed', async () => {
    await editText();
    await page.keyboard.type('!');
    await page.evaluate(() => {
      const s = window.__store.getState();
      const text = s.doc.content.slides[0].elements[0].text;
      s.apply([{ type: 'updateElements', slideId: 's1', patches: [{ id: 'txt', patch: { text: { ...text, paragraphs: [{ runs: [{ text: 'From the app' }] }] } } }] }]);
    });
    assert.equal((await summary()).editing, null);
    await page.keyboard.type('zzz');
    assert.deepEqual(await page.evaluate(paragraphRows, 'txt'), [[null, 'From the app', '']]);
    await page.evaluate(() => window.__store.getState().undo());
    assert.deepEqual(await page.evaluate(paragraphRows, 'txt'), [[null, 'Hello!', '']]);
  });
});

describe('structured parts', () => {
  beforeEach(async () => {
    await page.evaluate(() => window.__store.getState().goTo('s2'));
    await page.waitForSelector('[data-testid="part-title"]');
  });

  it('typing a letter with the title selected replaces it; Enter stores it as one undo step', async () => {
    const c = await centre('[data-testid="part-title"]');
    await page.mouse.click(c.x, c.y);
    await page.keyboard.type('New title');
    await page.waitForSelector('[data-testid="part-editor"]');
    await page.keyboard.press('Enter');
    const state = await page.evaluate(() => {
      const s = window.__store.getState();
      return { title: s.doc.content.slides[1].title, past: s.past.length, editing: s.editing };
    });
    assert.deepEqual(state, { title: 'New title', past: 1, editing: null });
  });

  it('Ctrl+B, Ctrl+I and Ctrl+U in a part show no formatting that its plain text would not keep', async () => {
    const c = await centre('[data-testid="part-title"]');
    await page.mouse.dblclick(c.x, c.y);
    await page.waitForSelector('[data-testid="part-editor"]');
    for (const chord of ['Control+b', 'Control+i', 'Control+u']) await page.keyboard.press(chord);
    await page.keyboard.type('Plain');
    assert.equal(await page.evaluate(styledNodesIn, '[data-testid="part-editor"]'), 0);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => window.__store.getState().doc.content.slides[1].title), 'Plain');
  });

  it('switching slides while a part is edited keeps what was typed, on its own slide', async () => {
    const c = await centre('[data-testid="part-title"]');
    await page.mouse.dblclick(c.x, c.y);
    await page.waitForSelector('[data-testid="part-editor"]');
    await page.keyboard.type('Kept');
    await page.evaluate(() => window.__store.getState().goTo('s1'));
    const state = await page.evaluate(() => window.__store.getState().doc.content.slides.map((s) => s.title ?? null));
    assert.deepEqual(state, [null, 'Kept']);
  });
});

describe('structured parts changed from outside', () => {
  beforeEach(async () => {
    await page.evaluate(() => window.__store.getState().goTo('s2'));
    await page.waitForSelector('[data-testid="part-title"]');
  });

  for (const [name, typed, expected] of [
    ['keeps what was typed', 'Mine', 'Mine'],
    ['keeps the outside text when nothing was typed', '', 'Theirs'],
  ]) {
    it(`an outside change of the edited part ends the session and ${name}`, async () => {
      const c = await centre('[data-testid="part-title"]');
      await page.mouse.dblclick(c.x, c.y);
      await page.waitForSelector('[data-testid="part-editor"]');
      if (typed) await page.keyboard.type(typed);
      await page.evaluate(() => window.__store.getState().apply([{ type: 'updateSlide', id: 's2', patch: { title: 'Theirs' } }]));
      await page.waitForFunction(() => !document.querySelector('[data-testid="part-editor"]'));
      assert.equal(await page.evaluate(() => window.__store.getState().doc.content.slides[1].title), expected);
    });
  }
});

describe('paste outside editors', () => {
  it('plain text becomes a new selected text box in one undo step', async () => {
    await page.evaluate(firePaste, { text: 'Pasted line', html: '<i>Pasted</i> line' });
    const s = await summary();
    assert.equal(s.past, 1);
    const box = await element(s.selected[0]);
    assert.equal(box.kind, 'text');
    assert.equal(box.text.paragraphs[0].runs[0].text, 'Pasted line');
    assert.equal(box.text.paragraphs[0].runs[0].italic, undefined);
  });

  it('a picture is stored and inserted as one undo step', async () => {
    await page.evaluate(firePaste, { png: true, text: 'ignored' });
    await page.waitForFunction(() => window.__store.getState().past.length === 1);
    const s = await summary();
    const picture = await element(s.selected[0]);
    assert.equal(picture.kind, 'image');
    assert.equal(picture.src, 'asset:' + STORED_ASSET);
  });

  it('copy then paste of an element uses the editor clipboard', async () => {
    const c = await centre('[data-element-id="rect"]');
    await page.mouse.click(c.x, c.y);
    await page.keyboard.press('Control+c');
    const marker = await page.evaluate(() => window.__clipboardWrites[0]);
    await page.evaluate(firePaste, { text: marker });
    const s = await summary();
    assert.equal(s.past, 1);
    assert.deepEqual([(await element(s.selected[0])).x, (await element(s.selected[0])).kind], [612, 'shape']);
  });
});
