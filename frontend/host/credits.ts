// Token amounts shown as credits (1,000 tokens make one credit): 0.05, 1.2, 12K, 3M.

export type CreditRounding = 'up' | 'down' | 'nearest';

function formatNumber(value: number, locale: string, fractionDigits: number): string {
  const options: Intl.NumberFormatOptions = {
    minimumFractionDigits: 0,
    maximumFractionDigits: fractionDigits,
    numberingSystem: 'latn',
  };
  try {
    return new Intl.NumberFormat(locale, options).format(value);
  } catch {
    return new Intl.NumberFormat('en-US', options).format(value);
  }
}

function scaleOf(n: number): { scaled: number; digits: number; suffix: string } {
  if (n < 0.1) return { scaled: n, digits: 2, suffix: '' };
  if (n < 10) return { scaled: n, digits: 1, suffix: '' };
  if (n < 1000) return { scaled: n, digits: 0, suffix: '' };
  const [scaled, suffix] = n < 1_000_000 ? [n / 1000, 'K'] : [n / 1_000_000, 'M'];
  return { scaled, digits: scaled < 10 ? 1 : 0, suffix };
}

export function formatCredits(value: unknown, locale: string, mode: CreditRounding = 'nearest'): string {
  if (typeof value !== 'number' || !Number.isFinite(value) || value === 0) return formatNumber(0, locale, 0);
  const credits = value / 1000;
  const sign = credits < 0 ? '-' : '';
  // The scale is fixed before rounding: 999,600 tokens read "1,000", not "1K".
  const { scaled, digits, suffix } = scaleOf(Math.abs(credits));
  const factor = 10 ** digits;
  // Drop floating-point noise below six decimals first, so 1.1 × 10 does not round up to 12.
  const steps = Math.round(scaled * factor * 1_000_000) / 1_000_000;
  const rounded = mode === 'up' ? Math.ceil(steps) : mode === 'down' ? Math.floor(steps) : Math.round(steps);
  return sign + formatNumber(rounded / factor, locale, digits) + suffix;
}
