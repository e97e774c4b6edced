// Table and chart helpers shared by the deck model and the AI assistant:
// reading numbers in table cells, proposing and building charts from tables,
// and cleaning structured slides before they are sent to the service.
// Imports only the deck model, so the deck model can use it freely.

import { normalizeChart } from '../deck/chartData';
import { collapsedLabel, isNonBlank, isRecord, own, type JsonRecord } from '../deck/textRules';
import type {
  ChartData,
  ChartSeries,
  ChartType,
  SlideColumn,
  SlideImage,
  SlideQuote,
  SlideStat,
  SlideStep,
  SlideTable,
} from '../deck/types';

// ---- numbers in cells ------------------------------------------------------------------

const ALL_WHITE = /\s+/g;
const DASHES = /[\u2212\u2012\u2013]/g;
const CURRENCY = /^([+-]?)[$€£¥₩₹]/u;
const TRAILING_UNIT = /(?:[%‰]|[\p{Script=Latin}\p{Script=Hangul}]{1,4})$/u;
const DECIMAL = /^[+-]?(?:(?:\d+|\d{1,3}(?:,\d{3})+)(?:\.\d+)?|\.\d+)$/;

/** A finite number read from a table cell, or null. */
export function parseNumberCell(cell: unknown): number | null {
  if (typeof cell === 'number') return Number.isFinite(cell) ? cell : null;
  if (typeof cell !== 'string') return null;
  let t = cell.replace(ALL_WHITE, '').replace(DASHES, '-');
  if (t === '') return null;
  let negate = false;
  if (t.length >= 2 && t.startsWith('(') && t.endsWith(')')) {
    negate = true;
    t = t.slice(1, -1);
  }
  t = t.replace(CURRENCY, '$1').replace(TRAILING_UNIT, '');
  if (!DECIMAL.test(t)) return null;
  const n = Number(t.replace(/,/g, ''));
  if (!Number.isFinite(n)) return null;
  return negate ? -Math.abs(n) : n;
}

const tableNumberFormat = new Intl.NumberFormat('en-US', { maximumFractionDigits: 6, useGrouping: true });

/** The number rounded to 6 decimals in US English form; "" when not finite. */
export function formatTableNumber(value: number): string {
  if (!Number.isFinite(value)) return '';
  const scaled = value * 1e6;
  let rounded = Number.isFinite(scaled) ? Math.round(scaled) / 1e6 : value;
  if (rounded === 0) rounded = 0; // no "-0"
  return tableNumberFormat.format(rounded);
}

/** Short axis label: 12.5K, 3.4M, 1.2B; small numbers as table numbers. */
export function compactNumber(value: number): string {
  if (!Number.isFinite(value)) return '';
  const abs = Math.abs(value);
  const [scale, suffix] = abs >= 1e9 ? [1e9, 'B'] : abs >= 1e6 ? [1e6, 'M'] : abs >= 1e4 ? [1e3, 'K'] : [0, ''];
  if (scale === 0) return formatTableNumber(value);
  const scaled = abs / scale;
  const digits = scaled >= 100 ? 0 : scaled >= 10 ? 1 : 2;
  const text = String(Number(scaled.toFixed(digits)));
  return (value < 0 ? '-' : '') + text + suffix;
}

/** A value axis that includes 0 with a "nice" step (1, 2, 2.5, 5 or 10 times a power of ten). */
export function niceAxis(values: readonly number[], steps = 4): { min: number; max: number; step: number } {
  let lo = 0;
  let hi = 0;
  for (const v of values) {
    if (!Number.isFinite(v)) continue;
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  if (lo === hi) hi = lo + 1;
  const raw = (hi - lo) / Math.max(1, steps);
  const m = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 2.5, 5, 10].map((f) => f * m).find((s) => s >= raw) ?? 10 * m;
  return { min: Math.floor(lo / step) * step, max: Math.ceil(hi / step) * step, step };
}

// ---- charts from tables ------------------------------------------------------------------

/** The part of a table these helpers read; cells may be anything outside input gave. */
export interface TableLike {
  headers: readonly unknown[];
  rows: readonly unknown[];
  caption?: string | null;
}

export interface ChartProposal {
  type: ChartType;
  labelColumn: number;
  valueColumns: number[];
  rows?: number[];
  unit?: string | null;
  caption?: string | null;
}

const MAX_CHART_ROWS = 12;
const MAX_VALUE_COLUMNS = 4;

const cellOf = (row: unknown, column: number): unknown => (Array.isArray(row) ? row[column] : undefined);

// Year, quarter, month (number or English abbreviation), Korean quarter, half.
const TIME_LABEL = /^(?:(?:19|20)\d\d|q[1-4]|\d{1,2} ?[월月]|[1-4]분기|h[12]|jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)/i;

export function suggestChartFromTable(table: TableLike): ChartProposal | null {
  if (table.headers.length < 2) return null;
  const rows = table.rows.filter((row) => isNonBlank(cellOf(row, 0))).slice(0, MAX_CHART_ROWS);
  if (rows.length === 0) return null;
  const numeric: number[] = [];
  for (let c = 1; c < table.headers.length; c++) {
    if (rows.every((row) => parseNumberCell(cellOf(row, c)) !== null)) numeric.push(c);
  }
  if (numeric.length === 0) return null;
  const valueColumns = numeric.slice(0, MAX_VALUE_COLUMNS);
  const labels = rows.map((row) => (cellOf(row, 0) as string).trim());
  let type: ChartType = 'bar';
  if (rows.length >= 3 && labels.every((label) => TIME_LABEL.test(label))) type = 'line';
  else if (valueColumns.length === 1 && rows.length <= 6) {
    const total = rows.reduce<number>((sum, row) => sum + (parseNumberCell(cellOf(row, valueColumns[0])) ?? 0), 0);
    if (Math.abs(total - 100) <= 1.5) type = 'pie';
  }
  return { type, labelColumn: 0, valueColumns };
}

function labelOrNull(value: unknown, limit: number): string | null {
  if (!isNonBlank(value)) return null;
  return collapsedLabel(value, limit) || null;
}

export function tableToChart(table: TableLike, proposal: ChartProposal): ChartData | null {
  const columnCount = table.headers.length;
  const { labelColumn, type } = proposal;
  if (columnCount === 0 || !Number.isInteger(labelColumn) || labelColumn < 0 || labelColumn >= columnCount) {
    return null;
  }
  const wanted = proposal.rows && proposal.rows.length > 0 ? proposal.rows : table.rows.map((_, i) => i);
  const rowIndexes: number[] = [];
  for (const index of wanted) {
    if (rowIndexes.length >= MAX_CHART_ROWS) break;
    if (!Number.isInteger(index) || index < 0 || index >= table.rows.length || rowIndexes.includes(index)) continue;
    if (isNonBlank(cellOf(table.rows[index], labelColumn))) rowIndexes.push(index);
  }
  // A chart needs at least one category.
  if (rowIndexes.length === 0) return null;

  const columns: number[] = [];
  for (const c of proposal.valueColumns) {
    if (Number.isInteger(c) && c >= 0 && c < columnCount && c !== labelColumn && !columns.includes(c)) columns.push(c);
  }
  const series: ChartSeries[] = [];
  for (const c of columns.slice(0, type === 'pie' ? 1 : MAX_VALUE_COLUMNS)) {
    const values = rowIndexes.map((r) => parseNumberCell(cellOf(table.rows[r], c)));
    if (values.some((v) => v === null)) continue;
    const header = table.headers[c];
    series.push({ name: collapsedLabel(typeof header === 'string' ? header : '', 60), values: values as number[] });
  }
  if (series.length === 0) return null;
  if (type === 'pie' && (series[0].values.some((v) => v < 0) || series[0].values.every((v) => v === 0))) return null;

  return {
    type,
    categories: rowIndexes.map((r) => collapsedLabel(cellOf(table.rows[r], labelColumn) as string, 60)),
    series,
    unit: labelOrNull(proposal.unit, 20),
    caption: labelOrNull(proposal.caption, 200),
  };
}

export function chartToTable(chart: ChartData, labelHeader = ''): SlideTable {
  const series = chart.series.slice(0, 5);
  return {
    headers: [labelHeader, ...series.map((s) => s.name)],
    rows: chart.categories
      .slice(0, 8)
      .map((category, i) => [category, ...series.map((s) => formatTableNumber(s.values[i] ?? 0))]),
    caption: chart.caption ?? null,
  };
}

// ---- structured slides for the service ----------------------------------------------------

export interface CleanedContent {
  bullets: string[] | null;
  columns: SlideColumn[] | null;
  stats: SlideStat[] | null;
  steps: SlideStep[] | null;
  quote: SlideQuote | null;
  image: SlideImage | null;
  table: SlideTable | null;
  chart: ChartData | null;
}

export type CleanedSlide<T> = Omit<T, keyof CleanedContent> & CleanedContent;

const nonEmpty = <T>(list: T[]): T[] | null => (list.length > 0 ? list : null);
const records = (value: unknown): JsonRecord[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const blankTexts = (value: unknown): string[] => (Array.isArray(value) ? value.filter(isNonBlank) : []);
const HTTPS_IMAGE = /^https:\/\/\S+$/i;
const MAX_SERVICE_HEADERS = 6;
const MAX_SERVICE_ROWS = 8;

function cleanTable(value: unknown): SlideTable | null {
  if (!isRecord(value)) return null;
  const rawHeaders = own(value, 'headers');
  const headers = (Array.isArray(rawHeaders) ? rawHeaders.slice(0, MAX_SERVICE_HEADERS) : []).map((h) =>
    typeof h === 'string' ? h : '',
  );
  if (!headers.some(isNonBlank)) return null;
  const rawRows = own(value, 'rows');
  const rows = (Array.isArray(rawRows) ? rawRows : [])
    .map((row: unknown) =>
      headers.map((_, j) => {
        const cell = cellOf(row, j);
        return typeof cell === 'string' ? cell : '';
      }),
    )
    .filter((row) => row.some(isNonBlank))
    .slice(0, MAX_SERVICE_ROWS);
  if (rows.length === 0) return null;
  const caption = own(value, 'caption');
  return { headers, rows, caption: isNonBlank(caption) ? caption : null };
}

/**
 * A copy of a structured slide with empty items removed: blank bullets,
 * columns without heading, incomplete stats, steps without label, a quote
 * without text, a non-https image, empty tables and unusable charts.
 * Every other field is kept as it is; the argument is not changed.
 */
export function cleanStructuredSlide<T extends object>(slide: T): CleanedSlide<T> {
  const src = slide as unknown as JsonRecord;
  const columns = records(own(src, 'columns'))
    .filter((c) => isNonBlank(own(c, 'heading')))
    .map((c) => ({ ...c, bullets: nonEmpty(blankTexts(own(c, 'bullets'))) }) as unknown as SlideColumn);
  const stats = records(own(src, 'stats')).filter(
    (s) => isNonBlank(own(s, 'value')) && isNonBlank(own(s, 'label')),
  ) as unknown as SlideStat[];
  const steps = records(own(src, 'steps')).filter((s) => isNonBlank(own(s, 'label'))) as unknown as SlideStep[];
  const quote = own(src, 'quote');
  const image = own(src, 'image');
  const chart = own(src, 'chart');
  return {
    ...(slide as object),
    bullets: nonEmpty(blankTexts(own(src, 'bullets'))),
    columns: nonEmpty(columns),
    stats: nonEmpty(stats),
    steps: nonEmpty(steps),
    quote: isRecord(quote) && isNonBlank(own(quote, 'text')) ? (quote as unknown as SlideQuote) : null,
    image:
      isRecord(image) && typeof own(image, 'url') === 'string' && HTTPS_IMAGE.test(own(image, 'url') as string)
        ? (image as unknown as SlideImage)
        : null,
    table: cleanTable(own(src, 'table')),
    chart: chart == null ? null : normalizeChart(chart),
  } as CleanedSlide<T>;
}
