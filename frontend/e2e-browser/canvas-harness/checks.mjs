// In-page reads shared by the chromium and WebKitGTK canvas specs (plain functions, run in the page).

/** The element record of the current slide, or null. */
export function elementOf(id) {
  const s = window.__store.getState();
  const slide = s.doc.content.slides.find((item) => item.id === s.slideId);
  return slide?.elements?.find((element) => element.id === id) ?? null;
}

/** Undo depth, selection and what is being edited. */
export function storeSummary() {
  const s = window.__store.getState();
  return { past: s.past.length, selected: s.selected, editing: s.editing, slideId: s.slideId };
}

/** The paragraphs of an element as [bullet, text, bold runs] rows. */
export function paragraphRows(id) {
  const s = window.__store.getState();
  const slide = s.doc.content.slides.find((item) => item.id === s.slideId);
  const element = slide?.elements?.find((item) => item.id === id);
  return (element?.text?.paragraphs ?? []).map((p) => [
    p.bullet ?? null,
    p.runs.map((r) => r.text).join(''),
    p.runs.filter((r) => r.bold && r.text).map((r) => r.text).join(''),
  ]);
}

/** The centre of an element in viewport pixels. */
/**
 * True once the fonts are in and the element's box is the one the previous call saw: the stage fits
 * itself to the window after its first render, and a gesture aimed before that misses.
 */
export function layoutSettled(selector) {
  const element = document.querySelector(selector);
  if (!element || document.fonts.status !== 'loaded') return false;
  const box = JSON.stringify(element.getBoundingClientRect());
  const settled = window.__lastLayoutBox === box;
  window.__lastLayoutBox = box;
  return settled;
}

export function centreOf(selector) {
  const r = document.querySelector(selector).getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width, height: r.height };
}

/** Fires a paste on the focused element (or the body) with the given text, HTML and files. */
export function firePaste({ text = '', html = '', png = false }) {
  const data = new DataTransfer();
  if (text) data.setData('text/plain', text);
  if (html) data.setData('text/html', html);
  if (png) {
    const bytes = Uint8Array.from(atob('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=='), (c) => c.charCodeAt(0));
    data.items.add(new File([bytes], 'shot.png', { type: 'image/png' }));
  }
  const target = document.activeElement ?? document.body;
  target.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
}

/** How many nodes inside the element carry a look of their own (anything but line blocks and breaks). */
export function styledNodesIn(selector) {
  const root = document.querySelector(selector);
  return root ? root.querySelectorAll(':not(div):not(br), [style]').length : -1;
}
