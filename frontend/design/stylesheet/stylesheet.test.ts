// The deck stylesheet must give every word that reaches a stage class at least one rule; a word
// without a rule silently falls back to the bare layout.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import postcss, { type Rule } from 'postcss';
import { describe, expect, it } from 'vitest';
import { recipeVocabulary } from '../sourceTables';
import { curatedSkinIds, photoModes } from '../skins';
import { styleCardLooks, styleCoverArrangements, styleMotifs } from '../themes';
import { photoTreatments } from '../photoPlacement';
import { themePresets, structuredLayouts } from '../../deck/types';
import { deckStylesheetFiles } from './files';

const here = dirname(fileURLToPath(import.meta.url));
const sources = deckStylesheetFiles.map((file) => ({ file, css: readFileSync(join(here, file), 'utf8') }));

// Every class name that some rule's selector names, and the rules themselves.
const rules: Rule[] = [];
for (const { file, css } of sources) postcss.parse(css, { from: file }).walkRules((r) => void rules.push(r));
const classesInSelectors = new Set<string>();
for (const r of rules) for (const m of r.selector.matchAll(/\.([A-Za-z_][\w-]*)/g)) classesInSelectors.add(m[1]);

const missing = (classes: readonly string[]) => classes.filter((c) => !classesInSelectors.has(c));

// The first word of these lists means "nothing" and has no rule on purpose.
const neutralFirst = new Set(['decos', 'heads', 'filters', 'lists', 'frames', 'surfaces', 'chromes', 'titles']);
const recipePrefixes: Record<keyof typeof recipeVocabulary, string> = {
  covers: 'pat-c-',
  bodies: 'pat-b-',
  sections: 'pat-s-',
  decos: 'pat-d-',
  cards: 'pat-k-',
  heads: 'pat-h-',
  filters: 'pat-f-',
  lists: 'pat-l-',
  frames: 'pat-p-',
  surfaces: 'pat-u-',
  chromes: 'pat-x-',
  titles: 'pat-t-',
};

describe('deck stylesheet coverage', () => {
  it.each(Object.entries(recipePrefixes) as [keyof typeof recipeVocabulary, string][])(
    'every non-neutral %s word has a rule',
    (list, prefix) => {
      const words = recipeVocabulary[list].filter((w, i) => !(i === 0 && neutralFirst.has(list)));
      expect(words.length).toBeGreaterThan(0);
      expect(missing(words.map((w) => prefix + w))).toEqual([]);
    },
  );

  it('gives neutral recipe words no rule', () => {
    const neutral = [...neutralFirst].map((list) => recipePrefixes[list as keyof typeof recipeVocabulary] + recipeVocabulary[list as keyof typeof recipeVocabulary][0]);
    expect(neutral.filter((c) => classesInSelectors.has(c))).toEqual([]);
  });

  it.each([
    ['skins', curatedSkinIds.map((id) => `deck-skin-${id}`)],
    ['presets', themePresets.map((p) => `deck-theme-${p}`)],
    ['motifs', styleMotifs.filter((m) => m !== 'plain').map((m) => `deck-motif-${m}`)],
    ['card looks', styleCardLooks.map((c) => `deck-card-${c}`)],
    ['cover arrangements', styleCoverArrangements.map((c) => `deck-cover-${c}`)],
    ['layouts', structuredLayouts.map((l) => `deck-l-${l}`)],
    ['photo modes', photoModes.map((m) => `pm-${m}`)],
    ['pattern flags', ['deck-pat', 'pat-v2', 'pat-inv', 'pat-center', 'pat-dark', 'pat-xv-1', 'pat-xv-2', 'pat-xv-3']],
    ['company classes', ['deck-corp', 'deck-corp-bullet', 'deck-corp-center', 'deck-corp-right', 'deck-corp-card', 'deck-corp-rows', 'deck-corp-eyebrow', 'deck-corp-shapes', 'deck-corp-logo']],
    ['fit classes', ['fit-1', 'fit-2', 'fit-3']],
    ['kit base', ['deck-kit', 'pm-skin', 'deck-alt']],
  ])('every class of the %s has a rule', (_name, classes) => {
    expect(missing(classes)).toEqual([]);
  });

  it('styles every photo treatment', () => {
    expect(missing(photoTreatments.map((t) => `deck-photos-${t}`))).toEqual([]);
  });

  it('draws the main photo in every mode except cards, which has none', () => {
    const photoModesDrawn = photoModes.filter((m) => m !== 'cards' && m !== 'side');
    // The side photo is placed by the pm- class; the others also style the photo element.
    expect(missing(photoModesDrawn.map((m) => `deck-photo--${m}`))).toEqual([]);
  });

  it('lets only launchpad and crayon read the second photo', () => {
    const readers = rules.filter((r) => r.toString().includes('var(--d-photo2)'));
    const skins = new Set(readers.flatMap((r) => [...r.selector.matchAll(/deck-skin-([\w-]+)/g)].map((m) => m[1])));
    expect([...skins].sort()).toEqual(['crayon', 'launchpad']);
  });

  it('puts no pseudo-element inside a selector list, which would drop the whole rule', () => {
    expect(rules.filter((r) => /:is\([^)]*::/.test(r.selector)).map((r) => r.selector)).toEqual([]);
  });

  it('measures every length of the slide in design units, never in fixed pixels outside charts', () => {
    const pixelRules = rules.filter((r) => {
      if (/deck-chart|@media/.test(r.selector) || r.parent?.type === 'atrule') return false;
      let fixed = false;
      r.walkDecls((d) => {
        if (/^(font-size|(min-|max-)?(width|height)|inset|top|left|right|bottom|padding(-\w+)?|margin(-\w+)?|gap)$/.test(d.prop) && /\b\d+(\.\d+)?px\b/.test(d.value) && !/max\(1px/.test(d.value) && d.value !== '1px') fixed = true;
      });
      return fixed;
    });
    expect(pixelRules.map((r) => r.selector)).toEqual([]);
  });
});

describe('deck stylesheet cascade', () => {
  const order = sources.map((s) => s.file);
  it('loads the layout base first and the pattern looks last', () => {
    expect(order[0]).toContain('layout.css');
    expect(order.at(-1)).toBe('pattern.css');
    expect(order.indexOf('skins.css')).toBeLessThan(order.indexOf('kitBase.css'));
    expect(order.indexOf('kitBase.css')).toBeLessThan(order.indexOf('kitSkins.css'));
  });

  it('matches the import order of the page stylesheet', () => {
    const index = readFileSync(join(here, 'index.css'), 'utf8');
    const imported = [...index.matchAll(/@import "([^"]+)"/g)].map((m) => m[1].replace(/^\.\//, ''));
    expect(imported).toEqual(order);
  });
});

describe('skin faces', () => {
  it('links a web font for every face a skin block names, except the page font', async () => {
    const { skinFontFamilies } = await import('./skinFonts');
    const { fontStylesheetUrl } = await import('../fonts');
    const named = new Set<string>();
    for (const file of ['skins.css', 'kitSkins.css']) {
      const css = readFileSync(join(here, file), 'utf8');
      for (const m of css.matchAll(/--[a-z0-9]+-(?:display|body|label): "([^"]+)"/g)) named.add(m[1]);
    }
    expect([...named].filter((f) => !skinFontFamilies.includes(f))).toEqual([]);
    // Inter ships with the page; the condensed Plex face is not in the font registry yet.
    expect(skinFontFamilies.filter((f) => !fontStylesheetUrl(f))).toEqual(['Inter', 'IBM Plex Sans Condensed']);
  });

  // A stack's later faces draw the scripts its first face lacks; unlinked, they fall to system faces.
  it('links every served face that a font stack of the deck stylesheet or a generic stack names', async () => {
    const { skinFontFamilies } = await import('./skinFonts');
    const { fontStylesheetUrl } = await import('../fonts');
    const named = new Set<string>();
    for (const r of rules) {
      r.walkDecls((d) => {
        if (d.prop !== 'font-family' && !/^--[\w-]*(display|body|label|font)$/.test(d.prop)) return;
        for (const m of d.value.matchAll(/"([^"]+)"/g)) named.add(m[1]);
      });
    }
    const { fallbackStacks } = await import('../fonts');
    for (const stack of Object.values(fallbackStacks)) for (const m of stack.matchAll(/"([^"]+)"/g)) named.add(m[1]);
    expect(named.has('Noto Serif KR') && named.has('Sarabun')).toBe(true);
    expect([...named].filter((f) => fontStylesheetUrl(f) && !skinFontFamilies.includes(f))).toEqual([]);
  });
});

describe('script faces of the deck stylesheet', () => {
  // A stack that ends in generic families draws what its named faces lack from system faces, and a
  // system may have no Korean, Thai or Arabic face at all.
  it('names the bundled script faces, in order, before the generic families of every stack', async () => {
    const { scriptBaseFaces, scriptGlyphsTail } = await import('../fonts');
    const tail = scriptBaseFaces.map((f) => `"${f}"`).join(', ');
    const stacksOf = (ruleList: Rule[]) => {
      const stacks: string[] = [];
      for (const r of ruleList) {
        r.walkDecls((d) => {
          const fontValue = d.prop === 'font-family' || /^--[\w-]*(display|body|label)$/.test(d.prop);
          if (fontValue && /(serif|monospace|cursive|system-ui)$/.test(d.value)) stacks.push(d.value);
        });
      }
      return stacks;
    };
    const endsIn = (stacks: string[], scriptTail: string) =>
      stacks.filter((stack) => !new RegExp(`${scriptTail}, (system-ui, )?(sans-serif|serif|monospace|cursive)$`).test(stack));
    // The free slide view's own stacks follow the same rule, with the script-only faces: the faces
    // before them may be missing, and Latin text must then reach the generic family.
    const slideView = postcss.parse(readFileSync(join(here, '../../render/slideView.css'), 'utf8'));
    const slideViewRules: Rule[] = [];
    slideView.walkRules((r) => void slideViewRules.push(r));
    expect(stacksOf(rules).length).toBeGreaterThan(70);
    expect(endsIn(stacksOf(rules), tail)).toEqual([]);
    expect(stacksOf(slideViewRules).length).toBeGreaterThan(2);
    expect(endsIn(stacksOf(slideViewRules), scriptGlyphsTail)).toEqual([]);
  });
});

describe('generated stylesheets', () => {
  it('match what their generators write, so nobody edits the output by hand', async () => {
    const { mkdtempSync } = await import('node:fs');
    const { tmpdir } = await import('node:os');
    const { execFileSync } = await import('node:child_process');
    const out = mkdtempSync(join(tmpdir(), 'deck-css-'));
    for (const script of ['generateSkins.mjs', 'generatePattern.mjs']) {
      execFileSync(process.execPath, [join(here, script)], { env: { ...process.env, STYLESHEET_OUT_DIR: out } });
    }
    for (const file of ['skins.css', 'kitSkins.css', 'pattern.css']) {
      expect(readFileSync(join(out, file), 'utf8'), file).toBe(readFileSync(join(here, file), 'utf8'));
    }
  });
});
