import { describe, expect, it } from 'vitest';
import {
  parseDesign,
  parsePalette,
  parseRecipe,
  recipeVocabulary,
  type SourceRow,
} from './sourceTables';

const GOOD_RECIPE_10 = 'type/corner/split/grid/line/underline/mono/square/none/0';
const GOOD_RECIPE_13 = 'arrow-l/shard-r/band/none/tile/bar/natural/arrow/hard/16/graph/memphis/marker';
const GOOD_PALETTE = '#FFFFFF #111111 #4A4A4A #E30613 #C4000F #111111 #F2F2F2 #111111 #FFFFFF';

function withPart(recipe: string, index: number, word: string): string {
  const parts = recipe.split('/');
  parts[index] = word;
  return parts.join('/');
}

describe('parseRecipe', () => {
  it('reads a ten-part recipe with the defaults of the last three parts', () => {
    expect(parseRecipe('swiss-grid', GOOD_RECIPE_10)).toEqual({
      cover: 'type', body: 'corner', section: 'split', deco: 'grid', card: 'line', head: 'underline',
      filter: 'mono', list: 'square', frame: 'none', radius: 0,
      invert: false, center: false, dark: false,
      surface: 'none', chrome: 'none', title: 'plain',
    });
  });

  it('reads all thirteen parts and the radius as a number', () => {
    const r = parseRecipe('bold-grid', GOOD_RECIPE_13);
    expect([r.surface, r.chrome, r.title, r.radius]).toEqual(['graph', 'memphis', 'marker', 16]);
  });

  it.each([
    ['+c', { invert: false, center: true, dark: false }],
    ['+i+c', { invert: true, center: true, dark: false }],
    ['+ic', { invert: false, center: false, dark: false }],
    ['+d', { invert: false, center: false, dark: true }],
    ['+x+d+i', { invert: true, center: false, dark: true }],
    ['+', { invert: false, center: false, dark: false }],
  ])('flags %s', (flags, expected) => {
    const r = parseRecipe('row', GOOD_RECIPE_10 + flags);
    expect({ invert: r.invert, center: r.center, dark: r.dark }).toEqual(expected);
  });

  it.each([1, 9, 11, 12, 14])('refuses %i parts with the count in the message', (n) => {
    const text = Array.from({ length: n }, (_, i) => (i === 9 ? '0' : 'x')).join('/');
    expect(() => parseRecipe('row-id', text)).toThrow(new Error(`row-id: recipe needs 10 or 13 parts, got ${n}`));
  });

  it('counts parts before the flags', () => {
    expect(() => parseRecipe('r', 'a/b/c+d/e')).toThrow('r: recipe needs 10 or 13 parts, got 3');
  });

  it.each([
    [0, 'cover'], [1, 'body'], [2, 'section'], [3, 'deco'], [4, 'card'], [5, 'head'],
    [6, 'filter'], [7, 'list'], [8, 'frame'], [10, 'surface'], [11, 'chrome'], [12, 'title'],
  ])('names part %i "%s" in the unknown-word error', (index, part) => {
    const text = withPart(GOOD_RECIPE_13, index, 'bogus');
    expect(() => parseRecipe('swiss-grid', text)).toThrow(new Error(`swiss-grid: unknown ${part} "bogus"`));
  });

  it('reports the first failing word in part order', () => {
    const text = withPart(withPart(GOOD_RECIPE_13, 12, 'nope'), 3, 'wrong');
    expect(() => parseRecipe('r', text)).toThrow('r: unknown deco "wrong"');
  });

  it('matches words exactly: case and blanks count', () => {
    expect(() => parseRecipe('r', withPart(GOOD_RECIPE_10, 0, 'Type'))).toThrow('r: unknown cover "Type"');
    expect(() => parseRecipe('r', withPart(GOOD_RECIPE_10, 3, ' grid'))).toThrow('r: unknown deco " grid"');
  });

  it('does not take words of one list for another', () => {
    expect(() => parseRecipe('r', withPart(GOOD_RECIPE_10, 1, 'type'))).toThrow('r: unknown body "type"');
  });
});

describe('parsePalette', () => {
  it('names the nine colours in order and upper-cases them', () => {
    expect(parsePalette('p', '#fbf7f1 #2e3a36 #55625d #7fa99b #3f7263 #e6b8a2 #f2ece2 #3f5f55 #fbf7f1')).toEqual({
      bg: '#FBF7F1', fg: '#2E3A36', muted: '#55625D', accent: '#7FA99B', accentText: '#3F7263',
      accent2: '#E6B8A2', surface: '#F2ECE2', sectionBg: '#3F5F55', sectionFg: '#FBF7F1',
    });
  });

  it('accepts runs of spaces and tabs and surrounding blanks', () => {
    const spaced = `  ${GOOD_PALETTE.split(' ').join(' \t  ')}\n`;
    expect(parsePalette('p', spaced)).toEqual(parsePalette('p', GOOD_PALETTE));
  });

  it.each([
    ['eight colours', GOOD_PALETTE.split(' ').slice(0, 8).join(' ')],
    ['ten colours', `${GOOD_PALETTE} #000000`],
    ['empty text', ''],
    ['only blanks', '   '],
  ])('refuses %s', (_, text) => {
    expect(() => parsePalette('linen-veil', text)).toThrow(new Error('linen-veil: palette needs 9 colors'));
  });
});

describe('parseDesign', () => {
  const row = (over: Partial<Record<number, string>>): SourceRow => {
    const base = ['swiss-grid', 'Swiss Grid', 'minimal', 'de en', 'consulting-proposal annual-report case-study', 'swiss', GOOD_PALETTE, GOOD_RECIPE_10];
    return base.map((v, i) => over[i] ?? v) as unknown as SourceRow;
  };

  it('splits origins and tags at single spaces and keeps the row order', () => {
    const d = parseDesign(row({}));
    expect(d).toMatchObject({
      id: 'swiss-grid', name: 'Swiss Grid', family: 'minimal', type: 'swiss',
      origin: ['de', 'en'], tags: ['consulting-proposal', 'annual-report', 'case-study'],
    });
    expect(d.palette.accent).toBe('#E30613');
    expect(d.recipe.deco).toBe('grid');
  });

  it.each([
    ['a family outside the list', { 2: 'vintage' }, 'swiss-grid: unknown family "vintage"'],
    ['an unknown typography type', { 5: 'comicSans' }, 'swiss-grid: unknown type "comicSans"'],
    ['an inherited property as type', { 5: 'toString' }, 'swiss-grid: unknown type "toString"'],
    ['a short palette', { 6: '#FFFFFF' }, 'swiss-grid: palette needs 9 colors'],
    ['a bad recipe', { 7: 'type/corner' }, 'swiss-grid: recipe needs 10 or 13 parts, got 2'],
    ['family before type', { 2: 'vintage', 5: 'nope' }, 'swiss-grid: unknown family "vintage"'],
    ['type before palette', { 5: 'nope', 6: '' }, 'swiss-grid: unknown type "nope"'],
    ['palette before recipe', { 6: '', 7: 'x' }, 'swiss-grid: palette needs 9 colors'],
  ])('refuses %s', (_, over, message) => {
    expect(() => parseDesign(row(over))).toThrow(new Error(message));
  });
});

describe('recipe vocabulary', () => {
  const sizes: [keyof typeof recipeVocabulary, number, string | null][] = [
    ['covers', 182, null], ['bodies', 22, null], ['sections', 12, null],
    ['decos', 32, 'none'], ['cards', 16, null], ['heads', 16, 'plain'], ['filters', 13, 'natural'],
    ['lists', 14, 'bar'], ['frames', 7, 'none'], ['surfaces', 26, 'none'], ['chromes', 33, 'none'],
    ['titles', 11, 'plain'],
  ];

  it.each(sizes)('%s holds %i distinct words, led by its neutral word', (list, size, neutral) => {
    const words = recipeVocabulary[list];
    expect(words).toHaveLength(size);
    expect(new Set(words).size).toBe(size);
    for (const w of words) expect(w).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
    if (neutral) expect(words[0]).toBe(neutral);
  });
});
