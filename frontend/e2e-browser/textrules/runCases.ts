// Runs the text-rule cases in whatever engine loads this module (a page or Node) and returns plain,
// transport-safe results, so that the answers of different engines can be compared one by one.
import {
  clampNumber,
  clampText,
  collapsedLabel,
  footerText,
  graphemes,
  isValidId,
  normalizeColor,
  normalizeMediaRef,
  optionalText,
  resetSegmenterForTests,
  sanitizeText,
  xmlSafeText,
} from '../../deck/textRules';
import {
  clampCases,
  clampNumberCases,
  conjunctChainCases,
  collapsedLabelCases,
  colorCases,
  fallbackGraphemeCases,
  footerTextCases,
  graphemeCases,
  idCases,
  keptTextCases,
  mediaRefCases,
  nfcCases,
  sanitizeCases,
  scriptClampCases,
  scriptGraphemeCases,
} from '../../deck/textRuleCases';

export type CaseResult = { group: string; name: string; actual: unknown; expected: unknown };

export type EngineFacts = { userAgent: string; segmenter: boolean; segmenterRules: string };

/** The group of cases on which segmenters of Unicode 15.1 and 16 part. */
export const CONJUNCT_CHAINS = 'conjunct chains through class-0 extenders';

export const SEGMENTER_RULES = { none: 'none', before151: 'before Unicode 15.1', u151: 'Unicode 15.1', u16: 'Unicode 16 or later' };

/**
 * Texts written with every code unit outside printable ASCII as \u{...}, so that lone surrogates
 * survive JSON and WebDriver and a difference is readable in a failure message.
 */
export function show(text: string): string {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i);
    if (unit >= 0x20 && unit < 0x7f && unit !== 0x5c) {
      out += text[i];
      continue;
    }
    const point = text.codePointAt(i)!;
    if (point > 0xffff) i++;
    out += `\\u{${point.toString(16).toUpperCase()}}`;
  }
  return out;
}

// undefined, NaN and the infinities do not survive JSON: spell every value out.
function encode(value: unknown): unknown {
  if (typeof value === 'string') return 's:' + show(value);
  if (typeof value === 'number') return 'n:' + (Object.is(value, -0) ? '-0' : String(value));
  if (value === undefined) return 'undefined';
  if (Array.isArray(value)) return value.map(encode);
  return value;
}

function label(value: unknown): string {
  if (typeof value !== 'string') return String(value);
  const shown = show(value);
  return shown.length > 60 ? `${shown.slice(0, 40)}... (${value.length} units)` : shown;
}

export function runTextRuleCases(): CaseResult[] {
  const results: CaseResult[] = [];
  const add = (group: string, name: string, actual: unknown, expected: unknown) =>
    results.push({ group, name, actual: encode(actual), expected: encode(expected) });

  resetSegmenterForTests();
  for (const [text, expected] of graphemeCases) add('graphemes', label(text), graphemes(text), expected);
  for (const [name, text, expected] of scriptGraphemeCases) add('graphemes by script', name, graphemes(text), expected);
  for (const [name, text, expected] of conjunctChainCases) add(CONJUNCT_CHAINS, name, graphemes(text), expected);
  for (const [name, text, n, expected] of scriptClampCases) add('cuts by script', name, clampText(text, n), expected);
  for (const [text, n, expected] of clampCases) add('clampText', `${label(text)} to ${n}`, clampText(text, n), expected);
  for (const [name, text, n, expected] of sanitizeCases) add('sanitizeText', name, sanitizeText(text, n), expected);
  for (const [name, text, expected] of nfcCases) add('NFC', name, sanitizeText(text, 100), expected);
  for (const [name, text, expected] of keptTextCases) {
    add('kept texts', `${name} (xmlSafeText)`, xmlSafeText(text), expected);
    add('kept texts', `${name} (optionalText)`, optionalText(text, 100), expected);
  }
  for (const [name, text, n, expected] of collapsedLabelCases) add('collapsedLabel', name, collapsedLabel(text, n), expected);
  for (const [value, expected] of colorCases) add('normalizeColor', label(value), normalizeColor(value), expected);
  for (const [value, expected] of idCases) add('isValidId', label(value), isValidId(value), expected);
  for (const [value, min, max, fallback, expected] of clampNumberCases) {
    add('clampNumber', `${label(value)} in ${min}..${max} or ${fallback}`, clampNumber(value, min, max, fallback), expected);
  }
  for (const [value, expected] of mediaRefCases) add('normalizeMediaRef', label(value), normalizeMediaRef(value), expected);
  for (const [value, expected] of footerTextCases) add('footerText', label(value), footerText(value), expected);

  // The fallback's mark test rests on the engine's own Unicode property tables.
  resetSegmenterForTests('none');
  try {
    for (const [text, expected] of fallbackGraphemeCases) add('graphemes without a segmenter', label(text), graphemes(text), expected);
  } finally {
    resetSegmenterForTests();
  }
  return results;
}

/** Grapheme lengths, a cut and a cleaning of every text of a corpus given as UTF-16 code units. */
export function runCorpus(corpus: number[][]): unknown[] {
  return corpus.map((units) => {
    const text = String.fromCharCode(...units);
    return encode([graphemes(text).map((g) => g.length), clampText(text, 3), sanitizeText(text, 5)]);
  });
}

function segmenterRules(): string {
  if (typeof Intl === 'undefined' || typeof Intl.Segmenter !== 'function') return SEGMENTER_RULES.none;
  const count = (text: string) => [...new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(text)].length;
  // 15.1 keeps a conjunct whole; 16 also lets an emoji modifier sit inside one.
  if (count('क्ष') !== 1) return SEGMENTER_RULES.before151;
  return count('क्🏽ष') === 1 ? SEGMENTER_RULES.u16 : SEGMENTER_RULES.u151;
}

export function engineFacts(): EngineFacts {
  return {
    userAgent: typeof navigator === 'undefined' ? 'node' : navigator.userAgent,
    segmenter: typeof Intl !== 'undefined' && typeof Intl.Segmenter === 'function',
    segmenterRules: segmenterRules(),
  };
}
