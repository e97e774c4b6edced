// Writes pattern.css: the shared look of the designs and generated templates, one family of
// classes per recipe part. Run: node design/stylesheet/generatePattern.mjs   (from frontend/)
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
// Tests write elsewhere to compare with the committed files.
const outDir = process.env.STYLESHEET_OUT_DIR || here;
const tables = readFileSync(join(here, '../sourceTables.ts'), 'utf8');
const vocab = {};
for (const m of tables.matchAll(/^\s*(\w+): words\('([^']+)'\)/gm)) vocab[m[1]] = m[2].split(' ');
const patterns = readFileSync(join(here, '../patterns.ts'), 'utf8');
const coverMode = new Map();
const modeBlock = patterns.slice(patterns.indexOf('const coverModeWords'), patterns.indexOf('export const coverPhotoModes'));
for (const m of modeBlock.matchAll(/'?([a-z-]+)'?:\s*'([^']*)'/g)) for (const w of m[2].split(' ').filter(Boolean)) coverMode.set(w, m[1]);
const pairs = (name) => {
  const block = patterns.slice(patterns.indexOf(`export const ${name}`));
  const body = block.slice(0, block.indexOf(']);'));
  return new Map([...body.matchAll(/\['([a-z-]+)', '([a-z-]+)'\]/g)].map((m) => [m[1], m[2]]));
};
const bodyMode = pairs('bodyPhotoModes');
const sectionMode = pairs('sectionPhotoModes');

const u = (n) => `calc(var(--u) * ${n})`;
const out = [];
// A turned photo gets a layer of its own: WebKitGTK otherwise repaints it only within each changed
// region, resampled there, which leaves smeared streaks and stale pieces across the picture.
const ownLayer = (sel, decls) => (/\.deck-photo\b/.test(sel) && /transform:\s*rotate\(/.test(decls) ? ' will-change: transform;' : '');
const rule = (sel, decls) => out.push(`${sel} { ${decls.trim().replace(/\s*\n\s*/g, ' ')}${ownLayer(sel, decls)} }`);
const section = (title) => out.push(`\n/* ${title} */`);
const P = '.deck-pat';
const coverLike = ':is(.deck-l-cover, .deck-l-closing)';
const bodyLike = ':is(.deck-l-statement, .deck-l-bullets, .deck-l-agenda, .deck-l-quote)';

// ---- base typography --------------------------------------------------------------------------
section('base');
rule(`.deck-stage${P}`, `font-family: var(--p-body); font-size: ${u(28)};`);
rule(`${P} > *`, `--d-heading-font: var(--p-display); --d-heading-weight: var(--p-hw); --d-heading-case: var(--p-case); --d-heading-style: var(--p-hstyle); --d-heading-tracking: var(--p-track);`);
rule(`${P} .deck-h, ${P} .deck-card > h3, ${P} .deck-step > h3, ${P} .deck-stat-value, ${P} .deck-quote-text, ${P} .deck-vs`,
  `font-family: var(--p-display); font-weight: var(--p-hw); text-transform: var(--p-case); letter-spacing: var(--p-track); font-style: var(--p-hstyle);`);
rule(`${P} .deck-eyebrow, ${P} .deck-card-index, ${P} .deck-step-no, ${P} .deck-quote-by, ${P} > .deck-footer, ${P} .deck-agenda-list > li::before`,
  `font-family: var(--p-label); font-size: ${u(18)}; font-weight: 600; letter-spacing: var(--p-ltrack); text-transform: var(--p-lcase);`);
rule(`${P} .deck-h`, `line-height: var(--p-lh);`);
// A wide display face needs more than the base column for "vs": it widens the column, never breaks.
rule(`${P}.deck-l-comparison .deck-cols`, `grid-template-columns: 1fr minmax(${u(90)}, max-content) 1fr;`);
rule(`${P} .deck-vs`, `white-space: nowrap; padding-inline: ${u(12)};`);
rule(`${P} .deck-stat-value`, `font-size: calc(var(--u) * 124 * min(1, var(--p-scale, 1)));`);
rule(`${P} .deck-stats:has(> :nth-child(4)) .deck-stat-value`, `font-size: calc(var(--u) * 84 * min(1, var(--p-scale, 1)));`);
rule(`.deck-stage${P}.deck-l-section`, `background: var(--d-section-bg); color: var(--d-section-fg);`);
rule(`${P}.deck-l-section .deck-h`, `font-size: calc(var(--u) * 120 * var(--p-scale, 1) * var(--fit));`);
rule(`${P}.deck-l-cover .deck-h`, `font-size: calc(var(--u) * 112 * var(--p-scale, 1) * var(--fit));`);
rule(`${P}.deck-l-closing .deck-h`, `font-size: calc(var(--u) * 96 * var(--p-scale, 1) * var(--fit));`);
rule(`${P} .deck-photo img, ${P} .deck-card-photo`, `border-radius: inherit;`);
rule(`${P}.pm-skin > .deck-photo`, `border-radius: var(--p-r, 0);`);
rule(`${P} .deck-card-photo`, `border-radius: calc(var(--p-r, 0px) * 0.6) calc(var(--p-r, 0px) * 0.6) 0 0;`);
rule(`${P}.deck-l-section > .deck-footer, ${P}.deck-l-section .deck-eyebrow`, `color: var(--d-section-fg);`);
rule(`${P} .deck-list > li::before`, `background: var(--d-accent);`);
rule(`${P}.pat-center${':is(.deck-l-statement, .deck-l-quote)'} > .deck-body`, `align-items: center; text-align: center;`);
rule(`${P}.pat-center.deck-l-quote .deck-quote-mark`, `align-self: center;`);
rule(`.deck-stage${P}.pat-inv${coverLike}`, `background: var(--d-section-bg); color: var(--d-section-fg);`);
rule(`${P}.pat-inv${coverLike} > *`, `--d-fg: var(--d-section-fg); --d-muted: color-mix(in srgb, var(--d-section-fg) 78%, transparent);`);
rule(`${P}.pat-inv${coverLike} .deck-eyebrow`, `color: color-mix(in srgb, var(--d-section-fg) 82%, var(--d-accent));`);
rule(`${P}.pat-dark .deck-photo img, ${P}.pat-dark .deck-card-photo`, `filter: brightness(0.92);`);
rule(`${P}.pat-dark.pat-v2.pm-skin > .deck-photo`, `box-shadow: 0 0 0 ${u(3)} var(--d-accent);`);

// ---- generated sizes and cover title fitting ---------------------------------------------------
section('generated templates');
const V = `${P}.pat-v2`;
rule(`${V} > .deck-body, ${V} > .deck-footer`, `z-index: 3;`);
rule(`${V} .deck-title-row > .deck-h, ${V} .deck-media-copy > .deck-h, ${V} .deck-agenda-head > .deck-h`, `font-size: calc(var(--u) * 66 * (0.5 + 0.5 * var(--p-scale, 1)) * var(--fit));`);
rule(`${V}.deck-l-statement .deck-h`, `font-size: calc(var(--u) * 84 * (0.5 + 0.5 * var(--p-scale, 1)) * var(--fit));`);
rule(`${V} .deck-card > h3`, `font-size: calc(var(--u) * 44 * (0.6 + 0.4 * var(--p-scale, 1)));`);
rule(`${V} .deck-step > h3`, `font-size: calc(var(--u) * 40 * (0.6 + 0.4 * var(--p-scale, 1)));`);
rule(`${V} .deck-quote-text`, `font-size: calc(var(--u) * 58 * (0.6 + 0.4 * var(--p-scale, 1)));`);
rule(`${V} .deck-stat-value`, `font-size: calc(var(--u) * 132 * min(1, 0.55 + 0.45 * var(--p-scale, 1)));`);
rule(`${V} .deck-stats:has(> :nth-child(4)) .deck-stat-value`, `font-size: calc(var(--u) * 92 * min(1, 0.55 + 0.45 * var(--p-scale, 1)));`);
rule(`${V} .deck-list`, `font-size: ${u(34)};`);
rule(`${V} .deck-agenda-list > li`, `font-size: ${u(36)};`);
const fitSel = `${V}:is(.deck-l-cover, .deck-l-closing, .deck-l-section) .deck-h`;
rule(fitSel, `
  --lhx-used: var(--lhx, var(--p-lh, 1.05));
  font-size: calc(var(--u) * min(
    var(--tmax, 170),
    var(--tw, 900) / (var(--wordw, 8) * var(--p-lw, 0.64) * var(--wf, 1.04)),
    sqrt(var(--tw, 900) * var(--th, 400) / (var(--len, 20) * var(--p-gw, 0.58) * var(--lhx-used) * 1.5))
  ));
  max-width: calc(var(--u) * var(--tw, 900));`);
rule(`${fitSel}[data-cjk]`, `
  font-size: calc(var(--u) * min(
    var(--tmax, 170),
    var(--tw, 900) / (var(--wordw, 8) * var(--p-lw, 0.86) * var(--wf, 1.04)),
    var(--tw, 900) / (var(--p-gw, 0.82) * (var(--len, 20) / 3 + var(--wordw, 8) * 0.55) * var(--wl, 1)),
    sqrt(var(--tw, 900) * var(--th, 400) / (var(--len, 20) * var(--p-gw, 0.82) * var(--lhx-used) * 1.25))
  ));`);
rule(`${fitSel}[data-long]`, `--tmax: calc(var(--th, 400) / (3.2 * var(--lhx-used)));`);
rule(`${fitSel}[data-long][data-cjk]`, `--tmax: calc(var(--th, 400) / 3.8);`);
rule(`${V}[data-script]:is(.deck-l-cover, .deck-l-closing, .deck-l-section) .deck-h`, `text-wrap: balance;`);
rule(`${V}[data-script="kana"] .deck-h`, `word-break: auto-phrase;`);
rule(`${V}[data-script="han"] .deck-h`, `word-break: normal; line-break: strict;`);
rule(`${V}:is([data-script="arab"], [data-script="deva"], [data-script="thai"]) .deck-h`, `line-height: var(--lhx, var(--p-lh));`);

// ---- photo placement of covers, bodies and sections ------------------------------------------
const sides = { r: 'right', l: 'left', t: 'top', b: 'bottom' };
function directionOf(word) {
  const m = word.match(/-(tr|tl|br|bl|rr|r|l|t|b|c|mid|low|high|up|dn|side)$/);
  return m ? m[1] : '';
}
// Shape of the photo box, from the word's stem.
function shapeOf(word) {
  const stem = word.replace(/-(tr|tl|br|bl|rr|r|l|t|b|c|mid|low|high|up|dn|side)$/, '');
  const shapes = {
    arch: 'border-radius: 999px 999px 0 0 / 40% 40% 0 0;',
    'arch-down': 'border-radius: 0 0 999px 999px / 0 0 40% 40%;',
    arches: '-webkit-mask: radial-gradient(circle at 50% 100%, #000 70%, transparent 71%) 0 0 / 50% 100%; mask: radial-gradient(circle at 50% 100%, #000 70%, transparent 71%) 0 0 / 50% 100%;',
    'arch-panel': 'border-radius: 0;',
    wedge: 'clip-path: polygon(0 0, 100% 0, 100% 100%);',
    diagonal: 'clip-path: polygon(22% 0, 100% 0, 100% 100%, 0 100%);',
    slant: 'clip-path: polygon(14% 0, 100% 0, 86% 100%, 0 100%);',
    'slant-band': 'clip-path: polygon(0 18%, 100% 0, 100% 82%, 0 100%);',
    slants: 'clip-path: polygon(10% 0, 45% 0, 35% 100%, 0 100%, 0 100%, 55% 0, 100% 0, 90% 100%, 45% 100%);',
    slope: 'clip-path: polygon(0 0, 100% 0, 100% 100%, 0 70%);',
    arrow: 'clip-path: polygon(0 0, 80% 0, 100% 50%, 80% 100%, 0 100%, 20% 50%);',
    stair: 'clip-path: polygon(0 66%, 33% 66%, 33% 33%, 66% 33%, 66% 0, 100% 0, 100% 100%, 0 100%);',
    zig: 'clip-path: polygon(0 0, 100% 0, 100% 100%, 0 100%, 6% 90%, 0 80%, 6% 70%, 0 60%, 6% 50%, 0 40%, 6% 30%, 0 20%, 6% 10%);',
    scallop: '-webkit-mask: radial-gradient(circle at 0 50%, transparent 12%, #000 12.5%) 0 0 / 100% 14%; mask: radial-gradient(circle at 0 50%, transparent 12%, #000 12.5%) 0 0 / 100% 14%;',
    cut: 'clip-path: polygon(0 0, 82% 0, 100% 18%, 100% 100%, 18% 100%, 0 82%);',
    pair: '-webkit-mask: linear-gradient(90deg, #000 48%, transparent 48% 52%, #000 52%); mask: linear-gradient(90deg, #000 48%, transparent 48% 52%, #000 52%);',
    'diag-pair': 'clip-path: polygon(0 0, 46% 0, 36% 100%, 0 100%, 0 0, 54% 0, 100% 0, 100% 100%, 44% 100%);',
    'diag-pair2': 'clip-path: polygon(20% 0, 100% 0, 80% 100%, 0 100%);',
    triple: '-webkit-mask: linear-gradient(90deg, #000 31%, transparent 31% 34.5%, #000 34.5% 65.5%, transparent 65.5% 69%, #000 69%); mask: linear-gradient(90deg, #000 31%, transparent 31% 34.5%, #000 34.5% 65.5%, transparent 65.5% 69%, #000 69%);',
    quad: '-webkit-mask: conic-gradient(#000 0 0) 0 0 / 48% 48% no-repeat, conic-gradient(#000 0 0) 100% 0 / 48% 48% no-repeat, conic-gradient(#000 0 0) 0 100% / 48% 48% no-repeat, conic-gradient(#000 0 0) 100% 100% / 48% 48% no-repeat; mask: conic-gradient(#000 0 0) 0 0 / 48% 48% no-repeat, conic-gradient(#000 0 0) 100% 0 / 48% 48% no-repeat, conic-gradient(#000 0 0) 0 100% / 48% 48% no-repeat, conic-gradient(#000 0 0) 100% 100% / 48% 48% no-repeat;',
    slats: '-webkit-mask: repeating-linear-gradient(90deg, #000 0 16%, transparent 16% 20%); mask: repeating-linear-gradient(90deg, #000 0 16%, transparent 16% 20%);',
    blinds: '-webkit-mask: repeating-linear-gradient(180deg, #000 0 18%, transparent 18% 22%); mask: repeating-linear-gradient(180deg, #000 0 18%, transparent 18% 22%);',
    dots: '-webkit-mask: radial-gradient(circle, #000 46%, transparent 47%) 0 0 / 25% 20%; mask: radial-gradient(circle, #000 46%, transparent 47%) 0 0 / 25% 20%;',
    checker: '-webkit-mask: conic-gradient(#000 25%, transparent 0 50%, #000 0 75%, transparent 0) 0 0 / 33.4% 25%; mask: conic-gradient(#000 25%, transparent 0 50%, #000 0 75%, transparent 0) 0 0 / 33.4% 25%;',
    hex: 'clip-path: polygon(25% 0, 75% 0, 100% 50%, 75% 100%, 25% 100%, 0 50%);',
    diamond: 'clip-path: polygon(50% 0, 100% 50%, 50% 100%, 0 50%);',
    trap: 'clip-path: polygon(0 0, 100% 0, 88% 100%, 12% 100%);',
    tri: 'clip-path: polygon(0 0, 100% 0, 50% 100%);',
    circle: 'border-radius: 50%;',
    moon: 'border-radius: 50%; -webkit-mask: radial-gradient(circle at 20% 40%, transparent 30%, #000 31%); mask: radial-gradient(circle at 20% 40%, transparent 30%, #000 31%);',
    blob: 'border-radius: 58% 42% 63% 37% / 45% 55% 45% 55%;',
    wash: 'border-radius: 50%; -webkit-mask: radial-gradient(closest-side, #000 60%, transparent); mask: radial-gradient(closest-side, #000 60%, transparent);',
    disc: 'border-radius: 50%;',
    dot: 'border-radius: 50%;',
    bubbles: 'border-radius: 50%; -webkit-mask: radial-gradient(circle at 35% 40%, #000 34%, transparent 35%), radial-gradient(circle at 78% 72%, #000 20%, transparent 21%); mask: radial-gradient(circle at 35% 40%, #000 34%, transparent 35%), radial-gradient(circle at 78% 72%, #000 20%, transparent 21%);',
    qdisc: 'border-radius: 100% 0 0 0;',
    semi: 'border-radius: 999px 0 0 999px;',
    oval: 'border-radius: 50% / 42%;',
    pill: 'border-radius: 999px;',
    pills: 'border-radius: 999px;',
    capsules: '-webkit-mask: repeating-linear-gradient(90deg, #000 0 30%, transparent 30% 35%); mask: repeating-linear-gradient(90deg, #000 0 30%, transparent 30% 35%); border-radius: 999px;',
    chips: 'border-radius: 50%;',
    hex2: '',
    el: 'clip-path: polygon(0 0, 40% 0, 40% 60%, 100% 60%, 100% 100%, 0 100%);',
    cee: '-webkit-mask: radial-gradient(circle at 100% 50%, transparent 30%, #000 31%); mask: radial-gradient(circle at 100% 50%, transparent 30%, #000 31%);',
    ring: 'border-radius: 50%; box-shadow: 0 0 0 var(--ring, calc(var(--u) * 18)) var(--d-accent);',
    window: 'border-radius: 999px 999px var(--p-r, 0) var(--p-r, 0);',
    pixel: 'clip-path: polygon(0 10%, 10% 10%, 10% 0, 100% 0, 100% 90%, 90% 90%, 90% 100%, 0 100%);',
    shard: 'clip-path: polygon(18% 0, 100% 0, 100% 78%, 72% 100%, 0 100%, 6% 40%);',
    ticket: '-webkit-mask: radial-gradient(circle at 0 50%, transparent 6%, #000 6.5%) 0 0 / 51% 100% no-repeat, radial-gradient(circle at 100% 50%, transparent 6%, #000 6.5%) 100% 0 / 51% 100% no-repeat; mask: radial-gradient(circle at 0 50%, transparent 6%, #000 6.5%) 0 0 / 51% 100% no-repeat, radial-gradient(circle at 100% 50%, transparent 6%, #000 6.5%) 100% 0 / 51% 100% no-repeat;',
    postcard: `box-shadow: 0 0 0 ${u(14)} #fff, ${u(18)} ${u(22)} ${u(40)} color-mix(in srgb, #000 25%, transparent);`,
    polaroid: `box-shadow: 0 0 0 ${u(16)} #fff, 0 ${u(60)} 0 ${u(16)} #fff; transform: rotate(-2deg);`,
    scrap: 'clip-path: polygon(2% 4%, 98% 0, 100% 96%, 0 100%); transform: rotate(1.5deg);',
    duo: '-webkit-mask: linear-gradient(180deg, #000 48%, transparent 48% 52%, #000 52%); mask: linear-gradient(180deg, #000 48%, transparent 48% 52%, #000 52%);',
    fan: 'transform: rotate(-4deg); box-shadow: 0 0 0 0 transparent;',
    frame: `box-shadow: 0 0 0 ${u(12)} var(--d-fg);`,
    tilt: 'transform: rotate(-3deg);',
    ribbon: 'transform: rotate(-4deg);',
    mosaic: '-webkit-mask: conic-gradient(#000 0 0) 0 0 / 49% 100% no-repeat, conic-gradient(#000 0 0) 100% 0 / 49% 49% no-repeat, conic-gradient(#000 0 0) 100% 100% / 49% 49% no-repeat; mask: conic-gradient(#000 0 0) 0 0 / 49% 100% no-repeat, conic-gradient(#000 0 0) 100% 0 / 49% 49% no-repeat, conic-gradient(#000 0 0) 100% 100% / 49% 49% no-repeat;',
    overlap: `box-shadow: ${u(-40)} ${u(40)} 0 var(--d-accent);`,
    vertical: '',
    quiet: 'opacity: 0.92;',
    type: 'filter: grayscale(0.2);',
    inset: 'border-radius: var(--p-r, 0);',
    split: '',
    strip: '',
    tall: '',
    col: '',
    'col-l': '',
    corner: '',
    hang: '',
    rise: '',
    step: 'clip-path: polygon(0 30%, 40% 30%, 40% 0, 100% 0, 100% 100%, 0 100%);',
    thumb: `box-shadow: 0 0 0 ${u(10)} var(--d-bg-solid);`,
    slit: '',
    slitv: '',
    block: '',
    panel: '',
    flush: '',
    band: '',
    'bleed': '',
    label: '',
    glass: '',
    paper: '',
    hero: '',
    magazine: '',
    masthead: '',
    news: '',
    'block-top': '',
    'wave-top': '-webkit-mask: radial-gradient(120% 60% at 50% 0, #000 70%, transparent 71%); mask: radial-gradient(120% 60% at 50% 0, #000 70%, transparent 71%);',
    stack: '',
    base: '',
    sandwich: '',
    'sandwich-l': '',
    poster: '',
    'block-card': '',
    'mid-band': '',
    'mid-up': '',
    row: '-webkit-mask: linear-gradient(90deg, #000 31%, transparent 31% 34.5%, #000 34.5% 65.5%, transparent 65.5% 69%, #000 69%); mask: linear-gradient(90deg, #000 31%, transparent 31% 34.5%, #000 34.5% 65.5%, transparent 65.5% 69%, #000 69%);',
  };
  return shapes[stem] ?? shapes[stem.split('-')[0]] ?? '';
}

// The box of the photo for a mode, nudged by the word's direction.
function photoBox(mode, word) {
  const d = directionOf(word);
  switch (mode) {
    case 'bleed':
      return 'inset: 0;';
    case 'side':
      if (/^(corner|hang|rise|thumb|el|cee|qdisc|wedge|cut|dot)/.test(word)) {
        const top = d.startsWith('b') || word.startsWith('rise') ? 'auto' : '0';
        const bottom = top === 'auto' ? '0' : 'auto';
        return `inset: ${top} 0 ${bottom} auto; width: 42%; height: ${word.startsWith('thumb') ? '44%' : '72%'};`;
      }
      if (/^(inset|window|arch|ring|postcard|pixel)/.test(word)) return `inset: ${u(96)} ${u(96)} ${u(96)} 56%;`;
      if (/^(col|slitv)/.test(word)) return `inset: 0 ${u(160)} 0 auto; width: 24%;`;
      return 'inset: 0 0 0 55%;';
    case 'side-left':
      if (/^(corner|hang|rise|thumb|el|cee|wedge|cut)/.test(word)) {
        const top = d.startsWith('b') || word.startsWith('rise') ? 'auto' : '0';
        const bottom = top === 'auto' ? '0' : 'auto';
        return `inset: ${top} auto ${bottom} 0; width: 42%; height: ${word.startsWith('thumb') ? '44%' : '72%'};`;
      }
      if (/^(col|slitv|strip|pills|tall)/.test(word)) return `inset: 0 auto 0 ${u(128)}; width: 26%;`;
      return 'inset: 0 55% 0 0;';
    case 'band': {
      const bottom = d === 'b' || d === 'low' || /^(base|sandwich|stack)/.test(word);
      const mid = d === 'mid' || /^(mid|slit-m)/.test(word);
      if (mid) return `inset: 34% 0 auto 0; height: 32%;`;
      if (bottom) return `inset: auto 0 0 0; height: 40%;`;
      return `inset: 0 0 auto 0; height: 42%;`;
    }
    case 'circle': {
      const size = /^(dot|chips|bubbles)/.test(word) ? 420 : 640;
      const h = d.includes('l') && d !== 'low' ? `left: ${u(110)}` : d === 'c' || d === 'bc' ? `left: calc(50% - ${u(size / 2)})` : `right: ${u(110)}`;
      const v = d.startsWith('t') ? `top: ${u(80)}` : d.startsWith('b') ? `bottom: ${u(80)}` : `top: calc(50% - ${u(size / 2)})`;
      return `inset: auto; ${h}; ${v}; width: ${u(size)}; height: ${u(size)};`;
    }
    case 'block':
      return `inset: auto ${u(96)} 0 auto; width: 38%; height: 70%;`;
    case 'frame':
      return `inset: ${u(130)} ${u(130)} ${u(150)} 58%;`;
    default:
      return 'inset: 0 0 0 55%;';
  }
}

function bodyRoom(mode, word) {
  const d = directionOf(word);
  // Over a full-bleed photo the text has the slide's whole width, not the kit skins' side column.
  const fullWidth = `right: ${u(128)};`;
  switch (mode) {
    case 'bleed':
      if (/^(label|glass|paper|ticket|block-card|panel|disc|arch-panel|slope)/.test(word)) return `background: color-mix(in srgb, var(--d-bg-solid) 92%, transparent); padding: ${u(56)} ${u(64)}; inset: auto auto ${u(112)} ${u(128)}; max-width: ${u(1100)}; justify-content: flex-end;`;
      if (/^flush/.test(word) || /^band-/.test(word) || word === 'hero-l' || word === 'magazine') {
        const vert = d.startsWith('t') || d === 'high' || word === 'magazine' ? 'flex-start' : d === 'mid' ? 'center' : 'flex-end';
        return `${fullWidth} justify-content: ${vert}; --d-fg: #FFFFFF; --d-muted: #ECECEC; --d-accent-text: #FFFFFF; color: #FFFFFF;`;
      }
      return `${fullWidth} justify-content: ${word === 'bleed-center' ? 'center' : 'flex-end'}; ${word === 'bleed-center' ? 'align-items: center; text-align: center;' : ''} --d-fg: #FFFFFF; --d-muted: #ECECEC; --d-accent-text: #FFFFFF; color: #FFFFFF;`;
    case 'side':
      return /^(col|slitv)/.test(word) ? `right: calc(24% + ${u(260)});` : `right: calc(45% + ${u(96)});`;
    case 'side-left':
      return /^(col|slitv|strip|pills|tall)/.test(word) ? `left: calc(26% + ${u(224)}); right: ${u(128)};` : `left: calc(45% + ${u(96)}); right: ${u(128)};`;
    case 'band': {
      const bottom = d === 'b' || d === 'low' || /^(base|sandwich|stack)/.test(word);
      const mid = d === 'mid' || /^(mid|slit-m)/.test(word);
      if (mid) return `justify-content: space-between; right: ${u(128)};`;
      if (bottom) return `bottom: calc(40% + ${u(48)}); right: ${u(128)}; justify-content: flex-end;`;
      return `top: calc(42% + ${u(56)}); right: ${u(128)}; justify-content: flex-start;`;
    }
    case 'circle':
      return d.includes('l') && d !== 'low' ? `left: ${u(880)}; right: ${u(128)};` : `right: ${u(860)};`;
    case 'block':
      return `right: calc(38% + ${u(150)}); justify-content: flex-end;`;
    case 'frame':
      return `right: calc(42% + ${u(110)});`;
    default:
      return '';
  }
}

const scrim = `content: ""; position: absolute; inset: 0; background: linear-gradient(to top, color-mix(in srgb, #000 70%, transparent), color-mix(in srgb, #000 15%, transparent));`;

section('covers');
for (const word of vocab.covers) {
  const mode = coverMode.get(word) ?? 'side';
  const s = `${P}.pat-c-${word}`;
  rule(`${s}.pm-skin${coverLike} > .deck-photo`, photoBox(mode, word) + ' ' + shapeOf(word));
  rule(`${s}.pm-skin${coverLike} > .deck-body`, bodyRoom(mode, word));
  if (mode === 'bleed') rule(`${s}.pm-skin${coverLike} > .deck-photo::after`, scrim);
  // Title box of generated covers: width, height and largest size in design units.
  const wide = mode === 'bleed' || mode === 'band';
  const tw = wide ? 1500 : mode === 'circle' ? 1000 : 860;
  const th = mode === 'band' ? 300 : wide ? 520 : 460;
  const tmax = wide ? 210 : 180;
  rule(`${P}.pat-v2.pat-c-${word}${coverLike} .deck-h`, `--tw: ${word === 'bleed-bottom' ? 1660 : tw}; --th: ${word === 'bleed-bottom' ? 460 : th}; --tmax: ${tmax};`);
}

section('bodies');
for (const word of vocab.bodies) {
  const mode = bodyMode.get(word) ?? 'side';
  const s = `${P}.pat-b-${word}`;
  rule(`${s}.pm-skin${bodyLike} > .deck-photo`, photoBox(mode, word) + ' ' + shapeOf(word.replace(/-r$/, '')));
  rule(`${s}.pm-skin${bodyLike} > .deck-body`, bodyRoom(mode, word));
  if (mode === 'bleed') rule(`${s}.pm-skin${bodyLike} > .deck-photo::after`, scrim);
}
// Beside a photo the body is about half the slide wide: an agenda there stacks its heading above
// the list instead of squeezing the list into what the heading column leaves.
const besidePhoto = new Set(['side', 'side-left', 'circle', 'block', 'frame']);
const narrowBodies = vocab.bodies.filter((word) => besidePhoto.has(bodyMode.get(word) ?? 'side'));
const narrowAgenda = `${P}:is(${narrowBodies.map((word) => `.pat-b-${word}`).join(', ')}).pm-skin.deck-l-agenda`;
rule(`${narrowAgenda} > .deck-body`, `flex-direction: column; justify-content: center; gap: ${u(56)};`);
rule(`${narrowAgenda} .deck-agenda-head`, `flex: none; width: auto;`);
rule(`${narrowAgenda} .deck-agenda-list`, `flex: none; justify-content: flex-start;`);
// Stats and timeline follow the body word's side.
const sideStats = `${P}:is(.pat-b-side-l, .pat-b-strip-l).pm-skin:is(.deck-l-stats, .deck-l-timeline)`;
rule(`${sideStats} > .deck-photo`, `inset: 0 62% 0 0; height: auto;`);
rule(`${sideStats} > .deck-body`, `top: ${u(104)}; left: calc(38% + ${u(96)});`);
// There the figures share half the slide: a stat whose figure or longest label word does not fit
// beside the others goes on a next row (break-word, unlike anywhere, keeps words in the minimum).
const sideStatsGrid = `${P}:is(.pat-b-side-l, .pat-b-strip-l).pm-skin.deck-l-stats .deck-stats`;
rule(sideStatsGrid, `display: flex; flex-wrap: wrap; align-content: center; column-gap: ${u(48)}; row-gap: ${u(56)};`);
rule(`${sideStatsGrid} > *`, `flex: 1 1 0; overflow-wrap: break-word;`);
// Steps likewise: a step whose longest word does not fit beside the others starts a next row.
const sideSteps = `${P}:is(.pat-b-side-l, .pat-b-strip-l).pm-skin.deck-l-timeline .deck-steps`;
rule(sideSteps, `display: flex; flex-wrap: wrap; align-content: center; row-gap: ${u(56)};`);
rule(`${sideSteps} > .deck-step`, `flex: 1 1 0; overflow-wrap: break-word;`);

section('sections');
for (const word of vocab.sections) {
  const mode = sectionMode.get(word) ?? 'side';
  const s = `${P}.pat-s-${word}`;
  rule(`${s}.pm-skin.deck-l-section > .deck-photo`, photoBox(mode, word) + ' ' + shapeOf(word));
  rule(`${s}.pm-skin.deck-l-section > .deck-body`, bodyRoom(mode, word));
  if (mode === 'bleed') rule(`${s}.pm-skin.deck-l-section > .deck-photo::after`, scrim);
}
rule(`${P}:is(.pat-s-numeral, .pat-s-giant, .pat-s-center).deck-l-section[data-index]::after`, `content: attr(data-index); position: absolute; z-index: 0; left: ${u(128)}; bottom: ${u(40)}; font-family: var(--p-display); font-weight: var(--p-hw); font-size: ${u(420)}; line-height: 0.8; color: color-mix(in srgb, var(--d-section-fg) 18%, transparent); pointer-events: none;`);
rule(`${P}.pat-s-giant.deck-l-section[data-index]::after`, `font-size: ${u(640)}; left: auto; right: ${u(60)};`);
rule(`${P}.pat-s-center.deck-l-section > .deck-body`, `align-items: center; text-align: center;`);

// ---- decorations ---------------------------------------------------------------------------------
section('decorations');
const D = (w) => `${P}.pat-d-${w} > .deck-deco`;
const mix = (c, n) => `color-mix(in srgb, ${c} ${n}%, transparent)`;
const decos = {
  grid: `background-image: linear-gradient(${mix('var(--d-fg)', 8)} 1px, transparent 1px), linear-gradient(90deg, ${mix('var(--d-fg)', 8)} 1px, transparent 1px); background-size: ${u(80)} ${u(80)};`,
  dots: `background-image: radial-gradient(${mix('var(--d-accent)', 45)} ${u(3)}, transparent ${u(3.5)}); background-size: ${u(36)} ${u(36)};`,
  brackets: `background: linear-gradient(var(--d-accent), var(--d-accent)) ${u(48)} ${u(48)} / ${u(80)} ${u(6)} no-repeat, linear-gradient(var(--d-accent), var(--d-accent)) ${u(48)} ${u(48)} / ${u(6)} ${u(80)} no-repeat, linear-gradient(var(--d-accent), var(--d-accent)) right ${u(48)} bottom ${u(48)} / ${u(80)} ${u(6)} no-repeat, linear-gradient(var(--d-accent), var(--d-accent)) right ${u(48)} bottom ${u(48)} / ${u(6)} ${u(80)} no-repeat;`,
  header: `background: linear-gradient(var(--d-accent), var(--d-accent)) 0 0 / 100% ${u(16)} no-repeat;`,
  sideband: `background: linear-gradient(var(--d-accent), var(--d-accent)) 0 0 / ${u(36)} 100% no-repeat;`,
  stripes: `background: repeating-linear-gradient(45deg, ${mix('var(--d-accent)', 18)} 0 ${u(10)}, transparent ${u(10)} ${u(30)}) right / ${u(220)} 100% no-repeat;`,
  blobs: `background: radial-gradient(${u(300)} ${u(240)} at 95% 5%, ${mix('var(--d-accent)', 30)} 98%, transparent), radial-gradient(${u(220)} ${u(200)} at 5% 100%, ${mix('var(--d-accent2)', 30)} 98%, transparent);`,
  frame: `box-shadow: inset 0 0 0 ${u(28)} var(--d-bg-solid), inset 0 0 0 ${u(32)} var(--d-accent);`,
  double: `box-shadow: inset 0 0 0 ${u(30)} transparent, inset 0 0 0 ${u(32)} var(--d-fg), inset 0 0 0 ${u(42)} transparent, inset 0 0 0 ${u(44)} var(--d-accent);`,
  wave: `background: radial-gradient(circle at 50% 0, transparent ${u(22)}, ${mix('var(--d-accent)', 60)} ${u(23)} ${u(28)}, transparent ${u(29)}) 0 100% / ${u(72)} ${u(40)} repeat-x;`,
  halftone: `background-image: radial-gradient(${mix('var(--d-accent)', 50)} 30%, transparent 33%); background-size: ${u(20)} ${u(20)}; -webkit-mask-image: linear-gradient(225deg, #000, transparent 50%); mask-image: linear-gradient(225deg, #000, transparent 50%);`,
  sunburst: `background: repeating-conic-gradient(from 0deg at 100% 100%, ${mix('var(--d-accent)', 14)} 0 5deg, transparent 5deg 10deg);`,
  seigaiha: `background: radial-gradient(circle at 50% 100%, transparent 30%, ${mix('var(--d-accent)', 25)} 31% 36%, transparent 37% 50%, ${mix('var(--d-accent)', 25)} 51% 56%, transparent 57%) 0 0 / ${u(80)} ${u(40)}; -webkit-mask-image: linear-gradient(to top, #000, transparent 40%); mask-image: linear-gradient(to top, #000, transparent 40%);`,
  lattice: `background: repeating-linear-gradient(45deg, ${mix('var(--d-fg)', 7)} 0 1px, transparent 1px ${u(48)}), repeating-linear-gradient(-45deg, ${mix('var(--d-fg)', 7)} 0 1px, transparent 1px ${u(48)});`,
  // Each dot is placed by its gradient's own centre: a layer as large as the box cannot be moved.
  confetti: `background: radial-gradient(circle ${u(10)} at 12% 18%, var(--d-accent) 98%, transparent), radial-gradient(circle ${u(8)} at 88% 12%, var(--d-accent2) 98%, transparent), radial-gradient(circle ${u(12)} at 78% 86%, var(--d-accent2) 98%, transparent), radial-gradient(circle ${u(7)} at 6% 80%, var(--d-accent) 98%, transparent);`,
  glow: `background: radial-gradient(${u(900)} ${u(700)} at 100% 0, ${mix('var(--d-accent)', 28)}, transparent 70%);`,
  scanlines: `background: repeating-linear-gradient(0deg, ${mix('var(--d-fg)', 5)} 0 ${u(2)}, transparent ${u(2)} ${u(8)});`,
  ruler: `background: repeating-linear-gradient(90deg, ${mix('var(--d-fg)', 40)} 0 ${u(2)}, transparent ${u(2)} ${u(24)}) 0 0 / 100% ${u(18)} no-repeat, repeating-linear-gradient(90deg, ${mix('var(--d-fg)', 60)} 0 ${u(2)}, transparent ${u(2)} ${u(120)}) 0 0 / 100% ${u(34)} no-repeat;`,
  paper: `background: linear-gradient(${mix('#000', 3)}, transparent 30%, ${mix('#000', 4)});`,
  notebook: `background: linear-gradient(90deg, transparent ${u(96)}, ${mix('var(--d-accent)', 50)} ${u(96)} ${u(99)}, transparent ${u(99)}), repeating-linear-gradient(180deg, transparent 0 ${u(62)}, ${mix('var(--d-fg)', 10)} ${u(62)} ${u(64)});`,
  checker: `background: conic-gradient(${mix('var(--d-accent)', 16)} 25%, transparent 0 50%, ${mix('var(--d-accent)', 16)} 0 75%, transparent 0) right top / ${u(60)} ${u(60)}; -webkit-mask-image: linear-gradient(225deg, #000, transparent 40%); mask-image: linear-gradient(225deg, #000, transparent 40%);`,
  seal: `background: radial-gradient(circle ${u(110)} at calc(100% - ${u(200)}) ${u(200)}, transparent 86%, var(--d-accent) 87% 92%, transparent 93%);`,
  rainbow: `background: radial-gradient(circle at 100% 100%, transparent 40%, ${mix('var(--d-accent)', 30)} 40% 46%, ${mix('var(--d-accent2)', 30)} 46% 52%, transparent 52%);`,
  ribbon: `background: linear-gradient(135deg, transparent 78%, var(--d-accent) 78% 84%, var(--d-accent2) 84% 86%, transparent 86%);`,
  chevron: `background: linear-gradient(135deg, ${mix('var(--d-accent)', 20)} 25%, transparent 25%) -${u(30)} 0 / ${u(60)} ${u(60)}, linear-gradient(225deg, ${mix('var(--d-accent)', 20)} 25%, transparent 25%) -${u(30)} 0 / ${u(60)} ${u(60)}; -webkit-mask-image: linear-gradient(to top, #000, transparent 22%); mask-image: linear-gradient(to top, #000, transparent 22%);`,
  rings: `background: repeating-radial-gradient(circle at 100% 100%, transparent 0 ${u(40)}, ${mix('var(--d-accent)', 30)} ${u(40)} ${u(44)});`,
  shapes: `background: radial-gradient(circle ${u(70)} at 88% 18%, var(--d-accent) 98%, transparent), conic-gradient(from 45deg at 8% 86%, ${mix('var(--d-accent2)', 80)} 0 90deg, transparent 90deg);`,
  bands: `background: linear-gradient(var(--d-accent), var(--d-accent)) 0 100% / 100% ${u(20)} no-repeat, linear-gradient(var(--d-accent2), var(--d-accent2)) 0 calc(100% - ${u(28)}) / 100% ${u(8)} no-repeat;`,
  letterbox: `background: linear-gradient(var(--d-fg), var(--d-fg)) 0 0 / 100% ${u(54)} no-repeat, linear-gradient(var(--d-fg), var(--d-fg)) 0 100% / 100% ${u(54)} no-repeat;`,
  marble: `background: radial-gradient(ellipse at 20% 30%, ${mix('var(--d-fg)', 6)}, transparent 40%), radial-gradient(ellipse at 80% 70%, ${mix('var(--d-fg)', 5)}, transparent 45%), linear-gradient(115deg, transparent 40%, ${mix('var(--d-fg)', 7)} 42%, transparent 44%);`,
  cork: `background-color: ${mix('#B5835A', 18)}; background-image: radial-gradient(${mix('#6B4423', 30)} 1px, transparent 1.5px); background-size: ${u(14)} ${u(14)};`,
};
for (const word of vocab.decos) if (word !== 'none') rule(D(word), decos[word] ?? `background: ${mix('var(--d-accent)', 8)};`);
rule(`${P}.pat-dark.pat-d-marble > .deck-deco`, `background: radial-gradient(ellipse at 30% 40%, ${mix('#FFFFFF', 6)}, transparent 40%), linear-gradient(115deg, transparent 40%, ${mix('#FFFFFF', 8)} 42%, transparent 44%);`);

// ---- cards, heads, lists, frames, filters ----------------------------------------------------
section('cards');
const C = (w) => `${P}.pat-k-${w} .deck-card`;
const cards = {
  flat: `background: var(--d-surface); border-radius: 0; box-shadow: none;`,
  outline: `background: transparent; box-shadow: inset 0 0 0 ${u(3)} ${mix('var(--d-fg)', 30)}; border-radius: ${u(8)};`,
  shadow: `border-radius: ${u(18)}; box-shadow: 0 ${u(16)} ${u(44)} ${mix('#000', 16)};`,
  hard: `border-radius: 0; box-shadow: ${u(12)} ${u(12)} 0 var(--d-fg); outline: ${u(3)} solid var(--d-fg); outline-offset: ${u(-3)};`,
  topbar: `border-radius: 0; border-top: ${u(12)} solid var(--d-accent);`,
  round: `border-radius: ${u(44)};`,
  glass: `background: ${mix('var(--d-surface)', 70)}; -webkit-backdrop-filter: blur(${u(14)}); backdrop-filter: blur(${u(14)}); box-shadow: inset 0 0 0 ${u(2)} ${mix('#FFFFFF', 35)}; border-radius: ${u(24)};`,
  line: `background: transparent; border-radius: 0; border-top: ${u(3)} solid var(--d-fg); padding-left: 0; padding-right: 0;`,
  tile: `background: var(--d-accent); color: var(--d-section-fg, #fff); border-radius: ${u(6)}; --d-fg: var(--d-section-fg); --d-muted: var(--d-section-fg); --d-accent-text: var(--d-section-fg);`,
  polaroid: `background: #FFFFFF; color: #1A1A1A; --d-fg: #1A1A1A; --d-muted: #4A4A4A; border-radius: ${u(4)}; box-shadow: 0 ${u(10)} ${u(30)} ${mix('#000', 18)}; padding-bottom: ${u(72)};`,
  window: `border-radius: ${u(14)}; box-shadow: inset 0 ${u(44)} 0 ${mix('var(--d-fg)', 10)}, inset 0 0 0 ${u(2)} ${mix('var(--d-fg)', 20)}; padding-top: ${u(76)};`,
  paper: `background: #FFFDF7; color: #2A2A2A; --d-fg: #2A2A2A; --d-muted: #555; border-radius: ${u(2)}; box-shadow: 0 ${u(4)} ${u(14)} ${mix('#000', 14)}; transform: rotate(-0.6deg);`,
  neon: `background: transparent; border-radius: ${u(16)}; box-shadow: 0 0 0 ${u(3)} var(--d-accent), 0 0 ${u(30)} ${mix('var(--d-accent)', 60)};`,
  chalk: `background: transparent; border-radius: ${u(6)}; box-shadow: inset 0 0 0 ${u(3)} ${mix('var(--d-fg)', 70)}; filter: url(#none);`,
  news: `background: transparent; border-radius: 0; border-top: ${u(6)} double var(--d-fg); border-bottom: 1px solid ${mix('var(--d-fg)', 30)};`,
  sticker: `border-radius: ${u(28)}; box-shadow: 0 0 0 ${u(8)} #FFFFFF, ${u(6)} ${u(10)} ${u(20)} ${mix('#000', 20)};`,
};
for (const word of vocab.cards) rule(C(word), cards[word] ?? `border-radius: ${u(12)};`);
rule(`${P}.pat-k-chalk .deck-card`, `font-family: var(--p-script, var(--p-body));`);

section('heads');
const H = (w) => `${P}.pat-h-${w} :is(.deck-title-row, .deck-media-copy, .deck-agenda-head) > .deck-h`;
const heads = {
  bar: `padding-left: ${u(28)}; border-left: ${u(10)} solid var(--d-accent);`,
  marker: `background: linear-gradient(transparent 58%, ${mix('var(--d-accent)', 45)} 58% 92%, transparent 92%); display: inline; -webkit-box-decoration-break: clone; box-decoration-break: clone; --lhx: 1.3;`,
  box: `background: var(--d-section-bg); color: var(--d-section-fg); padding: ${u(14)} ${u(28)}; align-self: flex-start;`,
  rule: `padding-bottom: ${u(22)}; border-bottom: ${u(3)} solid var(--d-fg);`,
  slash: `padding-left: ${u(56)}; background: linear-gradient(115deg, transparent 40%, var(--d-accent) 40% 60%, transparent 60%) 0 0.15em / ${u(36)} 0.8em no-repeat;`,
  ornament: `padding-top: ${u(40)}; background: radial-gradient(circle ${u(8)}, var(--d-accent) 98%, transparent) 0 0 / ${u(30)} ${u(24)} repeat-x;`,
  numbered: `counter-increment: none;`,
  underline: `text-decoration: underline; text-decoration-color: var(--d-accent); text-decoration-thickness: 0.08em; text-underline-offset: 0.14em;`,
  script: `font-family: var(--p-script, var(--p-display)); text-transform: none;`,
  pill: `background: var(--d-accent); color: var(--d-section-fg); padding: ${u(10)} ${u(36)}; border-radius: 999px; align-self: flex-start;`,
  tape: `background: ${mix('var(--d-accent2)', 55)}; padding: ${u(8)} ${u(24)}; transform: rotate(-1.2deg); align-self: flex-start;`,
  hazard: `padding-bottom: ${u(26)}; background: repeating-linear-gradient(45deg, var(--d-accent) 0 ${u(14)}, var(--d-fg) ${u(14)} ${u(28)}) 0 100% / 100% ${u(12)} no-repeat;`,
  glow: `text-shadow: 0 0 ${u(24)} ${mix('var(--d-accent)', 70)};`,
  wavy: `text-decoration: underline wavy var(--d-accent); text-decoration-thickness: 0.06em; text-underline-offset: 0.18em; --lhx: 1.3;`,
  news: `padding: ${u(16)} 0; border-top: ${u(6)} double var(--d-fg); border-bottom: ${u(2)} solid var(--d-fg);`,
};
for (const word of vocab.heads) if (word !== 'plain') rule(H(word), heads[word]);
rule(`${P}.pat-h-numbered:is(.deck-l-bullets, .deck-l-columns, .deck-l-comparison, .deck-l-stats, .deck-l-timeline, .deck-l-table, .deck-l-chart)[data-index] .deck-title-row::before`, `content: attr(data-index); display: block; font-family: var(--p-label); font-size: ${u(18)}; color: var(--d-accent-text, var(--d-accent)); margin-bottom: ${u(12)};`);

section('lists');
const L = (w) => `${P}.pat-l-${w} .deck-list > li::before`;
const glyph = (g) => `content: "${g}"; background: none; width: auto; height: auto; top: 0; color: var(--d-accent); font-size: 0.9em; line-height: inherit;`;
const lists = {
  dot: `width: ${u(14)}; height: ${u(14)}; top: 0.5em; border-radius: 50%;`,
  square: `width: ${u(14)}; height: ${u(14)}; top: 0.5em; border-radius: 0;`,
  check: glyph('\\2713'),
  arrow: glyph('\\2192'),
  ring: `width: ${u(14)}; height: ${u(14)}; top: 0.48em; border-radius: 50%; background: transparent; box-shadow: inset 0 0 0 ${u(3)} var(--d-accent);`,
  num: `content: counter(list-item, decimal-leading-zero); background: none; width: auto; height: auto; top: 0; font-family: var(--p-label); font-size: 0.7em; line-height: 2; color: var(--d-accent-text, var(--d-accent));`,
  diamond: `width: ${u(14)}; height: ${u(14)}; top: 0.5em; transform: rotate(45deg); border-radius: 0;`,
  star: glyph('\\2605'),
  heart: glyph('\\2665'),
  sparkle: glyph('\\2726'),
  leaf: `width: ${u(18)}; height: ${u(18)}; top: 0.45em; border-radius: 0 100% 0 100%;`,
  pixel: `width: ${u(12)}; height: ${u(12)}; top: 0.52em; border-radius: 0; box-shadow: ${u(12)} 0 0 ${mix('var(--d-accent)', 50)};`,
  dash: `width: ${u(24)}; height: ${u(3)}; top: 0.7em; border-radius: 0;`,
};
for (const word of vocab.lists) if (word !== 'bar') rule(L(word), lists[word]);

section('photo frames');
const F = (w) => `${P}.pat-p-${w}.pm-skin:not(.deck-l-cover, .deck-l-closing, .deck-l-section) > .deck-photo`;
const frames = {
  border: `box-shadow: inset 0 0 0 ${u(10)} var(--d-bg-solid), 0 0 0 ${u(3)} var(--d-fg);`,
  hard: `box-shadow: ${u(18)} ${u(18)} 0 var(--d-fg); overflow: visible;`,
  shadow: `box-shadow: 0 ${u(24)} ${u(60)} ${mix('#000', 28)};`,
  mat: `box-shadow: inset 0 0 0 ${u(28)} #FFFFFF, 0 ${u(6)} ${u(20)} ${mix('#000', 16)};`,
  sticker: `box-shadow: 0 0 0 ${u(10)} #FFFFFF, ${u(8)} ${u(12)} ${u(24)} ${mix('#000', 22)}; transform: rotate(-1.5deg);`,
  neon: `box-shadow: 0 0 0 ${u(4)} var(--d-accent), 0 0 ${u(36)} ${mix('var(--d-accent)', 70)};`,
};
for (const word of vocab.frames) if (word !== 'none') rule(F(word), frames[word]);

section('photo filters');
const Fl = (w) => `${P}.pat-f-${w} :is(.deck-photo img, .deck-card-photo)`;
const filters = {
  mono: 'filter: grayscale(1) contrast(1.08);',
  duo: 'filter: grayscale(1) contrast(1.15);',
  warm: 'filter: sepia(0.25) saturate(1.2) hue-rotate(-8deg);',
  cool: 'filter: saturate(0.9) hue-rotate(12deg) brightness(1.02);',
  faded: 'filter: contrast(0.85) brightness(1.08) saturate(0.8);',
  vivid: 'filter: saturate(1.45) contrast(1.08);',
  sepia: 'filter: sepia(0.85) contrast(1.05);',
  dark: 'filter: brightness(0.7) contrast(1.1);',
  hicon: 'filter: grayscale(1) contrast(1.7);',
  aged: 'filter: sepia(0.5) contrast(0.9) brightness(0.95) saturate(0.8);',
  riso: 'filter: grayscale(1) contrast(1.3);',
  neon: 'filter: saturate(1.8) contrast(1.2) hue-rotate(-20deg);',
};
for (const word of vocab.filters) if (word !== 'natural') rule(Fl(word), filters[word]);
rule(`${P}:is(.pat-f-duo, .pat-f-riso) > .deck-photo::before`, `content: ""; position: absolute; inset: 0; z-index: 1; background: var(--d-accent); mix-blend-mode: multiply; opacity: 0.85;`);
rule(`${P}.pat-v2.pat-f-riso > .deck-photo::before`, `background: linear-gradient(135deg, var(--d-accent), var(--d-accent2));`);
rule(`${P}.pat-dark:is(.pat-f-mono, .pat-f-hicon) :is(.deck-photo img, .deck-card-photo)`, `filter: grayscale(1) contrast(1.1) brightness(1.15);`);

// ---- surfaces, chromes, title treatments --------------------------------------------------------
section('surfaces');
const S = (w) => `.deck-stage${P}.pat-u-${w}`;
const noise = (o) => `url("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='160' height='160'%3E%3Cfilter id='n'%3E%3CfeTurbulence type='fractalNoise' baseFrequency='.9' numOctaves='2'/%3E%3C/filter%3E%3Crect width='160' height='160' filter='url(%23n)' opacity='${o}'/%3E%3C/svg%3E")`;
const surfaces = {
  grain: `background-image: ${noise(0.12)}, var(--d-bg);`,
  kraft: `background-color: #C8A77C; background-image: ${noise(0.2)};`,
  crumple: `background-image: ${noise(0.1)}, linear-gradient(125deg, ${mix('#000', 4)}, transparent 30%, ${mix('#000', 5)} 60%, transparent), var(--d-bg);`,
  marble: `background-image: radial-gradient(ellipse at 20% 20%, ${mix('var(--d-fg)', 5)}, transparent 40%), linear-gradient(110deg, transparent 45%, ${mix('var(--d-fg)', 6)} 47%, transparent 49%), var(--d-bg);`,
  newsprint: `background-image: radial-gradient(${mix('var(--d-fg)', 7)} 0.8px, transparent 1px), var(--d-bg); background-size: ${u(6)} ${u(6)}, auto;`,
  denim: `background-color: #2E4A6B; background-image: repeating-linear-gradient(45deg, ${mix('#FFFFFF', 5)} 0 1px, transparent 1px ${u(6)}), repeating-linear-gradient(-45deg, ${mix('#000', 10)} 0 1px, transparent 1px ${u(6)});`,
  checker: `background-image: conic-gradient(${mix('var(--d-fg)', 4)} 25%, transparent 0 50%, ${mix('var(--d-fg)', 4)} 0 75%, transparent 0), var(--d-bg); background-size: ${u(80)} ${u(80)}, auto;`,
  sky: `background-image: linear-gradient(180deg, ${mix('#7FB3FF', 35)}, transparent 70%), var(--d-bg);`,
  mesh: `background-image: radial-gradient(at 20% 20%, ${mix('var(--d-accent)', 22)}, transparent 50%), radial-gradient(at 80% 80%, ${mix('var(--d-accent2)', 22)}, transparent 50%), var(--d-bg);`,
  holo: `background-image: linear-gradient(120deg, ${mix('#FF9AE0', 25)}, ${mix('#9AE8FF', 25)}, ${mix('#FFF59A', 25)}), var(--d-bg);`,
  chalk: `background-color: #2F3B35; background-image: ${noise(0.15)};`,
  greenboard: `background-color: #1F4D3A; background-image: ${noise(0.12)};`,
  graph: `background-image: linear-gradient(${mix('#3B82F6', 14)} 1px, transparent 1px), linear-gradient(90deg, ${mix('#3B82F6', 14)} 1px, transparent 1px), var(--d-bg); background-size: ${u(32)} ${u(32)}, ${u(32)} ${u(32)}, auto;`,
  night: `background-image: radial-gradient(1px 1px at 20% 30%, #FFFFFF, transparent), radial-gradient(1px 1px at 70% 20%, #FFFFFF, transparent), radial-gradient(1.5px 1.5px at 85% 60%, #FFFFFF, transparent), linear-gradient(#0B1026, #1B2350);`,
  neongrid: `background-image: linear-gradient(${mix('var(--d-accent)', 25)} 1px, transparent 1px), linear-gradient(90deg, ${mix('var(--d-accent)', 25)} 1px, transparent 1px), var(--d-bg); background-size: ${u(64)} ${u(64)}, ${u(64)} ${u(64)}, auto;`,
  gingham: `background-image: linear-gradient(${mix('var(--d-accent)', 14)} 50%, transparent 50%), linear-gradient(90deg, ${mix('var(--d-accent)', 14)} 50%, transparent 50%), var(--d-bg); background-size: ${u(48)} ${u(48)}, ${u(48)} ${u(48)}, auto;`,
  ruled: `background-image: repeating-linear-gradient(180deg, transparent 0 ${u(46)}, ${mix('#3B82F6', 18)} ${u(46)} ${u(48)}), var(--d-bg);`,
  parchment: `background-image: radial-gradient(ellipse at center, transparent 50%, ${mix('#8B5A2B', 18)}), ${noise(0.08)}, var(--d-bg);`,
  hanji: `background-image: ${noise(0.07)}, linear-gradient(${mix('#E8DCC2', 40)}, ${mix('#E8DCC2', 40)}), var(--d-bg);`,
  blocks: `background-image: linear-gradient(90deg, ${mix('var(--d-accent)', 8)} 50%, transparent 50%), var(--d-bg); background-size: ${u(240)} 100%, auto;`,
  bokeh: `background-image: radial-gradient(circle ${u(90)} at 15% 25%, ${mix('var(--d-accent)', 18)}, transparent), radial-gradient(circle ${u(140)} at 80% 70%, ${mix('var(--d-accent2)', 16)}, transparent), radial-gradient(circle ${u(60)} at 60% 15%, ${mix('#FFFFFF', 14)}, transparent), var(--d-bg);`,
  speed: `background-image: repeating-linear-gradient(100deg, transparent 0 ${u(60)}, ${mix('var(--d-fg)', 5)} ${u(60)} ${u(64)}), var(--d-bg);`,
  plus: `background-image: linear-gradient(${mix('var(--d-fg)', 10)}, ${mix('var(--d-fg)', 10)}), linear-gradient(${mix('var(--d-fg)', 10)}, ${mix('var(--d-fg)', 10)}), var(--d-bg); background-size: ${u(14)} ${u(2)}, ${u(2)} ${u(14)}, auto; background-position: center;`,
  clay: `background-image: ${noise(0.1)}, linear-gradient(${mix('#D9A78A', 25)}, ${mix('#D9A78A', 25)}), var(--d-bg);`,
  blur: `background-image: radial-gradient(at 30% 30%, ${mix('var(--d-accent)', 30)}, transparent 60%), radial-gradient(at 70% 70%, ${mix('var(--d-accent2)', 30)}, transparent 60%), var(--d-bg);`,
};
for (const word of vocab.surfaces) if (word !== 'none') rule(S(word), surfaces[word]);
rule(`.deck-stage${P}.pat-dark.pat-u-marble`, `background-image: radial-gradient(ellipse at 20% 20%, ${mix('#FFFFFF', 6)}, transparent 40%), linear-gradient(110deg, transparent 45%, ${mix('#FFFFFF', 8)} 47%, transparent 49%), var(--d-bg);`);

section('chrome');
rule(`.deck-chrome`, `position: absolute; inset: 0; pointer-events: none; z-index: 0;`);
rule(`.deck-chrome > i`, `display: none; position: absolute;`);
rule(`${P}:is(.pat-x-nav, .pat-x-ticker, .pat-x-hazard, .pat-x-hud, .pat-x-tape, .pat-x-clip, .pat-x-wood) > .deck-chrome`, `z-index: 2;`);
rule(`${P}:is(.pat-x-ticker, .pat-x-hazard) > .deck-footer`, `bottom: ${u(66)};`);
const X = (w, n) => `${P}.pat-x-${w} > .deck-chrome > i:nth-child(${n})`;
const show = 'display: block;';
const chromes = {
  nav: [[1, `${show} left: 0; right: 0; top: 0; height: ${u(48)}; background: var(--d-fg);`], [2, `${show} left: ${u(40)}; top: ${u(16)}; width: ${u(16)}; height: ${u(16)}; border-radius: 50%; background: var(--d-accent); box-shadow: ${u(26)} 0 0 var(--d-accent2), ${u(52)} 0 0 var(--d-bg-solid);`]],
  ticker: [[1, `${show} left: 0; right: 0; top: 0; height: ${u(44)}; background: var(--d-section-bg); color: var(--d-section-fg); overflow: hidden; white-space: nowrap; font-family: var(--p-label); font-size: ${u(18)}; line-height: ${u(44)}; font-style: normal;`], [2, `${show} left: 0; right: 0; bottom: 0; height: ${u(44)}; background: var(--d-section-bg); color: var(--d-section-fg); overflow: hidden; white-space: nowrap; font-family: var(--p-label); font-size: ${u(18)}; line-height: ${u(44)}; font-style: normal;`]],
  hazard: [[1, `${show} left: 0; right: 0; bottom: 0; height: ${u(36)}; background: repeating-linear-gradient(45deg, #F5C400 0 ${u(24)}, #111 ${u(24)} ${u(48)});`]],
  hud: [[1, `${show} left: ${u(40)}; top: ${u(40)}; width: ${u(80)}; height: ${u(80)}; border-left: ${u(4)} solid var(--d-accent); border-top: ${u(4)} solid var(--d-accent);`], [2, `${show} right: ${u(40)}; bottom: ${u(40)}; width: ${u(80)}; height: ${u(80)}; border-right: ${u(4)} solid var(--d-accent); border-bottom: ${u(4)} solid var(--d-accent);`]],
  tape: [[1, `${show} left: ${u(80)}; top: ${u(-10)}; width: ${u(220)}; height: ${u(56)}; background: ${mix('var(--d-accent2)', 55)}; transform: rotate(-6deg);`], [2, `${show} right: ${u(90)}; bottom: ${u(-6)}; width: ${u(200)}; height: ${u(52)}; background: ${mix('var(--d-accent)', 50)}; transform: rotate(5deg);`]],
  clip: [[1, `${show} left: ${u(60)}; top: ${u(-20)}; width: ${u(44)}; height: ${u(120)}; border: ${u(6)} solid var(--d-muted); border-radius: 999px;`]],
  wood: [[1, `${show} inset: 0; box-shadow: inset 0 0 0 ${u(30)} #8B5E34, inset 0 0 0 ${u(34)} #5C3A1E;`]],
  memphis: [[1, `${show} left: ${u(60)}; top: ${u(60)}; width: ${u(70)}; height: ${u(70)}; border-radius: 50%; background: var(--d-accent);`], [2, `${show} right: ${u(90)}; bottom: ${u(140)}; width: ${u(120)}; height: ${u(24)}; background: repeating-linear-gradient(90deg, var(--d-accent2) 0 ${u(10)}, transparent ${u(10)} ${u(20)});`], [3, `${show} right: ${u(220)}; top: ${u(70)}; width: 0; height: 0; border-left: ${u(40)} solid transparent; border-right: ${u(40)} solid transparent; border-bottom: ${u(70)} solid var(--d-fg);`]],
  botanical: [[1, `${show} right: ${u(-40)}; top: ${u(-40)}; width: ${u(260)}; height: ${u(260)}; border-radius: 0 100% 0 100%; background: ${mix('var(--d-accent)', 40)}; transform: rotate(20deg);`], [2, `${show} left: ${u(-30)}; bottom: ${u(-30)}; width: ${u(200)}; height: ${u(200)}; border-radius: 100% 0 100% 0; background: ${mix('var(--d-accent2)', 40)};`]],
  sparkle: [[1, `${show} right: ${u(120)}; top: ${u(90)}; width: ${u(60)}; height: ${u(60)}; background: var(--d-accent); clip-path: polygon(50% 0, 60% 40%, 100% 50%, 60% 60%, 50% 100%, 40% 60%, 0 50%, 40% 40%);`], [2, `${show} right: ${u(220)}; top: ${u(180)}; width: ${u(30)}; height: ${u(30)}; background: var(--d-accent2); clip-path: polygon(50% 0, 60% 40%, 100% 50%, 60% 60%, 50% 100%, 40% 60%, 0 50%, 40% 40%);`]],
  goldline: [[1, `${show} inset: ${u(30)}; border: ${u(2)} solid #C9A646;`]],
  squiggle: [[1, `${show} right: ${u(100)}; top: ${u(80)}; width: ${u(240)}; height: ${u(40)}; background: radial-gradient(circle at 50% 0, transparent ${u(12)}, var(--d-accent) ${u(12)} ${u(18)}, transparent ${u(18)}) 0 0 / ${u(40)} ${u(40)} repeat-x;`]],
  scraps: [[1, `${show} left: ${u(40)}; top: ${u(60)}; width: ${u(180)}; height: ${u(120)}; background: ${mix('var(--d-accent)', 30)}; transform: rotate(-8deg);`], [5, `${show} right: ${u(60)}; bottom: ${u(80)}; width: ${u(150)}; height: ${u(110)}; background: ${mix('var(--d-accent2)', 30)}; transform: rotate(6deg);`], [6, `${show} right: ${u(260)}; top: ${u(40)}; width: ${u(90)}; height: ${u(60)}; background: ${mix('var(--d-fg)', 12)}; transform: rotate(12deg);`]],
  clippings: [[1, `${show} left: ${u(50)}; bottom: ${u(70)}; width: ${u(200)}; height: ${u(80)}; background: repeating-linear-gradient(180deg, ${mix('var(--d-fg)', 20)} 0 ${u(4)}, transparent ${u(4)} ${u(12)}); transform: rotate(-4deg);`], [5, `${show} right: ${u(80)}; top: ${u(60)}; width: ${u(160)}; height: ${u(100)}; background: repeating-linear-gradient(180deg, ${mix('var(--d-fg)', 20)} 0 ${u(4)}, transparent ${u(4)} ${u(12)}); transform: rotate(5deg);`], [6, `${show} right: ${u(300)}; bottom: ${u(40)}; width: ${u(90)}; height: ${u(50)}; background: ${mix('var(--d-accent)', 40)};`]],
  y2kit: [[1, `${show} right: ${u(80)}; top: ${u(80)}; width: ${u(120)}; height: ${u(120)}; border-radius: 50%; background: radial-gradient(circle at 30% 30%, #FFFFFF, var(--d-accent));`]],
  overprint: [[1, `${show} right: ${u(60)}; top: ${u(60)}; width: ${u(260)}; height: ${u(260)}; border-radius: 50%; background: var(--d-accent); mix-blend-mode: multiply; opacity: 0.7;`], [2, `${show} right: ${u(180)}; top: ${u(140)}; width: ${u(200)}; height: ${u(200)}; border-radius: 50%; background: var(--d-accent2); mix-blend-mode: multiply; opacity: 0.7;`]],
  streamers: [[1, `${show} left: 10%; top: 0; width: ${u(14)}; height: ${u(220)}; background: var(--d-accent); transform: rotate(12deg);`], [2, `${show} left: 80%; top: 0; width: ${u(14)}; height: ${u(180)}; background: var(--d-accent2); transform: rotate(-10deg);`]],
  lace: [[1, `${show} left: 0; right: 0; top: 0; height: ${u(40)}; background: radial-gradient(circle at 50% 0, var(--d-surface) ${u(16)}, transparent ${u(17)}) 0 0 / ${u(40)} ${u(40)} repeat-x;`]],
  postal: [[1, `${show} inset: ${u(20)}; border: ${u(12)} solid transparent; border-image: repeating-linear-gradient(45deg, var(--d-accent) 0 ${u(20)}, transparent ${u(20)} ${u(40)}, var(--d-accent2) ${u(40)} ${u(60)}, transparent ${u(60)} ${u(80)}) 12;`]],
  speedbars: [[1, `${show} left: 0; top: 20%; width: ${u(300)}; height: ${u(10)}; background: var(--d-accent); box-shadow: 0 ${u(24)} 0 var(--d-accent2), 0 ${u(48)} 0 var(--d-accent);`]],
  shards: [[1, `${show} right: 0; top: 0; width: ${u(300)}; height: ${u(240)}; background: ${mix('var(--d-accent)', 35)}; clip-path: polygon(40% 0, 100% 0, 100% 100%);`], [2, `${show} left: 0; bottom: 0; width: ${u(220)}; height: ${u(180)}; background: ${mix('var(--d-accent2)', 35)}; clip-path: polygon(0 0, 0 100%, 100% 100%);`]],
  medical: [[1, `${show} right: ${u(90)}; top: ${u(80)}; width: ${u(80)}; height: ${u(80)}; background: linear-gradient(var(--d-accent), var(--d-accent)) center / 30% 100% no-repeat, linear-gradient(var(--d-accent), var(--d-accent)) center / 100% 30% no-repeat;`]],
  skyline: [[1, `${show} left: 0; right: 0; bottom: 0; height: ${u(90)}; background: var(--d-fg); opacity: 0.1; clip-path: polygon(0 100%, 0 50%, 5% 50%, 5% 20%, 10% 20%, 10% 60%, 18% 60%, 18% 10%, 24% 10%, 24% 40%, 32% 40%, 32% 70%, 40% 70%, 40% 30%, 46% 30%, 46% 55%, 55% 55%, 55% 15%, 60% 15%, 60% 45%, 70% 45%, 70% 25%, 78% 25%, 78% 60%, 86% 60%, 86% 35%, 94% 35%, 94% 55%, 100% 55%, 100% 100%);`]],
  orbs: [[1, `${show} right: ${u(60)}; top: ${u(40)}; width: ${u(200)}; height: ${u(200)}; border-radius: 50%; background: radial-gradient(circle at 35% 35%, ${mix('#FFFFFF', 70)}, var(--d-accent));`], [2, `${show} left: ${u(40)}; bottom: ${u(60)}; width: ${u(110)}; height: ${u(110)}; border-radius: 50%; background: radial-gradient(circle at 35% 35%, ${mix('#FFFFFF', 70)}, var(--d-accent2));`]],
  crayon: [[1, `${show} left: ${u(40)}; right: ${u(40)}; bottom: ${u(30)}; height: ${u(14)}; border-radius: 999px; background: var(--d-accent); opacity: 0.8; transform: rotate(-0.6deg);`]],
  ornate: [[1, `${show} inset: ${u(28)}; border: ${u(3)} double var(--d-accent); border-radius: ${u(24)};`]],
  vinyl: [[1, `${show} right: ${u(-160)}; top: calc(50% - ${u(260)}); width: ${u(520)}; height: ${u(520)}; border-radius: 50%; background: repeating-radial-gradient(circle, #111 0 ${u(4)}, #222 ${u(4)} ${u(8)}); box-shadow: inset 0 0 0 ${u(200)} transparent;`]],
  doodles: [[1, `${show} right: ${u(100)}; top: ${u(70)}; width: ${u(120)}; height: ${u(120)}; border: ${u(4)} dashed var(--d-accent); border-radius: 50%;`], [2, `${show} left: ${u(60)}; bottom: ${u(80)}; width: ${u(140)}; height: ${u(30)}; border-bottom: ${u(4)} solid var(--d-accent2); border-radius: 0 0 50% 50%;`]],
  dancheong: [[1, `${show} left: 0; right: 0; top: 0; height: ${u(28)}; background: repeating-linear-gradient(90deg, #C8312E 0 ${u(40)}, #1F6E5A ${u(40)} ${u(80)}, #E5B53A ${u(80)} ${u(120)}, #2A4F9E ${u(120)} ${u(160)});`]],
  ridge: [[1, `${show} left: 0; right: 0; bottom: 0; height: ${u(160)}; background: ${mix('var(--d-accent)', 25)}; clip-path: polygon(0 100%, 0 60%, 15% 20%, 30% 55%, 48% 10%, 62% 50%, 78% 25%, 100% 65%, 100% 100%);`]],
  tableware: [[1, `${show} right: ${u(100)}; top: calc(50% - ${u(180)}); width: ${u(360)}; height: ${u(360)}; border-radius: 50%; box-shadow: inset 0 0 0 ${u(20)} ${mix('var(--d-fg)', 12)}, inset 0 0 0 ${u(60)} transparent, inset 0 0 0 ${u(62)} ${mix('var(--d-fg)', 12)};`]],
  cropmarks: [[1, `${show} left: ${u(40)}; top: ${u(40)}; width: ${u(40)}; height: ${u(40)}; border-left: 1px solid var(--d-fg); border-top: 1px solid var(--d-fg);`], [2, `${show} right: ${u(40)}; bottom: ${u(40)}; width: ${u(40)}; height: ${u(40)}; border-right: 1px solid var(--d-fg); border-bottom: 1px solid var(--d-fg);`]],
};
for (const word of vocab.chromes) {
  if (word === 'none') continue;
  for (const [n, decls] of chromes[word] ?? [[1, `${show} inset: ${u(24)}; border: ${u(2)} solid var(--d-accent);`]]) rule(X(word, n), decls);
}
const tickerText = `content: attr(data-t) "  \\2726  " attr(data-t) "  \\2726  " attr(data-t) "  \\2726  " attr(data-t) "  \\2726  " attr(data-t) "  \\2726  " attr(data-t) "  \\2726  " attr(data-t) "  \\2726  " attr(data-t) "  \\2726  "; white-space: pre; padding-left: ${u(24)};`;
rule(`${P}.pat-x-ticker > .deck-chrome::before, ${P}.pat-x-ticker > .deck-chrome::after`, `${tickerText} position: absolute; left: 0; right: 0; height: ${u(44)}; line-height: ${u(44)}; overflow: hidden; z-index: 1; font-family: var(--p-label); font-size: ${u(18)}; color: var(--d-section-fg);`);
rule(`${P}.pat-x-ticker > .deck-chrome::before`, `top: 0;`);
rule(`${P}.pat-x-ticker > .deck-chrome::after`, `bottom: 0;`);
rule(`${P}.pat-xv-1${coverLike} > .deck-chrome`, `transform: scaleX(-1);`);
rule(`${P}.pat-xv-2${coverLike} > .deck-chrome`, `transform: scaleY(-1);`);
rule(`${P}.pat-xv-3${coverLike} > .deck-chrome`, `transform: scale(-1, -1);`);
rule(`${P}:is(.pat-x-scraps, .pat-x-clippings):is(.pat-xv-2, .pat-xv-3)${coverLike} > .deck-chrome > i:is(:nth-child(5), :nth-child(6))`, `scale: 1 -1;`);

section('title treatments');
const T = (w) => `${P}.pat-t-${w}:is(.deck-l-cover, .deck-l-closing, .deck-l-section) .deck-h`;
const titles = {
  outline: `color: transparent; -webkit-text-stroke: max(1px, calc(var(--u) * 3)) var(--d-fg);`,
  neon: `color: var(--d-fg); text-shadow: 0 0 ${u(12)} var(--d-accent), 0 0 ${u(36)} var(--d-accent);`,
  block: `background: var(--d-accent); color: var(--d-section-fg); padding: ${u(8)} ${u(28)}; display: inline; -webkit-box-decoration-break: clone; box-decoration-break: clone; --wf: 1.2; --wl: 1.16;`,
  pill: `background: var(--d-accent); color: var(--d-section-fg); padding: ${u(8)} ${u(40)}; border-radius: 999px; align-self: flex-start; --wf: 1.2; --wl: 1.26;`,
  shadow: `text-shadow: ${u(8)} ${u(8)} 0 var(--d-accent);`,
  holo: `background: linear-gradient(90deg, var(--d-accent), var(--d-accent2), var(--d-accent)); -webkit-background-clip: text; background-clip: text; color: transparent;`,
  wavy: `text-decoration: underline wavy var(--d-accent); text-decoration-thickness: 0.05em; text-underline-offset: 0.2em; --lhx: 1.3;`,
  marker: `background: linear-gradient(transparent 60%, ${mix('var(--d-accent)', 50)} 60% 92%, transparent 92%); display: inline; -webkit-box-decoration-break: clone; box-decoration-break: clone; --lhx: 1.3;`,
  initial: `--wf: 1.1;`,
  mix: `--wf: 1.55; --lhx: 1.36;`,
};
for (const word of vocab.titles) if (word !== 'plain') rule(T(word), titles[word]);
rule(`${T("initial")}::first-letter`, `font-family: var(--p-script, var(--p-display)); color: var(--d-accent); font-size: 1.3em;`);
rule(`${T("mix")}::first-line`, `font-family: var(--p-script, var(--p-display));`);
rule(`${T('mix')}[data-short]`, `--wf: 1.04;`);
rule(`${P}.pat-v2[data-script].pat-t-initial .deck-h::first-letter`, `font-family: inherit; color: inherit; font-size: inherit;`);
rule(`${P}.pat-v2[data-script].pat-t-mix .deck-h::first-line`, `font-family: inherit;`);

const header = `/* Pattern looks of the designs and generated templates. Generated by generatePattern.mjs; edit the generator, not this file. */\n`;
writeFileSync(join(outDir, 'pattern.css'), header + out.join('\n') + '\n');
console.log(`pattern rules: ${out.filter((l) => !l.startsWith('\n/*')).length}`);
