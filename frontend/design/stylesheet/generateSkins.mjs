// Writes skins.css (the four legacy skins) and kitSkins.css (the 20 curated kit skins).
// Run: node design/stylesheet/generateSkins.mjs   (from frontend/)
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
// Tests write elsewhere to compare with the committed files.
const outDir = process.env.STYLESHEET_OUT_DIR || here;
const skinsSource = readFileSync(join(here, '../skins.ts'), 'utf8');
const modeLayouts = ['cover', 'closing', 'section', 'statement', 'quote', 'agenda', 'bullets', 'columns', 'comparison', 'stats', 'timeline'];
const skinModes = new Map();
for (const m of skinsSource.matchAll(/\['([a-z-]+)', '(legacy|kit)', '([a-z -]+)'\]/g)) {
  const words = m[3].split(' ');
  skinModes.set(m[1], { kind: m[2], modes: Object.fromEntries(modeLayouts.map((l, i) => [l, words[i]])) });
}

const u = (n) => `calc(var(--u) * ${n})`;
const stack = (...faces) => faces.map((f) => `"${f}"`).join(', ');
// The bundled faces of Korean, Japanese, Chinese, Devanagari, Thai, Arabic, Cyrillic and Vietnamese,
// as the generic font stacks of the editor name them: system faces may lack these scripts.
const SCRIPTS = stack('Noto Sans KR', 'Zen Kaku Gothic New', 'Noto Sans SC', 'Mukta', 'Sarabun', 'Tajawal', 'PT Sans', 'Be Vietnam Pro');
const MONO = `ui-monospace, "Pretendard", "Apple SD Gothic Neo", ${SCRIPTS}, monospace`;
const SERIF = `"Noto Serif KR", Georgia, ${SCRIPTS}, serif`;
const SANS = `"Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", ${SCRIPTS}, system-ui, sans-serif`;

// prefix, palette, display face stack, body face stack, label face stack, text size, heading weight, case
const skins = [
  ['emerald-editorial', 'em', { bg: '#0F3B2E', fg: '#F3EBDD', muted: '#C9BFA9', accent: '#D8B45A', accent2: '#7FB69A', surface: '#164A3A', sbg: '#F3EBDD', sfg: '#0F3B2E' }, `${stack('Bodoni Moda')}, ${SERIF}`, `${stack('Manrope')}, ${SANS}`, `${stack('Manrope')}, ${SANS}`, 28, 500, 'none'],
  ['bold-poster', 'bp', { bg: '#FFE9D2', fg: '#1B1B1B', muted: '#5B4B3F', accent: '#E4352B', accent2: '#1F4FD8', surface: '#FFF6EC', sbg: '#E4352B', sfg: '#FFE9D2' }, `${stack('Shrikhand')}, ${SERIF}`, `${stack('Libre Baskerville')}, ${SERIF}`, `${stack('Space Grotesk')}, ${SANS}`, 28, 400, 'none'],
  ['editorial-forest', 'ef', { bg: '#F4F1E8', fg: '#1F2B20', muted: '#5D665A', accent: '#2F6B3A', accent2: '#B8862B', surface: '#E8E3D3', sbg: '#1F3B26', sfg: '#F4F1E8' }, `${stack('Source Serif 4')}, ${SERIF}`, `${stack('Source Serif 4')}, ${SERIF}`, `${stack('JetBrains Mono')}, ${MONO}`, 30, 600, 'none'],
  ['blue-professional', 'bl', { bg: '#FFFFFF', fg: '#0E1E3A', muted: '#52607A', accent: '#1F5FD6', accent2: '#0FB5C9', surface: '#EEF3FB', sbg: '#0E2A5C', sfg: '#FFFFFF' }, `${stack('Space Grotesk')}, ${SANS}`, `${stack('Inter')}, ${SANS}`, `${stack('Inter')}, ${SANS}`, 28, 700, 'none'],
  ['sunlit', 'sl', { bg: '#FFF7E8', fg: '#2E2212', muted: '#7A6548', accent: '#F2A516', accent2: '#E46A3A', surface: '#FFEFD0', sbg: '#F2A516', sfg: '#2E2212' }, `${stack('Fraunces')}, ${SERIF}`, `${stack('Inter')}, ${SANS}`, `${stack('Inter')}, ${SANS}`, 30, 600, 'none'],
  ['folio', 'fo', { bg: '#F2EEE6', fg: '#141414', muted: '#5E5A53', accent: '#D9381E', accent2: '#141414', surface: '#E7E1D5', sbg: '#141414', sfg: '#F2EEE6' }, `${stack('Anton')}, ${SANS}`, `${stack('Source Serif 4')}, ${SERIF}`, `${stack('IBM Plex Mono')}, ${MONO}`, 30, 400, 'uppercase'],
  ['greenhouse', 'gh', { bg: '#EEF3E6', fg: '#1E3322', muted: '#56695A', accent: '#3C8D4E', accent2: '#E0A33B', surface: '#DFEAD5', sbg: '#1E3322', sfg: '#EEF3E6' }, `${stack('Fraunces')}, ${SERIF}`, `${stack('Instrument Sans')}, ${SANS}`, `${stack('Instrument Sans')}, ${SANS}`, 30, 600, 'none'],
  ['gazette', 'gz', { bg: '#F6F3EC', fg: '#111111', muted: '#55524B', accent: '#9E1B1B', accent2: '#111111', surface: '#ECE7DB', sbg: '#111111', sfg: '#F6F3EC' }, `${stack('Playfair Display')}, ${SERIF}`, `${stack('Libre Baskerville')}, ${SERIF}`, `${stack('Libre Baskerville')}, ${SERIF}`, 27, 800, 'none'],
  ['horizon', 'hz', { bg: '#0D1B2A', fg: '#F1F5F9', muted: '#A3B3C5', accent: '#FF8A3D', accent2: '#4CC9F0', surface: '#16283C', sbg: '#FF8A3D', sfg: '#0D1B2A' }, `${stack('Space Grotesk')}, ${SANS}`, `${stack('Space Grotesk')}, ${SANS}`, `${stack('JetBrains Mono')}, ${MONO}`, 29, 700, 'none'],
  ['cobalt', 'cb', { bg: '#F4F6FB', fg: '#0B1A4A', muted: '#4E5B80', accent: '#1438C8', accent2: '#FF5A36', surface: '#E3E8F6', sbg: '#1438C8', sfg: '#FFFFFF' }, `${stack('Archivo')}, ${SANS}`, `${stack('Archivo')}, ${SANS}`, `${stack('IBM Plex Mono')}, ${MONO}`, 26, 800, 'none'],
  ['overprint', 'op', { bg: '#F5EFE3', fg: '#1D2A6B', muted: '#55608F', accent: '#FF4F86', accent2: '#FFC92E', surface: '#FFFFFF', sbg: '#FF4F86', sfg: '#1D2A6B' }, `${stack('Abril Fatface')}, ${SERIF}`, `${stack('Space Mono')}, ${MONO}`, `${stack('Space Mono')}, ${MONO}`, 25, 400, 'none'],
  ['grid', 'gr', { bg: '#FFFFFF', fg: '#111111', muted: '#5A5A5A', accent: '#FF3B00', accent2: '#111111', surface: '#F2F2F2', sbg: '#111111', sfg: '#FFFFFF' }, `${stack('Inter Tight')}, ${SANS}`, `${stack('Inter Tight')}, ${SANS}`, `${stack('Inter Tight')}, ${SANS}`, 28, 700, 'none'],
  ['noir', 'nr', { bg: '#0B0B0C', fg: '#F2EFE9', muted: '#A39E94', accent: '#C8A15A', accent2: '#8E1B1B', surface: '#18181A', sbg: '#C8A15A', sfg: '#0B0B0C' }, `${stack('Bebas Neue')}, ${SANS}`, `${stack('Cormorant Garamond')}, ${SERIF}`, `${stack('Inter')}, ${SANS}`, 27, 400, 'uppercase'],
  ['blueprint', 'bp2', { bg: '#0F3D7A', fg: '#EAF2FF', muted: '#A9C2E8', accent: '#FFFFFF', accent2: '#FFD34D', surface: '#174A8F', sbg: '#EAF2FF', sfg: '#0F3D7A' }, `${stack('IBM Plex Sans Condensed')}, ${SANS}`, `${stack('IBM Plex Sans Condensed')}, ${SANS}`, `${stack('IBM Plex Mono')}, ${MONO}`, 24, 600, 'uppercase'],
  ['field-notes', 'fn', { bg: '#EFE6D2', fg: '#2C2A24', muted: '#6A6455', accent: '#B5542C', accent2: '#4C6B4A', surface: '#E4D8BE', sbg: '#4C6B4A', sfg: '#EFE6D2' }, `${stack('Cormorant Garamond')}, ${SERIF}`, `${stack('Instrument Sans')}, ${SANS}`, `${stack('Instrument Sans')}, ${SANS}`, 27, 600, 'none'],
  ['launchpad', 'lp', { bg: '#0E0B2A', fg: '#F4F2FF', muted: '#B0A9D9', accent: '#7C5CFF', accent2: '#2EE6A6', surface: '#1B1645', sbg: '#7C5CFF', sfg: '#FFFFFF' }, `${stack('Syne')}, ${SANS}`, `${stack('Inter')}, ${SANS}`, `${stack('Inter')}, ${SANS}`, 28, 800, 'none'],
  ['terracotta', 'tc', { bg: '#F6EDE3', fg: '#3A2218', muted: '#7A5D50', accent: '#C4623A', accent2: '#6E8B5B', surface: '#EEDDCD', sbg: '#C4623A', sfg: '#FFF6EE' }, `${stack('DM Serif Display')}, ${SERIF}`, `${stack('Instrument Sans')}, ${SANS}`, `${stack('Instrument Sans')}, ${SANS}`, 28, 400, 'none'],
  ['atelier', 'at', { bg: '#FAF7F2', fg: '#1A1714', muted: '#6B645B', accent: '#8C6A43', accent2: '#1A1714', surface: '#F0EAE0', sbg: '#1A1714', sfg: '#FAF7F2' }, `${stack('Bodoni Moda')}, ${SERIF}`, `${stack('Manrope')}, ${SANS}`, `${stack('Manrope')}, ${SANS}`, 26, 500, 'none'],
  ['crayon', 'cr', { bg: '#FFFBEF', fg: '#2B2B2B', muted: '#666055', accent: '#FF6B6B', accent2: '#4D96FF', surface: '#FFF1C9', sbg: '#4D96FF', sfg: '#FFFFFF' }, `${stack('Fredoka')}, ${SANS}`, `${stack('Fredoka')}, ${SANS}`, `${stack('Caveat')}, ${SCRIPTS}, cursive`, 30, 600, 'none'],
  ['terminal', 'tm', { bg: '#0C0F0A', fg: '#C8F7C5', muted: '#7FA97A', accent: '#39FF14', accent2: '#FFB000', surface: '#131A11', sbg: '#39FF14', sfg: '#0C0F0A' }, `${stack('JetBrains Mono')}, ${MONO}`, `${stack('JetBrains Mono')}, ${MONO}`, `${stack('JetBrains Mono')}, ${MONO}`, 25, 700, 'none'],
  ['boardroom', 'br', { bg: '#FFFFFF', fg: '#14213D', muted: '#5C6780', accent: '#0A7C86', accent2: '#F4A300', surface: '#F1F4F8', sbg: '#14213D', sfg: '#FFFFFF' }, `${stack('Plus Jakarta Sans')}, ${SANS}`, `${stack('Plus Jakarta Sans')}, ${SANS}`, `${stack('Plus Jakarta Sans')}, ${SANS}`, 27, 700, 'none'],
  ['zine', 'zn', { bg: '#F1ECE1', fg: '#151515', muted: '#514C44', accent: '#FF2E63', accent2: '#08D9D6', surface: '#FFFFFF', sbg: '#151515', sfg: '#F1ECE1' }, `${stack('Archivo Black')}, ${SANS}`, `${stack('Special Elite')}, ${MONO}`, `${stack('Special Elite')}, ${MONO}`, 26, 400, 'uppercase'],
  ['gallery', 'gl', { bg: '#F7F7F5', fg: '#161616', muted: '#6B6B68', accent: '#161616', accent2: '#B9A37E', surface: '#EDEDEA', sbg: '#161616', sfg: '#F7F7F5' }, `${stack('Instrument Serif')}, ${SERIF}`, `${stack('Inter')}, ${SANS}`, `${stack('Inter')}, ${SANS}`, 25, 400, 'none'],
  ['gilded', 'gd', { bg: '#14110B', fg: '#F3E6C4', muted: '#BBA97F', accent: '#D4AF37', accent2: '#8C6D1F', surface: '#201B12', sbg: '#D4AF37', sfg: '#14110B' }, `${stack('Cinzel')}, ${SERIF}`, `${stack('Cormorant Garamond')}, ${SERIF}`, `${stack('Cinzel')}, ${SERIF}`, 30, 600, 'uppercase'],
];

const sectionPrefixes = {
  sunlit: '', horizon: '', cobalt: '', grid: '', launchpad: '', boardroom: '', gilded: '',
  folio: 'No. ', gazette: '§ ', noir: 'Scene ', blueprint: 'A-', atelier: 'N° ', terminal: '## ', gallery: 'Room ',
};
// Display cover size and the width budget that caps it by the longest word.
const coverCaps = {
  folio: [272, 3400], cobalt: [170, 2500], overprint: [190, 2700], atelier: [176, 2600], noir: [220, 3000],
  horizon: [150, 2400], zine: [168, 2400], gilded: [132, 2200],
};
const longCovers = ['folio', 'cobalt', 'overprint', 'atelier'];
// Advance of one letter of a long word in the display face, in em (measured, in the skin's case), so
// the longest word's size cap keeps it inside the body beside the photo: a word never breaks inside.
const displayLetterEm = { folio: 0.5, cobalt: 0.62, overprint: 0.56, atelier: 0.56, noir: 0.41, horizon: 0.58, zine: 0.78, gilded: 0.74 };

// Where the photo sits for a mode under a skin, where the body then ends, and the body's width in
// units that leaves (narrow: the photo stands beside the body).
const modeBoxes = {
  bleed: { photo: 'inset: 0;', body: `right: ${u(128)};`, scrim: true, width: 1664 },
  fade: { photo: 'inset: 0 0 0 30%;', body: `right: 52%; justify-content: center;`, fade: true, width: 794, narrow: true },
  side: { photo: 'inset: 0 0 0 60%;', body: `right: calc(40% + ${u(96)});`, width: 928, narrow: true },
  'side-left': { photo: 'inset: 0 60% 0 0;', body: `left: calc(40% + ${u(96)}); right: ${u(128)};`, width: 928, narrow: true },
  band: { photo: `inset: 0 0 auto 0; height: ${u(300)};`, body: `top: ${u(360)}; right: ${u(128)};`, width: 1664 },
  block: { photo: `inset: auto ${u(96)} 0 auto; width: 36%; height: 64%;`, body: `right: calc(36% + ${u(160)});`, width: 941, narrow: true },
  frame: { photo: `inset: ${u(140)} ${u(120)} ${u(160)} 60%; border-radius: ${u(20)};`, body: `right: calc(40% + ${u(110)});`, width: 914, narrow: true },
  circle: { photo: `inset: auto; right: ${u(110)}; top: calc(50% - ${u(290)}); width: ${u(580)}; height: ${u(580)}; border-radius: 50%;`, body: `right: ${u(800)};`, width: 992, narrow: true },
};

function skinBlock([id, p, pal, display, body, label, size, weight, caps]) {
  const s = `.deck-skin-${id}`;
  const v = (k) => `var(--${p}-${k})`;
  const out = [];
  const rule = (sel, decls) => out.push(`${sel} { ${decls.trim().replace(/\s*\n\s*/g, ' ')} }`);
  const kind = skinModes.get(id)?.kind ?? 'kit';
  out.push(`/* ${id} (${kind}) */`);
  rule(`.deck-stage${s}`, `
    --${p}-bg: ${pal.bg}; --${p}-fg: ${pal.fg}; --${p}-muted: ${pal.muted}; --${p}-accent: ${pal.accent};
    --${p}-accent2: ${pal.accent2}; --${p}-surface: ${pal.surface}; --${p}-sbg: ${pal.sbg}; --${p}-sfg: ${pal.sfg};
    --${p}-display: ${display}; --${p}-body: ${body}; --${p}-label: ${label};
    background: ${v('bg')}; color: ${v('fg')}; font-family: ${v('body')}; font-size: ${u(size)};`);
  // The theme's colour variables are inline on the stage; the skin points its children at its own palette.
  rule(`${s} > *`, `
    --d-bg: ${v('bg')}; --d-bg-solid: ${v('bg')}; --d-fg: ${v('fg')}; --d-muted: ${v('muted')};
    --d-accent: ${v('accent')}; --d-accent-text: ${v('accent')}; --d-accent2: ${v('accent2')};
    --d-surface: ${v('surface')}; --d-section-bg: ${v('sbg')}; --d-section-fg: ${v('sfg')};
    --d-heading-font: ${v('display')}; --d-heading-weight: ${weight}; --d-heading-case: ${caps}; --d-heading-style: normal;
    --d-heading-tracking: ${caps === 'uppercase' ? '0.01em' : '-0.015em'};`);
  rule(`${s} .deck-h`, `font-family: ${v('display')}; font-weight: ${weight}; text-transform: ${caps}; letter-spacing: var(--d-heading-tracking); color: ${v('fg')};`);
  rule(`${s} .deck-eyebrow, ${s} .deck-card-index, ${s} .deck-step-no, ${s} .deck-quote-by, ${s} > .deck-footer`, `font-family: ${v('label')}; color: ${v('accent')};`);
  rule(`${s} > .deck-footer`, `color: ${v('muted')};`);
  rule(`${s} .deck-sub, ${s} .deck-text`, `color: ${v('muted')};`);
  rule(`${s} .deck-card`, `background: ${v('surface')}; color: ${v('fg')};`);
  rule(`${s} .deck-list > li::before`, `background: ${v('accent')};`);
  rule(`${s} .deck-stat-value, ${s} .deck-quote-mark`, `font-family: ${v('display')}; color: ${v('accent')};`);
  rule(`.deck-stage${s}.deck-l-section`, `background: ${v('sbg')}; color: ${v('sfg')};`);
  rule(`${s}.deck-l-section .deck-h, ${s}.deck-l-section .deck-sub, ${s}.deck-l-section .deck-eyebrow`, `color: ${v('sfg')};`);
  rule(`${s} .deck-table th`, `background: color-mix(in srgb, ${v('accent')} 18%, ${v('surface')}); border-bottom-color: ${v('accent')};`);
  rule(`${s} .deck-step-dot`, `background: ${v('bg')}; border-color: ${v('accent')};`);

  if (id in sectionPrefixes) {
    const prefix = sectionPrefixes[id];
    const content = prefix ? `"${prefix}" attr(data-index)` : 'attr(data-index)';
    rule(`${s}.deck-l-section[data-index]::after`, `
      content: ${content}; position: absolute; right: ${u(128)}; bottom: ${u(90)}; z-index: 0;
      font-family: ${v('display')}; font-size: ${u(220)}; line-height: 1; opacity: 0.25; color: ${v('sfg')}; pointer-events: none;`);
  }
  const modes = skinModes.get(id)?.modes ?? {};
  if (id in coverCaps) {
    const [hs, budget] = coverCaps[id];
    // Capped by the longest word and by the area a title of that length needs beside the photo;
    // the longest word also fits the body's width in the display face.
    const area = (w, h) => `calc(var(--u) * sqrt(${w * h} / (var(--len, 20) * 0.7 * 1.1)))`;
    const wordBudget = (layout, own) => Math.min(own, Math.floor((modeBoxes[modes[layout]]?.width ?? 1664) / displayLetterEm[id]));
    rule(`${s}.deck-l-cover .deck-h`, `font-size: min(calc(var(--u) * ${hs} * var(--fit)), calc(var(--u) * ${wordBudget('cover', budget)} / var(--word, 8)), ${area(860, 520)});`);
    rule(`${s}.deck-l-closing .deck-h`, `font-size: min(calc(var(--u) * ${Math.round(hs * 0.8)} * var(--fit)), calc(var(--u) * ${wordBudget('closing', Math.round(budget * 0.8))} / var(--word, 8)), ${area(1000, 560)});`);
  }
  if (longCovers.includes(id)) {
    const longBudget = Math.min(Math.round(coverCaps[id][1] * 0.7), Math.floor((modeBoxes[modes.cover]?.width ?? 1664) / displayLetterEm[id]));
    rule(`${s}.deck-l-cover .deck-h[data-long]`, `font-size: min(calc(var(--u) * ${Math.round(coverCaps[id][0] * 0.62)} * var(--fit)), calc(var(--u) * ${longBudget} / var(--word, 8)), calc(var(--u) * sqrt(460000 / (var(--len, 20) * 0.62 * 1.1)))); max-width: ${u(1100)};`);
    if (id !== 'atelier') rule(`${s}.pm-skin.deck-l-cover:has(.deck-h[data-long]) > .deck-photo`, `height: 44%; width: 30%;`);
  }
  if (id === 'crayon') rule(`${s}.deck-alt > .deck-photo`, `transform: rotate(-3deg); will-change: transform;`);
  if (id === 'zine') rule(`${s}.deck-alt > .deck-photo`, `transform: rotate(2.5deg); will-change: transform;`);
  if (id === 'launchpad' || id === 'crayon') {
    rule(`${s}.pm-skin.deck-l-cover::before`, `
      content: ""; position: absolute; z-index: 0; left: ${u(1020)}; bottom: ${u(60)}; width: ${u(300)}; height: ${u(220)};
      background: var(--d-photo2) center / cover no-repeat; border-radius: ${u(id === 'crayon' ? 28 : 12)};
      box-shadow: 0 0 0 ${u(8)} ${v('bg')};`);
  }

  if (kind === 'kit') {
    // Kit skins draw stats and timeline slides under a photo band; a skin whose mode for them is
    // another takes back the full height, and the mode's own box below sets its height.
    const unbanded = ['stats', 'timeline'].filter((l) => modes[l] && modes[l] !== 'band' && modeBoxes[modes[l]]);
    if (unbanded.length > 0) {
      const on = unbanded.map((l) => `.deck-l-${l}`).join(', ');
      rule(`${s}.pm-skin:is(${on}) > .deck-photo`, 'height: auto;');
      rule(`${s}.pm-skin:is(${on}) > .deck-body`, `top: ${u(104)};`);
    }
    const byMode = new Map();
    for (const [layout, mode] of Object.entries(modes)) {
      if (mode === 'cards' || !modeBoxes[mode]) continue;
      if (!byMode.has(mode)) byMode.set(mode, []);
      byMode.get(mode).push(layout);
    }
    for (const [mode, layouts] of byMode) {
      const on = layouts.map((l) => `.deck-l-${l}`).join(', ');
      const box = modeBoxes[mode];
      rule(`${s}.pm-skin:is(${on}) > .deck-photo`, box.photo);
      if (box.body) rule(`${s}.pm-skin:is(${on}) > .deck-body`, box.body);
      if (box.scrim) {
        // The bleed photo lies under a dark scrim with light text on every skin, light ones too, as
        // the written file draws it (black at 58 %, text white, muted text #ECECEC).
        rule(`${s}.pm-skin:is(${on}) > .deck-photo::after`, `content: ""; position: absolute; inset: 0; background: color-mix(in srgb, #000 58%, transparent);`);
        rule(`${s}.pm-skin:is(${on}) > *`, '--d-fg: #FFFFFF; --d-muted: #ECECEC; --d-accent-text: #FFFFFF; --d-section-fg: #FFFFFF;');
        rule(`${s}.pm-skin:is(${on}) :is(.deck-body, .deck-h, .deck-stat-value, .deck-eyebrow, .deck-card-index, .deck-step-no)`, 'color: #FFFFFF;');
        rule(`${s}.pm-skin:is(${on}) :is(.deck-sub, .deck-text, .deck-quote-by), ${s}.pm-skin:is(${on}) > .deck-footer`, 'color: #ECECEC;');
      }
      if (box.fade) rule(`${s}.pm-skin:is(${on}) > .deck-photo::after`, `content: ""; position: absolute; inset: 0; background: linear-gradient(to right, ${v('bg')}, transparent 60%);`);
    }
    // Beside the photo an agenda stacks its heading above the list and a closing slide aligns left,
    // as the written file draws them.
    if (modeBoxes[modes.agenda]?.narrow) {
      rule(`${s}.pm-skin.deck-l-agenda > .deck-body`, `flex-direction: column; gap: ${u(96)};`);
      rule(`${s}.pm-skin.deck-l-agenda .deck-agenda-head`, 'flex: none; width: auto;');
      rule(`${s}.pm-skin.deck-l-agenda .deck-agenda-list`, 'flex: none; justify-content: flex-start;');
    }
    if (modeBoxes[modes.closing]?.narrow) rule(`${s}.pm-skin.deck-l-closing > .deck-body`, 'align-items: flex-start; text-align: left;');
  } else {
    // Legacy skins draw the shared photo modes in their own palette.
    rule(`${s}.pm-side > .deck-photo, ${s}.pm-side-left > .deck-photo`, `filter: saturate(0.9);`);
    rule(`${s}.pm-band > .deck-photo`, `border-bottom-color: ${v('accent')};`);
    rule(`${s}.pm-block > .deck-photo, ${s}.pm-frame > .deck-photo`, `box-shadow: ${u(20)} ${u(20)} 0 ${v('accent')};`);
    rule(`${s} > .deck-deco::before`, `content: ""; position: absolute; left: ${u(128)}; top: ${u(64)}; width: ${u(120)}; height: ${u(6)}; background: ${v('accent')};`);
  }
  return out.join('\n');
}

const header = (text) => `/* ${text} Generated by generateSkins.mjs; edit the generator, not this file. */\n\n`;
const legacy = skins.filter(([id]) => skinModes.get(id)?.kind === 'legacy');
const kit = skins.filter(([id]) => skinModes.get(id)?.kind !== 'legacy');
writeFileSync(join(outDir, 'skins.css'), header('The four legacy skins.') + legacy.map(skinBlock).join('\n\n') + '\n');
writeFileSync(join(outDir, 'kitSkins.css'), header('The 20 curated kit skins.') + kit.map(skinBlock).join('\n\n') + '\n');
console.log(`skins: ${legacy.length} legacy, ${kit.length} kit`);
