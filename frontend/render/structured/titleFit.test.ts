import { describe, expect, it } from 'vitest';
import { titleFitClass, titleMetrics, titleRowThresholds, titleThresholdsOf } from './titleFit';

const text = (n: number) => 'x'.repeat(n);

describe('titleFitClass', () => {
  it.each([
    ['title row', 'bullets', 48, null],
    ['title row', 'bullets', 49, 'fit-1'],
    ['title row', 'chart', 73, 'fit-2'],
    ['title row', 'table', 100, 'fit-2'],
    ['title row', 'table', 101, 'fit-3'],
    ['cover', 'cover', 29, 'fit-1'],
    ['closing', 'closing', 45, 'fit-2'],
    ['section', 'section', 61, 'fit-3'],
    ['statement', 'statement', 60, null],
    ['statement', 'statement', 91, 'fit-2'],
    ['agenda', 'agenda', 17, 'fit-1'],
    ['image-text', 'image-text', 71, 'fit-3'],
    ['an unknown layout uses the title row', 'free', 49, 'fit-1'],
  ])('%s (%s) at %i units', (_where, layout, length, expected) => {
    expect(titleFitClass(text(length), titleThresholdsOf(layout))).toBe(expected);
  });

  it('counts UTF-16 code units, so astral characters count twice', () => {
    expect(titleFitClass('😀'.repeat(25), titleRowThresholds)).toBe('fit-1');
  });

  it.each([null, undefined, ''])('gives no class to a missing title (%s)', (value) => {
    expect(titleFitClass(value, [0, 1, 2])).toBeNull();
  });
});

describe('titleMetrics', () => {
  it.each([
    // text, word, len, cjk, japanese, long, short
    ['Hi', 4, 6, false, false, false, true],
    ['Twelve chars', 6, 12, false, false, false, true],
    ['Thirteen char', 8, 13, false, false, false, false],
    ['An English title of 23c', 7, 23, false, false, true, false],
    ['가나다라마바사아자차카', 5 + 6, 11, true, false, true, false],
    ['日本語のタイトルです', 5, 10, true, true, false, false],
    ['ภาษาไทยยาวมากมาก', 5, 16, false, false, false, false],
  ] as const)('%s', (title, word, len, cjk, japanese, long, short) => {
    const m = titleMetrics(title);
    expect({ word: m.word, len: m.len, cjk: m.cjk, japanese: m.japanese, long: m.long, short: m.short }).toEqual({
      word,
      len,
      cjk,
      japanese,
      long,
      short,
    });
    expect(m.wordw).toBeGreaterThanOrEqual(4);
  });

  it('takes the longest word between any white space', () => {
    expect(titleMetrics('a\tbb\ncccccccccc d').word).toBe(10);
  });
});
