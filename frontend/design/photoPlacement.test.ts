import { describe, expect, it } from 'vitest';
import { placeSlidePhoto, stringHash31, type PhotoSet } from './photoPlacement';
import { curatedSkinIds, isKitSkin, skinEntry, skinTable } from './skins';
import { parsedDesigns } from './sourceTables';
import { structuredLayouts } from '../deck/types';

const set = (ids: string[], cards: string[] = [], treatment = 'editorial'): PhotoSet => ({ ids, cards, treatment });
const sixIds = set(['a', 'b', 'c', 'd', 'e', 'f']);

describe('placeSlidePhoto: photos', () => {
  it.each([
    ['position 0', sixIds, 0, 'a', ['b', 'c', 'd', 'e']],
    ['position past the end wraps', sixIds, 7, 'b', ['c', 'd', 'e', 'f']],
    ['a negative position still wraps forwards', sixIds, -1, 'f', ['a', 'b', 'c', 'd']],
    ['two photos repeat once the pool is used up', set(['x', 'y']), 0, 'x', ['y', 'x', 'y', 'x']],
    ['card photos replace repeats from the pool', set(['a', 'b', 'c'], ['p', 'q']), 1, 'b', ['p', 'q', 'a', 'b']],
    ['card photos cycle by four per position', set(['a'], ['p', 'q', 'r', 's', 't']), 1, 'a', ['t', 'p', 'q', 'r']],
    ['empty ids are dropped first', set(['', 'a', '', 'b']), 1, 'b', ['a', 'b', 'a', 'b']],
    ['a single photo fills every card', set(['only']), 3, 'only', ['only', 'only', 'only', 'only']],
  ])('%s', (_, photos, position, id, cardIds) => {
    const placement = placeSlidePhoto(photos, 'bullets', position, 'sunlit', null);
    expect(placement).toMatchObject({ id, cardIds });
  });

  it.each([
    ['no photo set', null, 'cover'],
    ['only empty ids', set(['', '', '']), 'cover'],
    ['ids that are not a list', { ids: 'abc', treatment: 'editorial' } as never, 'cover'],
    ['an image-text slide', sixIds, 'image-text'],
  ])('gives null for %s', (_, photos, layout) => {
    expect(placeSlidePhoto(photos, layout, 0, 'sunlit', null)).toBeNull();
  });
});

describe('placeSlidePhoto: modes', () => {
  const boldGrid = {
    id: 'bold-grid',
    type: 'memphisBold',
    recipe: 'arrow-l/shard-r/band/none/tile/bar/natural/arrow/hard/16/graph/memphis/marker',
  };
  it.each([
    ['table on a skin with other modes', 'table', 0, 'noir', null, 'band'],
    ['chart without a skin', 'chart', 0, null, null, 'band'],
    ['quote on noir', 'quote', 0, 'noir', null, 'bleed'],
    ['cover on sunlit', 'cover', 0, 'sunlit', null, 'fade'],
    ['section on bold-poster', 'section', 0, 'bold-poster', null, 'block'],
    ['quote on pattern-v2 without a pattern', 'quote', 0, 'pattern-v2', null, 'side'],
    ['cover of a design', 'cover', 0, 'swiss-grid', null, 'side'],
    ['cover of a generated look comes from its recipe', 'cover', 0, 'pattern-v2', boldGrid, 'side-left'],
    ['statement of a generated look', 'statement', 0, 'pattern-v2', boldGrid, 'side'],
    ['the recipe wins over the skin', 'cover', 0, 'noir', boldGrid, 'side-left'],
    ['unknown skin, cover by treatment', 'cover', 0, 'no-such-skin', null, 'fade'],
    ['unknown skin, bullets at an even position', 'bullets', 0, 'no-such-skin', null, 'side-left'],
    ['unknown skin, bullets at an odd position', 'bullets', 1, 'no-such-skin', null, 'side'],
    ['no skin, quote', 'quote', 0, null, null, 'bleed'],
    ['no skin, stats', 'stats', 0, null, null, 'band'],
    ['no skin, agenda', 'agenda', 3, null, null, 'band'],
    ['no skin, columns', 'columns', 0, null, null, 'cards'],
  ])('%s', (_, layout, position, skin, pattern, mode) => {
    expect(placeSlidePhoto(sixIds, layout, position, skin, pattern)?.mode).toBe(mode);
  });

  it.each([
    ['editorial', 'fade', 'side-left', 'side'],
    ['poster', 'block', 'block', 'block'],
    ['frame', 'frame', 'frame', 'frame'],
    ['duotone', 'bleed', 'side', 'side-left'],
    ['circle', 'circle', 'circle', 'circle'],
    ['band', 'bleed', 'band', 'band'],
    ['unheard-of', 'fade', 'side-left', 'side'],
  ])('treatment %s: closing %s, statement even %s and odd %s', (treatment, cover, even, odd) => {
    const photos = set(['a', 'b'], [], treatment);
    expect(placeSlidePhoto(photos, 'closing', 0, null, null)?.mode).toBe(cover);
    expect(placeSlidePhoto(photos, 'statement', 2, null, null)?.mode).toBe(even);
    expect(placeSlidePhoto(photos, 'statement', 5, null, null)?.mode).toBe(odd);
  });

  it('gives every structured layout but image-text a mode on every skin', () => {
    for (const skin of [...skinTable.keys(), null]) {
      for (const layout of structuredLayouts) {
        const placement = placeSlidePhoto(sixIds, layout, 0, skin, null);
        if (layout === 'image-text') expect(placement).toBeNull();
        else expect(placement?.mode, `${skin} ${layout}`).toBeTruthy();
      }
    }
  });
});

describe('skins', () => {
  it('holds the curated skins, one per design and the generated skin', () => {
    expect(skinTable.size).toBe(24 + parsedDesigns.length + 1);
    expect(parsedDesigns).toHaveLength(188);
    expect(curatedSkinIds).toHaveLength(24);
  });

  it.each([
    ['emerald-editorial', false],
    ['blue-professional', false],
    ['sunlit', true],
    ['gilded', true],
    ['swiss-grid', true],
    ['pattern-v2', true],
    ['no-such-skin', false],
    ['', false],
    [null, false],
    ['constructor', false],
  ])('isKitSkin(%j) is %s', (skin, kit) => {
    expect(isKitSkin(skin)).toBe(kit);
  });

  it('marks exactly four skins legacy', () => {
    const legacy = [...skinTable].filter(([, entry]) => entry.legacy).map(([id]) => id);
    expect(legacy).toEqual(['emerald-editorial', 'bold-poster', 'editorial-forest', 'blue-professional']);
  });

  it('takes design modes from the design recipe', () => {
    expect(skinEntry('swiss-grid')?.modes).toMatchObject({ cover: 'side', statement: 'side', section: 'side', stats: 'band' });
    expect(skinEntry('pattern-v2')?.modes).toEqual({});
  });
});

describe('stringHash31', () => {
  it.each([
    ['', 0],
    ['a', 97],
    ['ab', 3105],
    // Wraps at 2^32 instead of losing precision.
    ['s_0123456789abcdef', 1301642484],
    ['ffffffffffffffffffffffffffffffffffffffff', 2867683072],
  ])('%j gives %i', (text, expected) => {
    expect(stringHash31(text)).toBe(expected);
  });
});
