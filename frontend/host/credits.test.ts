import { describe, expect, it } from 'vitest';
import { formatCredits, type CreditRounding } from './credits';

describe('formatCredits', () => {
  const cases: [value: unknown, mode: CreditRounding, expected: string][] = [
    [0, 'nearest', '0'],
    ['12', 'nearest', '0'],
    [Number.NaN, 'up', '0'],
    [Number.POSITIVE_INFINITY, 'nearest', '0'],
    [50, 'nearest', '0.05'],
    [1234, 'nearest', '1.2'],
    [1234, 'up', '1.3'],
    [1234, 'down', '1.2'],
    [1250, 'nearest', '1.3'],
    // 1.1 credits must not round up to 1.2 through 1.1 × 10 = 11.000000000000002.
    [1100, 'up', '1.1'],
    [1000, 'nearest', '1'],
    [999_600, 'nearest', '1,000'],
    [2_500_000, 'nearest', '2.5K'],
    [12_345_678, 'nearest', '12K'],
    [3_000_000_000, 'nearest', '3M'],
    [-1500, 'nearest', '-1.5'],
    [99, 'nearest', '0.1'],
  ];
  it.each(cases)('%s tokens (%s) read %s', (value, mode, expected) => {
    expect(formatCredits(value, 'en-US', mode)).toBe(expected);
  });

  it('uses the locale for separators but always Latin digits', () => {
    expect(formatCredits(1234, 'fr-FR')).toBe('1,2');
    expect(formatCredits(1_234_000, 'bn-BD', 'down')).toBe('1.2K');
    for (const locale of ['ar-EG', 'bn-BD', 'mr-IN', 'th-TH']) {
      expect(formatCredits(1234, locale)).toMatch(/^1[^0-9]2$/);
    }
  });

  it('falls back to en-US for a locale the runtime refuses', () => {
    expect(formatCredits(999_600, 'not a locale!')).toBe('1,000');
  });
});
