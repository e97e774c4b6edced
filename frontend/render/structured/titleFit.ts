// Title measurements that the stylesheets size headings by.
import { longestWordWidth } from '../../design/typography';
import type { StructuredLayout } from '../../deck/types';

export type FitThresholds = readonly [number, number, number];

export const titleRowThresholds: FitThresholds = [48, 72, 100];

const layoutThresholds: Partial<Record<StructuredLayout, FitThresholds>> = {
  cover: [28, 44, 64],
  closing: [28, 44, 64],
  section: [24, 40, 60],
  statement: [60, 90, 120],
  agenda: [16, 28, 40],
  'image-text': [30, 48, 70],
};

/** Thresholds of the title of a layout; title-row layouts and unknown ones share one set. */
export function titleThresholdsOf(layout: string): FitThresholds {
  return layoutThresholds[layout as StructuredLayout] ?? titleRowThresholds;
}

/** "fit-1".."fit-3" for a title longer than the first, second or third threshold (UTF-16 units). */
export function titleFitClass(text: string | null | undefined, thresholds: FitThresholds): string | null {
  const length = text ? text.length : 0;
  if (length > thresholds[2]) return 'fit-3';
  if (length > thresholds[1]) return 'fit-2';
  if (length > thresholds[0]) return 'fit-1';
  return null;
}

const cjkChars = /[\p{Script=Hangul}\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u;
const kanaChars = /[\p{Script=Hiragana}\p{Script=Katakana}]/u;
const narrowCapChars = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}\p{Script=Thai}]/u;

export interface TitleMetrics {
  word: number;
  wordw: number;
  len: number;
  cjk: boolean;
  japanese: boolean;
  long: boolean;
  short: boolean;
}

/** Longest word, its estimated width, the length and the script flags of a title. */
export function titleMetrics(text: string): TitleMetrics {
  let longest = 0;
  for (const word of text.split(/\s+/)) longest = Math.max(longest, word.length);
  let word = Math.max(longest, 4);
  // Scripts without spaces make one long "word"; cap it so titles are not shrunk to nothing.
  if (narrowCapChars.test(text)) word = Math.min(word, 5);
  const cjk = cjkChars.test(text);
  const length = text.length;
  return {
    word,
    wordw: longestWordWidth(text),
    len: Math.max(length, 6),
    cjk,
    japanese: kanaChars.test(text),
    long: cjk ? length > 10 : length > 22,
    short: !cjk && length <= 12,
  };
}
