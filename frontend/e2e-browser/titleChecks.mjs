// Checks shared by the chromium and WebKitGTK runs of the template title page. The in-page
// functions are sent to the page as they are, so each holds everything it uses.

/** In page: resolves once the linked stylesheets, the faces and the refits after them are in. */
export async function titlesSettled() {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  for (let i = 0; i < 600; i++) {
    const links = [...document.querySelectorAll('link[rel="stylesheet"]')];
    if (links.every((link) => link.sheet !== null)) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await document.fonts.ready;
  await frame();
  await frame();
  return true;
}

/**
 * In page: every slide text that lies past its slide's edge, and every word broken across two lines
 * in the text selected by `words` (a selector inside the stage), as "template/layout: text" lines.
 */
export function titleFitReport(words) {
  const broken = [];
  const outside = [];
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
  const cells = [...document.querySelectorAll('[data-template]')];
  for (const cell of cells) {
    const name = `${cell.dataset.template}/${cell.dataset.layout}`;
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
  }
  return { slides: cells.length, broken, outside };
}
