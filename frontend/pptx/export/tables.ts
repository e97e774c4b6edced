// The native table of a structured table slide, with its caption.
import type { SlideTable } from '../../deck/types';
import { mixColors, normalizeHex } from '../../design/colors';
import { companySlideScale, type CompanyTableStyle } from '../../design/company';
import { normalizeColor } from '../../deck/textRules';
import { frameOf, sizeOf, type SlideDrawContext, type SlideFrame } from './context';
import type { PresentationSlide } from './library';
import { drawBodyText, type Options } from './primitives';
import { pptxColor, safeFace, u, xmlText } from './units';

function tableRules(ctx: SlideDrawContext): CompanyTableStyle | null {
  const raw = (ctx.theme.corporate as { table?: unknown } | undefined)?.table;
  if (typeof raw !== 'object' || raw === null) return null;
  const t = raw as Record<string, unknown>;
  const finite = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) ? v : null);
  return {
    headerBg: normalizeColor(t.headerBg),
    headerFg: normalizeColor(t.headerFg),
    bodyBg: normalizeColor(t.bodyBg),
    bandBg: normalizeColor(t.bandBg),
    border: normalizeColor(t.border),
    borderPt: finite(t.borderPt) ?? 0,
    headerBold: t.headerBold === true,
    fontPt: finite(t.fontPt),
    banded: t.banded === true,
  };
}

function shape(table: SlideTable): { headers: string[]; rows: string[][] } {
  const headers = (table.headers ?? []).slice(0, 6);
  const rows = (table.rows ?? []).slice(0, 8).map((row) => headers.map((_, j) => (typeof row[j] === 'string' ? row[j] : '')));
  return { headers, rows };
}

function densityOf(rows: number, cols: number): number {
  if (rows > 6 || cols > 5) return 0.7;
  if (rows > 4 || cols > 4) return 0.84;
  return 1;
}

/** Text size of the table's cells in grid units, before the density. */
function baseSize(ctx: SlideDrawContext, ts: CompanyTableStyle | null): number {
  const rules = ctx.theme.corporate;
  if (rules && ts?.fontPt) return ts.fontPt * companySlideScale(rules);
  if (ctx.corp && Number.isFinite(ctx.corp.body) && ctx.corp.body > 0) return ctx.corp.body * 0.85;
  return 30;
}

export function estimatedTableHeight(ctx: SlideDrawContext, table: SlideTable | null | undefined): number {
  if (!table) return 0;
  const { headers, rows } = shape(table);
  if (headers.length === 0) return 0;
  const height = (Math.min(rows.length, 8) + 1) * baseSize(ctx, tableRules(ctx)) * densityOf(rows.length, headers.length) * 2.1;
  return height + (table.caption ? 60 : 0);
}

export function drawStructuredTable(
  target: SlideFrame | PresentationSlide,
  ctx: SlideDrawContext,
  table: SlideTable | null | undefined,
  y: number,
  w: number,
  x?: number,
  cardMode = false,
): void {
  const f = frameOf(target);
  x ??= f.margins.left;
  if (!table) return;
  const { headers, rows } = shape(table);
  if (headers.length === 0) return;
  const t = ctx.theme;
  const bg = normalizeHex(t.bgSolid) ?? '#FFFFFF';
  const fg = normalizeHex(t.fg) ?? '#111111';
  const surface = normalizeHex(t.surface) ?? bg;
  const ts = tableRules(ctx);

  const headerFill = ts?.headerBg ?? (cardMode ? null : mixColors(normalizeHex(t.accent) ?? fg, surface, 0.16));
  const headerColor = ts?.headerFg ?? fg;
  const borderColor = ts ? ts.border : mixColors(fg, bg, 0.14);
  const borderPt = ts ? ts.borderPt : 1;
  const border = borderColor && borderPt > 0 ? { type: 'solid', pt: borderPt, color: pptxColor(borderColor) } : { type: 'none' };
  const oddFill = ts ? (ts.banded ? (ts.bandBg ?? ts.bodyBg) : ts.bodyBg) : mixColors(fg, bg, 0.04);
  const evenFill = ts?.bodyBg ?? null;
  const fontSize = baseSize(ctx, ts) * densityOf(rows.length, headers.length) * 0.5;
  const headingFace = safeFace(t.pptxHeadingFont);
  const bodyFace = safeFace(t.pptxBodyFont);

  const cell = (text: string, fill: string | null, options: Options) => ({
    text: xmlText(text),
    options: { ...options, ...(fill ? { fill: { color: pptxColor(fill) } } : {}), fontSize, valign: 'top', border },
  });
  const data = [
    headers.map((h) => cell(h, headerFill, { color: pptxColor(headerColor), bold: ts ? ts.headerBold : true, fontFace: headingFace })),
    ...rows.map((row, r) =>
      row.map((text) => cell(text, r % 2 === 0 ? oddFill : evenFill, { color: pptxColor(fg), bold: false, fontFace: bodyFace })),
    ),
  ];
  f.slide.addTable(data as never, {
    x: u(x),
    y: u(y),
    w: u(w),
    colW: headers.map(() => u(w) / headers.length),
    margin: 0.08,
    autoPage: false,
  });
  if (table.caption) {
    const cy = Math.min(1080 - f.margins.bottom - 40, y + (rows.length + 1) * (fontSize / 0.5) * 2.2 + 30);
    drawBodyText(f, ctx, table.caption, x, cy, w, 40, sizeOf(ctx, 'small', 22));
  }
}
