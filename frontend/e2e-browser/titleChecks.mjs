// Checks shared by the chromium and WebKitGTK runs of the template title page. The in-page
// functions are sent to the page as they are, so each holds everything it uses.
import assert from 'node:assert/strict';

/** In Node: a report with no word broken, no text off the slide and, when asked, no title made smaller than it needs. */
export function assertTitlesFit({ broken, outside, needless }, { checkNeedless = true } = {}) {
  assert.deepEqual(broken, []);
  assert.deepEqual(outside, []);
  if (checkNeedless) assert.deepEqual(needless, [], 'titles made smaller than they need');
}

/**
 * In page: resolves once the linked stylesheets and the faces are in and the titles were fitted to
 * them. Not every engine settles `document.fonts.ready` after late faces, so the faces themselves
 * are watched until none has loaded for a while.
 */
export async function titlesSettled() {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const state = () => {
    const links = [...document.querySelectorAll('link[rel="stylesheet"]')];
    const faces = [...document.fonts];
    const busy = links.some((link) => link.sheet === null) || faces.some((face) => face.status === 'loading');
    return { busy, loaded: faces.filter((face) => face.status === 'loaded').length };
  };
  await document.fonts.ready;
  let last = -1;
  for (let i = 0; i < 300; i++) {
    const now = state();
    if (!now.busy && now.loaded === last) break;
    last = now.busy ? -1 : now.loaded;
    await sleep(400);
  }
  await frame();
  await frame();
  return true;
}

/**
 * In page: every slide text that lies past its slide's edge, every word broken across two lines in
 * the text inside `words` (a selector), and every title made smaller than its stylesheet's size
 * although that size breaks no word and keeps the text on the slide, as "template/layout: text" lines.
 */
export function titleFitReport({ words }) {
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
  for (const cell of document.querySelectorAll('[data-template]')) {
    const name = `${cell.dataset.template}/${cell.dataset.layout}`;
    const found = problems(cell, name);
    report.slides++;
    report.broken.push(...found.broken);
    report.outside.push(...found.outside);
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
