// The table look of a company template: the first table on its slides, the named table style,
// the built-in look of that style, and a fallback drawn from the accents, each filling what the
// one before left open.
import { applyColorTransforms, bestTextColor, mixColors } from '../../design/colors';
import type { CompanyTableStyle } from '../../design/company';
import { childNamed, childrenNamed, firstDescendantNamed, nodeAtPath, type XmlNode } from '../package';
import type { ColorContext } from '../import/colors';
import { companyColorOf, solidFillColor } from './colors';

export type PartialTableStyle = { [K in keyof CompanyTableStyle]?: CompanyTableStyle[K] | null };

export const builtInTableStyles: Readonly<Record<string, string>> = {
  '{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}': 'accent1',
  '{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}': 'dk1',
};

export function tableBorderOf(line: XmlNode | null, ctx: ColorContext): { border: string | null; borderPt: number } | null {
  if (!line) return null;
  if (childNamed(line, 'a:noFill')) return { border: null, borderPt: 0 };
  const w = Number(line.attrs.w);
  return { border: solidFillColor(line, ctx), borderPt: line.attrs.w !== undefined && line.attrs.w.trim() !== '' && Number.isFinite(w) ? w / 12700 : 1 };
}

const cellFill = (tc: XmlNode | undefined, ctx: ColorContext) => (tc ? solidFillColor(childNamed(tc, 'a:tcPr'), ctx) : null);

export function tableStyleFromSlide(tbl: XmlNode, ctx: ColorContext): { style: PartialTableStyle; styleId: string | null } {
  const tblPr = childNamed(tbl, 'a:tblPr');
  const styleIdText = childNamed(tblPr, 'a:tableStyleId')?.text.trim();
  const style: PartialTableStyle = { banded: tblPr?.attrs.bandRow === '1' };
  const rows = childrenNamed(tbl, 'a:tr');
  const header = tblPr?.attrs.firstRow === '1' ? rows[0] : undefined;
  const body = header ? rows.slice(1) : rows;
  if (header) {
    const first = childrenNamed(header, 'a:tc')[0];
    style.headerBg = cellFill(first, ctx);
    const runProps = firstDescendantNamed(first, 'a:rPr') ?? firstDescendantNamed(first, 'a:endParaRPr');
    style.headerFg = solidFillColor(runProps, ctx);
    if (runProps?.attrs.b !== undefined) style.headerBold = runProps.attrs.b === '1' || runProps.attrs.b === 'true';
  }
  style.bandBg = cellFill(childrenNamed(body[0], 'a:tc')[0], ctx);
  style.bodyBg = cellFill(childrenNamed(body[1], 'a:tc')[0], ctx);

  const counts = new Map<number, number>();
  for (const tr of body) {
    for (const tc of childrenNamed(tr, 'a:tc')) {
      const sz = Number(firstDescendantNamed(tc, 'a:rPr')?.attrs.sz);
      if (Number.isFinite(sz) && sz > 0) counts.set(sz / 100, (counts.get(sz / 100) ?? 0) + 1);
    }
  }
  let best: number | null = null;
  for (const [size, count] of counts) if (best === null || count > counts.get(best)!) best = size;
  style.fontPt = best;

  const borderCell = childrenNamed(body[0] ?? header, 'a:tc')[0];
  const tcPr = childNamed(borderCell, 'a:tcPr');
  const line = ['a:lnB', 'a:lnT', 'a:lnL', 'a:lnR'].map((n) => childNamed(tcPr, n)).find((n) => n !== null) ?? null;
  const border = tableBorderOf(line, ctx);
  if (border) Object.assign(style, border);
  return { style, styleId: styleIdText ? styleIdText : null };
}

export function tableStyleFromStyles(tblStyle: XmlNode, ctx: ColorContext): PartialTableStyle {
  const firstRow = childNamed(tblStyle, 'a:firstRow');
  const whole = childNamed(tblStyle, 'a:wholeTbl');
  const fillOf = (part: XmlNode | null) => companyColorOf(nodeAtPath(part, 'a:tcStyle/a:fill/a:solidFill'), ctx);
  const tcTxStyle = childNamed(firstRow, 'a:tcTxStyle');
  const bdr = nodeAtPath(whole, 'a:tcStyle/a:tcBdr');
  const line = ['a:insideH', 'a:bottom', 'a:top', 'a:left'].map((n) => childNamed(childNamed(bdr, n), 'a:ln')).find((n) => n !== null) ?? null;
  const style: PartialTableStyle = {
    headerBg: fillOf(firstRow),
    headerFg: companyColorOf(tcTxStyle, ctx),
    bodyBg: fillOf(whole),
    bandBg: fillOf(childNamed(tblStyle, 'a:band1H')),
  };
  const border = tableBorderOf(line, ctx);
  if (border) Object.assign(style, border);
  if (tcTxStyle?.attrs.b !== undefined) style.headerBold = tcTxStyle.attrs.b === 'on';
  return style;
}

export function builtInTableStyle(schemeName: string, ctx: ColorContext): PartialTableStyle {
  const scheme = ctx.scheme;
  const base = scheme[schemeName] ?? scheme.accent1 ?? '#4472C4';
  const light = scheme.lt1 ?? '#FFFFFF';
  return {
    headerBg: base,
    headerFg: light,
    headerBold: true,
    bandBg: applyColorTransforms(base, [{ name: 'tint', val: 40000 }]),
    bodyBg: applyColorTransforms(base, [{ name: 'tint', val: 20000 }]),
    border: light,
    borderPt: 1,
    banded: true,
  };
}

export function fallbackTableStyle(accent: string, text: string, background: string): PartialTableStyle {
  return {
    headerBg: accent,
    headerFg: bestTextColor(accent),
    headerBold: true,
    bandBg: mixColors(accent, background, 0.12),
    bodyBg: null,
    border: mixColors(text, background, 0.2),
    borderPt: 0.75,
    banded: true,
    fontPt: null,
  };
}

export function mergeFirstSet(records: (PartialTableStyle | null)[]): PartialTableStyle {
  const merged: PartialTableStyle = {};
  for (const record of records) {
    if (!record) continue;
    for (const key of Object.keys(record) as (keyof CompanyTableStyle)[]) {
      const value = record[key];
      if ((merged[key] === undefined || merged[key] === null) && value !== undefined && value !== null) {
        (merged as Record<string, unknown>)[key] = value;
      }
    }
  }
  return merged;
}

const round2 = (n: number) => Math.round(n * 100) / 100;
const round1 = (n: number) => Math.round(n * 10) / 10;

export function finalTableStyle(merged: PartialTableStyle, firstAccent: string): CompanyTableStyle {
  const headerBg = merged.headerBg ?? firstAccent;
  return {
    headerBg,
    headerFg: merged.headerFg ?? bestTextColor(headerBg),
    bodyBg: merged.bodyBg ?? null,
    bandBg: merged.bandBg ?? null,
    border: merged.border ?? null,
    borderPt: Math.min(6, Math.max(0, round2(merged.borderPt ?? 0.75))),
    headerBold: merged.headerBold ?? true,
    fontPt: merged.fontPt === null || merged.fontPt === undefined ? null : Math.min(120, Math.max(6, round1(merged.fontPt))),
    banded: merged.banded ?? true,
  };
}
