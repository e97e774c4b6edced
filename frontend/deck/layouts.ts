// New slides with placeholder content per layout, and conversion of a slide to another layout that
// carries its content into the fields the new layout draws.
import { chartToTable, suggestChartFromTable, tableToChart } from '../ai/tables';
import { newSlideId } from './ids';
import type { ChartData, Slide, SlideColumn, SlideLayout, SlideTable, StructuredLayout } from './types';

// Placeholder and converted columns carry only the fields they fill; absent means no value.
const column = (fields: Partial<SlideColumn> & { heading: string }) => fields as SlideColumn;

export interface PlaceholderText {
  title: string;
  point: string;
}

export function newSlide(layout: SlideLayout, text: PlaceholderText): Slide {
  if (layout === 'free') return { id: newSlideId(), layout: 'free', elements: [] };
  return slideForLayout(layout, text);
}

export function slideForLayout(layout: StructuredLayout, { title, point }: PlaceholderText): Slide {
  const slide: Slide = { id: newSlideId(), layout, title };
  switch (layout) {
    case 'agenda':
    case 'bullets':
      return { ...slide, bullets: [point, point, point] };
    case 'columns':
      return { ...slide, columns: [0, 1, 2].map(() => column({ heading: point, body: null })) };
    case 'comparison':
      return {
        ...slide,
        columns: [column({ heading: 'A', bullets: [point] }), column({ heading: 'B', bullets: [point] })],
      };
    case 'stats':
      return {
        ...slide,
        stats: [
          { value: '0%', label: point },
          { value: '0', label: point },
          { value: '0x', label: point },
        ],
      };
    case 'quote':
      return { ...slide, title: null, quote: { text: title, attribution: null } };
    case 'table':
      return {
        ...slide,
        table: {
          headers: [point, point, point],
          rows: [
            [point, '', ''],
            [point, '', ''],
          ],
          caption: null,
        },
      };
    case 'chart':
      return {
        ...slide,
        chart: {
          type: 'bar',
          categories: ['A', 'B', 'C'],
          series: [{ name: point, values: [3, 5, 4] }],
          unit: null,
          caption: null,
        },
      };
    case 'timeline':
      return { ...slide, steps: [0, 1, 2].map(() => ({ label: point, detail: null })) };
    default:
      return slide;
  }
}

// ---- conversion -------------------------------------------------------------------------------

const hasItems = <T>(list: T[] | null | undefined): list is T[] => Array.isArray(list) && list.length > 0;
const textOf = (value: unknown) => (typeof value === 'string' ? value : '');

/** The slide's list content as plain items: its bullets, else column headings then step labels. */
function itemsOf(slide: Slide): string[] {
  if (hasItems(slide.bullets)) return slide.bullets.map(textOf);
  return [...(slide.columns ?? []).map((c) => textOf(c?.heading)), ...(slide.steps ?? []).map((s) => textOf(s?.label))];
}

/** The decimal number at the start of a figure once everything but digits, "." and "-" is gone. */
function statNumber(value: unknown): number {
  const match = /^-?(?:\d+\.?\d*|\.\d+)/.exec(textOf(value).replace(/[^0-9.-]/g, ''));
  return match ? Number(match[0]) : Number.NaN;
}

function barChart(categories: string[], name: string, values: number[]): ChartData {
  return { type: 'bar', categories, series: [{ name, values }], unit: null, caption: null };
}

function tableFromContent(slide: Slide, items: string[]): SlideTable | null {
  if (hasItems(slide.stats)) {
    return { headers: ['', ''], rows: slide.stats.map((s) => [textOf(s?.label), textOf(s?.value)]), caption: null };
  }
  if (hasItems(slide.columns)) {
    const columns = slide.columns.slice(0, 6);
    const cell = (c: (typeof columns)[number]) => {
      if (typeof c?.body === 'string' && c.body.length > 0) return c.body;
      return hasItems(c?.bullets) ? c.bullets.join(', ') : '';
    };
    return { headers: columns.map((c) => textOf(c?.heading)), rows: [columns.map(cell)], caption: null };
  }
  if (items.length > 0) {
    return { headers: [textOf(slide.title)], rows: items.slice(0, 8).map((item) => [item]), caption: null };
  }
  return null;
}

function chartFromContent(slide: Slide, items: string[]): ChartData {
  const table = slide.table;
  if (table && hasItems(table.headers)) {
    const proposal = suggestChartFromTable(table);
    const candidate = proposal ? tableToChart(table, proposal) : null;
    if (candidate) return candidate;
  }
  const name = textOf(slide.title);
  if (hasItems(slide.stats)) {
    const values = slide.stats.map((s) => statNumber(s?.value));
    if (values.every(Number.isFinite)) return barChart(slide.stats.map((s) => textOf(s?.label)), name, values);
  }
  const categories = items.length > 0 ? items.slice(0, 6) : ['A', 'B', 'C'];
  return barChart(categories, name, categories.map(() => 0));
}

/** The slide in another layout, same id; fields the target does not draw are kept. */
export function changeLayout(slide: Slide, target: SlideLayout): Slide {
  const items = itemsOf(slide);
  const out: Slide = { ...slide, layout: target };
  switch (target) {
    case 'bullets':
    case 'agenda':
      if (!hasItems(slide.bullets) && items.length > 0) out.bullets = items.slice(0, 8);
      break;
    case 'columns':
    case 'comparison':
      if (!hasItems(slide.columns) && items.length > 0) {
        out.columns = items.slice(0, target === 'columns' ? 3 : 2).map((heading) => column({ heading, body: null }));
      }
      break;
    case 'timeline':
      if (!hasItems(slide.steps) && items.length > 0) {
        out.steps = items.slice(0, 6).map((label) => ({ label, detail: null }));
      }
      break;
    case 'stats':
      if (!hasItems(slide.stats) && items.length > 0) {
        out.stats = items.slice(0, 4).map((label) => ({ value: '—', label }));
      }
      break;
    case 'table':
      if (!slide.table || !hasItems(slide.table.headers)) {
        const table = tableFromContent(slide, items);
        if (table) out.table = table;
        const chart = slide.chart;
        if (!hasItems(out.table?.headers) && chart && hasItems(chart.categories)) out.table = chartToTable(chart);
      }
      break;
    case 'chart':
      if (!slide.chart || !hasItems(slide.chart.categories)) out.chart = chartFromContent(slide, items);
      break;
    case 'quote':
      if (!(typeof slide.quote?.text === 'string' && slide.quote.text.length > 0)) {
        if (typeof slide.title === 'string' && slide.title.length > 0) {
          out.quote = { text: slide.title, attribution: null };
        }
      }
      break;
    default:
      break;
  }
  return out;
}
