// Stored form of slide elements and their rich text.

import {
  shapeGeometries,
  type ChartElement,
  type ChartStyle,
  type Element,
  type ElementBase,
  type ImageElement,
  type LineStyle,
  type ShapeElement,
  type ShapeGeometry,
  type TableCell,
  type TableElement,
  type TableStyle,
  type TextAlign,
  type TextBody,
  type TextElement,
  type TextParagraph,
  type TextRun,
  type VideoElement,
} from './types';
import { normalizeChart } from './chartData';
import { matchingParagraphs } from './formattedText';
import {
  clampNumber,
  flagOf,
  isRecord,
  isValidId,
  keptText,
  normalizeColor,
  normalizeMediaRef,
  optionalText,
  own,
  type JsonRecord,
} from './textRules';

export const MAX_PARAGRAPHS = 300;
export const MAX_RUNS = 200;
export const MAX_TABLE_ROWS = 40;
export const MAX_TABLE_COLUMNS = 10;
export const MIN_COLUMN_WIDTH = 0.0001;
export const MAX_CHART_COLORS = 6;

const DEFAULT_TEXT_COLOR = '#1F2328';
const GEOMETRIES: ReadonlySet<string> = new Set(shapeGeometries);

const asRecord = (value: unknown): JsonRecord => (isRecord(value) ? value : {});
const isTrue = (value: unknown) => value === true;

function alignOf(value: unknown): TextAlign | undefined {
  return value === 'left' || value === 'center' || value === 'right' || value === 'justify' ? value : undefined;
}

/** Halves round up: 2.5 gives 3, -2.5 gives -2. */
const roundHalfUp = (n: number) => Math.floor(n + 0.5);

// ---- rich text ---------------------------------------------------------------------

export function normalizeTextRun(value: unknown): TextRun | null {
  if (!isRecord(value)) return null;
  const text = own(value, 'text');
  if (typeof text !== 'string') return null;
  const run: TextRun = { text: keptText(text, 5000) };
  if (isTrue(own(value, 'bold'))) run.bold = true;
  if (isTrue(own(value, 'italic'))) run.italic = true;
  if (isTrue(own(value, 'underline'))) run.underline = true;
  if (isTrue(own(value, 'strike'))) run.strike = true;
  const color = normalizeColor(own(value, 'color'));
  if (color) run.color = color;
  const size = own(value, 'size');
  if (typeof size === 'number') run.size = clampNumber(size, 4, 400, 18);
  const font = optionalText(own(value, 'font'), 80);
  if (font) run.font = font;
  const highlight = normalizeColor(own(value, 'highlight'));
  if (highlight) run.highlight = highlight;
  const link = linkOf(own(value, 'link'));
  if (link) run.link = link;
  const baseline = own(value, 'baseline');
  if (typeof baseline === 'number' && Number.isFinite(baseline) && baseline !== 0) run.baseline = clampNumber(baseline, -100, 100, 0);
  return run;
}

export const MAX_LINK_LENGTH = 2000;

/** A link address as written, without control characters, at most 2,000 code units; else none. */
function linkOf(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  const link = value.trim();
  // eslint-disable-next-line no-control-regex
  return link !== '' && link.length <= MAX_LINK_LENGTH && !/[\u0000-\u001f\u007f]/.test(link) ? link : undefined;
}

const emptyRun = (): TextRun => ({ text: '' });

export function normalizeTextParagraph(value: unknown): TextParagraph | null {
  if (!isRecord(value)) return null;
  const rawRuns = own(value, 'runs');
  if (!Array.isArray(rawRuns)) return null;
  const runs: TextRun[] = [];
  const count = Math.min(rawRuns.length, MAX_RUNS);
  for (let i = 0; i < count; i++) {
    const run = normalizeTextRun(rawRuns[i]);
    if (run) runs.push(run);
  }
  const paragraph: TextParagraph = { runs: runs.length > 0 ? runs : [emptyRun()] };
  const align = alignOf(own(value, 'align'));
  if (align) paragraph.align = align;
  const bullet = own(value, 'bullet');
  if (bullet === 'bullet' || bullet === 'number') paragraph.bullet = bullet;
  const level = own(value, 'level');
  if (typeof level === 'number') paragraph.level = roundHalfUp(clampNumber(level, 0, 4, 0));
  return paragraph;
}

export function normalizeTextBody(value: unknown): TextBody | null {
  if (!isRecord(value)) return null;
  const rawParagraphs = own(value, 'paragraphs');
  if (!Array.isArray(rawParagraphs)) return null;
  const paragraphs: TextParagraph[] = [];
  const count = Math.min(rawParagraphs.length, MAX_PARAGRAPHS);
  for (let i = 0; i < count; i++) {
    const paragraph = normalizeTextParagraph(rawParagraphs[i]);
    if (paragraph) paragraphs.push(paragraph);
  }
  const valign = own(value, 'valign');
  const body: TextBody = {
    paragraphs: paragraphs.length > 0 ? paragraphs : [{ runs: [emptyRun()] }],
    valign: valign === 'middle' || valign === 'bottom' ? valign : 'top',
    size: clampNumber(own(value, 'size'), 4, 400, 18),
    color: normalizeColor(own(value, 'color')) ?? DEFAULT_TEXT_COLOR,
    font: optionalText(own(value, 'font'), 80),
    inset: clampNumber(own(value, 'inset'), 0, 72, 7),
  };
  const insets = own(value, 'insets');
  if (isRecord(insets)) {
    const side = (name: string) => clampNumber(own(insets, name), 0, 72, body.inset);
    body.insets = { top: side('top'), right: side('right'), bottom: side('bottom') };
  }
  if (isTrue(own(value, 'bold'))) body.bold = true;
  if (isTrue(own(value, 'italic'))) body.italic = true;
  const lineHeight = own(value, 'lineHeight');
  if (typeof lineHeight === 'number') body.lineHeight = clampNumber(lineHeight, 0.5, 4, 1);
  if (isTrue(own(value, 'autoGrow'))) body.autoGrow = true;
  return body;
}

// ---- outlines, cells, styles ------------------------------------------------------------

export function normalizeLineStyle(value: unknown): LineStyle | null {
  if (!isRecord(value)) return null;
  const color = normalizeColor(own(value, 'color'));
  if (!color) return null;
  const dash = own(value, 'dash');
  return {
    color,
    width: clampNumber(own(value, 'width'), 0, 48, 1),
    dash: dash === 'dash' || dash === 'dot' ? dash : 'solid',
  };
}

export function normalizeTableCell(value: unknown): TableCell {
  if (!isRecord(value)) return { text: '' };
  const cell: TableCell = { text: optionalText(own(value, 'text'), 2000) ?? '' };
  if (isTrue(own(value, 'bold'))) cell.bold = true;
  const color = normalizeColor(own(value, 'color'));
  if (color) cell.color = color;
  const fill = normalizeColor(own(value, 'fill'));
  if (fill) cell.fill = fill;
  const align = alignOf(own(value, 'align'));
  if (align) cell.align = align;
  const paragraphs = matchingParagraphs(own(value, 'paragraphs'), cell.text, MAX_CELL_PARAGRAPHS);
  if (paragraphs) cell.paragraphs = paragraphs;
  const borders = own(value, 'borders');
  if (isRecord(borders)) {
    cell.borders = {
      top: normalizeLineStyle(own(borders, 'top')),
      right: normalizeLineStyle(own(borders, 'right')),
      bottom: normalizeLineStyle(own(borders, 'bottom')),
      left: normalizeLineStyle(own(borders, 'left')),
    };
  }
  return cell;
}

/** Paragraphs a cell's formatted copy may hold; its text is at most 2,000 characters anyway. */
export const MAX_CELL_PARAGRAPHS = 100;

function normalizeTableStyle(value: unknown): TableStyle {
  const style = asRecord(value);
  return {
    size: clampNumber(own(style, 'size'), 6, 72, 14),
    color: normalizeColor(own(style, 'color')) ?? DEFAULT_TEXT_COLOR,
    font: optionalText(own(style, 'font'), 80),
    headerFill: normalizeColor(own(style, 'headerFill')) ?? '#2563EB',
    headerColor: normalizeColor(own(style, 'headerColor')) ?? '#FFFFFF',
    bandFill: normalizeColor(own(style, 'bandFill')) ?? '#F3F4F6',
    borderColor: normalizeColor(own(style, 'borderColor')) ?? '#D0D7DE',
  };
}

function normalizeChartStyle(value: unknown): ChartStyle {
  const style = asRecord(value);
  const rawColors = own(style, 'colors');
  const colors: string[] = [];
  if (Array.isArray(rawColors)) {
    for (const entry of rawColors) {
      if (colors.length >= MAX_CHART_COLORS) break;
      const color = normalizeColor(entry);
      if (color) colors.push(color);
    }
  }
  return {
    colors: colors.length > 0 ? colors : ['#2563EB'],
    color: normalizeColor(own(style, 'color')) ?? DEFAULT_TEXT_COLOR,
    font: optionalText(own(style, 'font'), 80),
  };
}

const SUM_TOLERANCE = 1e-9;

/**
 * Relative column widths that sum to 1 with none below the minimum. Widths
 * that already satisfy this are kept as given, so a second pass changes
 * nothing (dividing by a float sum again would drift).
 */
export function columnWidths(value: unknown, count: number): number[] {
  if (!Array.isArray(value) || value.length !== count) return new Array<number>(count).fill(1 / count);
  const widths = value.map((w) => clampNumber(w, MIN_COLUMN_WIDTH, 10000, 1));
  const sum = widths.reduce((a, b) => a + b, 0);
  if (Math.abs(sum - 1) <= SUM_TOLERANCE) return widths;
  // Columns that would fall below the minimum are pinned to it; the others
  // share what is left in proportion.
  const pinned = new Array<boolean>(count).fill(false);
  for (let round = 0; round <= count; round++) {
    let freeSum = 0;
    let pinnedCount = 0;
    for (let i = 0; i < count; i++) {
      if (pinned[i]) pinnedCount++;
      else freeSum += widths[i];
    }
    const room = 1 - pinnedCount * MIN_COLUMN_WIDTH;
    let pinnedMore = false;
    for (let i = 0; i < count; i++) {
      if (!pinned[i] && (widths[i] / freeSum) * room < MIN_COLUMN_WIDTH) {
        pinned[i] = true;
        pinnedMore = true;
      }
    }
    if (!pinnedMore) return widths.map((w, i) => (pinned[i] ? MIN_COLUMN_WIDTH : (w / freeSum) * room));
  }
  return new Array<number>(count).fill(1 / count);
}

function normalizeTableRows(rawRows: unknown[]): { rows: TableCell[][]; columns: number } {
  let longest = 0;
  for (const entry of rawRows) if (Array.isArray(entry) && entry.length > longest) longest = entry.length;
  const columns = Math.min(Math.max(longest, 1), MAX_TABLE_COLUMNS);
  const rows: TableCell[][] = [];
  const count = Math.min(rawRows.length, MAX_TABLE_ROWS);
  for (let r = 0; r < count; r++) {
    const entry = rawRows[r];
    const row: TableCell[] = [];
    for (let c = 0; c < columns; c++) {
      row.push(Array.isArray(entry) ? normalizeTableCell(entry[c]) : { text: '' });
    }
    rows.push(row);
  }
  return { rows, columns };
}

// ---- elements ------------------------------------------------------------------------------

/** Smallest box side: text laid out in a narrower box costs a line per glyph and freezes the page. */
export const MIN_ELEMENT_SIDE = 1;

// Lines alone may be 0 wide or high: a horizontal line is a box of height 0.
function normalizeBase(value: JsonRecord, id: string, minSide = MIN_ELEMENT_SIDE): ElementBase {
  const base: ElementBase = {
    id,
    x: clampNumber(own(value, 'x'), -5000, 5000, 0),
    y: clampNumber(own(value, 'y'), -5000, 5000, 0),
    w: clampNumber(own(value, 'w'), minSide, 10000, 100),
    h: clampNumber(own(value, 'h'), minSide, 10000, 100),
  };
  const rot = own(value, 'rot');
  if (typeof rot === 'number') base.rot = clampNumber(rot, -360, 360, 0);
  const opacity = own(value, 'opacity');
  if (typeof opacity === 'number') base.opacity = clampNumber(opacity, 0, 1, 1);
  if (isTrue(own(value, 'locked'))) base.locked = true;
  return base;
}

export function normalizeElement(value: unknown): Element | null {
  if (!isRecord(value)) return null;
  const id = own(value, 'id');
  if (!isValidId(id)) return null;
  const kind = own(value, 'kind');
  switch (kind) {
    case 'text': {
      const text = normalizeTextBody(own(value, 'text'));
      if (!text) return null;
      const el: TextElement = {
        ...normalizeBase(value, id),
        kind,
        text,
        fill: normalizeColor(own(value, 'fill')),
        line: normalizeLineStyle(own(value, 'line')),
      };
      return el;
    }
    case 'shape': {
      const rawGeom = own(value, 'geom');
      const geom: ShapeGeometry = typeof rawGeom === 'string' && GEOMETRIES.has(rawGeom) ? (rawGeom as ShapeGeometry) : 'rect';
      const el: ShapeElement = {
        ...normalizeBase(value, id, geom === 'line' ? 0 : MIN_ELEMENT_SIDE),
        kind,
        geom,
        fill: normalizeColor(own(value, 'fill')),
        line: normalizeLineStyle(own(value, 'line')),
        text: normalizeTextBody(own(value, 'text')),
      };
      if (isTrue(own(value, 'flipH'))) el.flipH = true;
      if (isTrue(own(value, 'flipV'))) el.flipV = true;
      return el;
    }
    case 'image': {
      const src = normalizeMediaRef(own(value, 'src'));
      if (!src) return null;
      const fit = own(value, 'fit');
      const el: ImageElement = {
        ...normalizeBase(value, id),
        kind,
        src,
        fit: fit === 'contain' || fit === 'fill' ? fit : 'cover',
        alt: optionalText(own(value, 'alt'), 500),
        radius: clampNumber(own(value, 'radius'), 0, 500, 0),
        line: normalizeLineStyle(own(value, 'line')),
      };
      return el;
    }
    case 'video': {
      const src = normalizeMediaRef(own(value, 'src'));
      if (!src) return null;
      const el: VideoElement = {
        ...normalizeBase(value, id),
        kind,
        src,
        poster: normalizeMediaRef(own(value, 'poster')),
        autoplay: flagOf(own(value, 'autoplay')) ?? false,
        loop: flagOf(own(value, 'loop')) ?? false,
        muted: flagOf(own(value, 'muted')) ?? false,
      };
      return el;
    }
    case 'table': {
      const rawRows = own(value, 'rows');
      if (!Array.isArray(rawRows) || rawRows.length === 0) return null;
      const { rows, columns } = normalizeTableRows(rawRows);
      const el: TableElement = {
        ...normalizeBase(value, id),
        kind,
        rows,
        cols: columnWidths(own(value, 'cols'), columns),
        header: flagOf(own(value, 'header')) ?? true,
        banded: flagOf(own(value, 'banded')) ?? true,
        style: normalizeTableStyle(own(value, 'style')),
      };
      return el;
    }
    case 'chart': {
      const raw = own(value, 'chart');
      const chart = isRecord(raw) ? normalizeChart(raw) : null;
      if (!chart) return null;
      const el: ChartElement = {
        ...normalizeBase(value, id),
        kind,
        chart,
        style: normalizeChartStyle(own(value, 'style')),
      };
      return el;
    }
    default:
      return null;
  }
}
