import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { normalizeChart } from '../deck/chartData';
import type { SlideTable } from '../deck/types';
import {
  chartToTable,
  cleanStructuredSlide,
  compactNumber,
  formatTableNumber,
  niceAxis,
  parseNumberCell,
  suggestChartFromTable,
  tableToChart,
} from './tables';

describe('parseNumberCell', () => {
  it.each([
    [12, 12],
    [NaN, null],
    ['', null],
    ['  ', null],
    ['1,234.5', 1234.5],
    ['1 234', 1234],
    ['1\u00a0234\u202f567', 1234567],
    ['\u22125', -5],
    ['\u20135.5', -5.5],
    ['(1,200)', -1200],
    ['($3)', -3],
    ['$1,000', 1000],
    ['-$7', -7],
    ['€.5', 0.5],
    ['₩12,000원', 12000],
    ['45%', 45],
    ['3‰', 3],
    ['12kg', 12],
    ['7억원', 7],
    ['5abcde', null],
    ['12,34', null],
    ['1234,567', null],
    ['1,2345', null],
    ['$$5', null],
    ['5%%', null],
    ['abc', null],
    ['1e3', null],
    ['.', null],
    [null, null],
  ])('%j', (cell, expected) => {
    expect(parseNumberCell(cell)).toBe(expected);
  });

  it('reads back what formatTableNumber writes', () => {
    fc.assert(
      fc.property(fc.double({ min: -1e12, max: 1e12, noNaN: true }), (n) => {
        const rounded = Math.round(n * 1e6) / 1e6;
        expect(parseNumberCell(formatTableNumber(n))).toBeCloseTo(rounded === 0 ? 0 : rounded, 6);
      }),
    );
  });
});

describe('number labels', () => {
  it.each([
    [1234567.1234567, '1,234,567.123457'],
    [0.5, '0.5'],
    [-0.0000001, '0'],
    [1e21, '1,000,000,000,000,000,000,000'],
    [Infinity, ''],
    [NaN, ''],
  ])('formatTableNumber(%d)', (n, expected) => {
    expect(formatTableNumber(n)).toBe(expected);
  });

  it.each([
    [9999, '9,999'],
    [12500, '12.5K'],
    [-2500000, '-2.5M'],
    [123456789, '123M'],
    [1500000000, '1.5B'],
    [10000, '10K'],
    [Infinity, ''],
  ])('compactNumber(%d)', (n, expected) => {
    expect(compactNumber(n)).toBe(expected);
  });

  it.each([
    [[3, 5, 4], 4, { min: 0, max: 6, step: 2 }],
    [[], 4, { min: 0, max: 1, step: 0.25 }],
    [[-7, 12], 4, { min: -10, max: 15, step: 5 }],
    [[NaN, 100], 4, { min: 0, max: 100, step: 25 }],
  ])('niceAxis(%j)', (values, steps, expected) => {
    expect(niceAxis(values, steps)).toEqual(expected);
  });
});

const table = (headers: string[], rows: unknown[][]): SlideTable => ({ headers, rows: rows as string[][], caption: null });

describe('suggestChartFromTable', () => {
  it.each([
    ['years', table(['Year', 'Sales'], [['2021', '1'], ['2022', '2'], ['2023', '3']]), 'line'],
    ['quarters', table(['Q', 'A', 'B'], [['Q1', '1', '2'], ['q2', '1', '2'], ['Q3 ', '1', '2']]), 'line'],
    ['Korean months', table(['월', 'v'], [['1월', '1'], ['2 월', '2'], ['12월', '3']]), 'line'],
    ['Korean quarters', table(['분기', 'v'], [['1분기', '1'], ['2분기', '2'], ['3분기', '3']]), 'line'],
    ['month names', table(['m', 'v'], [['January', '1'], ['feb', '2'], ['MAR', '3']]), 'line'],
    ['two time labels are too few for a line', table(['y', 'v'], [['2021', '40'], ['2022', '60']]), 'pie'],
    ['shares of 100', table(['Part', '%'], [['A', '50%'], ['B', '30%'], ['C', '19%']]), 'pie'],
    ['shares far from 100', table(['Part', 'n'], [['A', '50'], ['B', '30']]), 'bar'],
    ['two value columns', table(['Part', 'a', 'b'], [['A', '50', '1'], ['B', '50', '2']]), 'bar'],
  ])('%s', (_, t, type) => {
    expect(suggestChartFromTable(t)?.type).toBe(type);
  });

  it('picks numeric columns only, at most 4, over the first 12 labelled rows', () => {
    const headers = ['k', 'a', 'text', 'b', 'c', 'd', 'e'];
    const rows = [
      ...Array.from({ length: 12 }, (_, i) => [`r${i}`, '1', 'x', '2', '3', '4', '5']),
      ['r12', 'not a number', 'x', 'x', 'x', 'x', 'x'],
      ['', 'x'],
    ];
    expect(suggestChartFromTable(table(headers, rows))).toEqual({ type: 'bar', labelColumn: 0, valueColumns: [1, 3, 4, 5] });
  });

  it.each([
    ['one header', table(['a'], [['x']])],
    ['no labelled row', table(['a', 'b'], [[' ', '1']])],
    ['no numeric column', table(['a', 'b'], [['x', 'y']])],
  ])('gives nothing with %s', (_, t) => {
    expect(suggestChartFromTable(t)).toBeNull();
  });
});

describe('tableToChart', () => {
  const t = table(['City', 'Pop', 'Area', 'Name'], [['Seoul', '9.7', '605', 'x'], ['  Busan\n', '3.4', '770', 'y'], ['', '1', '1', 'z'], ['Incheon', '-3', '1,065', 'w']]);

  it('builds series from numeric columns of the chosen rows', () => {
    expect(tableToChart(t, { type: 'bar', labelColumn: 0, valueColumns: [1, 3, 2, 1, 0, 9], rows: [1, 0, 1, 2, 7, 0.5], unit: '  ', caption: ' big\tcities ' })).toEqual({
      type: 'bar',
      categories: ['Busan', 'Seoul'],
      series: [
        { name: 'Pop', values: [3.4, 9.7] },
        { name: 'Area', values: [770, 605] },
      ],
      unit: null,
      caption: 'big cities',
    });
  });

  it.each([
    ['no headers', table([], [['a']]), { type: 'bar', labelColumn: 0, valueColumns: [1] }],
    ['a label column outside', t, { type: 'bar', labelColumn: 4, valueColumns: [1] }],
    ['no numeric value column', t, { type: 'bar', labelColumn: 0, valueColumns: [3] }],
    ['a pie with a negative value', t, { type: 'pie', labelColumn: 0, valueColumns: [1] }],
    ['a pie of zeros', table(['a', 'b'], [['x', '0'], ['y', '0']]), { type: 'pie', labelColumn: 0, valueColumns: [1] }],
    ['no labelled rows', t, { type: 'bar', labelColumn: 0, valueColumns: [1], rows: [2] }],
  ] as const)('gives nothing with %s', (_, tbl, proposal) => {
    expect(tableToChart(tbl, { ...proposal, valueColumns: [...proposal.valueColumns], rows: 'rows' in proposal ? [...proposal.rows] : undefined })).toBeNull();
  });

  it('a pie keeps one series', () => {
    const chart = tableToChart(t, { type: 'pie', labelColumn: 0, valueColumns: [2, 1], rows: [0, 1] });
    expect(chart?.series).toEqual([{ name: 'Area', values: [605, 770] }]);
  });

  it('always gives a chart that the chart rules keep as it is', () => {
    const cell = fc.oneof(fc.string({ maxLength: 70 }), fc.integer().map(String), fc.constant('12%'));
    fc.assert(
      fc.property(
        fc.array(fc.string({ maxLength: 70 }), { minLength: 1, maxLength: 6 }),
        fc.array(fc.array(cell, { maxLength: 6 }), { maxLength: 15 }),
        (headers, rows) => {
          const tbl = table(headers, rows);
          const proposal = suggestChartFromTable(tbl);
          if (!proposal) return;
          const chart = tableToChart(tbl, proposal);
          if (chart) expect(normalizeChart(chart)).toEqual(chart);
        },
      ),
    );
  });
});

describe('chartToTable', () => {
  it('writes the first 5 series and 8 categories, missing values as 0', () => {
    const chart = {
      type: 'bar' as const,
      categories: Array.from({ length: 10 }, (_, i) => `c${i}`),
      series: Array.from({ length: 6 }, (_, i) => ({ name: `s${i}`, values: i === 0 ? [1234.5] : [] })),
      unit: null,
      caption: 'cap',
    };
    const result = chartToTable(chart, 'Label');
    expect(result.headers).toEqual(['Label', 's0', 's1', 's2', 's3', 's4']);
    expect(result.rows).toHaveLength(8);
    expect(result.rows[0]).toEqual(['c0', '1,234.5', '0', '0', '0', '0']);
    expect(result.caption).toBe('cap');
    expect(chartToTable({ ...chart, caption: null }).headers[0]).toBe('');
  });
});

describe('cleanStructuredSlide', () => {
  it('removes empty items and sets emptied fields to null', () => {
    const slide = {
      id: 's',
      layout: 'bullets',
      title: 'T',
      bullets: ['', ' ', 'a', 3],
      columns: [{ heading: ' ', body: 'x' }, { heading: 'H', body: 'b', bullets: [' '] }],
      stats: [{ value: '1', label: '' }, { value: '2', label: 'L' }],
      steps: [{ label: '', detail: 'd' }],
      quote: { text: '  ', attribution: 'A' },
      image: { url: 'https:// x', alt: null },
      table: { headers: ['a', null, 'c', 'd', 'e', 'f', 'g'], rows: [['1'], ['', ' '], 'row', ...Array.from({ length: 10 }, () => ['r'])], caption: ' ' },
      chart: { categories: [], series: [] },
      extra: { kept: true },
    };
    const before = structuredClone(slide);
    const cleaned = cleanStructuredSlide(slide);
    expect(slide).toEqual(before);
    expect(cleaned).toMatchObject({
      id: 's',
      title: 'T',
      extra: { kept: true },
      bullets: ['a'],
      columns: [{ heading: 'H', body: 'b', bullets: null }],
      stats: [{ value: '2', label: 'L' }],
      steps: null,
      quote: null,
      image: null,
      chart: null,
    });
    expect(cleaned.table?.headers).toEqual(['a', '', 'c', 'd', 'e', 'f']);
    expect(cleaned.table?.rows).toHaveLength(8);
    expect(cleaned.table?.rows[0]).toEqual(['1', '', '', '', '', '']);
    expect(cleaned.table?.caption).toBeNull();
  });

  it.each([
    ['no table', undefined, null],
    ['only blank headers', { headers: [' ', ''], rows: [['x', 'y']] }, null],
    ['only blank rows', { headers: ['a'], rows: [[' '], 'x'] }, null],
  ])('table with %s is null', (_, tbl, expected) => {
    expect(cleanStructuredSlide({ id: 's', layout: 'table', table: tbl }).table).toEqual(expected);
  });

  it('keeps a valid https image and normalises the chart', () => {
    const cleaned = cleanStructuredSlide({
      id: 's',
      layout: 'chart',
      image: { url: 'HTTPS://x.test/a.png', alt: 'a' },
      chart: { type: 'pie', categories: ['a'], series: [{ values: ['2'] }, { values: [1] }] },
    });
    expect(cleaned.image).toEqual({ url: 'HTTPS://x.test/a.png', alt: 'a' });
    expect(cleaned.chart?.series).toEqual([{ name: '', values: [2] }]);
    expect(cleaned.bullets).toBeNull();
  });
});
