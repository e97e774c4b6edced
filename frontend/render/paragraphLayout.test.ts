import { describe, expect, it } from 'vitest';
import type { BulletKind, TextParagraph } from '../deck/types';
import { paragraphFont, paragraphNumbers, paragraphSize } from './paragraphLayout';

// "n1" = numbered at level 1, "b0" = bulleted at level 0, "p0" = plain at level 0.
const list = (codes: string): TextParagraph[] =>
  codes.split(' ').map((code) => {
    const kinds: Record<string, BulletKind | undefined> = { n: 'number', b: 'bullet', p: undefined };
    const paragraph: TextParagraph = { runs: [{ text: code }] };
    if (kinds[code[0]]) paragraph.bullet = kinds[code[0]];
    if (Number(code[1]) > 0) paragraph.level = Number(code[1]);
    return paragraph;
  });

describe('paragraphNumbers', () => {
  it.each([
    ['numbers around deeper bullets run on', 'n0 b1 b1 b1 n0 b1 b1 b1 n0', [1, null, null, null, 2, null, null, null, 3]],
    ['numbers around deeper numbers run on, the deeper ones restart', 'n0 n1 n1 n0 n1', [1, 1, 2, 2, 1]],
    ['a paragraph of the same level without a number restarts', 'n0 n0 b0 n0 p0 n0', [1, 2, null, 1, null, 1]],
    ['a lower level restarts a deeper list', 'n1 n1 p0 n1', [1, 2, null, 1]],
    ['levels above 4 count as 4', 'n4 n6', [1, 2]],
  ])('%s', (_name, codes, expected) => {
    expect(paragraphNumbers(list(codes as string))).toEqual(expected);
  });
});

describe('paragraphSize', () => {
  it.each([
    ['the first run with text', { runs: [{ text: '', size: 40 }, { text: 'a', size: 20 }, { text: 'b', size: 30 }] }, 20],
    ['the empty run of an empty paragraph', { runs: [{ text: '', size: 12 }] }, 12],
    ['the box size for unsized runs', { runs: [{ text: 'a' }, { text: 'b', size: 10 }] }, 44],
    ['the box size for a size that is no number', { runs: [{ text: 'a', size: Number.NaN }] }, 44],
  ])('follows %s', (_name, paragraph, expected) => {
    expect(paragraphSize(paragraph as TextParagraph, 44)).toBe(expected);
  });
});

describe('paragraphFont', () => {
  it.each([
    ['the family all runs with text share', [{ text: 'a', font: 'Calibri' }, { text: '', font: 'Arial' }, { text: 'b', font: ' Calibri' }], 'Calibri'],
    ['none when they differ', [{ text: 'a', font: 'Calibri' }, { text: 'b', font: 'Arial' }], null],
    ['none when one run has none', [{ text: 'a', font: 'Calibri' }, { text: 'b' }], null],
    ['none without text', [{ text: '', font: 'Calibri' }], null],
  ])('is %s', (_name, runs, expected) => {
    expect(paragraphFont({ runs } as TextParagraph)).toBe(expected);
  });
});
