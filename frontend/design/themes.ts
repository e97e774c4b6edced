// Theme presets and theme resolution: a deck theme becomes one flat record that the slide view,
// the PowerPoint writer and the editor read, and then the stage's class names and variables.
import { contrastRatio } from './colors';
import { normalizeColor } from '../deck/textRules';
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

/** CSS background of a style: its gradient when it has a second colour, else its plain colour. */
export function styleBackground(style: object): string {
  const s = style as Loose;
  const bg = String(s.bg);
  if (s.bg2 !== null && s.bg2 !== undefined && s.bg2 !== '') {
    const bg2 = String(s.bg2);
    if (s.background === 'linear') {
      const angle = typeof s.angle === 'number' && Number.isFinite(s.angle) ? s.angle : 0;
      return `linear-gradient(${angle}deg, ${bg}, ${bg2})`;
    }
    if (s.background === 'radial') return `radial-gradient(120% 120% at 15% 10%, ${bg}, ${bg2})`;
  }
  return bg;
}

const paletteFields = ['fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg'] as const;

const numberOr = (value: unknown, fallback: number) =>
  typeof value === 'number' && Number.isFinite(value) ? value : fallback;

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
    headingWeight: numberOr(style.weight, 700),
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

function resolveStyle(style: Loose): ResolvedTheme {
  const theme: ResolvedTheme = {
    id: 'style',
    background: styleBackground(style),
    bgSolid: style.bg as string,
    fg: style.fg as string,
    muted: style.muted as string,
    accent: style.accent as string,
    accentText: style.accentText as string,
    accent2: style.accent2 as string,
    surface: style.surface as string,
    sectionBg: style.sectionBg as string,
    sectionFg: style.sectionFg as string,
    headingFont: headingFamilyOf(style.font),
    headingWeight: style.weight as number,
    headingTracking: style.tracking as number,
    // A font outside the classes still needs a face that a saved file can name.
    pptxHeadingFont: stylePptxFaceOf(style.font),
    pptxBodyFont: 'Arial',
    caps: style.caps as boolean,
    italic: style.italic as boolean,
    motif: style.motif as string,
    card: style.card as string,
    cover: style.cover as string,
    photos: (style.photos ?? null) as PhotoSet | null,
    skin: (style.skin ?? null) as string | null,
    pattern: (style.pattern ?? null) as PatternRefLike | null,
  };
  const stack = styleFontStackOf(style.font);
  if (stack !== null) theme.fontStack = stack;
  return theme;
}

/** The theme to draw with: from the deck's template style when it has one, else its preset. */
export function resolveTheme(presetName?: string | null, style?: object | null): Readonly<ResolvedTheme> {
  if (!isRecord(style)) return presetTheme(presetName);
  if (isRecord(style.corporate)) return resolveCompany(style, style.corporate as unknown as CompanyTemplateRules);
  return resolveStyle(style);
}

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

const cssNumber = (value: unknown): string | null =>
  typeof value === 'number' && Number.isFinite(value) ? String(value) : null;

/** Inline variables of the slide stage. Values that are not texts or finite numbers are left out. */
export function themeCssVars(theme: Readonly<ResolvedTheme>): Record<string, string> {
  const vars: Record<string, string> = {};
  const set = (name: string, value: unknown) => {
    if (typeof value === 'string') vars[name] = value;
  };
  set('--d-bg', theme.background);
  set('--d-bg-solid', theme.bgSolid);
  set('--d-fg', theme.fg);
  set('--d-muted', theme.muted);
  set('--d-accent', theme.accent);
  set('--d-accent-text', theme.accentText);
  set('--d-accent2', theme.accent2);
  set('--d-surface', theme.surface);
  set('--d-section-bg', theme.sectionBg);
  set('--d-section-fg', theme.sectionFg);
  set('--d-heading-weight', cssNumber(theme.headingWeight));
  const tracking = cssNumber(theme.headingTracking);
  if (tracking !== null) vars['--d-heading-tracking'] = `${tracking}em`;
  const family = Object.hasOwn(headingFamilyStacks, theme.headingFont) ? theme.headingFont : 'sans';
  set('--d-heading-font', typeof theme.fontStack === 'string' ? theme.fontStack : headingFamilyStacks[family]);
  vars['--d-heading-case'] = theme.caps === true ? 'uppercase' : 'none';
  vars['--d-heading-style'] = theme.italic === true ? 'italic' : 'normal';
  if (isRecord(theme.corporate)) {
    Object.assign(vars, companyCssVars(theme.corporate, theme));
  } else if (typeof theme.skin === 'string' && theme.skin !== '') {
    Object.assign(vars, patternCssVars(theme.skin, asPatternRef(theme.pattern)));
  }
  return vars;
}
