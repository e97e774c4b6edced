// Checks shared by the chromium and WebKitGTK runs of the template title page. The in-page
// functions are sent to the page as they are, so each holds everything it uses.
import assert from 'node:assert/strict';
import { waitWithProgress } from './waitWithProgress.mjs';

/** In Node: a report with no word broken, no text off the slide and, when asked, no title made smaller than it needs. */
export function assertTitlesFit({ broken, outside, needless }, { checkNeedless = true } = {}) {
  assert.deepEqual(broken, []);
  assert.deepEqual(outside, []);
  if (checkNeedless) assert.deepEqual(needless, [], 'titles made smaller than they need');
}

/** In page: whether a linked stylesheet or a face is still loading, and how many faces have loaded. */
export function pageFaces() {
  const links = [...document.querySelectorAll('link[rel="stylesheet"]')];
  const faces = [...document.fonts];
  return {
    busy: links.some((link) => link.sheet === null) || faces.some((face) => face.status === 'loading'),
    loaded: faces.filter((face) => face.status === 'loaded').length,
  };
}

/**
 * In page: how far the title page is: slides drawn of all, whether it has drawn them all, and how
 * many files it has loaded (its modules arrive one by one before it draws anything).
 */
export function titlePageState() {
  const marks = document.body?.dataset ?? {};
  return {
    drawn: Number(marks.titlesDrawn ?? 0),
    total: marks.titlesTotal === undefined ? null : Number(marks.titlesTotal),
    ready: marks.titlesReady === '1',
    files: performance.getEntriesByType('resource').length,
  };
}

/** In page: resolves after two frames, so titles fitted on the last one are drawn. */
export async function twoFrames() {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  await frame();
  await frame();
  return true;
}

// A face that loads late makes its titles fit again; the faces count as settled once nothing
// loads and no new face has loaded over one more look this long after.
const FACES_SETTLE_MS = 400;

/**
 * In Node: waits until the page's stylesheets and faces are in and the titles were fitted to them.
 * `inPage(fn)` runs `fn` in the page and resolves with its answer. Not every engine settles
 * `document.fonts.ready` after late faces, so the faces themselves are watched; one that never
 * finishes loading holds the wait only while others still arrive, and the titles are then measured
 * as they are.
 */
export async function facesSettled(inPage) {
  let previous = -1;
  await waitWithProgress(
    async () => {
      const faces = await inPage(pageFaces);
      const done = !faces.busy && faces.loaded === previous;
      previous = faces.busy ? -1 : faces.loaded;
      return { done, progress: faces.loaded };
    },
    { what: 'the faces of the page', unit: 'faces loaded', pollMs: FACES_SETTLE_MS },
  ).catch((error) => {
    if (!/no progress/.test(error.message)) throw error;
  });
  await inPage(twoFrames);
}

// WebKit runs no script of a test while it lays out a batch of slides in faces that just arrived,
// which on a busy machine has taken a minute and a half.
const TITLE_PAGE_STALL_MS = 180_000;

/**
 * In Node: waits until the title page has drawn every slide and its faces are settled (see
 * facesSettled). Fails only when the page stops advancing, naming how many slides it drew.
 */
export async function titlePageSettled(inPage) {
  await waitWithProgress(
    async () => {
      const state = await inPage(titlePageState);
      return { done: state.ready, progress: state.drawn, total: state.total, activity: state.files };
    },
    { what: 'the title page', unit: 'slides drawn', stallMs: TITLE_PAGE_STALL_MS },
  );
  await facesSettled(inPage);
}

// Slides measured per call into the page, so each call stays short however large the catalog.
const REPORT_SLICE = 100;

/**
 * In Node: the title report of the whole page (see titleFitReport), measured a slice of slides at a
 * time. `inPage(fn, arg)` runs `fn` in the page with `arg`.
 */
export async function titlePageReport(inPage, { words, needless = true }) {
  const report = { slides: 0, broken: [], outside: [], needless: [] };
  for (let from = 0; ; from += REPORT_SLICE) {
    const part = await inPage(titleFitReport, { words, from, count: REPORT_SLICE, needless });
    report.slides += part.slides;
    report.broken.push(...part.broken);
    report.outside.push(...part.outside);
    report.needless.push(...part.needless);
    if (part.slides < REPORT_SLICE) return report;
  }
}

/**
 * In page: every slide text that lies past its slide's edge, every word broken across two lines in
 * the text inside `words` (a selector), and, unless `needless` is false, every title made smaller than
 * its stylesheet's size although that size breaks no word and keeps the text on the slide, as
 * "template/layout: text" lines; of the `count` slides from the `from`-th on. Each title measured
 * unfitted costs the page a layout, so a check that does not look at them skips them.
 */
export function titleFitReport({ words, from = 0, count = Infinity, needless = true }) {
  // Scripts without spaces between words break between characters.
  const unspaced = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Thai}]/u;
  const visible = (r) => r.width > 0 && r.height > 0;
  // A rect that starts left of the last one's end and well below it is on a later line.
  const lineCount = (rects) => {
    let lines = rects.length > 0 ? 1 : 0;
    for (let i = 1; i < rects.length; i++) {
      const a = rects[i - 1];
      const b = rects[i];
      if (b.left < a.right - 1 && b.top + b.height / 2 > a.top + a.height / 2 + b.height * 0.25) lines++;
    }
    return lines;
  };
  const problems = (cell, name) => {
    const broken = [];
    const outside = [];
    const stage = cell.querySelector('.deck-stage');
    const box = stage.getBoundingClientRect();
    const range = document.createRange();
    const walker = document.createTreeWalker(stage, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent;
      if (!text.trim()) continue;
      range.selectNodeContents(node);
      const rects = [...range.getClientRects()].filter(visible);
      if (rects.some((r) => r.left < box.left - 1 || r.right > box.right + 1 || r.top < box.top - 1 || r.bottom > box.bottom + 1)) {
        outside.push(`${name}: "${text}"`);
      }
      if (!node.parentElement.closest(words)) continue;
      for (const match of text.matchAll(/[^\s\-\u2010-\u2014]+[\-\u2010-\u2014]?/gu)) {
        if (unspaced.test(match[0])) continue;
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        if (lineCount([...range.getClientRects()].filter(visible)) > 1) broken.push(`${name}: "${match[0]}" in "${text}"`);
      }
    }
    return { broken, outside };
  };
  const report = { slides: 0, broken: [], outside: [], needless: [] };
  for (const cell of [...document.querySelectorAll('[data-template]')].slice(from, from + count)) {
    const name = `${cell.dataset.template}/${cell.dataset.layout}`;
    const found = problems(cell, name);
    report.slides++;
    report.broken.push(...found.broken);
    report.outside.push(...found.outside);
    if (!needless) continue;
    const title = cell.querySelector('.deck-h');
    const fitted = title?.style.fontSize;
    if (!fitted) continue;
    title.style.removeProperty('font-size');
    const unfitted = problems(cell, name);
    title.style.fontSize = fitted;
    if (unfitted.broken.length === 0 && unfitted.outside.length === 0) report.needless.push(`${name}: "${title.textContent}"`);
  }
  return report;
}
