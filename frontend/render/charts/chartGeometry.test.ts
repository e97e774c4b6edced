import { describe, expect, it } from 'vitest';
import type { ChartData } from '../../deck/types';
import { axisLayout, chartFill, cutLabel, defaultChartFills, pieLayout } from './chartGeometry';

const chart = (type: ChartData['type'], categories: string[], ...series: number[][]): ChartData => ({
  type,
  categories,
  series: series.map((values, i) => ({ name: 'S' + (i + 1), values })),
  unit: null,
  caption: null,
});
const cats = (n: number) => Array.from({ length: n }, (_, i) => 'C' + i);

describe('value axis', () => {
  it.each([
    [[3, 5, 4], [0, 2, 4, 6], 0],
    [[-3, 12], [-5, 0, 5, 10, 15], 1],
    [[0, 0, 0], [0, 0.25, 0.5, 0.75, 1], 0],
    [[0.1, 0.2, 0.3], [0, 0.1, 0.2, 0.3], 0],
  ])('values %j give ticks %j with the zero line at tick %d', (values, ticks, zeroAt) => {
    const layout = axisLayout(chart('bar', cats(values.length), values), 1680, 600);
    expect(layout.ticks.map((t) => t.value)).toEqual(ticks);
    expect(layout.ticks.findIndex((t) => t.zero)).toBe(zeroAt);
    expect(layout.ticks.filter((t) => t.zero)).toHaveLength(1);
  });

  it('spans the plot from the lowest tick at its bottom to the highest at its top', () => {
    const layout = axisLayout(chart('bar', cats(3), [3, 5, 4]), 1680, 600);
    expect(layout.ticks[0].y).toBe(600 - 70);
    expect(layout.ticks.at(-1)!.y).toBe(30);
  });

  it.each([
    [12500, '12.5K'],
    [1234567, '1.23M'],
    [2.5e9, '2.5B'],
    [-15300, '-15.3K'],
    [2500, '2,500'],
    [0.25, '0.25'],
  ])('labels the tick %d as %s', (value, label) => {
    const layout = axisLayout(chart('bar', ['a'], [value]), 1680, 600);
    expect(layout.ticks.find((t) => t.value === value)?.label ?? layout.bars[0].label).toBe(label);
  });
});

describe('margins and legend', () => {
  it('gives a single series no legend and a bottom margin of 70', () => {
    const layout = axisLayout(chart('bar', cats(3), [1, 2, 3]), 1680, 600);
    expect(layout.legend).toEqual([]);
    expect([layout.top, layout.bottom, layout.plotWidth, layout.plotHeight]).toEqual([30, 70, 1510, 500]);
  });

  it('makes room for a unit above and a legend below', () => {
    const data = { ...chart('line', cats(3), [1, 2, 3], [3, 2, 1]), unit: '%' };
    const layout = axisLayout(data, 1680, 600);
    expect([layout.top, layout.bottom, layout.plotHeight]).toEqual([60, 130, 410]);
    expect(layout.legend.map((l) => l.x)).toEqual([150, 150 + 1510 / 2]);
  });

  it('never lets the plot shrink below 10', () => {
    const layout = axisLayout(chart('bar', cats(2), [1, 2], [2, 1]), 100, 100);
    expect([layout.plotWidth, layout.plotHeight]).toEqual([10, 10]);
  });
});

describe('category labels', () => {
  it.each([
    ['3 categories at the default size', 1680, 3, 28, 28],
    ['12 categories at the default size', 1680, 12, 22, 9],
    ['12 categories in a chart 600 wide', 600, 12, 22, 4],
  ])('%s keep %d-size text and %d characters', (_name, width, n, size, keep) => {
    const long = 'x'.repeat(60);
    const layout = axisLayout(chart('bar', Array(n).fill(long), Array(n).fill(1)), width, 600);
    expect(layout.categoryFontSize).toBe(size);
    expect(Array.from(layout.categories[0].label)).toHaveLength(keep);
    expect(layout.categories[0].label.endsWith('…')).toBe(true);
  });

  it('centres labels in their columns under the plot', () => {
    const layout = axisLayout(chart('bar', ['a', 'b'], [1, 2]), 1670, 600);
    expect(layout.categories.map((c) => c.x)).toEqual([150 + 375, 150 + 750 + 375]);
    expect(layout.categoryLabelY).toBe(30 + 500 + 22);
  });

  it('cuts by characters, not code units', () => {
    expect(cutLabel('😀😀😀😀😀', 4)).toBe('😀😀😀…');
    expect(cutLabel('abcd', 4)).toBe('abcd');
  });
});

describe('value labels', () => {
  it.each([
    ['bars, 3 series x 4 categories', 'bar', 3, 4, true],
    ['bars, 3 series x 5 categories', 'bar', 3, 5, false],
    ['line, 1 series x 8 categories', 'line', 1, 8, true],
    ['line, 1 series x 9 categories', 'line', 1, 9, false],
    ['line, 2 series x 2 categories', 'line', 2, 2, false],
  ] as const)('%s: %s', (_name, type, seriesCount, n, shown) => {
    const series = Array.from({ length: seriesCount }, () => Array(n).fill(5));
    expect(axisLayout(chart(type, cats(n), ...series), 1680, 600).showValues).toBe(shown);
  });
});

describe('bars and lines', () => {
  it('places grouped bars in 72 % of their column', () => {
    const layout = axisLayout(chart('bar', ['a', 'b'], [4, 2], [2, 4]), 1670, 600);
    // cw 750, gw 540, bw 270; series 1 at category 1 starts at 150 + 750 + 105 + 270.
    const bar = layout.bars.find((b) => b.series === 1 && b.value === 4)!;
    expect(bar.x).toBe(150 + 750 + 105 + 270 + 2);
    expect(bar.width).toBe(266);
    expect(bar.labelX).toBe(150 + 750 + 105 + 270 + 135);
  });

  it('hangs negative bars down from the zero line with their labels below', () => {
    const layout = axisLayout(chart('bar', ['up', 'down'], [10, -5]), 1680, 600);
    const zero = layout.ticks.find((t) => t.zero)!.y;
    const [up, down] = layout.bars;
    expect(up.y + up.height).toBeCloseTo(zero);
    expect(up.labelY).toBeCloseTo(up.y - 10);
    expect(up.below).toBe(false);
    expect(down.y).toBeCloseTo(zero);
    expect(down.labelY).toBeCloseTo(down.y + down.height + 10);
    expect(down.below).toBe(true);
  });

  it('draws a zero bar at least one unit high', () => {
    const layout = axisLayout(chart('bar', ['a'], [0]), 1680, 600);
    expect(layout.bars[0].height).toBe(1);
  });

  it('puts line points in the middle of their columns', () => {
    const layout = axisLayout(chart('line', ['a', 'b'], [0, 4]), 1670, 600);
    expect(layout.bars).toEqual([]);
    expect(layout.lines[0].points.map((p) => [p.x, p.y])).toEqual([
      [525, 530],
      [1275, 30],
    ]);
  });
});

describe('pie', () => {
  it('sizes and centres the pie and its legend at the default size', () => {
    const pie = pieLayout(chart('pie', ['a', 'b', 'c'], [1, 1, 1]), 1680, 600);
    expect([pie.r, pie.cx, pie.cy, pie.legendX]).toEqual([260, 340, 300, 700]);
    expect(pie.rows.map((r) => r.y)).toEqual([220, 300, 380]);
    expect(pie.fontSize).toBe(34);
    expect(pie.rows.map((r) => r.share)).toEqual(['33.3%', '33.3%', '33.3%']);
  });

  it('starts at 12 o clock and goes clockwise', () => {
    const pie = pieLayout(chart('pie', ['a', 'b'], [1, 3]), 1680, 600);
    const numbers = (d: string) => d.replace(/[MLAZ]/g, ' ').trim().split(/\s+/).map(Number);
    const near = (d: string, expected: number[]) =>
      numbers(d).forEach((n, i) => expect(n, d).toBeCloseTo(expected[i], 6));
    // A quarter from the top to 3 o'clock, then three quarters with the large-arc flag back up.
    near(pie.slices[0].path, [340, 300, 340, 40, 260, 260, 0, 0, 1, 600, 300]);
    near(pie.slices[1].path, [340, 300, 600, 300, 260, 260, 0, 1, 1, 340, 40]);
  });

  it('draws a lone non-zero value as a full circle and the others as empty slices', () => {
    const pie = pieLayout(chart('pie', ['a', 'b', 'c'], [0, 7, -2]), 1680, 600);
    expect(pie.slices[1].path).toBe('M 80 300 a 260 260 0 1 0 520 0 a 260 260 0 1 0 -520 0 Z');
    expect(pie.rows.map((r) => r.share)).toEqual(['0%', '100%', '0%']);
  });

  it('reads 0% for every share when all values are 0', () => {
    const pie = pieLayout(chart('pie', ['a', 'b'], [0, 0]), 1680, 600);
    expect(pie.rows.map((r) => r.share)).toEqual(['0%', '0%']);
  });

  it('cuts legend labels over 40 characters to 39 and an ellipsis', () => {
    const pie = pieLayout(chart('pie', ['y'.repeat(41), 'z'.repeat(40)], [1, 1]), 1680, 600);
    expect(pie.rows[0].label).toBe('y'.repeat(39) + '…');
    expect(pie.rows[1].label).toBe('z'.repeat(40));
  });

  it('keeps a small pie at radius 40 and shrinks legend rows with many categories', () => {
    const pie = pieLayout(chart('pie', cats(12), Array(12).fill(1)), 600, 240);
    expect(pie.r).toBe(80);
    expect(pie.rows[1].y - pie.rows[0].y).toBeCloseTo(200 / 12);
    expect(pieLayout(chart('pie', ['a'], [1]), 100, 60).r).toBe(40);
  });
});

describe('chartFill', () => {
  it('cycles through the palette, else through the theme fills', () => {
    expect(chartFill({ fills: ['#111111', '#222222'] }, 3)).toBe('#222222');
    expect(chartFill({ fills: [] }, 7)).toBe(defaultChartFills[1]);
    expect(chartFill(undefined, 0)).toBe('var(--d-accent)');
  });
});

describe('charts of extreme values', () => {
  const chart = (type: 'bar' | 'line' | 'pie', values: number[]): ChartData => ({
    type,
    categories: values.map((_, i) => `c${i}`),
    series: [{ name: 's', values }],
    unit: null,
    caption: null,
  });
  const numbersIn = (text: string) => (text.match(/-?[\d.]+(?:e[+-]?\d+)?|NaN|Infinity/g) ?? []).map(Number);

  it.each([
    ['bar', [1e308, -1e308, 5]],
    ['line', [1e308, 1e308, 1e308]],
    ['bar', [5e-324, -5e-324, 0]],
    ['line', [Number.MAX_VALUE, Number.MIN_VALUE, -Number.MAX_VALUE]],
  ] as const)('a %s chart of %j has finite coordinates and labels', (type, values) => {
    const layout = axisLayout(chart(type, [...values]), 1680, 600);
    const coords = [
      ...layout.ticks.flatMap((t) => [t.y, t.value]),
      ...layout.bars.flatMap((b) => [b.x, b.y, b.width, b.height, b.labelY]),
      ...layout.lines.flatMap((l) => l.points.flatMap((p) => [p.x, p.y])),
    ];
    expect(coords.every(Number.isFinite)).toBe(true);
    expect(layout.ticks.length).toBeGreaterThan(1);
    expect(layout.ticks.length).toBeLessThan(20);
  });

  it('a pie whose values would sum to Infinity shares them out', () => {
    const pie = pieLayout(chart('pie', [1e308, 1e308, 1e308, 1e308]), 1680, 600);
    expect(pie.rows.map((r) => r.share)).toEqual(['25%', '25%', '25%', '25%']);
    expect(pie.slices.every((s) => numbersIn(s.path).every(Number.isFinite))).toBe(true);
  });
});
