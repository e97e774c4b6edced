// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { englishDictionary } from './en';
import { currentLocale, setGlobalLocale, translate } from './globalLocale';
import { LocaleProvider, useI18n, type I18nContextValue } from './LocaleProvider';
import type { UiLocale } from './locales';
import type { Dictionary } from './translator';

// Dictionary modules under the test's control: each load waits until the test settles it.
const pending = vi.hoisted(() => new Map<string, { resolve(d: unknown): void; reject(e: unknown): void }>());
vi.mock('./loaders', () => ({
  loadLocale: vi.fn(
    (code: string) =>
      new Promise((resolve, reject) => {
        pending.set(code, { resolve, reject });
      }),
  ),
}));

const dictionaries: Record<string, Dictionary> = {
  en: englishDictionary,
  jp: { common: { cancel: 'キャンセル' }, status: { slideOf: '{{n}} / {{total}} スライド' } },
  fr: { common: { cancel: 'Annuler' } },
};

async function settle(code: UiLocale, ok = true) {
  const load = pending.get(code);
  expect(load, `a load of ${code}`).toBeDefined();
  pending.delete(code);
  await act(async () => (ok ? load!.resolve(dictionaries[code]) : load!.reject(new Error('chunk failed'))));
}

let seen: I18nContextValue | undefined;
function Probe() {
  seen = useI18n();
  return <p data-testid="probe">{seen.t('common.cancel')} · {seen.t('status.slideOf', { n: 2, total: 5 })}</p>;
}

let root: Root;
let container: HTMLElement;
const shown = () => container.textContent;

async function start(stored: string | null, languages: string[] = []) {
  if (stored === null) localStorage.removeItem('slides_lang');
  else localStorage.setItem('slides_lang', stored);
  vi.spyOn(navigator, 'languages', 'get').mockReturnValue(languages);
  await act(async () =>
    root.render(
      <LocaleProvider>
        <Probe />
      </LocaleProvider>,
    ),
  );
}

beforeEach(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
  pending.clear();
  seen = undefined;
  document.documentElement.lang = 'en';
  container = document.createElement('div');
  root = createRoot(container);
});
afterEach(() => {
  act(() => root.unmount());
  vi.restoreAllMocks();
  setGlobalLocale('en', englishDictionary);
});

describe('LocaleProvider at start', () => {
  it('renders nothing until the first dictionary is in, then the chosen language', async () => {
    await start(null, ['ja-JP', 'en']);
    expect(shown()).toBe('');
    await settle('jp');
    expect(shown()).toBe('キャンセル · 2 / 5 スライド');
    expect(seen).toMatchObject({ locale: 'jp', intlLocale: 'ja-JP' });
    expect(document.documentElement.lang).toBe('ja');
    expect(currentLocale()).toBe('jp');
    // Japanese lacks this key: English fills in.
    expect(translate('common.close')).toBe('Close');
  });

  it('starts in English, keeping the stored choice, when that language cannot load', async () => {
    await start('jp');
    await settle('jp', false);
    expect(shown()).toBe('Cancel · Slide 2 of 5');
    expect(seen?.locale).toBe('en');
    expect(document.documentElement.lang).toBe('en');
    expect(localStorage.getItem('slides_lang')).toBe('jp');
  });

  it('ignores a stored value that is not a language code', async () => {
    await start('ja', ['fr-CA']);
    await settle('fr');
    expect(seen?.locale).toBe('fr');
  });
});

describe('switching languages', () => {
  it('remembers the choice before loading and switches once the dictionary is in', async () => {
    await start('en');
    await settle('en');
    await act(async () => seen!.setLocale('fr'));
    expect(localStorage.getItem('slides_lang')).toBe('fr');
    expect(shown()).toBe('Cancel · Slide 2 of 5');
    await settle('fr');
    expect(shown()).toBe('Annuler · Slide 2 of 5');
    expect(seen).toMatchObject({ locale: 'fr', intlLocale: 'fr-FR' });
    expect(translate('common.cancel')).toBe('Annuler');
    expect(document.documentElement.lang).toBe('fr');
  });

  it('changes nothing on screen when the new dictionary fails to load', async () => {
    await start('en');
    await settle('en');
    const before = seen;
    await act(async () => seen!.setLocale('jp'));
    await settle('jp', false);
    expect(shown()).toBe('Cancel · Slide 2 of 5');
    expect(seen).toBe(before);
    expect(currentLocale()).toBe('en');
    expect(localStorage.getItem('slides_lang')).toBe('jp');
  });

  it('shows the last choice when two loads finish out of order', async () => {
    await start('en');
    await settle('en');
    await act(async () => {
      seen!.setLocale('jp');
      seen!.setLocale('fr');
    });
    await settle('fr');
    await settle('jp');
    expect(seen?.locale).toBe('fr');
    expect(localStorage.getItem('slides_lang')).toBe('fr');
  });

  it('keeps working when local storage refuses to write', async () => {
    await start('en');
    await settle('en');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('quota', 'QuotaExceededError');
    });
    await act(async () => seen!.setLocale('fr'));
    await settle('fr');
    expect(seen?.locale).toBe('fr');
  });
});

describe('useI18n', () => {
  it('refuses to work outside the provider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => act(() => root.render(<Probe />))).toThrow('useI18n must be used inside <LocaleProvider>');
  });
});
