import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { detectLocale, storeLocale } from './detectLocale';
import { englishDictionary } from './en';
import { setGlobalLocale } from './globalLocale';
import { loadLocale } from './loaders';
import { htmlLangs, intlLocales, type UiLocale } from './locales';
import { makeTranslator, type Dictionary, type Translator } from './translator';

export interface I18nContextValue extends Translator {
  locale: UiLocale;
  intlLocale: string;
  setLocale(code: UiLocale): void;
}

interface LocaleState {
  locale: UiLocale;
  dict: Dictionary;
}

const I18nContext = createContext<I18nContextValue | null>(null);

export function LocaleProvider({ children }: { children?: ReactNode }) {
  const [state, setState] = useState<LocaleState | null>(null);

  useEffect(() => {
    const code = detectLocale();
    loadLocale(code).then(
      (dict) => setState({ locale: code, dict }),
      // The stored choice is kept so that the next start tries that language again.
      () => setState({ locale: 'en', dict: englishDictionary }),
    );
  }, []);

  // Only the latest choice may land, so the screen always shows what slides_lang holds.
  const latestSwitch = useRef(0);
  const setLocale = useCallback((code: UiLocale) => {
    storeLocale(code);
    const ticket = ++latestSwitch.current;
    loadLocale(code).then(
      (dict) => {
        if (ticket === latestSwitch.current) setState({ locale: code, dict });
      },
      () => {},
    );
  }, []);

  const value = useMemo<I18nContextValue | null>(() => {
    if (!state) return null;
    // Before any child renders, so that translate() agrees with t from this render on.
    setGlobalLocale(state.locale, state.dict);
    const { t, tCount } = makeTranslator(state.dict, englishDictionary);
    return { t, tCount, locale: state.locale, intlLocale: intlLocales[state.locale], setLocale };
  }, [state, setLocale]);

  const locale = state?.locale;
  useEffect(() => {
    if (locale) document.documentElement.lang = htmlLangs[locale];
  }, [locale]);

  if (!value) return null;
  return <I18nContext.Provider value={value}>{children}</I18nContext.Provider>;
}

export function useI18n(): I18nContextValue {
  const value = useContext(I18nContext);
  if (!value) throw new Error('useI18n must be used inside <LocaleProvider>');
  return value;
}
