// Chart content of structured slides and chart elements.

import type { ChartData, ChartSeries, ChartType } from './types';
import { collapsedLabel, isNonBlank, isRecord, own, xmlSafeText } from './textRules';

export const MAX_CHART_CATEGORIES = 12;
export const MAX_CHART_SERIES = 4;
export const CHART_LABEL_LIMIT = 60;
export const CHART_UNIT_LIMIT = 20;
export const CHART_CAPTION_LIMIT = 200;

/** The text a JSON writer would print for a scalar; records and lists have none. */
function labelSource(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : '';
  if (value === true) return 'true';
  if (value === false) return 'false';
  return '';
}

const RADIX_LITERAL = /^0[xXoObB]/;

/** Number conversion of a chart value; anything unreadable is 0. */
export function chartValue(value: unknown): number {
  let n: number;
  if (typeof value === 'number') n = value;
  else if (typeof value === 'string') {
    const t = value.trim();
    // Number() reads decimal literals with exponents and unsigned 0x/0o/0b
    // integers; it must not read signed radix literals or "Infinity".
    n = t === '' ? 0 : RADIX_LITERAL.test(t) || /^[+-]?(?:\d|\.\d)/.test(t) ? Number(t) : NaN;
  } else if (value === true) n = 1;
  else if (value === false || value === null) n = 0;
  else n = NaN;
  return boundedChartValue(n);
}

/** Largest magnitude a chart value keeps; sums of 12 such values stay finite and exact enough to draw. */
export const CHART_VALUE_LIMIT = 1e15;
/** Smaller magnitudes read as 0: axis steps of denormal size would divide into NaN. */
export const CHART_VALUE_EPSILON = 1e-12;

/** A value as charts draw it: finite, within ±`CHART_VALUE_LIMIT`, and 0 when vanishingly small. */
export function boundedChartValue(n: unknown): number {
  if (typeof n !== 'number' || !Number.isFinite(n)) return 0;
  if (Math.abs(n) < CHART_VALUE_EPSILON) return 0;
  return n > CHART_VALUE_LIMIT ? CHART_VALUE_LIMIT : n < -CHART_VALUE_LIMIT ? -CHART_VALUE_LIMIT : n;
}

function optionalLabel(value: unknown, limit: number): string | null {
  if (typeof value !== 'string') return null;
  // Clean first: a text of control characters only is blank once cleaned.
  const cleaned = xmlSafeText(value);
  return isNonBlank(cleaned) ? collapsedLabel(cleaned, limit) || null : null;
}

export function normalizeChart(value: unknown): ChartData | null {
  if (!isRecord(value)) return null;
  const rawCategories = own(value, 'categories');
  const rawSeries = own(value, 'series');
  if (!Array.isArray(rawCategories) || !Array.isArray(rawSeries)) return null;

  const rawType = own(value, 'type');
  const type: ChartType = rawType === 'line' || rawType === 'pie' ? rawType : 'bar';

  const categories: string[] = [];
  const categoryCount = Math.min(rawCategories.length, MAX_CHART_CATEGORIES);
  for (let i = 0; i < categoryCount; i++) {
    categories.push(collapsedLabel(labelSource(rawCategories[i]), CHART_LABEL_LIMIT));
  }
  if (categories.length === 0) return null;

  const seriesLimit = type === 'pie' ? 1 : MAX_CHART_SERIES;
  const series: ChartSeries[] = [];
  for (const entry of rawSeries) {
    if (series.length >= seriesLimit) break;
    if (!isRecord(entry)) continue;
    const rawValues = own(entry, 'values');
    if (!Array.isArray(rawValues)) continue;
    const values = categories.map((_, i) => chartValue(i < rawValues.length ? rawValues[i] : 0));
    series.push({ name: collapsedLabel(labelSource(own(entry, 'name')), CHART_LABEL_LIMIT), values });
  }
  if (series.length === 0) return null;

  return {
    type,
    categories,
    series,
    unit: optionalLabel(own(value, 'unit'), CHART_UNIT_LIMIT),
    caption: optionalLabel(own(value, 'caption'), CHART_CAPTION_LIMIT),
  };
}
