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
import type { Deck } from './types';

const FAMILY = '👨\u200d👩\u200d👧\u200d👦';
const FLAG_KR = '🇰🇷';
const E_ACUTE = 'e\u0301';
const HEX32 = '0123456789abcdef0123456789abcdef';
const LONE = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;
const XML_BAD = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/;

afterEach(() => resetSegmenterForTests());

describe('graphemes', () => {
  it.each([
    ['', []],
    ['ab', ['a', 'b']],
    ['a\r\nb', ['a', '\r\n', 'b']],
    ['\r\r\n\n', ['\r', '\r\n', '\n']],
    [`${E_ACUTE}x`, [E_ACUTE, 'x']],
    [`${FAMILY}!`, [FAMILY, '!']],
    [`${FLAG_KR}${FLAG_KR}`, [FLAG_KR, FLAG_KR]],
    ['한국어', ['한', '국', '어']],
  ])('splits %j', (text, expected) => {
    expect(graphemes(text)).toEqual(expected);
  });

  it.each([
    [`${E_ACUTE}x`, [E_ACUTE, 'x']],
    [`${FAMILY}!`, [FAMILY, '!']],
    ['👍🏽a', ['👍🏽', 'a']],
    ['1\ufe0f\u20e3b', ['1\ufe0f\u20e3', 'b']],
    ['é\r\n', ['é', '\r', '\n']],
  ])('falls back without a segmenter: %j', (text, expected) => {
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
  it.each([
    ['abcdefghij', 10, 'abcdefghij'],
    ['abcdefghij', 0, ''],
    ['abc', -1, ''],
    ['  ab  ', 4, '  ab'],
    ['a\r\nbc', 2, 'a\r\n'],
    [`${FAMILY}${FAMILY}`, 1, FAMILY],
    [`${E_ACUTE}${E_ACUTE}${E_ACUTE}`, 2, `${E_ACUTE}${E_ACUTE}`],
    [`${FLAG_KR}${FLAG_KR}x`, 2, `${FLAG_KR}${FLAG_KR}`],
  ])('cuts %j to %i', (text, n, expected) => {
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
  const longCluster = 'a' + '\u0332'.repeat(20);
  it.each([
    ['lone high surrogate at the end', 'ab\ud83d', 10, 'ab\ufffd'],
    ['lone low surrogate', '\ude00x', 10, '\ufffdx'],
    ['decomposed letter composed', E_ACUTE, 10, 'é'],
    ['overlong cluster kept to 16 code points', longCluster, 10, longCluster.slice(0, 16)],
    ['cut after cleaning', `${E_ACUTE}${E_ACUTE}${E_ACUTE}`, 2, 'éé'],
    ['ascii only cut', 'hello', 3, 'hel'],
  ])('%s', (_, text, n, expected) => {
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
  it.each([
    ['tab, line feed and carriage return stay', 'a\tb\nc\r', 'a\tb\nc\r'],
    ['vertical tab and NUL become blanks', 'a\u000bb\u0000c', 'a b c'],
    ['lone surrogates become replacement characters', 'x\ud800y\udc00', 'x\ufffdy\ufffd'],
    ['non-characters FFFE/FFFF replaced', '\ufffe\uffff', '\ufffd\ufffd'],
    ['pairs stay', '😀', '😀'],
  ])('%s', (_, text, expected) => {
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
  it.each([
    ['white space runs', ' a\n\tb  c ', 60, 'a b c'],
    ['cut in code units', 'x'.repeat(61), 60, 'x'.repeat(60)],
    ['trimmed again after the cut', 'abc def', 4, 'abc'],
    ['half a surrogate pair dropped', 'abc😀', 4, 'abc'],
    ['control characters count as blanks', 'a\u0001b', 10, 'a b'],
  ])('%s', (_, text, n, expected) => {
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
  it.each([
    ['#a1b2c3', '#A1B2C3'],
    ['#A1B2C3', '#A1B2C3'],
    ['#abc', null],
    ['#a1b2c3d4', null],
    ['a1b2c3', null],
    [' #a1b2c3', null],
    ['#a1b2c3 ', null],
    [0xa1b2c3, null],
  ])('normalizeColor(%j)', (value, expected) => {
    expect(normalizeColor(value)).toBe(expected);
  });

  it.each([
    ['a'.repeat(64), true],
    ['a'.repeat(65), false],
    ['s_0123-AZ', true],
    ['', false],
    ['a.b', false],
    ['a b', false],
    [12, false],
  ])('isValidId(%j)', (value, expected) => {
    expect(isValidId(value)).toBe(expected);
  });

  it('theme background ids allow 8,192 characters', () => {
    expect(isThemeBackgroundId('a'.repeat(8192))).toBe(true);
    expect(isThemeBackgroundId('a'.repeat(8193))).toBe(false);
    expect(isThemeBackgroundId('a=b')).toBe(false);
  });

  it.each([
    ['12', -5000, 5000, 7, 7],
    [1e9, -5000, 5000, 0, 5000],
    [-1e9, -5000, 5000, 0, -5000],
    [NaN, 0, 1, 1, 1],
    [Infinity, 0, 1, 0.5, 0.5],
    [1.25, 0, 10, 0, 1.25],
  ])('clampNumber(%j, %d, %d, %d)', (value, min, max, fallback, expected) => {
    expect(clampNumber(value, min, max, fallback)).toBe(expected);
  });

  it('flagOf keeps only booleans', () => {
    expect([true, false, 'true', 1, null].map(flagOf)).toEqual([true, false, undefined, undefined, undefined]);
  });
});

describe('normalizeMediaRef', () => {
  it.each([
    [`  asset:${HEX32}.png `, `asset:${HEX32}.png`],
    [`asset:${HEX32.toUpperCase()}.png`, null],
    [`asset:${HEX32}.jpeg`, null],
    [`asset:${HEX32.slice(1)}.png`, null],
    [`asset:${HEX32}.png.png`, null],
    ['/templates/photos/photo-123456789-abcdef-1280.webp', '/templates/photos/photo-123456789-abcdef-1280.webp'],
    ['/templates/photos/photo-123456789-abcdef-640.webp', null],
    ['/templates/photos/photo-12345678-abcdef-480.webp', null],
    ['http://example.com/a.png', null],
    ['HTTPS://example.com/a.png', 'HTTPS://example.com/a.png'],
    ['https://', null],
    ['https://a b', null],
    ['https://a"b', null],
    ["https://a'b", null],
    ['https://a<b', null],
    ['https://a\\b', null],
    ['https://a\u0000b', null],
    ['https://a\ud800b', null],
    ['https://a😀', 'https://a😀'],
    [`https://${'a'.repeat(2000)}`, `https://${'a'.repeat(2000)}`],
    [`https://${'a'.repeat(2001)}`, null],
    [`https://${'😀'.repeat(1001)}`, null],
    [42, null],
  ])('%j', (value, expected) => {
    expect(normalizeMediaRef(value)).toBe(expected);
  });
});

describe('footerText', () => {
  it.each([
    ['\t', ' '],
    ['a\r\nb', 'a  b'],
    ['x\u007f', 'x '],
    [null, ''],
    ['a'.repeat(250), 'a'.repeat(200)],
  ])('%j', (value, expected) => {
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
