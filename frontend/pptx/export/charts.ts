// Native charts: the chart call shared by free chart elements and structured chart slides.
import { normalizeChart } from '../../deck/normalize';
import type { ChartData } from '../../deck/types';
import { mixColors, normalizeHex } from '../../design/colors';
import { frameOf, isCompany, sizeOf, type SlideDrawContext, type SlideFrame } from './context';
import type { Presentation, PresentationSlide } from './library';
import { drawBodyText } from './primitives';
import { pptxColor, safeFace, u } from './units';

/* eslint-disable @typescript-eslint/no-explicit-any -- the writer's option records are loose */

export interface ChartStyle {
  colors: readonly string[];
  text: string;
  muted: string;
  grid: string;
  font: string;
  size: number;
}

export interface InchBox {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Draws the chart; false (nothing drawn) when the data is not a chart or the writer refuses it. */
export function drawChart(
  pptx: Presentation,
  slide: PresentationSlide,
  chart: ChartData | null | undefined,
  box: InchBox,
  style: ChartStyle,
): boolean {
  const data = normalizeChart(chart);
  if (!data) return false;
  const palette = (style.colors.length > 0 ? style.colors : ['#4472C4']).map(pptxColor);
  const pie = data.type === 'pie';
  const face = safeFace(style.font) ?? 'Calibri';
  const text = pptxColor(style.text);
  const muted = pptxColor(style.muted);
  const multi = data.series.length > 1;
  const options: Record<string, any> = {
    ...box,
    // Bars and lines take one colour per series; given more colours than series, the writer
    // would colour each bar of a single series on its own.
    chartColors: pie ? data.categories.map((_, i) => palette[i % palette.length]) : palette.slice(0, Math.max(1, data.series.length)),
    showTitle: false,
    showLegend: pie || multi,
    legendPos: pie ? 'r' : 'b',
    legendFontFace: face,
    legendFontSize: style.size,
    legendColor: text,
    dataLabelColor: text,
    dataLabelFontFace: face,
    dataLabelFontSize: style.size,
  };
  if (pie) {
    Object.assign(options, { showPercent: true, showValue: false, dataLabelColor: 'FFFFFF' });
  } else {
    const cells = data.series.length * data.categories.length;
    Object.assign(options, {
      catAxisLabelColor: text,
      catAxisLabelFontFace: face,
      catAxisLabelFontSize: style.size,
      valAxisLabelColor: muted,
      valAxisLabelFontFace: face,
      valAxisLabelFontSize: style.size * 0.9,
      valGridLine: { color: pptxColor(style.grid), size: 1 },
      catGridLine: { style: 'none' },
      showValue: data.type === 'bar' ? cells <= 12 : data.series.length === 1 && data.categories.length <= 8,
    });
    if (data.unit) {
      Object.assign(options, {
        showValAxisTitle: true,
        valAxisTitle: data.unit,
        valAxisTitleColor: muted,
        valAxisTitleFontSize: style.size * 0.9,
        valAxisTitleFontFace: face,
      });
    }
    if (data.type === 'bar') Object.assign(options, { barDir: 'col', barGapWidthPct: 60, dataLabelPosition: 'outEnd' });
    else Object.assign(options, { lineSize: 3, lineDataSymbolSize: 9, dataLabelPosition: 't' });
  }
  const series = data.series.map((s) => ({ name: s.name, labels: data.categories, values: s.values }));
  try {
    slide.addChart(data.type as any, series, options);
  } catch {
    return false;
  }
  return true;
}

export function chartPalette(ctx: SlideDrawContext): string[] {
  const t = ctx.theme;
  const fg = normalizeHex(t.fg) ?? '#111111';
  const surf = normalizeHex(t.surface) ?? normalizeHex(t.bgSolid) ?? '#FFFFFF';
  const a1 = normalizeHex(t.accent) ?? fg;
  const a2 = normalizeHex(t.accent2) ?? a1;
  return [a1, a2, mixColors(a1, fg, 0.55), mixColors(a2, surf, 0.5), mixColors(a1, surf, 0.45), mixColors(fg, surf, 0.55)];
}

/** The chart of a chart slide and its caption, in grid units; false when nothing could be drawn. */
export function drawStructuredChart(
  target: SlideFrame | PresentationSlide,
  ctx: SlideDrawContext,
  chart: ChartData | null | undefined,
  x: number,
  y: number,
  w: number,
  h: number,
): boolean {
  const f = frameOf(target);
  const data = normalizeChart(chart);
  if (!data) return false;
  const t = ctx.theme;
  const fg = normalizeHex(t.fg) ?? '#111111';
  const drawn = drawChart(ctx.pptx, f.slide, data, { x: u(x), y: u(y), w: u(w), h: u(Math.max(200, h - (data.caption ? 50 : 0))) }, {
    colors: chartPalette(ctx),
    text: fg,
    muted: normalizeHex(t.muted) ?? fg,
    grid: mixColors(fg, normalizeHex(t.bgSolid) ?? '#FFFFFF', 0.12),
    font: t.pptxBodyFont,
    size: (isCompany(ctx) ? sizeOf(ctx, 'small', 24) : 24) * 0.5,
  });
  if (data.caption) drawBodyText(f, ctx, data.caption, x, y + h - 40, w, 40, sizeOf(ctx, 'small', 22));
  return drawn;
}

