// Content a structured slide keeps but its layout does not draw: fields of other layouts (kept so
// that a change of layout can use them) and items beyond what the layout has room for. The editing
// view marks such slides, and the editor can offer these fields, so no text is silently out of view.
import type { Slide, SlideColumn } from '../../deck/types';
import { normalizeChart } from '../../deck/chartData';
import { MAX_COLUMNS, MAX_COMPARED, MAX_STATS, MAX_STEPS } from './StructuredBody';
import { MAX_TABLE_HEADERS, MAX_TABLE_ROWS } from './tableModel';

export type ContentField =
  | 'eyebrow' | 'title' | 'subtitle' | 'body' | 'bullets' | 'columns' | 'stats' | 'quote' | 'steps' | 'image' | 'table'
  | 'chart';

export interface UnshownContent {
  field: ContentField;
  /** How many items of the field are out of view (1 for a text field). */
  count: number;
}

const headed = ['eyebrow', 'title', 'subtitle'] as const;
const shownFields: Readonly<Record<string, readonly ContentField[]>> = {
  cover: headed,
  section: headed,
  agenda: [...headed, 'bullets'],
  bullets: [...headed, 'body', 'bullets'],
  columns: [...headed, 'columns'],
  comparison: [...headed, 'columns'],
  stats: [...headed, 'stats'],
  quote: ['quote'],
  timeline: [...headed, 'steps'],
  statement: ['eyebrow', 'title', 'body'],
  table: [...headed, 'table'],
  chart: [...headed, 'chart'],
  'image-text': ['image', 'eyebrow', 'title', 'body', 'bullets'],
  closing: [...headed, 'body'],
};

const blank = (value: unknown) => typeof value !== 'string' || value.trim() === '';
const list = <T,>(value: T[] | null | undefined): T[] => (Array.isArray(value) ? value : []);
const filledColumn = (c: SlideColumn) =>
  !!c && (!blank(c.heading) || !blank(c.body) || list(c.bullets).some((b) => !blank(b)));
const countFrom = <T,>(items: T[], from: number, filled: (item: T) => boolean) =>
  items.slice(from).filter(filled).length;

/** The slide's content that its layout leaves out of view; empty for free slides. */
export function unshownContent(slide: Slide): UnshownContent[] {
  const shown = shownFields[String(slide.layout)];
  if (!shown) return [];
  const out: UnshownContent[] = [];
  const add = (field: ContentField, count: number) => {
    if (count > 0) out.push({ field, count });
  };
  const drawn = (field: ContentField) => shown.includes(field);

  for (const field of ['eyebrow', 'title', 'subtitle', 'body'] as const) {
    if (drawn(field) || blank(slide[field])) continue;
    // A quote slide shows its title when the quote itself has no text.
    if (field === 'title' && slide.layout === 'quote' && blank(slide.quote?.text)) continue;
    add(field, 1);
  }
  if (!drawn('bullets')) add('bullets', list(slide.bullets).filter((b) => !blank(b)).length);

  const columns = list(slide.columns);
  const columnRoom = slide.layout === 'columns' ? MAX_COLUMNS : slide.layout === 'comparison' ? MAX_COMPARED : 0;
  add('columns', countFrom(columns, columnRoom, filledColumn));
  add('stats', countFrom(list(slide.stats), drawn('stats') ? MAX_STATS : 0, (s) => !!s && (!blank(s.value) || !blank(s.label))));
  add('steps', countFrom(list(slide.steps), drawn('steps') ? MAX_STEPS : 0, (s) => !!s && (!blank(s.label) || !blank(s.detail))));
  if (!drawn('quote') && slide.quote && (!blank(slide.quote.text) || !blank(slide.quote.attribution))) add('quote', 1);
  if (!drawn('image') && slide.image && !blank(slide.image.url)) add('image', 1);

  const table = slide.table;
  if (table && Array.isArray(table.headers)) {
    const rows = list(table.rows).map((r) => (Array.isArray(r) ? r : []));
    const filledRow = (r: unknown[]) => r.some((c) => !blank(c));
    if (!drawn('table')) {
      add('table', table.headers.some((h) => !blank(h)) || rows.some(filledRow) ? 1 : 0);
    } else if (table.headers.length > 0) {
      const hiddenRows = countFrom(rows, MAX_TABLE_ROWS, filledRow);
      const hiddenColumns = table.headers
        .map((_, j) => j)
        .slice(MAX_TABLE_HEADERS)
        .filter((j) => !blank(table.headers[j]) || rows.slice(0, MAX_TABLE_ROWS).some((r) => !blank(r[j]))).length;
      add('table', hiddenRows + hiddenColumns);
    }
  }
  if (!drawn('chart') && slide.chart && normalizeChart(slide.chart)) add('chart', 1);
  return out;
}
