// @vitest-environment jsdom
// The chart data editor: rows and series, the type switch, value cells in the number forms users of
// each interface language type, and the chart on the slide redrawn from what it reports.
import { act, useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { currentSlide, useDocumentStore } from '../../../deck/store';
import type { ChartData } from '../../../deck/types';
import { SlideView } from '../../../render/SlideView';
import { renderInLocale, type Mounted } from '../../controls/renderInLocale.test-util';
import { ChartFormat } from '../format/ChartFormat';
import { buttonNamed, click, leave, openSampleDeck, renderInLanguage, slideById, store, typeInto } from '../paneTesting.test-util';
import type { UiLocale } from '../../../kit/i18n';
import { ChartDataEditor } from './ChartDataEditor';

let view: Mounted;
afterEach(() => view?.unmount());

const chartOf = (categories: number, series: number, type: ChartData['type'] = 'bar'): ChartData => ({
  type,
  categories: Array.from({ length: categories }, (_, i) => 'C' + i),
  series: Array.from({ length: series }, (_, s) => ({ name: 'S' + s, values: Array.from({ length: categories }, (_, r) => r + s) })),
  unit: 'kg',
  caption: null,
});

/** The editor owning its chart as a document would: every report is stored at once. */
function Owner({ start, reports }: { start: ChartData; reports: { chart: ChartData; key?: string }[] }) {
  const [chart, setChart] = useState(start);
  return (
    <ChartDataEditor
      chart={chart}
      onChange={(next, key) => {
        reports.push({ chart: next, key });
        setChart(next);
      }}
    />
  );
}

async function mount(start: ChartData, lang: UiLocale = 'en') {
  const reports: { chart: ChartData; key?: string }[] = [];
  view = await renderInLanguage(<Owner start={start} reports={reports} />, lang);
  return { reports, last: () => reports.at(-1)?.chart };
}

const cell = (r: number, s: number) => document.querySelector(`[data-testid="chart-v-${r}-${s}"]`) as HTMLInputElement;
const button = (name: string) => buttonNamed(name);

describe('rows and series', () => {
  it('adds and removes rows and series with zeros and empty names, and reports no key', async () => {
    const { reports, last } = await mount(chartOf(2, 1));
    click(button('Add row'));
    expect(last()).toMatchObject({ categories: ['C0', 'C1', ''], series: [{ values: [0, 1, 0] }] });
    click(button('Add series'));
    expect(last()!.series[1]).toEqual({ name: '', values: [0, 0, 0] });
    expect((document.querySelector('[aria-label="Series 2"]') as HTMLInputElement).placeholder).toBe('Series 2');
    click(button('Remove row'));
    expect(last()).toMatchObject({ categories: ['C0', 'C1'], series: [{ values: [0, 1] }, { values: [0, 0] }] });
    click(button('Remove series'));
    expect(last()!.series).toHaveLength(1);
    expect(reports.every((report) => report.key === undefined)).toBe(true);
  });

  it.each([
    { name: '12 categories', chart: chartOf(12, 2), disabled: ['Add row'] },
    { name: '1 category and 1 series', chart: chartOf(1, 1), disabled: ['Remove row', 'Remove series'] },
    { name: '4 series', chart: chartOf(3, 4), disabled: ['Add series'] },
    { name: 'a pie', chart: chartOf(3, 1, 'pie'), disabled: ['Add series', 'Remove series'] },
  ])('with $name these are disabled: $disabled', async ({ chart, disabled }) => {
    await mount(chart);
    for (const name of ['Add row', 'Remove row', 'Add series', 'Remove series']) {
      expect(button(name).disabled, name).toBe(disabled.includes(name));
    }
  });

  it('a pie keeps only the first series; back to bar keeps one; the current type does nothing', async () => {
    const { reports, last } = await mount(chartOf(3, 3));
    click(document.querySelector('[data-testid="chart-type-bar"]')!);
    expect(reports).toHaveLength(0);
    click(document.querySelector('[data-testid="chart-type-pie"]')!);
    expect(last()).toMatchObject({ type: 'pie', series: [{ name: 'S0' }] });
    expect(button('Add series').disabled).toBe(true);
    click(document.querySelector('[data-testid="chart-type-bar"]')!);
    expect(last()).toMatchObject({ type: 'bar' });
    expect(last()!.series).toHaveLength(1);
    expect(document.querySelector('[data-testid="chart-type-bar"]')!.getAttribute('aria-pressed')).toBe('true');
  });

  it('unit and caption store null when cleared; names are cut to 60', async () => {
    const { last } = await mount(chartOf(2, 1));
    const unit = [...document.querySelectorAll('label')].find((l) => l.textContent?.startsWith('Unit'))!.querySelector('input')!;
    typeInto(unit, '');
    expect(last()!.unit).toBeNull();
    typeInto(document.querySelector('[aria-label="Category 1"]') as HTMLInputElement, 'x'.repeat(80));
    expect(last()!.categories[0]).toBe('x'.repeat(60));
  });
});

describe('value cells', () => {
  it('a draft that does not parse stays on screen and is dropped when the cell is left', async () => {
    const { reports, last } = await mount(chartOf(2, 1));
    typeInto(cell(0, 0), '1,5');
    expect(cell(0, 0).value).toBe('1,5');
    expect(reports).toHaveLength(0);
    leave(cell(0, 0));
    expect(cell(0, 0).value).toBe('0');
    typeInto(cell(1, 0), '-');
    expect(reports).toHaveLength(0);
    typeInto(cell(1, 0), '-5');
    expect(last()!.series[0].values).toEqual([0, -5]);
    expect(reports.at(-1)!.key).toBe('chart-v1-0');
    typeInto(cell(1, 0), '');
    expect(last()!.series[0].values).toEqual([0, 0]);
    typeInto(cell(1, 0), '2500');
    expect(cell(1, 0).value).toBe('2500');
    leave(cell(1, 0));
    expect(cell(1, 0).value).toBe('2,500');
  });

  it('adding a row drops the drafts; adding a series keeps them', async () => {
    await mount(chartOf(2, 1));
    typeInto(cell(0, 0), '1,5');
    click(button('Add series'));
    expect(cell(0, 0).value).toBe('1,5');
    click(button('Add row'));
    expect(cell(0, 0).value).toBe('0');
  });

  // What people type in each interface language's own number form. Cells read the one form the
  // deck stores (comma groups of three, point decimals); the others stay drafts and store nothing.
  it.each([
    { lang: 'en', typed: '$1,234.50', stored: 1234.5 },
    { lang: 'en', typed: '(12)', stored: -12 },
    { lang: 'en', typed: '45%', stored: 45 },
    { lang: 'ko', typed: '₩1,000원', stored: 1000 },
    { lang: 'jp', typed: '¥2,000', stored: 2000 },
    { lang: 'hi', typed: '₹12,34,567', stored: null },
    { lang: 'hi', typed: '₹1,234,567', stored: 1234567 },
    { lang: 'fr', typed: '1\u202f234,5', stored: null },
    { lang: 'fr', typed: '1\u202f234.5', stored: 1234.5 },
    { lang: 'es', typed: '1.234,5', stored: null },
    { lang: 'pt', typed: '\u22125', stored: -5 },
    { lang: 'id', typed: '1 000', stored: 1000 },
    { lang: 'th', typed: '-.5', stored: -0.5 },
    { lang: 'bn', typed: '১২৩', stored: null },
    { lang: 'en', typed: 'kg', stored: null },
  ] as { lang: UiLocale; typed: string; stored: number | null }[])('$lang: $typed stores $stored', async ({ lang, typed, stored }) => {
    const { reports, last } = await mount(chartOf(1, 1), lang);
    typeInto(cell(0, 0), typed);
    if (stored === null) {
      expect(reports).toHaveLength(0);
      expect(cell(0, 0).value).toBe(typed);
    } else {
      expect(last()!.series[0].values[0]).toBe(stored);
    }
  });

  it('shows stored values in the one grouped form in every interface language', async () => {
    for (const lang of ['fr', 'hi', 'ko', 'bn'] as const) {
      await mount({ ...chartOf(1, 1), series: [{ name: 'S', values: [1234567.25] }] }, lang);
      expect(document.querySelector('[data-testid="chart-type-bar"]')!.textContent).not.toBe('Bar');
      expect(cell(0, 0).value).toBe('1,234,567.25');
      view.unmount();
    }
    view = undefined as never;
  });
});

function ChartSlide() {
  const state = useDocumentStore();
  const slide = currentSlide(state)!;
  const element = slide.elements!.find((entry) => entry.kind === 'chart')!;
  return (
    <>
      <SlideView slide={slide} content={state.doc!.content} />
      {element.kind === 'chart' ? <ChartFormat element={element} /> : null}
    </>
  );
}

describe('the chart on the slide', () => {
  it('is redrawn from each edit: values, rows and series', async () => {
    openSampleDeck();
    act(() => store().select(['e-chart']));
    view = await renderInLocale(<ChartSlide />);
    const values = () => [...document.querySelectorAll('.deck-chart-value')].map((node) => node.textContent);
    const labels = () => [...document.querySelectorAll('.deck-chart-label')].map((node) => node.textContent);
    typeInto(cell(0, 0), '9,876');
    expect(values().join(' ')).toMatch(/9,876|9\.9K|9,9/);
    typeInto(document.querySelector('[aria-label="Category 2"]') as HTMLInputElement, 'Berlin');
    expect(labels()).toContain('Berlin');
    const before = document.querySelectorAll('svg[role="img"] rect').length;
    click(button('Add series'));
    expect(document.querySelectorAll('svg[role="img"] rect').length).toBeGreaterThan(before);
    expect(slideById('s-free').elements!.find((e) => e.id === 'e-chart')).toMatchObject({ chart: { series: [{}, { name: '' }] } });
  });
});
