import fc from 'fast-check';
import { afterEach, describe, expect, it } from 'vitest';
import {
  assetNamesIn,
  clampNumber,
  clampText,
  collapsedLabel,
  flagOf,
  footerText,
  graphemes,
  isThemeBackgroundId,
  isValidId,
  normalizeColor,
  normalizeMediaRef,
  optionalText,
  resetSegmenterForTests,
  sanitizeText,
  textList,
  xmlSafeText,
} from './textRules';
import {
  clampCases,
  clampNumberCases,
  collapsedLabelCases,
  colorCases,
  fallbackGraphemeCases,
  footerTextCases,
  graphemeCases,
  idCases,
  keptTextCases,
  mediaRefCases,
  sanitizeCases,
} from './textRuleCases';
import type { Deck } from './types';

const LONE = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;
const XML_BAD = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/;

afterEach(() => resetSegmenterForTests());

describe('graphemes', () => {
  it.each(graphemeCases)('splits %j', (text, expected) => {
    expect(graphemes(text)).toEqual(expected);
  });

  it.each(fallbackGraphemeCases)('falls back without a segmenter: %j', (text, expected) => {
    resetSegmenterForTests('none');
    expect(graphemes(text)).toEqual(expected);
  });

  it('joins back to the text', () => {
    fc.assert(
      fc.property(fc.string({ unit: 'grapheme' }), (s) => {
        expect(graphemes(s).join('')).toBe(s);
      }),
    );
  });
});

describe('clampText', () => {
  it.each(clampCases)('cuts %j to %i', (text, n, expected) => {
    expect(clampText(text, n)).toBe(expected);
  });

  it('never splits a cluster and is stable', () => {
    fc.assert(
      fc.property(fc.string({ unit: 'grapheme' }), fc.integer({ min: 0, max: 20 }), (s, n) => {
        const cut = clampText(s, n);
        expect(s.startsWith(cut)).toBe(true);
        expect(graphemes(cut).length).toBeLessThanOrEqual(n);
        expect(graphemes(s).slice(0, graphemes(cut).length).join('')).toBe(cut);
        expect(clampText(cut, n)).toBe(cut);
      }),
    );
  });
});

describe('sanitizeText', () => {
  it.each(sanitizeCases)('%s', (_, text, n, expected) => {
    expect(sanitizeText(text, n)).toBe(expected);
  });

  it('leaves no lone surrogate', () => {
    fc.assert(
      fc.property(fc.string({ unit: 'binary' }), (s) => {
        expect(LONE.test(sanitizeText(s, 50))).toBe(false);
      }),
    );
  });
});

describe('texts kept in a deck', () => {
  it.each(keptTextCases)('%s', (_, text, expected) => {
    expect(xmlSafeText(text)).toBe(expected);
    expect(optionalText(text, 100)).toBe(expected);
  });

  it('optionalText and textList keep nothing XML cannot hold', () => {
    fc.assert(
      fc.property(fc.string({ unit: 'binary' }), fc.integer({ min: 1, max: 30 }), (s, n) => {
        const kept = optionalText(s, n)!;
        expect(LONE.test(kept) || XML_BAD.test(kept)).toBe(false);
        expect(optionalText(kept, n)).toBe(kept);
      }),
    );
  });

  it('textList skips non-texts before counting', () => {
    expect(textList(['a', 1, null, 'bb', 'ccc', 'd'], 3, 2)).toEqual(['a', 'bb', 'cc']);
    expect(textList('a', 3, 2)).toBeNull();
    expect(optionalText(5, 3)).toBeNull();
    expect(optionalText('', 3)).toBe('');
  });
});

describe('collapsedLabel', () => {
  it.each(collapsedLabelCases)('%s', (_, text, n, expected) => {
    expect(collapsedLabel(text, n)).toBe(expected);
  });

  it('is stable and free of lone surrogates', () => {
    fc.assert(
      fc.property(fc.string({ unit: 'binary' }), fc.integer({ min: 0, max: 12 }), (s, n) => {
        const label = collapsedLabel(s, n);
        expect(label.length).toBeLessThanOrEqual(n);
        expect(LONE.test(label)).toBe(false);
        expect(collapsedLabel(label, n)).toBe(label);
      }),
    );
  });
});

describe('value rules', () => {
  it.each(colorCases)('normalizeColor(%j)', (value, expected) => {
    expect(normalizeColor(value)).toBe(expected);
  });

  it.each(idCases)('isValidId(%j)', (value, expected) => {
    expect(isValidId(value)).toBe(expected);
  });

  it('theme background ids allow 8,192 characters', () => {
    expect(isThemeBackgroundId('a'.repeat(8192))).toBe(true);
    expect(isThemeBackgroundId('a'.repeat(8193))).toBe(false);
    expect(isThemeBackgroundId('a=b')).toBe(false);
  });

  it.each(clampNumberCases)('clampNumber(%j, %d, %d, %d)', (value, min, max, fallback, expected) => {
    expect(clampNumber(value, min, max, fallback)).toBe(expected);
  });

  it('flagOf keeps only booleans', () => {
    expect([true, false, 'true', 1, null].map(flagOf)).toEqual([true, false, undefined, undefined, undefined]);
  });
});

describe('normalizeMediaRef', () => {
  it.each(mediaRefCases)('%j', (value, expected) => {
    expect(normalizeMediaRef(value)).toBe(expected);
  });
});

describe('footerText', () => {
  it.each(footerTextCases)('%j', (value, expected) => {
    expect(footerText(value)).toBe(expected);
  });

  it('blanks before cutting, so it is stable', () => {
    const text = 'a\r\n'.repeat(150);
    const once = footerText(text);
    expect(footerText(once)).toBe(once);
  });
});

describe('assetNamesIn', () => {
  it('lists each asset once in first-seen order and skips other forms', () => {
    const a = `${'a'.repeat(32)}.png`;
    const b = `${'b'.repeat(32)}.mp4`;
    const c = `${'c'.repeat(32)}.jpg`;
    const deck = {
      version: '2.0',
      theme: { preset: 'minimal' },
      meta: {},
      slides: [
        {
          id: 's1',
          layout: 'free',
          background: { color: null, image: `asset:${c}` },
          elements: [
            { id: 'e1', kind: 'video', src: `asset:${b}`, poster: `asset:${a}` },
            { id: 'e2', kind: 'image', src: 'https://x.test/p.png' },
          ],
        },
        { id: 's2', layout: 'image-text', image: { url: `asset:${a}`, alt: null } },
        { id: 's3', layout: 'free', elements: [{ id: 'e3', kind: 'image', src: ` asset:${c}` }] },
      ],
    } as unknown as Deck;
    expect(assetNamesIn(deck)).toEqual([c, b, a]);
  });
});
