// Dictionary lookup, {{name}} placeholders and the English fallback.

export interface Dictionary {
  readonly [key: string]: string | Dictionary;
}

export type TranslateValues = Record<string, unknown>;

export interface Translator {
  t(key: string, values?: TranslateValues): string;
  tCount(key: string, count: number, values?: TranslateValues): string;
}

/** The text at a dotted key, or undefined when the key is missing or names a section. */
export function lookupText(dictionary: Dictionary, key: string): string | undefined {
  let node: string | Dictionary = dictionary;
  for (const segment of key.split('.')) {
    // Own keys only: "constructor" or "__proto__" must not reach the prototype.
    if (typeof node !== 'object' || !Object.hasOwn(node, segment)) return undefined;
    node = node[segment];
  }
  return typeof node === 'string' ? node : undefined;
}

const PLACEHOLDER = /\{\{(\w+)\}\}/g;

export function interpolate(text: string, values?: TranslateValues): string {
  if (!values) return text;
  return text.replace(PLACEHOLDER, (whole, name: string) =>
    Object.hasOwn(values, name) && values[name] !== undefined ? String(values[name]) : whole,
  );
}

export function makeTranslator(dictionary: Dictionary, fallback: Dictionary): Translator {
  const t = (key: string, values?: TranslateValues): string => {
    // An empty text is a translation too; only a missing one falls back.
    const text = lookupText(dictionary, key) ?? lookupText(fallback, key);
    if (text === undefined) {
      console.warn('[slides] missing translation: ' + key);
      return key;
    }
    return interpolate(text, values);
  };
  const tCount = (key: string, count: number, values?: TranslateValues): string =>
    t(key + (count === 1 ? '_one' : '_other'), { count, ...values });
  return { t, tCount };
}
