import { describe, expect, it, vi } from 'vitest';
import {
  chromeVariant,
  patternChrome,
  patternClasses,
  patternCssVars,
  patternPhotoModes,
  patternRecipe,
  readRecipe,
} from './patterns';
import { recipeVocabulary } from './sourceTables';
import { fontStackFor } from './fonts';
import { generatedRows } from './data/generated';
import { designRows } from './data/designs';

const boldGrid = {
  id: 'bold-grid',
  type: 'memphisBold',
  recipe: 'arrow-l/shard-r/band/none/tile/bar/natural/arrow/hard/16/graph/memphis/marker',
};
const ref = (recipe: string, id = 'some-look', type = 'jakarta') => ({ id, type, recipe });

describe('patternClasses', () => {
  it.each([
    [
      'a design found by its skin id',
      'swiss-grid',
      null,
      'deck-pat pat-c-type pat-b-corner pat-s-split pat-d-grid pat-k-line pat-h-underline pat-f-mono pat-l-square pat-p-none',
    ],
    [
      'a generated look with surface, chrome, variant and title',
      'pattern-v2',
      boldGrid,
      'deck-pat pat-v2 pat-c-arrow-l pat-b-shard-r pat-s-band pat-d-none pat-k-tile pat-h-bar pat-f-natural pat-l-arrow pat-p-hard pat-u-graph pat-x-memphis pat-xv-1 pat-t-marker',
    ],
    [
      'an empty recipe reads as all defaults',
      'pattern-v2',
      ref(''),
      'deck-pat pat-v2 pat-c-split-r pat-b-side-r pat-s-split pat-d-none pat-k-flat pat-h-plain pat-f-natural pat-l-bar pat-p-none',
    ],
    [
      'flags follow the word classes in a fixed order',
      'pattern-v2',
      ref('type/corner/split/grid/line/underline/mono/square/none/0+d+c+i'),
      'deck-pat pat-v2 pat-c-type pat-b-corner pat-s-split pat-d-grid pat-k-line pat-h-underline pat-f-mono pat-l-square pat-p-none pat-inv pat-center pat-dark',
    ],
    ['a curated skin has no recipe', 'sunlit', null, ''],
    ['the generated skin without a PatternRef has no recipe', 'pattern-v2', null, ''],
    ['no skin and no pattern', null, null, ''],
  ])('%s', (_, skin, pattern, expected) => {
    expect(patternClasses(skin, pattern)).toBe(expected);
  });

  it('never gives a variant class to a chrome without variants', () => {
    const classes = patternClasses('pattern-v2', ref('type/corner/split/grid/line/underline/mono/square/none/0/none/ticker/plain'));
    expect(classes).toContain('pat-x-ticker');
    expect(classes).not.toMatch(/pat-xv-/);
  });

  it('never gives designs the classes of generated looks', () => {
    for (const [id] of designRows) {
      expect(patternClasses(id, null)).not.toMatch(/pat-v2|pat-u-|pat-x-|pat-t-/);
    }
  });

  it('turns only vocabulary words into classes', () => {
    const hostile = ref('x" onload="a/<b>/split/grid/line/underline/mono/square/none/0/grain/evil chrome/holo');
    const classes = patternClasses('pattern-v2', hostile).split(' ');
    expect(classes).toEqual([
      'deck-pat', 'pat-v2', 'pat-s-split', 'pat-d-grid', 'pat-k-line', 'pat-h-underline', 'pat-f-mono', 'pat-l-square',
      'pat-p-none', 'pat-u-grain', 'pat-t-holo',
    ]);
    expect(patternChrome(hostile)).toBeNull();
  });

  it('gives every generated row only classes of its vocabulary', () => {
    const known = new Set(Object.values(recipeVocabulary).flat());
    for (const row of generatedRows.slice(0, 300)) {
      for (const cls of patternClasses('pattern-v2', ref(row[7], row[0], row[5])).split(' ')) {
        const word = cls.replace(/^pat-[a-z]{1,2}-/, '');
        if (cls.startsWith('pat-xv-') || !/^pat-[a-z]-/.test(cls)) continue;
        expect(known.has(word), cls).toBe(true);
      }
    }
  });

  it('treats a recipe that is not text as no recipe', () => {
    const broken = { id: 'x', type: 'jakarta', recipe: 42 } as never;
    expect(patternClasses('pattern-v2', broken)).toBe('');
    expect(patternCssVars('pattern-v2', broken)).toEqual({});
    expect(patternPhotoModes('pattern-v2', broken)).toEqual({});
    expect(patternChrome(broken)).toBeNull();
  });

  it('reads a PatternRef without consulting the skin', () => {
    expect(patternRecipe('swiss-grid', ref('poster'))?.cover).toBe('poster');
  });
});

describe('chromeVariant', () => {
  // FNV-1a 32-bit vectors: "a" 0xe40c292c, "b" 0xe70c2de5, "foobar" 0xbf9cf968, "" the offset basis 0x811c9dc5.
  it.each([
    ['bold-grid', 'memphis', 1],
    ['b', 'memphis', 0xe70c2de5 % 4],
    ['b', 'ridge', 0xe70c2de5 % 2],
    ['a', 'scraps', 0xe40c292c % 4],
    ['foobar', 'lace', 0xbf9cf968 % 4],
    ['', 'ornate', 0x811c9dc5 % 4],
    ['bold-grid', 'ticker', 0],
    ['bold-grid', 'none', 0],
  ])('%s with %s gives %i', (id, chrome, expected) => {
    expect(chromeVariant(id, chrome)).toBe(expected);
  });
});

describe('patternChrome', () => {
  it.each([
    ['a generated look', boldGrid, 'memphis'],
    ['chrome none', ref('a/b/c/d/e/f/g/h/i/0/none/none/plain'), null],
    ['a 10-part design recipe', ref('type/corner/split/grid/line/underline/mono/square/none/0'), null],
    ['no PatternRef', null, null],
  ])('%s', (_, pattern, expected) => {
    expect(patternChrome(pattern)).toBe(expected);
  });
});

describe('readRecipe', () => {
  it.each([
    ['16', 16],
    ['12.5', 12.5],
    ['', 0],
    ['0', 0],
    ['-4', 0],
    ['wide', 0],
    ['Infinity', 0],
  ])('reads the radius %j as %d', (radius, expected) => {
    expect(readRecipe(`type/corner/split/grid/line/underline/mono/square/none/${radius}`).radius).toBe(expected);
  });

  it('fills missing and empty parts with defaults and ignores extra ones', () => {
    const recipe = readRecipe('poster//band/////////////extra+i+x+cd');
    expect(recipe).toMatchObject({
      cover: 'poster', body: 'side-r', section: 'band', deco: 'none', card: 'flat', head: 'plain', filter: 'natural',
      list: 'bar', frame: 'none', radius: 0, surface: 'none', chrome: 'none', title: 'plain',
      invert: true, center: false, dark: false,
    });
  });

  it('keeps 257 recipes cached and empties the cache before the 258th', async () => {
    vi.resetModules();
    const { readRecipe } = await import('./patterns');
    const texts = Array.from({ length: 258 }, (_, i) => `cache-probe-${i}`);
    const first = readRecipe(texts[0]);
    for (const text of texts.slice(1, 257)) readRecipe(text);
    expect(readRecipe(texts[0])).toBe(first);
    readRecipe(texts[257]);
    expect(readRecipe(texts[0])).not.toBe(first);
    expect(readRecipe(texts[0])).toEqual(first);
  });
});

describe('patternCssVars', () => {
  it('writes the typography of a design without title-fitting widths', () => {
    expect(patternCssVars('swiss-grid', null)).toEqual({
      '--p-display': fontStackFor('Inter Tight'),
      '--p-body': fontStackFor('Inter'),
      '--p-label': fontStackFor('IBM Plex Mono'),
      '--p-script': fontStackFor('Inter Tight'),
      '--p-hw': '800',
      '--p-case': 'none',
      '--p-hstyle': 'normal',
      '--p-track': '-0.035em',
      '--p-lh': '0.98',
      '--p-scale': '1',
      '--p-lcase': 'uppercase',
      '--p-ltrack': '0.16em',
      '--p-r': 'calc(var(--u) * 0)',
    });
  });

  it('adds the widths of a generated look and its radius', () => {
    const vars = patternCssVars('pattern-v2', boldGrid);
    expect(vars).toMatchObject({
      '--p-case': 'uppercase',
      '--p-scale': '1.08',
      '--p-ltrack': '0.12em',
      '--p-r': 'calc(var(--u) * 16)',
      '--p-gw': '0.6',
      '--p-lw': '0.74',
    });
  });

  it.each([
    ['a type without width entries', 'swiss', { '--p-gw': '0.58', '--p-lw': '0.64' }],
    ['a missing type key, drawn in the fallback type', 'no-such-type', { '--p-gw': '0.478', '--p-lw': '0.59', '--p-hw': '700' }],
  ])('%s', (_, type, expected) => {
    expect(patternCssVars('pattern-v2', ref('', 'x', type))).toMatchObject(expected);
  });

  it('uses the script face when the type has one and labels in the type case', () => {
    const vars = patternCssVars('pattern-v2', ref('', 'x', 'bodoni'));
    expect(vars['--p-script']).toBe(fontStackFor('Alex Brush'));
    expect(patternCssVars('pattern-v2', ref('', 'x', 'kids'))['--p-lcase']).toBe('none');
    expect(patternCssVars('pattern-v2', ref('', 'x', 'cormorant'))['--p-hstyle']).toBe('italic');
  });

  it('is empty without a recipe', () => {
    expect(patternCssVars('sunlit', null)).toEqual({});
    expect(patternCssVars(null, null)).toEqual({});
  });
});

describe('patternPhotoModes', () => {
  it('derives the modes of a design', () => {
    expect(patternPhotoModes('swiss-grid', null)).toEqual({
      cover: 'side', closing: 'side', section: 'side', statement: 'side', quote: 'side', agenda: 'side', bullets: 'side',
      columns: 'cards', comparison: 'cards', stats: 'band', timeline: 'band',
    });
  });

  it.each([
    ['strip-l body puts data and text slides left', 'poster/strip-l/numeral', { cover: 'block', section: 'circle', statement: 'side-left', bullets: 'side-left', stats: 'side-left', timeline: 'side-left' }],
    ['side-l body', 'hero-l/side-l/paper', { cover: 'bleed', closing: 'bleed', section: 'bleed', quote: 'side-left', stats: 'side-left' }],
    ['other bodies keep data slides on a band', 'masthead/tilt-r/block', { cover: 'band', agenda: 'frame', section: 'block', stats: 'band' }],
    ['unknown words give side', 'mystery/unknown/nothing', { cover: 'side', statement: 'side', section: 'side', stats: 'band' }],
  ])('%s', (_, recipe, expected) => {
    expect(patternPhotoModes('pattern-v2', ref(recipe))).toMatchObject(expected);
  });

  it('maps every cover, body and section word of the vocabulary to a mode', () => {
    for (const cover of recipeVocabulary.covers) {
      expect(patternPhotoModes(null, ref(`${cover}/side-r/split`)).cover, cover).toMatch(/^(bleed|side|side-left|band|circle|block|frame)$/);
    }
    const counts = new Map<string, number>();
    for (const cover of recipeVocabulary.covers) {
      const mode = patternPhotoModes(null, ref(cover)).cover!;
      counts.set(mode, (counts.get(mode) ?? 0) + 1);
    }
    expect(Object.fromEntries(counts)).toEqual({ bleed: 25, side: 56, 'side-left': 32, band: 39, circle: 22, block: 1, frame: 7 });
  });
});
