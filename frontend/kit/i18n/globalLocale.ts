// The language for code outside components (notices, error texts, new-deck defaults). Only
// LocaleProvider writes it.
import { englishDictionary } from './en';
import type { UiLocale } from './locales';
import { makeTranslator, type Dictionary, type TranslateValues } from './translator';

let current = makeTranslator(englishDictionary, englishDictionary);
let currentCode: UiLocale = 'en';

export function setGlobalLocale(code: UiLocale, dictionary: Dictionary): void {
  current = makeTranslator(dictionary, englishDictionary);
  currentCode = code;
}

export function translate(key: string, values?: TranslateValues): string {
  return current.t(key, values);
}

/** A counted text: the key's one or other form, with `count` filled in. */
export function translateCount(key: string, count: number, values?: TranslateValues): string {
  return current.tCount(key, count, values);
}

export function currentLocale(): UiLocale {
  return currentCode;
}
