// Test page for i18n.spec.mjs: loads a language the way the editor does (its own module through
// loadLocale, then the translator over it with English as fallback) and looks every key up,
// with and without the English fallback.
import { englishDictionary } from '../../kit/i18n/en';
import { setGlobalLocale, translate } from '../../kit/i18n/globalLocale';
import { loadLocale } from '../../kit/i18n/loaders';
import { isUiLocale } from '../../kit/i18n/locales';
import { makeTranslator, type Dictionary } from '../../kit/i18n/translator';

function keysOf(node: Dictionary, prefix = ''): string[] {
  return Object.entries(node).flatMap(([name, value]) =>
    typeof value === 'string' ? [prefix + name] : keysOf(value, prefix + name + '.'),
  );
}

const englishKeys = keysOf(englishDictionary);

function sampleValues(key: string): Record<string, string> {
  const english = makeTranslator(englishDictionary, englishDictionary).t(key);
  return Object.fromEntries([...english.matchAll(/\{\{(\w+)\}\}/g)].map((m) => [m[1], 'v_' + m[1]]));
}

export interface LanguageReport {
  keys: number;
  sameAsKey: string[];
  unfilled: string[];
  lostValues: string[];
  globalDiffers: string[];
}

async function checkLanguage(code: string): Promise<LanguageReport> {
  if (!isUiLocale(code)) throw new Error('not an interface language: ' + code);
  const dictionary = await loadLocale(code);
  const { t } = makeTranslator(dictionary, englishDictionary);
  // Without English behind it, a key the language lacks warns instead of quietly falling back.
  const own = makeTranslator(dictionary, dictionary);
  setGlobalLocale(code, dictionary);
  const report: LanguageReport = { keys: 0, sameAsKey: [], unfilled: [], lostValues: [], globalDiffers: [] };
  for (const key of englishKeys) {
    const values = sampleValues(key);
    const text = t(key, values);
    own.t(key, values);
    report.keys++;
    if (text === key) report.sameAsKey.push(key);
    if (/\{\{\w+\}\}/.test(text)) report.unfilled.push(key);
    if (Object.values(values).some((value) => !text.includes(value))) report.lostValues.push(key);
    if (translate(key, values) !== text) report.globalDiffers.push(key);
  }
  return report;
}

// A key no dictionary holds, so the browser test can see that console warnings do reach it.
function lookUpMissingKey(): string {
  return makeTranslator(englishDictionary, englishDictionary).t('i18nHarness.noSuchKey');
}

Object.assign(window, { checkLanguage, lookUpMissingKey, harnessReady: true });
