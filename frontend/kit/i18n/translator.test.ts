import { afterEach, describe, expect, it, vi } from 'vitest';
import { detectLocale } from './detectLocale';
import { englishDictionary } from './en';
import { currentLocale, setGlobalLocale, translate } from './globalLocale';
import { isUiLocale, localeFromLanguageTag } from './locales';
import { interpolate, lookupText, makeTranslator, type Dictionary } from './translator';

afterEach(() => {
  vi.restoreAllMocks();
  setGlobalLocale('en', englishDictionary);
});

const english: Dictionary = {
  files: { opening: 'Opening {{name}}…', saving: 'Saving…' },
  status: { slideOf: 'Slide {{n}} of {{total}}' },
  prefs: { theme: { label: 'Theme', dark: 'Dark' } },
  items: { plural_one: 'one item', plural_other: '{{count}} items of {{kind}}' },
};
const korean: Dictionary = {
  files: { opening: '{{name}} 여는 중…', saving: '' },
  prefs: { theme: { label: '테마' } },
};

describe('lookupText', () => {
  it.each([
    ['files.opening', 'Opening {{name}}…'],
    ['prefs.theme.dark', 'Dark'],
    ['prefs.theme', undefined],
    ['prefs', undefined],
    ['prefs.theme.dark.more', undefined],
    ['files.missing', undefined],
    ['', undefined],
    ['files.constructor', undefined],
    ['__proto__.toString', undefined],
    ['files.hasOwnProperty', undefined],
  ])('%j gives %j', (key, text) => {
    expect(lookupText(english, key)).toBe(text);
  });
});

describe('interpolate', () => {
  it.each([
    ['Opening {{name}}…', undefined, 'Opening {{name}}…'],
    ['Opening {{name}}…', { name: 'Q3.pptx' }, 'Opening Q3.pptx…'],
    ['Slide {{n}} of {{total}}', { n: 3 }, 'Slide 3 of {{total}}'],
    ['{{n}} and {{n}} again', { n: 12345.5 }, '12345.5 and 12345.5 again'],
    ['{{ name }} stays, {{na-me}} stays', { name: 'x', 'na-me': 'y' }, '{{ name }} stays, {{na-me}} stays'],
    ['{{a_1}}{{b}}', { a_1: 'A', b: false }, 'Afalse'],
    ['{{constructor}}', {}, '{{constructor}}'],
    ['{{name}}', { name: '{{other}}', other: 'no second pass' }, '{{other}}'],
    ['{{name}}', { name: '$& $1' }, '$& $1'],
  ])('%j with %j gives %j', (text, values, expected) => {
    expect(interpolate(text, values as Record<string, unknown> | undefined)).toBe(expected);
  });
});

describe('makeTranslator', () => {
  const { t, tCount } = makeTranslator(korean, english);

  it('prefers the language, falls back to English, and keeps empty texts', () => {
    expect(t('files.opening', { name: 'Q3.pptx' })).toBe('Q3.pptx 여는 중…');
    expect(t('status.slideOf', { n: 3, total: 9 })).toBe('Slide 3 of 9');
    expect(t('prefs.theme.dark')).toBe('Dark');
    expect(t('files.saving')).toBe('');
  });

  it.each(['prefs.theme', 'nowhere.at.all', 'files'])('shows %j itself and warns once', (key) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(t(key, { name: 'x' })).toBe(key);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(warn).toHaveBeenCalledWith('[slides] missing translation: ' + key);
  });

  it('does not warn for texts it finds', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    t('files.saving');
    t('status.slideOf');
    expect(warn).not.toHaveBeenCalled();
  });

  it.each([
    [1, 'one item'],
    [0, '0 items of {{kind}}'],
    [2, '2 items of {{kind}}'],
    [1.5, '1.5 items of {{kind}}'],
    [-1, '-1 items of {{kind}}'],
  ])('tCount with %s picks the right form', (count, text) => {
    expect(tCount('items.plural', count)).toBe(text);
  });

  it('tCount passes the other values on and lets a given count win', () => {
    expect(tCount('items.plural', 3, { kind: 'slides' })).toBe('3 items of slides');
    expect(tCount('items.plural', 3, { count: 'three', kind: 'slides' })).toBe('three items of slides');
  });
});

describe('translate for code outside components', () => {
  it('follows the language set last', () => {
    expect(currentLocale()).toBe('en');
    expect(translate('files.opening', { name: 'a.pptx' })).toBe('Opening a.pptx…');
    setGlobalLocale('ko', korean);
    expect(currentLocale()).toBe('ko');
    expect(translate('files.opening', { name: 'a.pptx' })).toBe('a.pptx 여는 중…');
    // Whatever Korean lacks comes from the real English dictionary.
    expect(translate('common.cancel')).toBe('Cancel');
  });
});

describe('choosing the start language', () => {
  it.each([
    ['jp', [], 'jp'],
    ['ja', ['fr-FR'], 'fr'],
    ['en-US', [], 'en'],
    ['', ['ko'], 'ko'],
    [null, ['ja-JP', 'en'], 'jp'],
    [null, ['zh-CN', 'fr-CA'], 'fr'],
    [null, ['zh-CN'], 'en'],
    [null, [], 'en'],
    [null, ['pt-PT'], 'pt'],
    [null, ['es-MX'], 'es'],
    [null, ['bn-IN'], 'bn'],
    [null, ['EN-gb'], 'en'],
    ['mr', ['ko'], 'mr'],
  ] as const)('stored %j with browser languages %j starts in %s', (stored, languages, code) => {
    expect(detectLocale(stored, languages)).toBe(code);
  });

  it.each([
    ['ja', 'jp'],
    ['JA-jp', 'jp'],
    ['hi-IN', 'hi'],
    ['zh-Hant-TW', undefined],
    ['', undefined],
  ])('localeFromLanguageTag(%j) is %j', (tag, code) => {
    expect(localeFromLanguageTag(tag)).toBe(code);
  });

  it('accepts only the 13 codes', () => {
    expect(['en', 'jp', 'mr'].every(isUiLocale)).toBe(true);
    expect([undefined, null, 7, 'ja', 'EN', 'en-US', ''].some(isUiLocale)).toBe(false);
  });
});
