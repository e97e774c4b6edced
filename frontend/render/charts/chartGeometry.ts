// Geometry of the SVG charts in view-box units: pie slices and legend, axis, bars and lines.
// Kept apart from the markup so that the numbers can be checked without a DOM.

import { compactNumber, niceAxis } from '../../ai/tables';
import type { ChartData } from '../../deck/types';
import { boundedChartValue } from '../../deck/chartData';

export interface ChartPalette {
  fills?: readonly string[];
  text?: string;
  muted?: string;
  grid?: string;
  background?: string;
  font?: string | null;
}

export const defaultChartFills: readonly string[] = [
  'var(--d-accent)',
  'var(--d-accent2)',
  'color-mix(in srgb, var(--d-accent) 55%, var(--d-fg))',
  'color-mix(in srgb, var(--d-accent2) 50%, var(--d-surface))',
  'color-mix(in srgb, var(--d-accent) 45%, var(--d-surface))',
  'color-mix(in srgb, var(--d-fg) 55%, var(--d-surface))',
];

export function chartFill(palette: ChartPalette | undefined, k: number): string {
  const fills = palette?.fills && palette.fills.length > 0 ? palette.fills : defaultChartFills;
  return fills[((k % fills.length) + fills.length) % fills.length];
}

/** Cuts a label to `max` characters, the last one an ellipsis. */
export function cutLabel(text: string, max: number): string {
  const chars = Array.from(text);
  return chars.length > max ? chars.slice(0, max - 1).join('') + '…' : text;
}

// Charts reach the view unnormalised too (store operations); every value is bounded here as well.
const valueOf = boundedChartValue;

export function chartAriaLabel(chart: ChartData): string {
  const series = chart.series ?? [];
  if (chart.type === 'pie') return series[0]?.name ?? '';
  return series.map((s) => s.name).join(', ');
}

// ---- pie ------------------------------------------------------------------------------------

export interface PieSlice {
  path: string;
  index: number;
}

export interface PieLegendRow {
  y: number;
  label: string;
  share: string;
  index: number;
}

export interface PieLayout {
  r: number;
  cx: number;
  cy: number;
  slices: PieSlice[];
  legendX: number;
  fontSize: number;
  rows: PieLegendRow[];
}

const FULL_TURN = 2 * Math.PI;

export function pieLayout(chart: ChartData, W: number, H: number): PieLayout {
  const categories = chart.categories ?? [];
  const values = categories.map((_, i) => Math.max(0, valueOf(chart.series?.[0]?.values?.[i])));
  const sum = values.reduce((a, b) => a + b, 0);
  const total = sum === 0 ? 1 : sum;
  const r = Math.max(40, Math.min(H / 2 - 40, 0.2 * W));
  const cx = r + 80;
  const cy = H / 2;
  const slices: PieSlice[] = [];
  let start = -Math.PI / 2;
  values.forEach((v, index) => {
    const span = (v / total) * FULL_TURN;
    const end = start + span;
    let path: string;
    if (Math.abs(span - FULL_TURN) <= 1e-6) {
      path = `M ${cx - r} ${cy} a ${r} ${r} 0 1 0 ${2 * r} 0 a ${r} ${r} 0 1 0 ${-2 * r} 0 Z`;
    } else {
      const sx = cx + r * Math.cos(start);
      const sy = cy + r * Math.sin(start);
      const ex = cx + r * Math.cos(end);
      const ey = cy + r * Math.sin(end);
      path = `M ${cx} ${cy} L ${sx} ${sy} A ${r} ${r} 0 ${span > Math.PI ? 1 : 0} 1 ${ex} ${ey} Z`;
    }
    slices.push({ path, index });
    start = end;
  });
  const count = categories.length;
  const rowHeight = Math.min(80, (H - 40) / Math.max(1, count));
  const fontSize = Math.min(34, rowHeight * 0.5);
  const top = H / 2 - (rowHeight * count) / 2;
  const rows = categories.map((label, index) => ({
    y: top + rowHeight * index + rowHeight / 2,
    label: cutLabel(String(label ?? ''), 40),
    share: String(Math.round((values[index] / total) * 1000) / 10) + '%',
    index,
  }));
  return { r, cx, cy, slices, legendX: r + 80 + r + 100, fontSize, rows };
}

// ---- bar and line -------------------------------------------------------------------------------

export const AXIS_LEFT = 150;
export const AXIS_RIGHT = 20;
export const AXIS_LABEL_X = 134;

export interface AxisTick {
  value: number;
  y: number;
  label: string;
  zero: boolean;
}

export interface AxisCategory {
  x: number;
  label: string;
}

export interface AxisBar {
  series: number;
  category: number;
  value: number;
  x: number;
  y: number;
  width: number;
  height: number;
  labelX: number;
  labelY: number;
  below: boolean;
  label: string;
}

export interface AxisLinePoint {
  x: number;
  y: number;
  value: number;
  label: string;
}

export interface AxisLayout {
  top: number;
  bottom: number;
  plotWidth: number;
  plotHeight: number;
  axis: { min: number; max: number; step: number };
  ticks: AxisTick[];
  categoryFontSize: number;
  categoryLabelY: number;
  categories: AxisCategory[];
  showValues: boolean;
  bars: AxisBar[];
  lines: { series: number; points: AxisLinePoint[] }[];
  legend: { series: number; x: number; name: string }[];
}

const round9 = (t: number) => Math.round(t * 1e9) / 1e9;

export function axisLayout(chart: ChartData, W: number, H: number): AxisLayout {
  const series = chart.series ?? [];
  const categories = chart.categories ?? [];
  const several = series.length >= 2;
  const all = series.flatMap((s) => categories.map((_, k) => valueOf(s.values?.[k])));
  const axis = niceAxis(all, 4);
  const top = chart.unit ? 60 : 30;
  const bottom = several ? 130 : 70;
  const plotWidth = Math.max(10, W - AXIS_LEFT - AXIS_RIGHT);
  const plotHeight = Math.max(10, H - top - bottom);
  const range = axis.max - axis.min === 0 ? 1 : axis.max - axis.min;
  const yOf = (v: number) => top + plotHeight - ((v - axis.min) / range) * plotHeight;

  const ticks: AxisTick[] = [];
  for (let t = axis.min; t <= axis.max + axis.step / 2 && ticks.length < 1000; t += axis.step) {
    const value = round9(t);
    ticks.push({ value, y: yOf(value), label: compactNumber(value), zero: value === 0 });
  }

  const n = categories.length;
  const cw = plotWidth / Math.max(1, n);
  const categoryFontSize = n > 8 ? 22 : 28;
  const keep = Math.max(4, Math.floor(cw / (categoryFontSize * 0.62)));
  const categoryLabels = categories.map((label, k) => ({
    x: AXIS_LEFT + cw * k + cw / 2,
    label: cutLabel(String(label ?? ''), keep),
  }));

  const isBar = chart.type !== 'line';
  const showValues = isBar ? series.length * n <= 12 : series.length === 1 && n <= 8;
  const y0 = yOf(0);

  const bars: AxisBar[] = [];
  const lines: AxisLayout['lines'] = [];
  if (isBar) {
    const gw = 0.72 * cw;
    const bw = gw / Math.max(1, series.length);
    series.forEach((s, si) => {
      categories.forEach((_, k) => {
        const value = valueOf(s.values?.[k]);
        const x = AXIS_LEFT + cw * k + (cw - gw) / 2 + bw * si;
        const yv = yOf(value);
        const below = value < 0;
        bars.push({
          series: si,
          category: k,
          value,
          x: x + 2,
          y: Math.min(y0, yv),
          width: Math.max(1, bw - 4),
          height: Math.max(1, Math.abs(yv - y0)),
          labelX: x + bw / 2,
          labelY: below ? yv + 10 : yv - 10,
          below,
          label: compactNumber(value),
        });
      });
    });
  } else {
    series.forEach((s, si) => {
      lines.push({
        series: si,
        points: categories.map((_, k) => {
          const value = valueOf(s.values?.[k]);
          return { x: AXIS_LEFT + cw * k + cw / 2, y: yOf(value), value, label: compactNumber(value) };
        }),
      });
    });
  }

  const legend = several
    ? series.map((s, si) => ({ series: si, x: AXIS_LEFT + (si * plotWidth) / series.length, name: s.name }))
    : [];

  return {
    top,
    bottom,
    plotWidth,
    plotHeight,
    axis,
    ticks,
    categoryFontSize,
    categoryLabelY: top + plotHeight + 22,
    categories: categoryLabels,
    showValues,
    bars,
    lines,
    legend,
  };
}
