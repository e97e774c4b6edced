export { detectLocale, LANG_STORAGE_KEY } from './detectLocale';
export { englishDictionary, type LocaleDictionary } from './en';
export { currentLocale, setGlobalLocale, translate, translateCount } from './globalLocale';
export { loadLocale, localeLoaders } from './loaders';
export { LocaleProvider, useI18n, type I18nContextValue } from './LocaleProvider';
export {
  defaultLocale,
  htmlLangs,
  intlLocales,
  isUiLocale,
  localeFromLanguageTag,
  uiLocaleNames,
  uiLocales,
  type UiLocale,
} from './locales';
export {
  interpolate,
  lookupText,
  makeTranslator,
  type Dictionary,
  type TranslateValues,
  type Translator,
} from './translator';
