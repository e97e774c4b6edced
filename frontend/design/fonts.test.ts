import { describe, expect, it } from 'vitest';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import postcss from 'postcss';
import {
  fallbackStacks,
  fontRegistry,
  fontStackFor,
  fontStylesheetUrl,
  fontStylesheetUrls,
  scriptBaseFace,
  scriptBaseFaces,
  scriptGlyphsStylesheetUrls,
  scriptGlyphsStylesheetUrlsFor,
  scriptOfText,
  withScriptFaces,
  type ScriptName,
} from './fonts';

describe('font registry', () => {
  it('holds 220 families in the five classes with the stated counts', () => {
    const counts: Record<string, number> = {};
    for (const entry of fontRegistry.values()) counts[entry.fontClass] = (counts[entry.fontClass] ?? 0) + 1;
    expect(fontRegistry.size).toBe(220);
    expect(counts).toEqual({ sans: 112, serif: 59, mono: 12, hand: 29, script: 8 });
  });

  it('keeps registry order within a class', () => {
    const sans = [...fontRegistry].filter(([, e]) => e.fontClass === 'sans').map(([name]) => name);
    const script = [...fontRegistry].filter(([, e]) => e.fontClass === 'script').map(([name]) => name);
    expect(sans.slice(0, 4)).toEqual(['Inter', 'Inter Tight', 'Archivo', 'Archivo Black']);
    expect(sans.at(-1)).toBe('Bungee Shade');
    expect(script).toEqual(['Great Vibes', 'Ma Shan Zheng', 'Pacifico', 'Sacramento', 'Parisienne', 'Allura', 'Alex Brush', 'Dancing Script']);
  });

  it('gives Inter no spec and every other family a well-formed one', () => {
    expect(fontRegistry.get('Inter')!.spec).toBeNull();
    const axisList = /^[a-z]+(,[a-z]+)*@[0-9.,;]+$/;
    for (const [name, { spec }] of fontRegistry) {
      if (name === 'Inter') continue;
      const [family, axes] = spec!.split(':');
      expect(family, name).toBe(name.replaceAll(' ', '+'));
      if (axes !== undefined) expect(axes, name).toMatch(axisList);
    }
  });

  it.each([
    ['Inter Tight', 'Inter+Tight:wght@400..900'],
    ['Archivo', 'Archivo:wdth,wght@62..125,400..900'],
    ['Cormorant Garamond', 'Cormorant+Garamond:ital,wght@0,400..700;1,400..700'],
    ['Anton', 'Anton'],
  ])('%s has the family spec %s', (family, spec) => {
    expect(fontRegistry.get(family)!.spec).toBe(spec);
  });
});

describe('fontStackFor', () => {
  it('gives Inter exactly the sans stack', () => {
    expect(fontStackFor('Inter')).toBe(fallbackStacks.sans);
  });

  it.each([
    ['Rock Salt', 'hand'],
    ['Fraunces', 'serif'],
    ['Space Mono', 'mono'],
    ['Allura', 'script'],
    ['Inter Tight', 'sans'],
    ['Not A Registered Face', 'sans'],
  ] as const)('puts %s in quotes before the %s stack', (family, fontClass) => {
    expect(fontStackFor(family)).toBe(`"${family}", ${fallbackStacks[fontClass]}`);
  });

  it('starts the hand stack with the page Inter variable', () => {
    expect(fallbackStacks.hand.startsWith('var(--font-inter),')).toBe(true);
  });

  it('ends every stack in a generic family', () => {
    for (const stack of Object.values(fallbackStacks)) expect(stack).toMatch(/, (sans-serif|serif|monospace)$/);
  });

  // A face missing from the bundle (Chonburi, Jua, Hahmlet ...) or a system without the script's
  // faces must still leave a bundled face that has the glyphs, not boxes.
  const tail = '"Noto Sans KR", "Zen Kaku Gothic New", "Noto Sans SC", "Mukta", "Sarabun", "Tajawal", "PT Sans", "Be Vietnam Pro"';
  it.each([
    ['Chonburi', `"Chonburi", "Noto Serif KR", Georgia, "Times New Roman", ${tail}, serif`],
    ['Jua', `"Jua", var(--font-inter), "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", ${tail}, system-ui, sans-serif`],
    ['Space Mono', `"Space Mono", var(--font-geist-mono), ui-monospace, "Pretendard", "Malgun Gothic", ${tail}, monospace`],
    ['Allura', `"Allura", "Cormorant Garamond", "Noto Serif KR", Georgia, ${tail}, serif`],
  ])('names the bundled script faces before the generic families of %s', (family, stack) => {
    expect(fontStackFor(family)).toBe(stack);
  });

  it.each([
    ['"A", system-ui, sans-serif', `"A", ${tail}, system-ui, sans-serif`],
    ['var(--font-geist-mono), ui-monospace, "P", monospace', `var(--font-geist-mono), ui-monospace, "P", ${tail}, monospace`],
    ['"B", serif', `"B", ${tail}, serif`],
    ['"C"', `"C", ${tail}`],
  ])('inserts the script faces into %s', (stack, expected) => {
    expect(withScriptFaces(stack)).toBe(expected);
  });

  // Stacks are built on one another (a company face before a class stack); the faces stay listed once.
  it.each([fallbackStacks.sans, fallbackStacks.mono, `"Heading", ${fallbackStacks.serif}`])(
    'leaves %s, which already names the script faces, unchanged',
    (stack) => {
      expect(withScriptFaces(stack)).toBe(stack);
    },
  );

  it.each(['Evil"; } body { color: red', 'Back\\slash', 'Line\nbreak', 'Tab\there'])(
    'keeps %j a single quoted family in CSS',
    (family) => {
      const root = postcss.parse(`.x { font-family: ${fontStackFor(family)}; }`);
      const decls: string[] = [];
      root.walkDecls((d) => void decls.push(d.prop));
      expect(decls).toEqual(['font-family']);
      expect(root.nodes).toHaveLength(1);
      const stack = fontStackFor(family);
      expect(stack.endsWith(`, ${fallbackStacks.sans}`)).toBe(true);
      expect(stack.slice(0, stack.length - fallbackStacks.sans.length - 2)).toMatch(/^"([^"\\\n]|\\.)*"$/);
    },
  );
});

describe('stylesheet addresses', () => {
  it('puts the family spec unchanged and display=swap on the /css2 path', () => {
    expect(fontStylesheetUrl('Cormorant Garamond')).toBe(
      '/css2?family=Cormorant+Garamond:ital,wght@0,400..700;1,400..700&display=swap',
    );
  });

  it.each(['Inter', 'Unknown Family', ''])('gives %j no address', (family) => {
    expect(fontStylesheetUrl(family)).toBeNull();
  });

  it('drops absent families and repeats, keeping first-seen order', () => {
    expect(fontStylesheetUrls(['Jost', 'Inter', undefined, 'Work Sans', 'Jost', null, 'Nope'])).toEqual([
      '/css2?family=Jost:wght@300..900&display=swap',
      '/css2?family=Work+Sans:wght@300..900&display=swap',
    ]);
  });
});

describe('script-only stylesheets for a text', () => {
  const sheetOf = (family: string) => scriptGlyphsStylesheetUrls()[scriptBaseFaces.indexOf(family)];
  it.each([
    ['', []],
    ['Quarterly results, café, naïve – “quoted” €5', []],
    ['매출 보고서', ['Noto Sans KR']],
    ['Выручка', ['PT Sans']],
    ['ราคา and मूल्य', ['Mukta', 'Sarabun']],
    ['Doanh thu tăng', ['Be Vietnam Pro']],
    ['かな', ['Zen Kaku Gothic New']],
    // The common CJK block is in each CJK face's ranges.
    ['売上', ['Noto Sans KR', 'Zen Kaku Gothic New', 'Noto Sans SC']],
    ['\u{20000}', ['Noto Sans KR', 'Zen Kaku Gothic New', 'Noto Sans SC']],
  ] as const)('links for %j the faces of %j', (text, families) => {
    expect(scriptGlyphsStylesheetUrlsFor(text)).toEqual(families.map(sheetOf));
  });
});

describe('scriptOfText', () => {
  it.each([
    ['안녕하세요', 'hangul'],
    ['Привет 한국', 'hangul'],
    ['日本語のテキスト', 'kana'],
    ['{"notes":"カ","title":"한"}', 'hangul'],
    ['中文标题', 'han'],
    ['नमस्ते', 'deva'],
    ['สวัสดี', 'thai'],
    ['مرحبا', 'arab'],
    ['Привет', 'cyrl'],
    ['Tiếng Việt', 'viet'],
    ['Đà Nẵng', 'viet'],
    ['Ơn', 'viet'],
    ['Plain English title', null],
    ['', null],
    ['café déjà vu', null],
    // U+30FC (prolonged sound mark) is Common script, only kana by extension.
    ['\u30FC', null],
  ])('%j is %s', (text, script) => {
    expect(scriptOfText(text)).toBe(script);
  });
});

describe('script base faces', () => {
  const here = dirname(fileURLToPath(import.meta.url));
  const scripts: ScriptName[] = ['hangul', 'kana', 'han', 'deva', 'thai', 'arab', 'cyrl', 'viet'];

  it.each(scripts)('has a served face for %s whose text it draws', (script) => {
    const face = scriptBaseFace(script);
    expect(scriptBaseFaces).toContain(face);
    expect(fontStylesheetUrl(face)).not.toBeNull();
  });

  // The bundle copies faces out of font packages; a face without one would be no fallback at all.
  it.each(scripts)('bundles the %s face from an installed font package', (script) => {
    const slug = scriptBaseFace(script).toLowerCase().replaceAll(' ', '-');
    const modules = join(here, '..', 'node_modules');
    expect(['@fontsource', '@fontsource-variable'].some((scope) => existsSync(join(modules, scope, slug, 'package.json')))).toBe(true);
  });
});
