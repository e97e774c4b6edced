// Checks shared by the chromium and WebKitGTK runs of the structured slide fixtures. The in-page
// functions run in the page and use only what they are given, so either driver can send them.
import assert from 'node:assert/strict';

/** In page: loads every lazy photo and face, so measurements see the final layout. */
export async function loadEverything() {
  for (const img of document.querySelectorAll('img[loading="lazy"]')) img.loading = 'eager';
  await Promise.all([...document.images].map((img) => (img.complete ? null : new Promise((r) => { img.onload = img.onerror = r; }))));
  await document.fonts.ready;
  return true;
}

/** In page: how many slides each group of the page draws. */
export function groupCounts() {
  return Object.fromEntries([...document.querySelectorAll('[data-group]')].map((g) => [g.dataset.group, g.querySelectorAll('.deck-stage, .sv').length]));
}

export function assertGroupCounts(counts) {
  assert.equal(counts.probes, 8);
  for (const preset of ['editorial', 'modern-art', 'riso', 'midnight', 'minimal', 'sunset']) assert.equal(counts[`preset-${preset}`], 14, preset);
  assert.equal(counts.curated, 24 * 8);
  assert.ok(counts.scripts >= 12 * 4, 'designs and generated templates in four scripts');
  assert.equal(counts.company, 14);
  assert.equal(counts.free, 1);
}

/** In page: the number of frames, how many are off 16:9, and the first stage's width and text size. */
export function frameReport() {
  const frames = [...document.querySelectorAll('.deck-frame')].map((f) => f.getBoundingClientRect());
  const stage = document.querySelector('.deck-stage');
  return {
    frames: frames.length,
    off: frames.filter((b) => Math.abs(b.width * 9 - b.height * 16) > 16).length,
    width: stage.getBoundingClientRect().width,
    font: parseFloat(getComputedStyle(stage).fontSize),
  };
}

/** In page: "fixture: text" for every slide text that leaves its stage. */
export function textOutsideStages() {
  const bad = [];
  for (const stage of document.querySelectorAll('.deck-stage')) {
    const box = stage.getBoundingClientRect();
    const walker = document.createTreeWalker(stage.querySelector('.deck-body') ?? stage, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.textContent.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const out = [...range.getClientRects()].some(
        (r) => r.width > 0 && (r.left < box.left - 2 || r.right > box.right + 2 || r.top < box.top - 2 || r.bottom > box.bottom + 2),
      );
      if (out) bad.push(`${stage.closest('[data-fixture]')?.dataset.fixture}: "${node.textContent.slice(0, 30)}"`);
    }
  }
  return bad;
}

/** In page: sizes and styles of the probe slides. */
export function measureProbes() {
  const cell = (id) => document.querySelector(`[data-fixture="probe/${id}"]`);
  const stage = (id) => cell(id).querySelector('.deck-stage');
  const px = (el, prop) => parseFloat(getComputedStyle(el)[prop]);
  const rect = (el) => el.getBoundingClientRect();
  const footer = cell('company-bottom-band').querySelector('.deck-footer');
  return {
    width: rect(stage('cover-fit2')).width,
    stageFont: px(stage('cover-fit2'), 'fontSize'),
    coverFit2: px(cell('cover-fit2').querySelector('.deck-h'), 'fontSize'),
    kitCjkFit2: px(cell('kit-cjk-fit2').querySelector('.deck-h'), 'fontSize'),
    leftBarBody: rect(cell('company-left-bar').querySelector('.deck-body')).left - rect(stage('company-left-bar')).left,
    footerBottom: rect(stage('company-bottom-band')).bottom - rect(footer).bottom,
    dense2: px(cell('table-dense2').querySelector('.deck-table'), 'fontSize'),
    imageTextDeco: getComputedStyle(cell('image-text').querySelector('.deck-deco')).display,
    sideDeco: getComputedStyle(cell('style-side').querySelector('.deck-deco')).display,
    sideMode: stage('style-side').className,
    bandDeco: getComputedStyle(cell('style-band').querySelector('.deck-deco')).display,
  };
}

/** The probe measures both engines must meet. */
export function assertProbes(m) {
  assert.equal(Math.round(m.width), 960);
  assert.ok(Math.abs(m.coverFit2 - 124 * 0.72 * 0.5) < 0.01, `cover fit-2 ${m.coverFit2}`);
  assert.ok(Math.abs(m.kitCjkFit2 - 124 * 0.56 * 0.5) < 0.01, `kit cjk fit-2 ${m.kitCjkFit2}`);
  assert.ok(Math.abs(m.leftBarBody - 0.33 * 960) < 0.5, `company left inset ${m.leftBarBody}`);
  assert.ok(Math.abs(m.footerBottom - (0.15 * 540 - 10)) < 0.5, `company footer ${m.footerBottom}`);
  assert.ok(Math.abs(m.dense2 - 10.5) < 0.01, `dense table ${m.dense2}`);
  assert.equal(m.sideDeco, 'none');
  assert.equal(m.bandDeco, 'block');
}
