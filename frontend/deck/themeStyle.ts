// The template style a deck carries in its theme, checked field by field. Styles arrive with decks
// from files, AI replies and MCP calls; their values end up in the slide stage's CSS, so colours
// must be colours, numbers must lie in their range, and every text and list is short. A value that
// fails its check is left out, and theme resolution then takes the preset's value in its place.

import {
  clampNumber,
  isRecord,
  keptText,
  normalizeColor,
  own,
  sanitizeText,
  setOwn,
  xmlSafeText,
  type JsonRecord,
} from './textRules';

/** The limits of a company template's rules record. */
export const companyRuleLimits = Object.freeze({
  fileName: 120,
  fontPattern: /^[\p{L}\p{N} ._'-]{1,64}$/u,
  slidePtMin: 100,
  slidePtMax: 2000,
  sizePtMin: 6,
  sizePtMax: 120,
  accentsMin: 1,
  accentsMax: 6,
  paletteMax: 12,
  borderPtMax: 6,
  shapesMax: 12,
  logoDataUrlMax: 300 * 1024,
  logoDataUrlPattern: /^data:image\/(?:png|jpeg|webp);base64,[A-Za-z0-9+/]+={0,2}$/,
  notes: 16,
  note: 200,
  cardRadiusMax: 60,
  eyebrowPrefixMax: 40,
});

/** Limits of the style record itself. */
export const styleLimits = Object.freeze({
  word: 64,
  photoIds: 64,
  recipe: 1024,
  /** A list bullet is one character. */
  bullet: 1,
  weightMin: 100,
  weightMax: 900,
  trackingMin: -0.2,
  trackingMax: 0.5,
  angleMin: -360,
  angleMax: 360,
  // Fields the design system does not read are copied, but only this much of them.
  extraText: 1000,
  extraList: 64,
  extraDepth: 16,
  extraNodes: 2000,
});

export const styleColorFields = Object.freeze([
  'bg', 'fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg',
] as const);

const styleWordFields = Object.freeze(['font', 'motif', 'card', 'cover'] as const);
const backgrounds: ReadonlySet<unknown> = new Set(['solid', 'linear', 'radial']);
const fallbackAccent = '#4472C4';

/** A text cut to n characters; huge texts are sliced first so the cut stays cheap. */
function shortText(value: unknown, n: number): string | null {
  if (typeof value !== 'string') return null;
  return keptText(value.length > n * 8 ? value.slice(0, n * 8) : value, n);
}

function numberIn(value: unknown, min: number, max: number): number | null {
  return typeof value === 'number' && Number.isFinite(value) && value >= min && value <= max ? value : null;
}

function colorList(value: unknown, max: number): string[] {
  if (!Array.isArray(value)) return [];
  const out: string[] = [];
  for (let i = 0; i < value.length && out.length < max; i++) {
    const c = normalizeColor(value[i]);
    if (c && !out.includes(c)) out.push(c);
  }
  return out;
}

function textListOf(value: unknown, max: number, n: number): string[] {
  if (!Array.isArray(value)) return [];
  const out: string[] = [];
  for (let i = 0; i < value.length && out.length < max; i++) {
    const t = shortText(value[i], n);
    if (t !== null && t !== '') out.push(t);
  }
  return out;
}

// ---- company rules --------------------------------------------------------------------------

const L = companyRuleLimits;
const sizePt = (value: unknown): number | null =>
  typeof value === 'number' && Number.isFinite(value) ? clampNumber(value, L.sizePtMin, L.sizePtMax, 0) : null;
const percent = (value: unknown): number | null =>
  typeof value === 'number' && Number.isFinite(value) ? clampNumber(value, -100, 200, 0) : null;

function fontFace(value: unknown, fallback: string): string {
  return typeof value === 'string' && L.fontPattern.test(value) ? value : fallback;
}

function boxOf(value: JsonRecord): { x: number; y: number; w: number; h: number } | null {
  const x = percent(own(value, 'x'));
  const y = percent(own(value, 'y'));
  const w = percent(own(value, 'w'));
  const h = percent(own(value, 'h'));
  return x === null || y === null || w === null || h === null ? null : { x, y, w, h };
}

function normalizeShapes(value: unknown): JsonRecord[] {
  if (!Array.isArray(value)) return [];
  const out: JsonRecord[] = [];
  for (let i = 0; i < value.length && out.length < L.shapesMax; i++) {
    const shape = value[i];
    if (!isRecord(shape)) continue;
    const box = boxOf(shape);
    const fill = normalizeColor(own(shape, 'fill'));
    const layer = own(shape, 'layer');
    if (!box || !fill) continue;
    out.push({ ...box, fill, layer: layer === 'cover' || layer === 'content' ? layer : 'all' });
  }
  return out;
}

function normalizeLogo(value: unknown): JsonRecord | null {
  if (!isRecord(value)) return null;
  const dataUrl = own(value, 'dataUrl');
  const box = boxOf(value);
  if (!box || typeof dataUrl !== 'string' || dataUrl.length > L.logoDataUrlMax) return null;
  return L.logoDataUrlPattern.test(dataUrl) ? { dataUrl, ...box } : null;
}

function normalizeCard(value: unknown): JsonRecord | null {
  if (!isRecord(value)) return null;
  const bg = normalizeColor(own(value, 'bg'));
  const fg = normalizeColor(own(value, 'fg'));
  if (!bg || !fg) return null;
  return {
    bg,
    fg,
    muted: normalizeColor(own(value, 'muted')),
    radiusPt: clampNumber(own(value, 'radiusPt'), 0, L.cardRadiusMax, 0),
    border: normalizeColor(own(value, 'border')),
  };
}

function normalizeEyebrow(value: unknown): JsonRecord | null {
  if (!isRecord(value)) return null;
  const prefix = shortText(own(value, 'prefix'), L.eyebrowPrefixMax);
  return {
    sizePt: sizePt(own(value, 'sizePt')) ?? 18,
    case: own(value, 'case') === 'upper' ? 'upper' : 'none',
    prefix: prefix === '' ? null : prefix,
  };
}

function normalizeTableStyle(value: unknown): JsonRecord {
  const t = isRecord(value) ? value : {};
  return {
    headerBg: normalizeColor(own(t, 'headerBg')),
    headerFg: normalizeColor(own(t, 'headerFg')),
    bodyBg: normalizeColor(own(t, 'bodyBg')),
    bandBg: normalizeColor(own(t, 'bandBg')),
    border: normalizeColor(own(t, 'border')),
    borderPt: clampNumber(own(t, 'borderPt'), 0, L.borderPtMax, 0),
    headerBold: own(t, 'headerBold') === true,
    fontPt: sizePt(own(t, 'fontPt')),
    banded: own(t, 'banded') === true,
  };
}

/** A company template's rules within `companyRuleLimits`; every field present, in its checked form. */
export function normalizeCompanyRules(value: JsonRecord): JsonRecord {
  const slide = isRecord(own(value, 'slide')) ? (own(value, 'slide') as JsonRecord) : {};
  const fonts = isRecord(own(value, 'fonts')) ? (own(value, 'fonts') as JsonRecord) : {};
  const sizes = isRecord(own(value, 'sizes')) ? (own(value, 'sizes') as JsonRecord) : {};
  const colors = isRecord(own(value, 'colors')) ? (own(value, 'colors') as JsonRecord) : {};
  const heading = fontFace(own(fonts, 'heading'), 'Arial');
  const accents = colorList(own(colors, 'accents'), L.accentsMax);
  const align = own(value, 'titleAlign');
  const bullet = own(value, 'bullet');
  const rules: JsonRecord = {};
  const fileName = shortText(own(value, 'fileName'), L.fileName);
  if (fileName !== null) rules.fileName = fileName;
  Object.assign(rules, {
    slide: {
      widthPt: clampNumber(own(slide, 'widthPt'), L.slidePtMin, L.slidePtMax, 960),
      heightPt: clampNumber(own(slide, 'heightPt'), L.slidePtMin, L.slidePtMax, 540),
    },
    fonts: { heading, body: fontFace(own(fonts, 'body'), heading) },
    sizes: {
      title: sizePt(own(sizes, 'title')),
      subtitle: sizePt(own(sizes, 'subtitle')),
      body: sizePt(own(sizes, 'body')),
      small: sizePt(own(sizes, 'small')),
    },
    colors: {
      text: normalizeColor(own(colors, 'text')) ?? '#111111',
      background: normalizeColor(own(colors, 'background')) ?? '#FFFFFF',
      accents: accents.length >= L.accentsMin ? accents : [fallbackAccent],
      palette: colorList(own(colors, 'palette'), L.paletteMax),
    },
    titleAlign: align === 'center' || align === 'right' ? align : 'left',
    titleColor: normalizeColor(own(value, 'titleColor')),
    bullet: typeof bullet === 'string' && bullet !== '' ? sanitizeText(bullet.slice(0, 64), styleLimits.bullet) : null,
    table: normalizeTableStyle(own(value, 'table')),
    shapes: normalizeShapes(own(value, 'shapes')),
    logo: normalizeLogo(own(value, 'logo')),
    card: normalizeCard(own(value, 'card')),
    eyebrow: normalizeEyebrow(own(value, 'eyebrow')),
    bulletRows: own(value, 'bulletRows') === true,
    headingWeight: numberIn(own(value, 'headingWeight'), styleLimits.weightMin, styleLimits.weightMax),
    coverTitlePt: sizePt(own(value, 'coverTitlePt')),
  });
  const source = shortText(own(value, 'source'), styleLimits.word);
  if (source !== null) rules.source = source;
  const notes = own(value, 'notes');
  if (Array.isArray(notes)) rules.notes = textListOf(notes, L.notes, L.note);
  return rules;
}

// ---- the style ---------------------------------------------------------------------------------

function normalizePhotos(value: unknown): JsonRecord | null {
  if (!isRecord(value)) return null;
  const photos: JsonRecord = {
    ids: textListOf(own(value, 'ids'), styleLimits.photoIds, styleLimits.word),
    cards: textListOf(own(value, 'cards'), styleLimits.photoIds, styleLimits.word),
  };
  const treatment = shortText(own(value, 'treatment'), styleLimits.word);
  if (treatment !== null) photos.treatment = treatment;
  return photos;
}

function normalizePattern(value: unknown): JsonRecord | null {
  if (!isRecord(value)) return null;
  const pattern: JsonRecord = {};
  const id = shortText(own(value, 'id'), styleLimits.word);
  const type = shortText(own(value, 'type'), styleLimits.word);
  const recipe = shortText(own(value, 'recipe'), styleLimits.recipe);
  if (id !== null) pattern.id = id;
  if (type !== null) pattern.type = type;
  if (recipe !== null) pattern.recipe = recipe;
  return pattern;
}

/** JSON copy of a field the design system does not read, bounded in size, depth and text length. */
function boundedCopy(value: unknown, depth: number, budget: { nodes: number }): unknown {
  if (--budget.nodes < 0) return undefined;
  if (typeof value === 'string') return shortText(value, styleLimits.extraText);
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value === 'boolean' || value === null) return value;
  if (depth >= styleLimits.extraDepth) return null;
  if (Array.isArray(value)) {
    const out: unknown[] = [];
    for (let i = 0; i < value.length && i < styleLimits.extraList; i++) {
      const item = boundedCopy(value[i], depth + 1, budget);
      if (item === undefined) break;
      out.push(item);
    }
    return out;
  }
  if (isRecord(value)) {
    const out: JsonRecord = {};
    let keys = 0;
    for (const key in value) {
      if (!Object.hasOwn(value, key)) continue;
      if (++keys > styleLimits.extraList) break;
      const item = boundedCopy(value[key], depth + 1, budget);
      if (item === undefined) break;
      setOwn(out, xmlSafeText(key.slice(0, styleLimits.word)), item);
    }
    return out;
  }
  return undefined;
}

type FieldRule = (value: unknown) => unknown;

const word: FieldRule = (v) => shortText(v, styleLimits.word) ?? undefined;
const fieldRules: ReadonlyMap<string, FieldRule> = new Map<string, FieldRule>([
  ['background', (v) => (backgrounds.has(v) ? v : undefined)],
  ...styleColorFields.map((field): [string, FieldRule] => [field, (v) => normalizeColor(v) ?? undefined]),
  ['bg2', (v) => normalizeColor(v)],
  ['angle', (v) => numberIn(v, styleLimits.angleMin, styleLimits.angleMax) ?? undefined],
  ...styleWordFields.map((field): [string, FieldRule] => [field, word]),
  ['weight', (v) => numberIn(v, styleLimits.weightMin, styleLimits.weightMax) ?? undefined],
  ['tracking', (v) => numberIn(v, styleLimits.trackingMin, styleLimits.trackingMax) ?? undefined],
  ['caps', (v) => (typeof v === 'boolean' ? v : undefined)],
  ['italic', (v) => (typeof v === 'boolean' ? v : undefined)],
  ['photos', normalizePhotos],
  ['skin', (v) => shortText(v, styleLimits.word)],
  ['pattern', (v) => normalizePattern(v) ?? undefined],
  ['corporate', (v) => (isRecord(v) ? normalizeCompanyRules(v) : undefined)],
]);

/**
 * A deck's template style, checked field by field in the order given; values that fail are left
 * out. Fields the design system does not read are copied within small bounds.
 */
export function normalizeTemplateStyle(value: JsonRecord): JsonRecord {
  const style: JsonRecord = {};
  const budget = { nodes: styleLimits.extraNodes };
  let extras = 0;
  for (const key in value) {
    if (!Object.hasOwn(value, key)) continue;
    const rule = fieldRules.get(key);
    if (rule) {
      const checked = rule(value[key]);
      if (checked !== undefined) style[key] = checked;
      continue;
    }
    if (++extras > styleLimits.extraList) continue;
    const item = boundedCopy(value[key], 1, budget);
    if (item !== undefined) setOwn(style, xmlSafeText(key.slice(0, styleLimits.word)), item);
  }
  return style;
}
