// Theme presets and theme resolution: a deck theme becomes one flat record that the slide view,
// the PowerPoint writer and the editor read, and then the stage's class names and variables.
import { contrastRatio } from './colors';
import { normalizeColor } from '../deck/textRules';
import { styleLimits } from '../deck/themeStyle';
import {
  headingFamilyOf,
  headingFamilyStacks,
  styleFontStackOf,
  styleFontStacks,
  stylePptxFaceOf,
  stylePptxFaces,
  type HeadingFamily,
} from './typography';
import {
  companyBullet,
  companyCardStyle,
  companyCssVars,
  companyEyebrow,
  companyFaces,
  companyRulesToStyle,
  companyTitleAlign,
  quoteCssString,
  type CompanyTemplateRules,
} from './company';
import { isKitSkin, skinEntry } from './skins';
import { asPatternRef, patternClasses, patternCssVars, type PatternRefLike } from './patterns';
import { isPhotoTreatment, type PhotoSet } from './photoPlacement';
import { themePresets, type BrandFont, type ThemeBrand, type ThemePreset } from '../deck/types';

export { headingFamilyOf, headingFamilyStacks, styleFontStacks, stylePptxFaces, type HeadingFamily };

export interface ResolvedTheme {
  id: string;
  background: string;
  bgSolid: string;
  fg: string;
  muted: string;
  accent: string;
  accentText: string;
  accent2: string;
  surface: string;
  sectionBg: string;
  sectionFg: string;
  headingFont: HeadingFamily;
  headingWeight: number;
  headingTracking: number;
  pptxHeadingFont: string;
  pptxBodyFont: string;
  fontStack?: string;
  bodyFontStack?: string;
  caps?: boolean;
  italic?: boolean;
  motif?: string;
  card?: string;
  cover?: string;
  photos?: PhotoSet | null;
  skin?: string | null;
  pattern?: PatternRefLike | null;
  corporate?: CompanyTemplateRules;
}

function preset(record: ResolvedTheme): Readonly<ResolvedTheme> {
  return Object.freeze(record);
}

export const themePresetRecords: Readonly<Record<ThemePreset, Readonly<ResolvedTheme>>> = Object.freeze({
  editorial: preset({
    id: 'editorial', background: '#F6F2EA', bgSolid: '#F6F2EA', fg: '#1C1A17', muted: '#5F5851',
    accent: '#B4432B', accentText: '#B0412A', accent2: '#1C1A17', surface: '#EDE6D8',
    sectionBg: '#1C1A17', sectionFg: '#F6F2EA', headingFont: 'serif', headingWeight: 400, headingTracking: -0.02,
    pptxHeadingFont: 'Georgia', pptxBodyFont: 'Arial',
  }),
  'modern-art': preset({
    id: 'modern-art', background: '#F3EEE4', bgSolid: '#F3EEE4', fg: '#111111', muted: '#4B4B4B',
    accent: '#E4412B', accentText: '#CA2F1A', accent2: '#2D54C4', surface: '#FFFFFF',
    sectionBg: '#2D54C4', sectionFg: '#FFFFFF', headingFont: 'sans', headingWeight: 800, headingTracking: -0.035,
    pptxHeadingFont: 'Arial Black', pptxBodyFont: 'Arial',
  }),
  riso: preset({
    id: 'riso', background: '#F7F3EC', bgSolid: '#F7F3EC', fg: '#1F2A6B', muted: '#5A5F8A',
    accent: '#FF4F86', accentText: '#DB0045', accent2: '#2E5BFF', surface: '#FFFFFF',
    sectionBg: '#FF4F86', sectionFg: '#1A245B', headingFont: 'sans', headingWeight: 700, headingTracking: -0.03,
    pptxHeadingFont: 'Arial', pptxBodyFont: 'Arial',
  }),
  midnight: preset({
    id: 'midnight', background: 'radial-gradient(120% 90% at 85% 0%, #1B2550 0%, #0B1020 55%)', bgSolid: '#0B1020',
    fg: '#EEF1FF', muted: '#9AA3C7', accent: '#7C9CFF', accentText: '#7C9CFF', accent2: '#45E0C8',
    surface: '#151C36', sectionBg: '#7C9CFF', sectionFg: '#0B1020', headingFont: 'sans', headingWeight: 650,
    headingTracking: -0.025, pptxHeadingFont: 'Arial', pptxBodyFont: 'Arial',
  }),
  minimal: preset({
    id: 'minimal', background: '#FFFFFF', bgSolid: '#FFFFFF', fg: '#111827', muted: '#5C626E',
    accent: '#2563EB', accentText: '#2563EB', accent2: '#111827', surface: '#F3F4F6',
    sectionBg: '#111827', sectionFg: '#FFFFFF', headingFont: 'sans', headingWeight: 650, headingTracking: -0.025,
    pptxHeadingFont: 'Arial', pptxBodyFont: 'Arial',
  }),
  sunset: preset({
    id: 'sunset', background: 'linear-gradient(135deg, #FFF6EE 0%, #FFE4D6 55%, #FBD3E4 100%)', bgSolid: '#FFEDE2',
    fg: '#2B1B17', muted: '#7A5A4F', accent: '#F0642E', accentText: '#AC390C', accent2: '#8A3FFC',
    surface: 'rgba(255,255,255,0.72)', sectionBg: '#2B1B17', sectionFg: '#FFE4D6', headingFont: 'serif',
    headingWeight: 400, headingTracking: -0.02, pptxHeadingFont: 'Georgia', pptxBodyFont: 'Arial',
  }),
});

export function isThemePreset(name: unknown): name is ThemePreset {
  return typeof name === 'string' && (themePresets as readonly string[]).includes(name);
}

export function presetTheme(name: string | null | undefined): Readonly<ResolvedTheme> {
  return themePresetRecords[isThemePreset(name) ? name : 'editorial'];
}

type Loose = { readonly [key: string]: unknown };
const isRecord = (value: unknown): value is Loose =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * CSS background of a style: its gradient when it has a second colour, else its plain colour.
 * Only "#RRGGBB" colours and a finite angle are written; without a usable `bg` the result is empty.
 */
export function styleBackground(style: object): string {
  const s = style as Loose;
  const bg = normalizeColor(s.bg);
  if (bg === null) return '';
  const bg2 = normalizeColor(s.bg2);
  if (bg2 !== null) {
    if (s.background === 'linear') {
      const angle = numberIn(s.angle, styleLimits.angleMin, styleLimits.angleMax) ?? 0;
      return `linear-gradient(${angle}deg, ${bg}, ${bg2})`;
    }
    if (s.background === 'radial') return `radial-gradient(120% 120% at 15% 10%, ${bg}, ${bg2})`;
  }
  return bg;
}

const numberIn = (value: unknown, min: number, max: number): number | null =>
  typeof value === 'number' && Number.isFinite(value) && value >= min && value <= max ? value : null;
const headingWeightOf = (value: unknown, fallback: number) =>
  numberIn(value, styleLimits.weightMin, styleLimits.weightMax) ?? fallback;
const shortWord = (value: unknown): string | undefined =>
  typeof value === 'string' && value.length <= styleLimits.word ? value : undefined;

/** The style's photo set with its lists cut: a slide looks at most at the first few ids. */
function photoSetOf(value: unknown): PhotoSet | null {
  if (!isRecord(value)) return null;
  const ids = Array.isArray(value.ids) ? value.ids.slice(0, styleLimits.photoIds) : [];
  const cards = Array.isArray(value.cards) ? value.cards.slice(0, styleLimits.photoIds) : value.cards;
  return { ...value, ids, cards, treatment: value.treatment } as PhotoSet;
}

function patternOf(value: unknown): PatternRefLike | null {
  if (!isRecord(value)) return null;
  const recipe = value.recipe;
  return (typeof recipe === 'string' && recipe.length > styleLimits.recipe
    ? { ...value, recipe: recipe.slice(0, styleLimits.recipe) }
    : value) as PatternRefLike;
}

const paletteFields = ['fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg'] as const;

function resolveCompany(style: Loose, rules: CompanyTemplateRules): ResolvedTheme {
  // Company colours that are not "#RRGGBB" give way to the ones the rules themselves imply.
  let derived: ReturnType<typeof companyRulesToStyle> | null = null;
  const colour = (field: 'bg' | (typeof paletteFields)[number]) =>
    normalizeColor(style[field]) ?? (derived ??= companyRulesToStyle(rules))[field];
  const faces = companyFaces(rules);
  const bg = colour('bg');
  return {
    id: 'style',
    background: bg,
    bgSolid: bg,
    fg: colour('fg'),
    muted: colour('muted'),
    accent: colour('accent'),
    accentText: colour('accentText'),
    accent2: colour('accent2'),
    surface: colour('surface'),
    sectionBg: colour('sectionBg'),
    sectionFg: colour('sectionFg'),
    headingFont: headingFamilyOf(style.font),
    headingWeight: headingWeightOf(style.weight, 700),
    headingTracking: 0,
    pptxHeadingFont: faces.heading,
    pptxBodyFont: faces.body,
    fontStack: `${quoteCssString(faces.heading)}, ${styleFontStackOf(style.font) ?? styleFontStacks.inter}`,
    bodyFontStack: `${quoteCssString(faces.body)}, ${styleFontStacks.inter}`,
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

// Every value a style theme hands to CSS is a "#RRGGBB" colour, a number in its range or a short
// word; anything else takes the value of the deck's preset.
function resolveStyle(style: Loose, base: Readonly<ResolvedTheme>): ResolvedTheme {
  const colour = (field: (typeof paletteFields)[number]) => normalizeColor(style[field]) ?? base[field];
  const bgSolid = normalizeColor(style.bg);
  const theme: ResolvedTheme = {
    id: 'style',
    background: styleBackground(style) || base.background,
    bgSolid: bgSolid ?? base.bgSolid,
    fg: colour('fg'),
    muted: colour('muted'),
    accent: colour('accent'),
    accentText: colour('accentText'),
    accent2: colour('accent2'),
    surface: colour('surface'),
    sectionBg: colour('sectionBg'),
    sectionFg: colour('sectionFg'),
    headingFont: headingFamilyOf(style.font),
    headingWeight: headingWeightOf(style.weight, base.headingWeight),
    headingTracking: numberIn(style.tracking, styleLimits.trackingMin, styleLimits.trackingMax) ?? base.headingTracking,
    // A font outside the classes still needs a face that a saved file can name.
    pptxHeadingFont: stylePptxFaceOf(style.font),
    pptxBodyFont: 'Arial',
    caps: style.caps === true,
    italic: style.italic === true,
    motif: shortWord(style.motif),
    card: shortWord(style.card),
    cover: shortWord(style.cover),
    photos: photoSetOf(style.photos),
    skin: shortWord(style.skin) ?? null,
    pattern: patternOf(style.pattern),
  };
  const stack = styleFontStackOf(style.font);
  if (stack !== null) theme.fontStack = stack;
  return theme;
}

/** The theme to draw with: from the deck's template style when it has one, else its preset. */
export function resolveTheme(presetName?: string | null, style?: object | null): Readonly<ResolvedTheme> {
  if (!isRecord(style)) return presetTheme(presetName);
  let byPreset = resolvedStyles.get(style);
  if (!byPreset) resolvedStyles.set(style, (byPreset = new Map()));
  const key = presetName ?? '';
  let theme = byPreset.get(key);
  if (!theme) {
    theme = Object.freeze(
      isRecord(style.corporate)
        ? resolveCompany(style, style.corporate as unknown as CompanyTemplateRules)
        : resolveStyle(style, presetTheme(presetName)),
    );
    byPreset.set(key, theme);
  }
  return theme;
}

// Deck styles are not changed in place (operations replace the theme), so one resolution per style
// object and preset serves every slide view of the deck.
const resolvedStyles = new WeakMap<object, Map<string, Readonly<ResolvedTheme>>>();

const hexColour = /^#[0-9a-fA-F]{6}$/;
const isHexColour = (value: unknown): value is string => typeof value === 'string' && hexColour.test(value);

export const brandPptxFaces: Readonly<Record<Exclude<BrandFont, 'theme'>, string>> = Object.freeze({
  sans: 'Arial',
  serif: 'Georgia',
  mono: 'Courier New',
});

function brandFontOf(brand: ThemeBrand): Exclude<BrandFont, 'theme'> | null {
  const font = brand.font as unknown;
  return font === 'sans' || font === 'serif' || font === 'mono' ? font : null;
}

export function brandIsActive(brand: ThemeBrand | null | undefined): brand is ThemeBrand {
  if (!isRecord(brand)) return false;
  return Boolean(brand.logoUrl) || Boolean(brand.accent) || Boolean(brand.accent2) || brandFontOf(brand) !== null;
}

/** The brand accent reads at 4.5:1 on every hex-coloured background of the theme. */
export function brandAccentReadable(theme: ResolvedTheme, accent: string): boolean {
  return [theme.bgSolid, theme.surface].every((colour) => !isHexColour(colour) || contrastRatio(colour, accent) >= 4.5);
}

/** The theme with the deck's brand laid over it; the same record when the brand sets nothing. */
export function applyBrand(theme: Readonly<ResolvedTheme>, brand?: ThemeBrand | null): Readonly<ResolvedTheme> {
  if (!brandIsActive(brand)) return theme;
  // One branded record per theme and brand object, so that slide views compare equal themes.
  let byBrand = brandedThemes.get(theme);
  if (!byBrand) brandedThemes.set(theme, (byBrand = new WeakMap()));
  let branded = byBrand.get(brand);
  if (!branded) byBrand.set(brand, (branded = Object.freeze(brandTheme(theme, brand))));
  return branded;
}

const brandedThemes = new WeakMap<object, WeakMap<object, Readonly<ResolvedTheme>>>();

function brandTheme(theme: Readonly<ResolvedTheme>, brand: ThemeBrand): ResolvedTheme {
  const branded: ResolvedTheme = { ...theme };
  if (isHexColour(brand.accent)) {
    branded.accent = brand.accent;
    if (brandAccentReadable(theme, brand.accent)) branded.accentText = brand.accent;
  }
  if (isHexColour(brand.accent2)) branded.accent2 = brand.accent2;
  const font = brandFontOf(brand);
  if (font !== null) {
    branded.headingFont = font;
    branded.pptxHeadingFont = brandPptxFaces[font];
    delete branded.fontStack;
    branded.caps = false;
    branded.italic = false;
  }
  return branded;
}

/** Motifs, card looks and cover arrangements that the stylesheet draws for skinless style themes. */
export const styleMotifs = Object.freeze([
  'plain', 'hairline', 'corner-circle', 'dots', 'grid', 'stripes', 'side-bar', 'top-band', 'bottom-band', 'frame',
  'double-frame', 'rings', 'arc', 'blob', 'halftone', 'checker', 'waves', 'diagonal', 'triangle', 'plus', 'brackets',
  'glow', 'orbit', 'squares', 'confetti', 'sun', 'capsules', 'split-tone', 'ribbon',
] as const);
export const styleCardLooks = Object.freeze(['soft', 'outline', 'shadow', 'bar', 'sharp', 'pill', 'glass'] as const);
export const styleCoverArrangements = Object.freeze(['bottom', 'center', 'top', 'split'] as const);

const wordOr = (list: readonly string[], value: unknown, fallback: string): string =>
  typeof value === 'string' && list.includes(value) ? value : fallback;

function companyClassNames(rules: CompanyTemplateRules): string {
  const classes = ['deck-corp'];
  if (companyBullet(rules) !== null) classes.push('deck-corp-bullet');
  const align = companyTitleAlign(rules);
  if (align !== 'left') classes.push(`deck-corp-${align}`);
  const card = companyCardStyle(rules) !== null;
  if (card) classes.push('deck-corp-card');
  if (card && (rules as unknown as Loose).bulletRows === true) classes.push('deck-corp-rows');
  if (companyEyebrow(rules) !== null) classes.push('deck-corp-eyebrow');
  return classes.join(' ');
}

/**
 * Class names of the slide stage. Only words the stylesheet knows become classes: a skin outside
 * the skin table, or a motif, card, cover or treatment outside its list, adds no class of its own.
 */
export function themeClassNames(theme: Readonly<ResolvedTheme>): string {
  if (theme.id !== 'style') return isThemePreset(theme.id) ? `deck-theme-${theme.id}` : '';
  if (isRecord(theme.corporate)) return companyClassNames(theme.corporate);
  if (typeof theme.skin === 'string' && theme.skin !== '') {
    const classes = ['deck-theme-skin'];
    if (skinEntry(theme.skin)) classes.push(`deck-skin-${theme.skin}`);
    if (isKitSkin(theme.skin)) classes.push('deck-kit');
    const pattern = patternClasses(theme.skin, asPatternRef(theme.pattern));
    if (pattern !== '') classes.push(pattern);
    return classes.join(' ');
  }
  const classes = [
    'deck-theme-style',
    `deck-motif-${wordOr(styleMotifs, theme.motif, 'plain')}`,
    `deck-card-${wordOr(styleCardLooks, theme.card, 'soft')}`,
    `deck-cover-${wordOr(styleCoverArrangements, theme.cover, 'bottom')}`,
  ];
  if (isRecord(theme.photos) && isPhotoTreatment(theme.photos.treatment)) {
    classes.push(`deck-photos-${theme.photos.treatment}`);
  }
  return classes.join(' ');
}

const hexCss = /^#(?:[0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/;
const rgbCss = /^rgba?\(\s*\d{1,3}(?:\.\d+)?%?\s*(?:,\s*\d{1,3}(?:\.\d+)?%?\s*){2}(?:,\s*(?:\d*\.)?\d+%?\s*)?\)$/;

/** A colour fit for a stage variable: hexadecimal or numeric rgb()/rgba(); nothing that loads. */
export function isCssColour(value: unknown): value is string {
  return typeof value === 'string' && (hexCss.test(value) || rgbCss.test(value));
}

// What is left of a gradient once its colours, numbers and geometry words are taken out must be
// only punctuation: no function such as url() or image-set() can hide in it.
const gradientWords =
  /\b(?:linear-gradient|radial-gradient|at|to|left|right|top|bottom|center|circle|ellipse|closest-side|closest-corner|farthest-side|farthest-corner)\b/g;

/** A slide background fit for `--d-bg`: a colour, or a linear or radial gradient of colours. */
export function isCssBackground(value: unknown): value is string {
  if (isCssColour(value)) return true;
  if (typeof value !== 'string' || value.length > 512 || !/^(?:linear|radial)-gradient\(/.test(value)) return false;
  const rest = value
    .replace(/rgba?\([\d\s.,%]*\)/g, ' ')
    .replace(/#[0-9a-fA-F]{3,8}\b/g, ' ')
    .replace(gradientWords, ' ')
    .replace(/[+-]?(?:\d+\.?\d*|\.\d+)(?:deg|%|px|em)?/g, ' ')
    .replace(/[\s,()]/g, '');
  return rest === '';
}

/** A font stack of family names and the page's own font variables, nothing else. */
export function isFontStack(value: unknown): value is string {
  if (typeof value !== 'string' || value.length > 1024) return false;
  return /^[\p{L}\p{M}\p{N} ,"'._&+-]*$/u.test(value.replace(/var\(--[a-z0-9-]+\)/g, ''));
}

const cssNumberIn = (value: unknown, min: number, max: number): string | null =>
  typeof value === 'number' && Number.isFinite(value) && value >= min && value <= max ? String(value) : null;

/**
 * Inline variables of the slide stage. Each value is checked once more here, for themes that did not
 * come through `resolveTheme`: a colour that is not a plain colour, or a number out of range, is
 * replaced by the preset's own value.
 */
export function themeCssVars(theme: Readonly<ResolvedTheme>): Record<string, string> {
  const vars: Record<string, string> = {};
  const base = presetTheme(theme.id);
  // A value of the wrong type is left out; a text or number that fails its check takes the preset's.
  const colour = (name: string, field: (typeof paletteFields)[number] | 'bgSolid') => {
    const value: unknown = theme[field];
    if (typeof value === 'string') vars[name] = isCssColour(value) ? value : base[field];
  };
  if (typeof theme.background === 'string') {
    vars['--d-bg'] = isCssBackground(theme.background) ? theme.background : base.background;
  }
  colour('--d-bg-solid', 'bgSolid');
  colour('--d-fg', 'fg');
  colour('--d-muted', 'muted');
  colour('--d-accent', 'accent');
  colour('--d-accent-text', 'accentText');
  colour('--d-accent2', 'accent2');
  colour('--d-surface', 'surface');
  colour('--d-section-bg', 'sectionBg');
  colour('--d-section-fg', 'sectionFg');
  const set = (name: string, value: unknown) => {
    if (typeof value === 'string') vars[name] = value;
  };
  if (Number.isFinite(theme.headingWeight) && typeof theme.headingWeight === 'number') {
    vars['--d-heading-weight'] =
      cssNumberIn(theme.headingWeight, styleLimits.weightMin, styleLimits.weightMax) ?? String(base.headingWeight);
  }
  if (Number.isFinite(theme.headingTracking) && typeof theme.headingTracking === 'number') {
    const tracking = cssNumberIn(theme.headingTracking, styleLimits.trackingMin, styleLimits.trackingMax);
    vars['--d-heading-tracking'] = `${tracking ?? base.headingTracking}em`;
  }
  const family = Object.hasOwn(headingFamilyStacks, theme.headingFont) ? theme.headingFont : 'sans';
  set('--d-heading-font', isFontStack(theme.fontStack) ? theme.fontStack : headingFamilyStacks[family]);
  vars['--d-heading-case'] = theme.caps === true ? 'uppercase' : 'none';
  vars['--d-heading-style'] = theme.italic === true ? 'italic' : 'normal';
  if (isRecord(theme.corporate)) {
    Object.assign(vars, companyCssVars(theme.corporate, theme));
  } else if (typeof theme.skin === 'string' && theme.skin !== '') {
    Object.assign(vars, patternCssVars(theme.skin, asPatternRef(theme.pattern)));
  }
  return vars;
}
