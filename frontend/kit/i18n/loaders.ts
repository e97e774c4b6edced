// English ships in the main script; every other language is its own module, locales/<code>.ts with
// the dictionary as default export, fetched the first time it is needed.
import { englishDictionary, type LocaleDictionary } from './en';
import { uiLocales, type UiLocale } from './locales';
import type { Dictionary } from './translator';

const localeModules = import.meta.glob<{ default: LocaleDictionary }>('./locales/*.ts');

function moduleLoader(code: UiLocale): () => Promise<Dictionary> {
  return async () => {
    const load = localeModules[`./locales/${code}.ts`];
    if (!load) throw new Error(`no dictionary for ${code}`);
    return (await load()).default;
  };
}

export const localeLoaders = Object.fromEntries(
  uiLocales.map((code) => [code, code === 'en' ? async () => englishDictionary : moduleLoader(code)]),
) as Record<UiLocale, () => Promise<Dictionary>>;

export function loadLocale(code: UiLocale): Promise<Dictionary> {
  return localeLoaders[code]();
}
