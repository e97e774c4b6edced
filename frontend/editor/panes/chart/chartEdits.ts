// The changes the chart data editor makes to a chart, as pure functions of the old chart.
import { CHART_LABEL_LIMIT, MAX_CHART_CATEGORIES, MAX_CHART_SERIES } from '../../../deck/chartData';
import type { ChartData, ChartType } from '../../../deck/types';

export { CHART_LABEL_LIMIT };

export const seriesLimit = (chart: ChartData): number => (chart.type === 'pie' ? 1 : MAX_CHART_SERIES);

export const canAddRow = (chart: ChartData) => chart.categories.length < MAX_CHART_CATEGORIES;
export const canRemoveRow = (chart: ChartData) => chart.categories.length > 1;
export const canAddSeries = (chart: ChartData) => chart.series.length < seriesLimit(chart);
export const canRemoveSeries = (chart: ChartData) => chart.series.length > 1;

/** Another type; a pie keeps only the first series. Null when it is the type already. */
export function withType(chart: ChartData, type: ChartType): ChartData | null {
  if (chart.type === type) return null;
  return type === 'pie' ? { ...chart, type, series: chart.series.slice(0, 1) } : { ...chart, type };
}

export function withRowAdded(chart: ChartData): ChartData {
  return {
    ...chart,
    categories: [...chart.categories, ''],
    series: chart.series.map((series) => ({ ...series, values: [...series.values, 0] })),
  };
}

export function withRowRemoved(chart: ChartData): ChartData {
  return {
    ...chart,
    categories: chart.categories.slice(0, -1),
    series: chart.series.map((series) => ({ ...series, values: series.values.slice(0, chart.categories.length - 1) })),
  };
}

export function withSeriesAdded(chart: ChartData): ChartData {
  return { ...chart, series: [...chart.series, { name: '', values: chart.categories.map(() => 0) }] };
}

export function withSeriesRemoved(chart: ChartData): ChartData {
  return { ...chart, series: chart.series.slice(0, -1) };
}

export function withValue(chart: ChartData, row: number, series: number, value: number): ChartData {
  return {
    ...chart,
    series: chart.series.map((entry, s) => {
      if (s !== series) return entry;
      const values = chart.categories.map((_, r) => (r === row ? value : (entry.values[r] ?? 0)));
      return { ...entry, values };
    }),
  };
}

export function withSeriesName(chart: ChartData, series: number, name: string): ChartData {
  return { ...chart, series: chart.series.map((entry, s) => (s === series ? { ...entry, name } : entry)) };
}

export function withCategory(chart: ChartData, row: number, name: string): ChartData {
  return { ...chart, categories: chart.categories.map((entry, r) => (r === row ? name : entry)) };
}
