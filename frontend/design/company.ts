// Company template rules turned into a template style, stage variables and the geometry that
// the PowerPoint writer shares with the stylesheet. Rules come from files and from the service,
// so every value is read defensively: colours that are not "#RRGGBB" are dropped, numbers that
// are not finite give no variable, and texts put into CSS strings lose quotes, backslashes and
// control characters.
import { bestTextColor, contrastRatio, mixColors } from './colors';
import { clampText, normalizeColor } from '../deck/textRules';
import { companyRuleLimits, styleLimits } from '../deck/themeStyle';
import { styleFontStacks } from './typography';

export interface CompanyShape {
  x: number;
  y: number;
  w: number;
  h: number;
  fill: string;
  layer: 'all' | 'cover' | 'content' | string;
}

export interface CompanyLogo {
  dataUrl: string;
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface CompanyTableStyle {
  headerBg: string | null;
  headerFg: string | null;
  bodyBg: string | null;
  bandBg: string | null;
  border: string | null;
  borderPt: number;
  headerBold: boolean;
  fontPt: number | null;
  banded: boolean;
}

export interface CompanyCardRules {
  bg: string;
  fg: string;
  muted?: string | null;
  radiusPt: number;
  border?: string | null;
}

export interface CompanyEyebrowRules {
  sizePt: number;
  case: string;
  prefix?: string | null;
}

/** The design rules of a company template, as the template reader or the service gives them. */
export interface CompanyTemplateRules {
  fileName?: string;
  slide: { widthPt: number; heightPt: number };
  fonts: { heading: string; body: string };
  sizes: { title: number; subtitle: number; body: number; small: number };
  colors: { text: string; background: string; accents: string[]; palette: string[] };
  titleAlign: 'left' | 'center' | 'right';
  titleColor: string | null;
  bullet: string | null;
  table: CompanyTableStyle;
  shapes: CompanyShape[];
  logo: CompanyLogo | null;
  card: CompanyCardRules | null;
  eyebrow: CompanyEyebrowRules | null;
  bulletRows: boolean;
  headingWeight: number | null;
  coverTitlePt: number | null;
  source?: string;
  notes?: string[];
}

/** The limits of a rules record; the deck normaliser applies them to every deck it loads. */
export { companyRuleLimits };

/** The heading and body stack of the "inter" style font class. */
const interStack = styleFontStacks.inter;

// Stand-ins for colours a rules record lacks; the accent is the reader's own default.
const fallbackText = '#111111';
const fallbackBackground = '#FFFFFF';
const fallbackAccent = '#4472C4';

type Loose = { [key: string]: unknown };
const recordOf = (value: unknown): Loose =>
  typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Loose) : {};
const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const textOf = (value: unknown): string | null => (typeof value === 'string' ? value : null);

/** The rules' text, background and valid accents, each a "#RRGGBB" colour. */
export function companyColors(rules: CompanyTemplateRules): { text: string; background: string; accents: string[] } {
  const colors = recordOf(recordOf(rules).colors);
  const accents = (Array.isArray(colors.accents) ? colors.accents : [])
    .map(normalizeColor)
    .filter((c): c is string => c !== null);
  return {
    text: normalizeColor(colors.text) ?? fallbackText,
    background: normalizeColor(colors.background) ?? fallbackBackground,
    accents: accents.length > 0 ? accents : [fallbackAccent],
  };
}

function slideSize(rules: CompanyTemplateRules): { widthPt: number; heightPt: number } {
  const slide = recordOf(recordOf(rules).slide);
  const { slidePtMin: min, slidePtMax: max } = companyRuleLimits;
  const side = (value: unknown, fallback: number) => Math.min(max, Math.max(min, finite(value) ?? fallback));
  return { widthPt: side(slide.widthPt, 960), heightPt: side(slide.heightPt, 540) };
}

/** Design units (of the 1920 x 1080 frame) per point of the template's slide. */
export function companySlideScale(rules: CompanyTemplateRules): number {
  const { widthPt, heightPt } = slideSize(rules);
  return Math.min(1920 / widthPt, 1080 / heightPt);
}

/** A text size in points within the rules' limits, or null when it is not a number. */
function sizePt(value: unknown): number | null {
  const n = finite(value);
  return n === null ? null : Math.min(companyRuleLimits.sizePtMax, Math.max(companyRuleLimits.sizePtMin, n));
}

const within = (value: unknown, min: number, max: number): number | null => {
  const n = finite(value);
  return n === null ? null : Math.min(max, Math.max(min, n));
};

function sizeOf(rules: CompanyTemplateRules, key: 'title' | 'subtitle' | 'body' | 'small'): number | null {
  return sizePt(recordOf(recordOf(rules).sizes)[key]);
}

/** Cover title size in points; NaN when the rules carry no usable title size. */
export function companyCoverTitlePt(rules: CompanyTemplateRules): number {
  const cover = sizePt(recordOf(rules).coverTitlePt);
  if (cover !== null) return cover;
  const title = sizeOf(rules, 'title');
  return title === null ? Number.NaN : Math.min(title * 1.45, 120);
}

const monoFaces = /mono|courier|consolas|code/i;
const serifFaces = /serif|myeongjo|batang|바탕|명조|times|georgia|garamond|mincho|明朝|宋体|song/i;

export function companyFontClass(face: string): 'mono' | 'book-serif' | 'inter' {
  if (monoFaces.test(face)) return 'mono';
  if (serifFaces.test(face) && !/sans/i.test(face)) return 'book-serif';
  return 'inter';
}

const accentShares = [0.85, 0.7, 0.55, 0.4, 0.25, 0.1];

/** The accent, or the first mix of it into the text colour that reads at 4.5:1 on the background. */
export function readableAccent(accent: string, background: string, text: string): string {
  if (contrastRatio(accent, background) >= 4.5) return accent;
  for (const share of accentShares) {
    const mixed = mixColors(accent, text, share);
    if (contrastRatio(mixed, background) >= 4.5) return mixed;
  }
  return text;
}

/** Heading and body faces; a missing body face falls back to the heading face, and both to Arial. */
export function companyFaces(rules: CompanyTemplateRules): { heading: string; body: string } {
  const fonts = recordOf(recordOf(rules).fonts);
  // Face names go into font stacks: only names of the reader's form are taken.
  const face = (value: unknown) => {
    const name = textOf(value);
    return name !== null && companyRuleLimits.fontPattern.test(name) ? name : null;
  };
  const heading = face(fonts.heading) ?? 'Arial';
  return { heading, body: face(fonts.body) ?? heading };
}

/** The template style that carries the rules; decks with it are drawn as company themes. */
export function companyRulesToStyle(rules: CompanyTemplateRules) {
  const { text, background, accents } = companyColors(rules);
  const accent = accents[0];
  const weight = finite(recordOf(rules).headingWeight);
  const weightOk = weight !== null && weight >= styleLimits.weightMin && weight <= styleLimits.weightMax;
  return {
    background: 'solid' as const,
    bg: background,
    bg2: null,
    angle: 0,
    fg: text,
    muted: mixColors(text, background, 0.72),
    accent,
    accentText: readableAccent(accent, background, text),
    accent2: accents[1] ?? accent,
    surface: mixColors(accent, background, 0.07),
    sectionBg: accent,
    sectionFg: bestTextColor(accent, [text, background, '#FFFFFF', '#111111']),
    font: companyFontClass(companyFaces(rules).heading),
    weight: weightOk ? weight : 700,
    tracking: 0,
    caps: false,
    italic: false,
    motif: 'plain',
    card: 'soft',
    cover: 'bottom',
    photos: null,
    skin: null,
    corporate: rules,
  };
}

export interface CompanyCardStyle {
  bg: string;
  fg: string;
  muted: string;
  accent: string;
  radius: number;
  border?: string;
}

const roundTenth = (n: number) => Math.round(n * 10) / 10;

/** Colours and corner radius of card panels; null without card rules or with unusable card colours. */
export function companyCardStyle(rules: CompanyTemplateRules): CompanyCardStyle | null {
  const raw = recordOf(rules).card;
  if (typeof raw !== 'object' || raw === null) return null;
  const card = recordOf(raw);
  const bg = normalizeColor(card.bg);
  const fg = normalizeColor(card.fg);
  if (!bg || !fg) return null;
  const accent = companyColors(rules).accents.find((c) => contrastRatio(c, bg) >= 3) ?? fg;
  const ownMuted = normalizeColor(card.muted);
  const muted = ownMuted && contrastRatio(ownMuted, bg) >= 3 ? ownMuted : mixColors(fg, bg, 0.78);
  const style: CompanyCardStyle = {
    bg,
    fg,
    muted,
    accent,
    radius: roundTenth((within(card.radiusPt, 0, companyRuleLimits.cardRadiusMax) ?? 0) * companySlideScale(rules)),
  };
  const border = normalizeColor(card.border);
  if (border) style.border = border;
  return style;
}

/** A CSS string literal: quotes, backslashes and control characters are removed, not escaped. */
export function quoteCssString(text: string): string {
  return `"${String(text).replace(/["\\\u0000-\u001f\u007f-\u009f\u2028\u2029]/g, '')}"`;
}

/** A number as CSS writes it, or null when it is not finite. */
function cssNumber(n: number): string | null {
  return Number.isFinite(n) ? String(n) : null;
}

function designSize(rules: CompanyTemplateRules, pt: number | null): string | null {
  return pt === null ? null : cssNumber(roundTenth(pt * companySlideScale(rules)));
}

export interface CompanyThemeLike {
  bodyFontStack?: string;
}

const titleAligns = new Set(['left', 'center', 'right']);

/** The rules' title alignment, "left" for anything else. */
export function companyTitleAlign(rules: CompanyTemplateRules): 'left' | 'center' | 'right' {
  const align = recordOf(rules).titleAlign;
  return typeof align === 'string' && titleAligns.has(align) ? (align as 'left' | 'center' | 'right') : 'left';
}

/** The bullet character, or null when the rules have none. */
export function companyBullet(rules: CompanyTemplateRules): string | null {
  const bullet = recordOf(rules).bullet;
  // One character: the stylesheet draws it once per list item.
  return typeof bullet === 'string' && bullet !== '' ? clampText(bullet.slice(0, 64), styleLimits.bullet) : null;
}

/** Eyebrow rules, or null. */
export function companyEyebrow(rules: CompanyTemplateRules): Loose | null {
  const eyebrow = recordOf(rules).eyebrow;
  return typeof eyebrow === 'object' && eyebrow !== null && !Array.isArray(eyebrow) ? (eyebrow as Loose) : null;
}

/** Stage variables of a company theme, in the order the stylesheet documents them. */
export function companyCssVars(rules: CompanyTemplateRules, theme: CompanyThemeLike): Record<string, string> {
  const vars: Record<string, string> = {};
  const set = (name: string, value: string | null | undefined) => {
    if (value !== null && value !== undefined) vars[name] = value;
  };
  const table = recordOf(recordOf(rules).table);
  const body = sizeOf(rules, 'body');

  set('--d-body-font', typeof theme.bodyFontStack === 'string' ? theme.bodyFontStack : interStack);
  set('--c-title', designSize(rules, sizeOf(rules, 'title')));
  set('--c-cover', designSize(rules, finite(companyCoverTitlePt(rules))));
  set('--c-sub', designSize(rules, sizeOf(rules, 'subtitle')));
  set('--c-body', designSize(rules, body));
  set('--c-small', designSize(rules, sizeOf(rules, 'small')));
  set('--c-align', companyTitleAlign(rules));
  set('--t-font', designSize(rules, sizePt(table.fontPt) ?? (body === null ? null : body * 0.85)));
  set('--t-head-weight', table.headerBold === true ? '700' : '400');
  const borderSize = designSize(rules, within(table.borderPt, 0, companyRuleLimits.borderPtMax));
  set('--t-border-w', borderSize !== null && Number(borderSize) > 0 ? `max(1px, calc(var(--u) * ${borderSize}))` : '0px');
  const bodyBg = normalizeColor(table.bodyBg);
  const bandBg = table.banded === true ? (normalizeColor(table.bandBg) ?? bodyBg) : bodyBg;
  set('--t-band-bg', bandBg ?? 'transparent');
  set('--t-body-bg', bodyBg ?? 'transparent');

  const bullet = companyBullet(rules);
  if (bullet !== null) set('--c-bullet', quoteCssString(bullet));
  set('--c-title-color', normalizeColor(recordOf(rules).titleColor));

  const card = companyCardStyle(rules);
  if (card) {
    set('--cc-bg', card.bg);
    set('--cc-fg', card.fg);
    set('--cc-muted', card.muted);
    set('--cc-accent', card.accent);
    set('--cc-r', cssNumber(card.radius));
    set('--cc-border', card.border ?? 'transparent');
  }

  const eyebrow = companyEyebrow(rules);
  if (eyebrow) {
    set('--c-eyebrow', designSize(rules, sizePt(eyebrow.sizePt)));
    set('--c-eyebrow-case', eyebrow.case === 'upper' ? 'uppercase' : 'none');
    if (typeof eyebrow.prefix === 'string' && eyebrow.prefix !== '') {
      const max = companyRuleLimits.eyebrowPrefixMax;
      set('--c-eyebrow-prefix', `${quoteCssString(clampText(eyebrow.prefix.slice(0, max * 8), max))} `);
    }
  }

  set('--t-head-bg', normalizeColor(table.headerBg));
  set('--t-head-fg', normalizeColor(table.headerFg));
  set('--t-border', normalizeColor(table.border));

  Object.assign(vars, companyInsetVars(rules));
  return vars;
}

export interface Insets {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

export interface BoxPercent {
  x: number;
  y: number;
  w: number;
  h: number;
}

function boxOf(value: unknown): BoxPercent | null {
  const item = recordOf(value);
  const x = within(item.x, -100, 200);
  const y = within(item.y, -100, 200);
  const w = within(item.w, -100, 200);
  const h = within(item.h, -100, 200);
  return x === null || y === null || w === null || h === null ? null : { x, y, w, h };
}

/** Whether a shape of that layer shows on a cover (cover and closing) or a content slide. */
export function shapeLayerShows(layer: unknown, cover: boolean): boolean {
  return layer === 'all' || layer === (cover ? 'cover' : 'content');
}

/** The rules' shapes that a slide of that kind draws, with usable boxes and "#RRGGBB" fills. */
export function companyLayerShapes(rules: CompanyTemplateRules, cover: boolean): (BoxPercent & { fill: string })[] {
  const shapes = recordOf(rules).shapes;
  if (!Array.isArray(shapes)) return [];
  const drawn: (BoxPercent & { fill: string })[] = [];
  for (const shape of shapes.slice(0, companyRuleLimits.shapesMax)) {
    const box = boxOf(shape);
    const fill = normalizeColor(recordOf(shape).fill);
    if (box && fill && shapeLayerShows(recordOf(shape).layer, cover)) drawn.push({ ...box, fill });
  }
  return drawn;
}

/** The logo and its box, or null when it has no usable box or is not a PNG, JPEG or WebP data URL. */
export function companyLogo(rules: CompanyTemplateRules): (BoxPercent & { dataUrl: string }) | null {
  const logo = recordOf(rules).logo;
  const box = boxOf(logo);
  const dataUrl = recordOf(logo).dataUrl;
  if (!box || typeof dataUrl !== 'string') return null;
  if (dataUrl.length > companyRuleLimits.logoDataUrlMax || !companyRuleLimits.logoDataUrlPattern.test(dataUrl)) {
    return null;
  }
  return { ...box, dataUrl };
}

/** Percent insets that keep text clear of the bands and bars of the slide's layer. */
export function companyContentInsets(rules: CompanyTemplateRules, cover: boolean): Insets {
  const insets: Insets = { top: 0, right: 0, bottom: 0, left: 0 };
  const shapes = recordOf(rules).shapes;
  if (!Array.isArray(shapes)) return insets;
  // A rules record holds at most 12 shapes; the slide draws no more, so none beyond count here.
  for (const shape of shapes.slice(0, companyRuleLimits.shapesMax)) {
    if (!shapeLayerShows(recordOf(shape).layer, cover)) continue;
    const box = boxOf(shape);
    if (!box) continue;
    const { x, y, w, h } = box;
    const wide = w >= 60;
    const tall = h >= 60;
    if (wide && h <= 25 && y <= 2) insets.top = Math.max(insets.top, y + h + 3);
    else if (wide && h <= 25 && y + h >= 98) insets.bottom = Math.max(insets.bottom, 100 - y + 7);
    else if (tall && w <= 55 && x <= 2) insets.left = Math.max(insets.left, x + w + 3);
    else if (tall && w <= 55 && x + w >= 98) insets.right = Math.max(insets.right, 100 - x + 3);
  }
  return insets;
}

/** Percent insets that keep the footer clear of a logo in the bottom fifth of the slide. */
export function companyFooterInsets(rules: CompanyTemplateRules): { left: number; right: number } {
  const insets = { left: 0, right: 0 };
  const logo = boxOf(recordOf(rules).logo);
  if (!logo || logo.y + logo.h < 80) return insets;
  if (logo.x + logo.w / 2 >= 50) insets.right = 100 - logo.x + 2;
  else insets.left = logo.x + logo.w + 2;
  return insets;
}

const percent = (n: number) => `${Math.min(n, 60).toFixed(2)}%`;

export function companyInsetVars(rules: CompanyTemplateRules): Record<string, string> {
  const vars: Record<string, string> = {};
  const foot = companyFooterInsets(rules);
  if (foot.left > 0) vars['--c-foot-left'] = percent(foot.left);
  if (foot.right > 0) vars['--c-foot-right'] = percent(foot.right);
  for (const [cover, suffix] of [[false, ''], [true, '-cover']] as const) {
    const insets = companyContentInsets(rules, cover);
    for (const side of ['top', 'right', 'bottom', 'left'] as const) {
      if (insets[side] > 0) vars[`--c-in-${side}${suffix}`] = percent(insets[side]);
    }
  }
  return vars;
}
