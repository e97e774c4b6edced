import { describe, expect, it } from 'vitest';
import { changeLayout, newSlide, slideForLayout } from './layouts';
import { structuredLayouts } from './types';
import type { Slide, SlideLayout } from './types';

const text = { title: 'Slide title', point: 'Point' };
const SLIDE_ID = /^s_[0-9a-f]{16}$/;

describe('new slides', () => {
  it('every structured layout gets a new id, its layout and the title (quote moves it)', () => {
    for (const layout of structuredLayouts) {
      const slide = slideForLayout(layout, text);
      expect(slide.id).toMatch(SLIDE_ID);
      expect(slide.layout).toBe(layout);
      expect(slide.title).toBe(layout === 'quote' ? null : 'Slide title');
    }
  });

  it.each([
    { layout: 'cover', fields: {} },
    { layout: 'agenda', fields: { bullets: ['Point', 'Point', 'Point'] } },
    { layout: 'quote', fields: { title: null, quote: { text: 'Slide title', attribution: null } } },
    {
      layout: 'comparison',
      fields: { columns: [{ heading: 'A', bullets: ['Point'] }, { heading: 'B', bullets: ['Point'] }] },
    },
    {
      layout: 'stats',
      fields: {
        stats: [
          { value: '0%', label: 'Point' },
          { value: '0', label: 'Point' },
          { value: '0x', label: 'Point' },
        ],
      },
    },
    {
      layout: 'table',
      fields: { table: { headers: ['Point', 'Point', 'Point'], rows: [['Point', '', ''], ['Point', '', '']], caption: null } },
    },
    {
      layout: 'chart',
      fields: {
        chart: { type: 'bar', categories: ['A', 'B', 'C'], series: [{ name: 'Point', values: [3, 5, 4] }], unit: null, caption: null },
      },
    },
    { layout: 'timeline', fields: { steps: Array(3).fill({ label: 'Point', detail: null }) } },
  ] as const)('slideForLayout $layout', ({ layout, fields }) => {
    const { id: _id, ...rest } = slideForLayout(layout, text);
    expect(rest).toStrictEqual({ layout, title: 'Slide title', ...fields });
  });

  it('newSlide of "free" is an empty free slide', () => {
    const slide = newSlide('free', text);
    expect(slide).toEqual({ id: expect.stringMatching(SLIDE_ID), layout: 'free', elements: [] });
  });

  it('placeholder lists are separate values', () => {
    const slide = slideForLayout('columns', text);
    expect(slide.columns![0]).not.toBe(slide.columns![1]);
  });
});

const base = (fields: Partial<Slide>): Slide => ({ id: 's1', layout: 'bullets', title: 'Title', ...fields });
const tenBullets = base({ bullets: Array.from({ length: 10 }, (_, i) => `b${i}`) });

describe('changeLayout', () => {
  it.each([
    { name: 'bullets to columns', from: tenBullets, to: 'columns', field: 'columns', value: ['b0', 'b1', 'b2'].map((heading) => ({ heading, body: null })) },
    { name: 'bullets to comparison', from: tenBullets, to: 'comparison', field: 'columns', value: ['b0', 'b1'].map((heading) => ({ heading, body: null })) },
    { name: 'bullets to timeline', from: tenBullets, to: 'timeline', field: 'steps', value: tenBullets.bullets!.slice(0, 6).map((label) => ({ label, detail: null })) },
    { name: 'bullets to stats', from: tenBullets, to: 'stats', field: 'stats', value: tenBullets.bullets!.slice(0, 4).map((label) => ({ value: '—', label })) },
    { name: 'bullets to agenda keeps all', from: tenBullets, to: 'agenda', field: 'bullets', value: tenBullets.bullets },
    {
      name: 'columns to bullets',
      from: base({ layout: 'columns', columns: ['x', 'y', 'z'].map((heading) => ({ heading, body: null, bullets: null })) }),
      to: 'bullets',
      field: 'bullets',
      value: ['x', 'y', 'z'],
    },
    {
      name: 'timeline of 8 steps to bullets',
      from: base({ layout: 'timeline', steps: Array.from({ length: 8 }, (_, i) => ({ label: `t${i}`, detail: null })) }),
      to: 'bullets',
      field: 'bullets',
      value: Array.from({ length: 8 }, (_, i) => `t${i}`),
    },
    {
      name: 'column headings then step labels become stats',
      from: base({ layout: 'columns', columns: [{ heading: 'c', body: null, bullets: null }], steps: [{ label: 's', detail: null }] }),
      to: 'stats',
      field: 'stats',
      value: [{ value: '—', label: 'c' }, { value: '—', label: 's' }],
    },
    {
      name: 'stats to table',
      from: base({ layout: 'stats', stats: [{ value: '1', label: 'one' }, { value: '2', label: 'two' }] }),
      to: 'table',
      field: 'table',
      value: { headers: ['', ''], rows: [['one', '1'], ['two', '2']], caption: null },
    },
    {
      name: 'columns to table',
      from: base({
        layout: 'columns',
        columns: [
          { heading: 'A', body: 'body A', bullets: ['x'] },
          { heading: 'B', body: null, bullets: ['p', 'q'] },
          { heading: 'C', body: '', bullets: null },
        ],
      }),
      to: 'table',
      field: 'table',
      value: { headers: ['A', 'B', 'C'], rows: [['body A', 'p, q', '']], caption: null },
    },
    {
      name: 'bullets to table under the title',
      from: tenBullets,
      to: 'table',
      field: 'table',
      value: { headers: ['Title'], rows: tenBullets.bullets!.slice(0, 8).map((b) => [b]), caption: null },
    },
    {
      name: 'stats with figures to chart',
      from: base({ layout: 'stats', stats: [{ value: '$4.2M', label: 'Revenue' }, { value: '31%', label: 'Margin' }] }),
      to: 'chart',
      field: 'chart',
      value: { type: 'bar', categories: ['Revenue', 'Margin'], series: [{ name: 'Title', values: [4.2, 31] }], unit: null, caption: null },
    },
    {
      name: 'stats with a dash fall back to the items',
      from: base({ layout: 'stats', bullets: ['p', 'q'], stats: [{ value: '—', label: 'x' }, { value: '5', label: 'y' }] }),
      to: 'chart',
      field: 'chart',
      value: { type: 'bar', categories: ['p', 'q'], series: [{ name: 'Title', values: [0, 0] }], unit: null, caption: null },
    },
    {
      name: 'nothing to chart gives A, B, C',
      from: base({ layout: 'cover', title: null }),
      to: 'chart',
      field: 'chart',
      value: { type: 'bar', categories: ['A', 'B', 'C'], series: [{ name: '', values: [0, 0, 0] }], unit: null, caption: null },
    },
    {
      name: 'quote takes the title',
      from: base({ layout: 'cover' }),
      to: 'quote',
      field: 'quote',
      value: { text: 'Title', attribution: null },
    },
  ] as const)('$name', ({ from, to, field, value }) => {
    const out = changeLayout(from as Slide, to as SlideLayout);
    expect(out.id).toBe(from.id);
    expect(out.layout).toBe(to);
    expect(out[field as keyof Slide]).toEqual(value);
  });

  it('a table with numbers becomes its chart; a slide that has a chart keeps it', () => {
    const table = { headers: ['Year', 'Sales'], rows: [['2021', '10'], ['2022', '12'], ['2023', '15']], caption: null };
    const chart = changeLayout(base({ layout: 'table', table }), 'chart').chart!;
    expect(chart.categories).toEqual(['2021', '2022', '2023']);
    expect(chart.series).toEqual([{ name: 'Sales', values: [10, 12, 15] }]);

    const kept = { type: 'pie' as const, categories: ['a'], series: [{ name: 's', values: [1] }], unit: null, caption: null };
    expect(changeLayout(base({ layout: 'table', table, chart: kept }), 'chart').chart).toBe(kept);
  });

  it('a chart slide becomes a table of its chart', () => {
    const chart = { type: 'bar' as const, categories: ['a', 'b'], series: [{ name: 'S', values: [1, 2.5] }], unit: null, caption: 'c' };
    expect(changeLayout(base({ layout: 'chart', chart, title: null }), 'table').table).toEqual({
      headers: ['', 'S'],
      rows: [['a', '1'], ['b', '2.5']],
      caption: 'c',
    });
  });

  it('a quote with text and a slide without title keep their quote', () => {
    const quote = { text: 'Q', attribution: 'A' };
    expect(changeLayout(base({ quote }), 'quote').quote).toBe(quote);
    expect(changeLayout(base({ title: '' }), 'quote').quote).toBeUndefined();
  });

  it('keeps every field: a round trip through cover restores the slide', () => {
    const slide = base({ bullets: ['a', 'b'], notes: 'n', place: { title: { dx: 1, dy: 0 } }, elements: [] });
    const back = changeLayout(changeLayout(slide, 'cover'), 'bullets');
    expect(back).toEqual(slide);
    expect(slide.layout).toBe('bullets');
  });
});
