import { describe, expect, it } from 'vitest';
import { titleBarTexts, titleBarTextsFor } from './titleBarTexts';

describe('titleBarTextsFor', () => {
  it.each([
    ['ja', 'ja'],
    ['jp', 'ja'],
    ['ja-JP', 'ja'],
    ['KO', 'ko'],
    ['pt-BR', 'pt'],
    ['de', 'en'],
    ['', 'en'],
  ])('%s gives the %s captions', (tag, code) => {
    expect(titleBarTextsFor(tag)).toBe(titleBarTexts[code]);
  });

  it('has the five captions in all 13 languages', () => {
    expect(Object.keys(titleBarTexts).sort()).toEqual(['bn', 'en', 'es', 'fr', 'hi', 'id', 'ja', 'ko', 'mr', 'pt', 'ta', 'te', 'th']);
    for (const texts of Object.values(titleBarTexts)) {
      expect(Object.keys(texts).sort()).toEqual(['close', 'maximize', 'minimize', 'restart', 'restore']);
      for (const text of Object.values(texts)) expect(text.trim()).not.toBe('');
    }
  });
});
