// The interface in the real window: the top bar laid out at first paint and at the smallest window,
// hover hints that go when their control is used, the language picker and every screen of every
// language drawn with real glyphs (no missing-glyph boxes), and a screenshot of the editor and the
// File screen per language for review. One program session for all of it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { inPage } from './page.mjs';
import { byTestId, chord, click, newBlank, waitFor } from './pageActions.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = process.env.TESSARON_BINARY || path.join(repo, 'build', 'test', 'tessaron-slides');
const artifacts = path.join(repo, 'build', 'test-artifacts');

// Interface language code and the page language it sets.
const languages = {
  en: 'en', ko: 'ko', jp: 'ja', es: 'es', fr: 'fr', pt: 'pt', id: 'id', th: 'th', hi: 'hi', bn: 'bn', ta: 'ta', te: 'te', mr: 'mr',
};

// A character drawn as a missing-glyph box pictures the same as a code point that no font has. Every
// text node that shows is checked in the font it is drawn with; the detector first proves it sees
// boxes.
const missingGlyphs = `
  // The faces the screen asks for load first: the checks below draw only what the screen drew.
  await document.fonts.ready;
  await new Promise((r) => setTimeout(r, 1500));
  await document.fonts.ready;
  const size = 48;
  const canvas = document.createElement('canvas');
  canvas.width = size; canvas.height = size;
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  const seen = new Map();
  const picture = (text, font) => {
    const key = font + '|' + text;
    if (seen.has(key)) return seen.get(key);
    ctx.clearRect(0, 0, size, size);
    ctx.font = font; ctx.textBaseline = 'middle'; ctx.fillStyle = '#000';
    ctx.fillText(text, 4, size / 2);
    const words = new Uint32Array(ctx.getImageData(0, 0, size, size).data.buffer);
    let hash = 2166136261;
    for (let i = 0; i < words.length; i++) hash = Math.imul(hash ^ words[i], 16777619);
    seen.set(key, hash);
    return hash;
  };
  const advance = (text, font) => { ctx.font = font; return ctx.measureText(text).width; };
  // Each attempt draws at its own size: a font cascade built while a face was loading is not reused.
  const fontOf = (el) => { const s = getComputedStyle(el); return s.fontStyle + ' ' + s.fontWeight + ' ' + args[1] + 'px ' + s.fontFamily; };
  const bodyFont = fontOf(document.body);
  // Nothing drawn (a face still on its way) is no box.
  const blank = picture('', bodyFont);
  const box = picture('\\u0378', bodyFont);
  const detector = box !== blank && picture('\\u0379', bodyFont) === box && picture('\\u1C5A', bodyFont) === box ? 'sees boxes' : 'blind';
  const root = args[0] ? document.querySelector(args[0]) : document.body;
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  // One code point at a time: a cluster of several would draw several boxes, or a box and a mark.
  const boxes = [];
  let checked = 0;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.parentElement;
    // Slide previews are drawn in the templates' faces: the interface's own text is checked here.
    if (!el || !node.data.trim() || el.closest('script, style, svg, .thumb')) continue;
    if (el.getClientRects().length === 0 || getComputedStyle(el).visibility === 'hidden') continue;
    const font = fontOf(el);
    const fontBox = picture('\\u0378', font);
    for (const char of new Set(node.data)) {
      if (!char.trim()) continue;
      checked++;
      if (fontBox !== blank && picture(char, font) === fontBox && advance(char, font) === advance('\\u0378', font)) boxes.push(char + ' in "' + node.data.trim().slice(0, 40) + '"');
    }
  }
  const failedFaces = [...document.fonts].filter((f) => f.status === 'error').map((f) => f.family + ' ' + f.weight);
  return { detector, checked: checked > 0, boxes: boxes.slice(0, 12), failedFaces };
`;

async function expectRealGlyphs(session, what, selector = null) {
  // A face that a late layout asked for may still be on its way: a box must stay to count.
  let found;
  for (let attempt = 0; attempt < 3; attempt++) {
    found = await inPage(session, missingGlyphs, [selector, 32 + attempt]);
    if (found.boxes.length === 0) break;
  }
  const { failedFaces, ...seen } = found;
  assert.deepEqual(seen, { detector: 'sees boxes', checked: true, boxes: [] }, `${what} (faces that failed to load: ${failedFaces.join(', ') || 'none'})`);
}

async function screenshot(session, name) {
  const png = await session.screenshot();
  fs.mkdirSync(artifacts, { recursive: true });
  fs.writeFileSync(path.join(artifacts, name + '.png'), Buffer.from(png, 'base64'));
}

async function openLanguages(session) {
  if (!(await inPage(session, `return !!document.querySelector('[data-testid="prefs-menu"]');`))) await click(session, '[data-testid="prefs-button"]');
  await waitFor(session, byTestId('prefs-menu'));
}

async function chooseLanguage(session, code) {
  await openLanguages(session);
  await click(session, `[data-testid="prefs-lang-${code}"]`);
  await waitFor(session, `document.documentElement.lang === '${languages[code]}' && !document.querySelector('[data-testid="prefs-menu"]')`);
}

// The top bar's parts left to right with the caption block last: boxes in order without overlap.
const topBarLayout = `
  await document.fonts.ready;
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const redo = document.querySelector('[data-testid="qa-redo"]');
  const parts = {
    name: document.querySelector('[data-testid="editor"] header > span:first-child > span'),
    save: document.querySelector('[data-testid="qa-save"]'),
    undo: document.querySelector('[data-testid="qa-undo"]'),
    redo,
    show: redo.nextElementSibling,
    title: document.querySelector('[data-testid="doc-title"]'),
    state: document.querySelector('[data-testid="save-state"]'),
    prefs: document.querySelector('[data-testid="prefs-button"]'),
    caption: document.querySelector('.tx-chrome'),
  };
  const boxes = Object.entries(parts).map(([name, el]) => [name, el.getBoundingClientRect()]);
  const overlaps = [];
  for (let i = 1; i < boxes.length; i++) {
    const [before, a] = boxes[i - 1];
    const [name, b] = boxes[i];
    if (a.right > b.left + 0.5) overlaps.push(before + ' runs into ' + name);
  }
  return {
    overlaps,
    titleWide: boxes.find(([n]) => n === 'title')[1].width >= 120,
    inWindow: boxes.every(([, b]) => b.left >= 0 && b.right <= innerWidth + 0.5),
  };
`;

// Every label of the ribbon's open tab: inside its button or label box and its group, no word
// broken over two lines, and no label over another one or another's button. Slide pictures are left
// out. Answers what is wrong, one line each.
const ribbonLabelFaults = `
  await document.fonts.ready;
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  await document.fonts.ready;
  const panel = document.querySelector('.rb-panel');
  const problems = [];
  const lang = document.documentElement.lang;
  const words = (text) => {
    if (typeof Intl.Segmenter === 'function') {
      return [...new Intl.Segmenter(lang, { granularity: 'word' }).segment(text)].filter((s) => s.isWordLike).map((s) => [s.index, s.index + s.segment.length]);
    }
    const out = []; const re = /\\S+/g; let m;
    while ((m = re.exec(text))) out.push([m.index, m.index + m[0].length]);
    return out;
  };
  const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
  const meets = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  const labels = [];
  const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.parentElement;
    if (!el || !node.data.trim() || el.closest('.thumb, .dd-panel, svg')) continue;
    if (el.getClientRects().length === 0 || getComputedStyle(el).visibility === 'hidden') continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const text = range.getBoundingClientRect();
    const name = node.data.trim();
    const holder = el.closest('button, label, select, .rb-group-label') ?? el;
    const box = holder.getBoundingClientRect();
    if (!inside(text, box)) problems.push(\`"\${name}" is cut by its \${holder.tagName.toLowerCase()} (\${Math.ceil(text.width)}x\${Math.ceil(text.height)} px in \${Math.floor(box.width)}x\${Math.floor(box.height)})\`);
    for (const [from, to] of words(node.data)) {
      const w = document.createRange();
      w.setStart(node, from); w.setEnd(node, to);
      const lines = new Set([...w.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
      if (lines.size > 1) problems.push(\`"\${name}" breaks the word "\${node.data.slice(from, to)}"\`);
    }
    const group = el.closest('.rb-group');
    if (group && !inside(text, group.getBoundingClientRect())) problems.push(\`"\${name}" runs out of its group\`);
    labels.push({ name, text, holder });
  }
  for (let i = 0; i < labels.length; i++) {
    for (let j = i + 1; j < labels.length; j++) {
      const a = labels[i], b = labels[j];
      if (a.holder === b.holder || a.holder.contains(b.holder) || b.holder.contains(a.holder)) continue;
      if (meets(a.text, b.text) || meets(a.text, b.holder.getBoundingClientRect()) || meets(b.text, a.holder.getBoundingClientRect())) problems.push(\`"\${a.name}" overlaps "\${b.name}"\`);
    }
  }
  return problems;
`;

const ribbonTabs = ['home', 'insert', 'design', 'show', 'view', 'ai'];

describe('the interface in every language', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-e2e-languages-'));
  let session;

  before(async () => {
    session = await startSession({ binary, env: { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') } });
    await session.setScriptTimeout(180_000);
    await newBlank(session);
  });
  after(async () => {
    await session?.quit();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('lays the top bar out without overlaps at first paint and at the smallest window', async () => {
    const expected = { overlaps: [], titleWide: true, inWindow: true };
    assert.deepEqual(await inPage(session, topBarLayout), expected, 'at start');
    await session.command('POST', '/window/rect', { width: 1024, height: 640 });
    await waitFor(session, 'innerWidth <= 1024');
    assert.deepEqual(await inPage(session, topBarLayout), expected, 'at 1024 px');
  });

  it('hides a hover hint once its control was used', async () => {
    const hint = `(() => { const t = document.querySelector('[data-testid="tooltip"]'); return t && !t.hidden ? t.textContent : null; })()`;
    await click(session, '[data-testid="tab-insert"]');
    await click(session, '[data-testid="rb-shapes"]');
    await waitFor(session, byTestId('shape-rect'));
    const at = await inPage(session, `const r = document.querySelector('[data-testid="shape-rect"]').getBoundingClientRect();
      return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`);
    const pointer = (actions) =>
      session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
    await pointer([{ type: 'pointerMove', origin: 'viewport', ...at }]);
    assert.equal(await waitFor(session, hint), await inPage(session, `return document.querySelector('[data-testid="shape-rect"]').title;`));
    const shapes = await inPage(session, `return document.querySelectorAll('[data-testid="stage"] .sv-el').length;`);
    await pointer([{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
    await waitFor(session, `document.querySelectorAll('[data-testid="stage"] .sv-el').length > ${shapes}`);
    assert.equal(await inPage(session, `return ${hint};`), null);
  });

  it('draws every language of the picker with real glyphs', async () => {
    await openLanguages(session);
    await expectRealGlyphs(session, 'the language picker', '.prefs-languages');
  });

  it('draws the editor and the File screen of every language with real glyphs, and keeps a picture of each', async () => {
    for (const code of Object.keys(languages)) {
      await chooseLanguage(session, code);
      await screenshot(session, `editor-${code}`);
      await expectRealGlyphs(session, `the editor in ${code}`);
      await click(session, '[data-testid="tab-file"]');
      await waitFor(session, byTestId('backstage'));
      await screenshot(session, `file-${code}`);
      await expectRealGlyphs(session, `the File screen in ${code}`, '[data-testid="backstage"]');
      await chord(session, ['\uE00C']);
      await waitFor(session, `!document.querySelector('[data-testid="backstage"]')`);
    }
  });

  it('lays every ribbon tab out at 1024 px in every language: no label cut, broken mid-word or over another', async () => {
    await session.command('POST', '/window/rect', { width: 1024, height: 640 });
    await waitFor(session, 'innerWidth <= 1024');
    const faults = [];
    for (const code of Object.keys(languages)) {
      await chooseLanguage(session, code);
      for (const tab of ribbonTabs) {
        await click(session, `[data-testid="tab-${tab}"]`);
        await waitFor(session, `document.querySelector('[data-testid="tab-${tab}"]')?.getAttribute('aria-selected') === 'true'`);
        if (tab === 'design') await waitFor(session, `!!document.querySelector('[data-testid="design-templates"] .thumb')`);
        for (const fault of await inPage(session, ribbonLabelFaults)) faults.push(`${code} ${tab}: ${fault}`);
      }
    }
    await click(session, '[data-testid="tab-home"]');
    assert.deepEqual(faults, []);
  });
});
