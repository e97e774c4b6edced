// Font stacks, web-font stylesheet addresses and the script of a text.
import { fontRegistry, type FontClass, type FontEntry } from './data/fontRegistry';
import { scriptFaceTables, type ScriptName } from './data/scriptFonts';

export { fontRegistry, type FontClass, type FontEntry };
export type { ScriptName };

/** The bundled face that draws a script's text when no face before it has the glyphs. */
export function scriptBaseFace(script: ScriptName): string {
  return script === 'hangul' ? 'Noto Sans KR' : scriptFaceTables.get(script)!.body;
}

/** Base faces of every script, Korean first, as the generic stacks name them. */
export const scriptBaseFaces: readonly string[] = Object.freeze(
  (['hangul', 'kana', 'han', 'deva', 'thai', 'arab', 'cyrl', 'viet'] as const).map(scriptBaseFace),
);

/**
 * The family under which the bundle serves a script face cut to its own script (tools/fonts). A deck
 * from a file names families the system may lack; in their stacks these draw their script only, so
 * the Latin text falls through to the generic families instead of a script face's Latin letters.
 */
export function scriptGlyphsFamily(family: string): string {
  return `${family} Script Glyphs`;
}

/** Stylesheet addresses of the script-only families. */
export function scriptGlyphsStylesheetUrls(): string[] {
  return scriptBaseFaces.map((family) => `${fontServiceBase}/css2?family=${scriptGlyphsFamily(family).replaceAll(' ', '+')}&display=swap`);
}

// The code points each script-only family keeps, in the order of `scriptBaseFaces` (the bundle cuts
// the faces to these ranges).
const CJK_COMMON = 'U+2E80-2FDF, U+3000-303F, U+3190-319F, U+31C0-31EF, U+3200-33FF, U+3400-4DBF, U+4E00-9FFF, U+F900-FAFF, U+FE30-FE4F, U+FF00-FFEF, U+20000-2FA1F';
const JOINERS = 'U+200C-200D, U+25CC';
export const scriptGlyphsRanges: readonly string[] = Object.freeze([
  `U+1100-11FF, U+3130-318F, U+A960-A97F, U+AC00-D7FF, ${CJK_COMMON}`,
  `U+3040-30FF, U+31F0-31FF, ${CJK_COMMON}`,
  `U+3100-312F, U+31A0-31BF, ${CJK_COMMON}`,
  `U+0900-097F, U+1CD0-1CFF, U+A8E0-A8FF, U+20B9, ${JOINERS}`,
  `U+0E00-0E7F, ${JOINERS}`,
  `U+0600-06FF, U+0750-077F, U+0870-08FF, U+FB50-FDFF, U+FE70-FEFF, ${JOINERS}, U+200E-200F`,
  'U+0400-052F, U+1C80-1C8F, U+2DE0-2DFF, U+A640-A69F, U+20BD',
  'U+0102-0103, U+0110-0111, U+0128-0129, U+0168-0169, U+01A0-01A1, U+01AF-01B0, U+0300-0301, U+0303-0304, U+0308-0309, U+0323, U+1EA0-1EF9, U+20AB',
]);

/** A test for any code point of a unicode-range value. */
function rangeTest(range: string): RegExp {
  const codePoint = (hex: string) => `\\u{${hex}}`;
  const parts = range.split(', ').map((part) => {
    const [from, to] = part.slice(2).split('-');
    return to ? `${codePoint(from)}-${codePoint(to)}` : codePoint(from);
  });
  return new RegExp(`[${parts.join('')}]`, 'u');
}

const scriptGlyphsTests = scriptGlyphsRanges.map(rangeTest);

/**
 * Stylesheet addresses of the script-only families that draw some character of `text`. Each family
 * declares hundreds of faces that the page holds once linked, so text without their script links none.
 */
export function scriptGlyphsStylesheetUrlsFor(text: string): string[] {
  const urls = scriptGlyphsStylesheetUrls();
  return urls.filter((_, i) => scriptGlyphsTests[i].test(text));
}

const quotedList = (families: readonly string[]) => families.map((family) => `"${family}"`).join(', ');
// System faces cannot be relied on for these scripts (a Linux desktop may have none), so every
// generic stack names the bundled script faces just before its generic families.
const scriptTail = quotedList(scriptBaseFaces);
/** The script-only families in the order of `scriptBaseFaces`, as a stack names them. */
export const scriptGlyphsTail = quotedList(scriptBaseFaces.map(scriptGlyphsFamily));
const genericFamilies = new Set(['system-ui', 'sans-serif', 'serif', 'monospace', 'cursive', 'ui-rounded', 'ui-monospace']);

/** The stack with `tail` inserted before its trailing generic families, unless it names it already. */
function withTail(stack: string, tail: string): string {
  if (stack.includes(tail)) return stack;
  const parts = stack.split(', ');
  let at = parts.length;
  while (at > 0 && genericFamilies.has(parts[at - 1])) at--;
  return [...parts.slice(0, at), tail, ...parts.slice(at)].join(', ');
}

/**
 * The stack with the bundled script faces inserted before its trailing generic families; a stack
 * that already names them is returned as is, so stacks built on one another never repeat them.
 */
export function withScriptFaces(stack: string): string {
  return withTail(stack, scriptTail);
}

/** The same with the script-only families, for stacks led by a family that may be missing. */
export function withScriptGlyphs(stack: string): string {
  return withTail(stack, scriptGlyphsTail);
}

/** Generic stacks that follow a family in every font stack, by registry class. */
export const fallbackStacks: Readonly<Record<FontClass, string>> = Object.freeze({
  sans: withScriptFaces('var(--font-inter), "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", system-ui, sans-serif'),
  serif: withScriptFaces('"Noto Serif KR", Georgia, "Times New Roman", serif'),
  mono: withScriptFaces('var(--font-geist-mono), ui-monospace, "Pretendard", "Malgun Gothic", monospace'),
  hand: withScriptFaces('var(--font-inter), "Pretendard", "Malgun Gothic", system-ui, sans-serif'),
  script: withScriptFaces('"Cormorant Garamond", "Noto Serif KR", Georgia, serif'),
});

/**
 * Web-font service base. The page scheme answers "/css2" itself from bundled files, so the
 * addresses stay on the page's own origin.
 */
export const fontServiceBase = '';

export function fontClassOf(family: string): FontClass {
  return fontRegistry.get(family)?.fontClass ?? 'sans';
}

/** A CSS string literal of the family; quotes, backslashes and control characters are escaped. */
export function quoteFontFamily(family: string): string {
  const escaped = family.replace(/[\\"\u0000-\u001f\u007f]/g, (ch) =>
    ch === '\\' || ch === '"' ? `\\${ch}` : `\\${ch.charCodeAt(0).toString(16)} `,
  );
  return `"${escaped}"`;
}

/** CSS font-family value: the family in quotes, then the generic stack of its class. */
export function fontStackFor(family: string): string {
  if (family === 'Inter') return fallbackStacks.sans;
  return `${quoteFontFamily(family)}, ${fallbackStacks[fontClassOf(family)]}`;
}

/** Stylesheet address of one family, or null when it is not loaded as a web font. */
export function fontStylesheetUrl(family: string): string | null {
  const spec = fontRegistry.get(family)?.spec;
  if (!spec) return null;
  return `${fontServiceBase}/css2?family=${spec}&display=swap`;
}

/** Stylesheet addresses of the families, absent ones and repeats dropped, in first-seen order. */
export function fontStylesheetUrls(families: readonly (string | null | undefined)[]): string[] {
  const seen = new Set<string>();
  const urls: string[] = [];
  for (const family of families) {
    if (!family || seen.has(family)) continue;
    seen.add(family);
    const url = fontStylesheetUrl(family);
    if (url) urls.push(url);
  }
  return urls;
}

// Script property tests, in priority order; one character decides.
const scriptTests: readonly (readonly [ScriptName, RegExp])[] = [
  ['hangul', /\p{Script=Hangul}/u],
  ['kana', /[\p{Script=Hiragana}\p{Script=Katakana}]/u],
  ['han', /\p{Script=Han}/u],
  ['deva', /\p{Script=Devanagari}/u],
  ['thai', /\p{Script=Thai}/u],
  ['arab', /\p{Script=Arabic}/u],
  ['cyrl', /\p{Script=Cyrillic}/u],
  ['viet', /[\u1EA0-\u1EF9\u0102\u0103\u0110\u0111\u01A0\u01A1\u01AF\u01B0]/u],
];

/** The script whose faces a slide needs, or null for text in none of them. */
export function scriptOfText(text: string): ScriptName | null {
  for (const [script, test] of scriptTests) if (test.test(text)) return script;
  return null;
}
