import { defaultLocale, isUiLocale, localeFromLanguageTag, type UiLocale } from './locales';

/** Local-storage key of the language the user last chose. */
export const LANG_STORAGE_KEY = 'slides_lang';

export function readStoredLocale(): string | null {
  try {
    return localStorage.getItem(LANG_STORAGE_KEY);
  } catch {
    return null;
  }
}

export function storeLocale(code: UiLocale): void {
  try {
    localStorage.setItem(LANG_STORAGE_KEY, code);
  } catch {
    // Without storage the choice lasts until the page closes.
  }
}

function browserLanguages(): readonly string[] {
  if (typeof navigator === 'undefined') return [];
  return navigator.languages ?? (navigator.language ? [navigator.language] : []);
}

/** The stored choice, else the first preferred browser language we have, else English. */
export function detectLocale(
  stored: string | null = readStoredLocale(),
  languages: readonly string[] = browserLanguages(),
): UiLocale {
  if (isUiLocale(stored)) return stored;
  for (const tag of languages) {
    const code = localeFromLanguageTag(tag);
    if (code) return code;
  }
  return defaultLocale;
}
