// Typography of pattern looks: the type of a look, its stylesheets, the faces that replace it on
// slides in other scripts, the title width estimate, and the heading faces of style font classes.
import { defaultGlyphWidths, typeGlyphWidths, typographyTypes, type TypographyType } from './data/typographyTypes';
import {
  koreanDisplayFonts,
  koreanPairs,
  scriptFaceTables,
  scriptGlyphDefaults,
  scriptGlyphWidths,
  scriptLineHeights,
  type FaceCategory,
  type ScriptName,
} from './data/scriptFonts';
import { fontClassOf, fontStackFor, fontStylesheetUrls, withScriptFaces } from './fonts';
import { designRows } from './data/designs';

export { typographyTypes, typeGlyphWidths, type TypographyType, type ScriptName };

/** The pattern look record a generated template's style carries. */
export interface PatternRefLike {
  id?: string;
  type?: string | null;
  recipe?: string;
}

/** Type of a look whose key names no type. */
export const fallbackTypeKey = 'jakarta';

/** The type of that key, or null; keys are looked up as own entries only. */
export function typographyTypeByKey(key: string | null | undefined): TypographyType | null {
  if (typeof key !== 'string' || !Object.hasOwn(typographyTypes, key)) return null;
  return typographyTypes[key];
}

/** The glyph widths of a type, or the defaults when it has none. */
export function glyphWidthsOf(key: string | null | undefined) {
  if (typeof key === 'string' && Object.hasOwn(typeGlyphWidths, key)) return typeGlyphWidths[key];
  return defaultGlyphWidths;
}

// Read from the raw rows: the parsed designs depend on this module.
const designTypeKeys: ReadonlyMap<string, string> = new Map(designRows.map((row) => [row[0], row[5]]));

/** The typography type of a look: the pattern's type, else the type of the design named by the skin. */
export function patternType(skinId: string | null, pattern: PatternRefLike | null): TypographyType | null {
  if (pattern) return typographyTypeByKey(pattern.type) ?? typographyTypes[fallbackTypeKey];
  if (!skinId) return null;
  return typographyTypeByKey(designTypeKeys.get(skinId));
}

/** Stylesheet addresses of the look's display, body, label and script faces. */
export function patternFontUrls(skinId: string | null, pattern: PatternRefLike | null): string[] {
  if (!skinId) return [];
  const type = patternType(skinId, pattern);
  if (!type) return [];
  return fontStylesheetUrls([type.display, type.body, type.label, type.script]);
}

export interface ScriptFaces {
  display: string;
  body: string;
  weight: number;
}

function koreanPairOf(typeKey: string | null | undefined): { display: string; body: string } {
  if (typeof typeKey === 'string') {
    const pair = koreanPairs.get(typeKey);
    if (pair) return pair;
  }
  const type = typographyTypeByKey(typeKey);
  const displayClass = type ? fontClassOf(type.display) : 'sans';
  const serifLike = displayClass === 'serif' || displayClass === 'script';
  return { display: serifLike ? 'Noto Serif KR' : 'Noto Sans KR', body: 'Noto Sans KR' };
}

/** Display and body faces, with the heading weight, of a generated look on a slide in that script. */
export function scriptFonts(pattern: PatternRefLike, script: ScriptName): ScriptFaces {
  const korean = koreanPairOf(pattern.type);
  const listed = koreanDisplayFonts.get(korean.display);
  const weight = listed?.weight ?? 800;
  const category: FaceCategory = listed?.category ?? 'sans';
  if (script === 'hangul') return { display: korean.display, body: korean.body, weight };
  const table = scriptFaceTables.get(script)!;
  const face = table.faces[category] ?? table.faces.sans!;
  return { display: face.family, body: table.body, weight: face.weight };
}

// Halves upward on integers, so 0.7285 stays exact.
function scaledWidth(width: number, factorPercent: number): string {
  const thousandths = Math.round(width * 1000) * factorPercent;
  return String(Math.floor((thousandths + 50) / 100) / 1000);
}

/** CSS variables that put a slide in a script on that script's faces; empty when either is missing. */
export function scriptPatternVars(
  pattern: PatternRefLike | null,
  script: ScriptName | null,
): Record<string, string> {
  if (!pattern || !script) return {};
  const faces = scriptFonts(pattern, script);
  const displayStack = fontStackFor(faces.display);
  const bodyStack = fontStackFor(faces.body);
  const lineHeight = scriptLineHeights[script];
  const width = scriptGlyphWidths.get(`${script}:${faces.display}`) ?? scriptGlyphDefaults[script];
  const vars: Record<string, string> = {
    '--p-display': displayStack,
    '--p-body': bodyStack,
    '--p-label': bodyStack,
    '--p-script': displayStack,
    '--p-hw': String(faces.weight),
    '--p-case': 'none',
    '--p-hstyle': 'normal',
    '--p-track': script === 'viet' || script === 'cyrl' ? '-0.01em' : '0em',
    '--p-lh': lineHeight,
  };
  if (script === 'arab' || script === 'deva' || script === 'thai') vars['--lhx'] = lineHeight;
  vars['--p-scale'] = '1';
  vars['--p-lcase'] = 'none';
  vars['--p-ltrack'] = '0.02em';
  vars['--p-gw'] = String(width);
  vars['--p-lw'] = scaledWidth(width, 106);
  return vars;
}

/** Stylesheet addresses of a script slide's display and body faces. */
export function scriptFontUrls(pattern: PatternRefLike | null, script: ScriptName | null): string[] {
  if (!pattern || !script) return [];
  const faces = scriptFonts(pattern, script);
  return fontStylesheetUrls([faces.display, faces.body]);
}

const narrowLetters = new Set(["i", "l", "j", "t", "f", "r", "I", ".", ",", "'", '\u2019', ':', ';', '!']);
const capTitleScripts = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}\p{Script=Thai}]/u;

// Letter weights in hundredths, so sums stay exact.
function letterWeight(ch: string): number {
  if (ch === 'M' || ch === 'W') return 160;
  if (ch === 'm' || ch === 'w') return 145;
  if (narrowLetters.has(ch)) return 60;
  const code = ch.codePointAt(0)!;
  if ((code >= 0x41 && code <= 0x5a) || (code >= 0x410 && code <= 0x42f)) return 125;
  return 100;
}

/** Width of the title's longest word in letter units, used to size cover titles. */
export function longestWordWidth(text: string): number {
  let widest = 0;
  for (const word of text.split(/\s+/)) {
    let width = 0;
    for (const ch of word) width += letterWeight(ch);
    widest = Math.max(widest, width);
  }
  if (capTitleScripts.test(text)) widest = Math.min(widest, 550);
  return Math.max(widest, 400) / 100;
}

export type StyleFontClass =
  | 'inter'
  | 'grotesk'
  | 'humanist'
  | 'geometric'
  | 'rounded'
  | 'condensed'
  | 'heavy'
  | 'display-serif'
  | 'book-serif'
  | 'old-style'
  | 'didone'
  | 'slab'
  | 'mono'
  | 'typewriter';

export type HeadingFamily = 'serif' | 'sans' | 'mono';

// Headings in Korean, Thai or Arabic must not fall to system faces a desktop may lack, so every
// class and family stack ends in the bundled script faces before its generic families.
function withScriptTails<Key extends string>(stacks: Record<Key, string>): Readonly<Record<Key, string>> {
  const tailed = {} as Record<Key, string>;
  for (const key of Object.keys(stacks) as Key[]) tailed[key] = withScriptFaces(stacks[key]);
  return Object.freeze(tailed);
}

/** CSS heading stack of each style font class. */
export const styleFontStacks: Readonly<Record<StyleFontClass, string>> = withScriptTails({
  inter: 'var(--font-inter), "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", system-ui, sans-serif',
  grotesk: '"Helvetica Neue", Helvetica, Arial, "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", sans-serif',
  humanist: '"Trebuchet MS", "Gill Sans", "Segoe UI", "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", sans-serif',
  geometric: 'Futura, "Century Gothic", "Avenir Next", Avenir, "Pretendard", "Apple SD Gothic Neo", sans-serif',
  rounded: 'ui-rounded, "SF Pro Rounded", "Arial Rounded MT Bold", Verdana, "Pretendard", "Apple SD Gothic Neo", sans-serif',
  condensed:
    '"Arial Narrow", "Avenir Next Condensed", "Roboto Condensed", "Helvetica Neue", "Pretendard", "Apple SD Gothic Neo", sans-serif',
  heavy: '"Arial Black", "Helvetica Neue", Arial, "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", sans-serif',
  'display-serif': 'var(--font-instrument-serif), "Noto Serif KR", Georgia, serif',
  'book-serif': 'Georgia, "Noto Serif KR", "Times New Roman", serif',
  'old-style': '"Palatino Linotype", Palatino, "Book Antiqua", "Noto Serif KR", Georgia, serif',
  didone: 'Didot, "Bodoni 72", "Bodoni MT", "Noto Serif KR", "Times New Roman", serif',
  slab: 'Rockwell, "Roboto Slab", "Noto Serif KR", Georgia, serif',
  mono: 'var(--font-geist-mono), ui-monospace, "Pretendard", "Apple SD Gothic Neo", monospace',
  typewriter: '"Courier New", Courier, "Pretendard", "Apple SD Gothic Neo", monospace',
});

/** PowerPoint heading face of each style font class. */
export const stylePptxFaces: Readonly<Record<StyleFontClass, string>> = Object.freeze({
  inter: 'Arial',
  grotesk: 'Arial',
  humanist: 'Trebuchet MS',
  geometric: 'Century Gothic',
  rounded: 'Verdana',
  condensed: 'Arial Narrow',
  heavy: 'Arial Black',
  'display-serif': 'Georgia',
  'book-serif': 'Georgia',
  'old-style': 'Palatino Linotype',
  didone: 'Bodoni MT',
  slab: 'Rockwell',
  mono: 'Courier New',
  typewriter: 'Courier New',
});

/** Heading stacks by family, for themes without a class stack. */
export const headingFamilyStacks: Readonly<Record<HeadingFamily, string>> = withScriptTails({
  serif: 'var(--font-instrument-serif), "Noto Serif KR", Georgia, serif',
  sans: 'var(--font-inter), "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", system-ui, sans-serif',
  mono: 'var(--font-geist-mono), ui-monospace, "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", monospace',
});

export function isStyleFontClass(font: unknown): font is StyleFontClass {
  return typeof font === 'string' && Object.hasOwn(styleFontStacks, font);
}

export function headingFamilyOf(font: unknown): HeadingFamily {
  if (font === 'mono' || font === 'typewriter') return 'mono';
  if (font === 'display-serif' || font === 'book-serif' || font === 'old-style' || font === 'didone' || font === 'slab') {
    return 'serif';
  }
  return 'sans';
}

/** The class's CSS stack, or null for a value outside the 14 classes. */
export function styleFontStackOf(font: unknown): string | null {
  return isStyleFontClass(font) ? styleFontStacks[font] : null;
}

/** PowerPoint heading face of a style font; a value outside the classes still gets a face a file can name. */
export function stylePptxFaceOf(font: unknown): string {
  return isStyleFontClass(font) ? stylePptxFaces[font] : 'Arial';
}
