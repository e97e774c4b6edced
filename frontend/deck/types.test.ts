import { describe, expect, it } from 'vitest';
import { deckLanguageFor, deckLanguageName, deckLanguages, isDeck, structuredLayouts, shapeGeometries } from './types';
import { normalizeDeck } from './normalize';

describe('isDeck', () => {
  it.each([
    [{ version: '2.0' }, true],
    [{ version: '2.0', slides: 'x' }, true],
    [{ version: 2 }, false],
    [{ slides: [], theme: {}, meta: {} }, false],
    [[{ version: '2.0' }], false],
    [null, false],
  ])('%j', (value, expected) => {
    expect(isDeck(value)).toBe(expected);
  });

  it('looks at the version only, while the normaliser looks at everything but the version', () => {
    expect([isDeck({ version: '2.0' }), normalizeDeck({ version: '2.0' })]).toEqual([true, null]);
    const foreign = { version: '1.0', slides: [], theme: {}, meta: {} };
    expect([isDeck(foreign), normalizeDeck(foreign)?.version]).toEqual([false, '2.0']);
  });
});

describe('deck languages', () => {
  it.each([
    ['jp', 'ja'],
    ['ko', 'ko'],
    ['hi', 'hi'],
    ['bn', 'en'],
    ['ta', 'en'],
    ['ja', 'ja'],
    ['xx', 'en'],
  ])('interface locale %s writes decks in %s', (locale, expected) => {
    expect(deckLanguageFor(locale)).toBe(expected);
  });

  it('names each language and shows an unknown code as itself', () => {
    expect(deckLanguages.map(deckLanguageName)).toContain('한국어');
    expect(deckLanguageName('xx')).toBe('xx');
    expect(deckLanguageName('toString')).toBe('toString');
  });

  it('keeps the vocabulary sizes', () => {
    expect([deckLanguages.length, structuredLayouts.length, shapeGeometries.length]).toEqual([12, 14, 18]);
  });
});
