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
