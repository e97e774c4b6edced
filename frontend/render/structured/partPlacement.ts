// Offsets and sizes the user gave single parts of a structured slide.
import type { CSSProperties } from 'react';
import type { PartOffset, Slide, SlidePartName } from '../../deck/types';

const finite = (n: unknown): number => (typeof n === 'number' && Number.isFinite(n) ? n : 0);

/** Points as design units (2 per point), one decimal: 12.34 → "calc(var(--u) * 24.7)". */
export function designUnitCalc(points: number): string {
  const units = Math.round(finite(points) * 2 * 10) / 10;
  return `calc(var(--u) * ${units})`;
}

export type PartStyle = CSSProperties & Record<string, string | number>;

/** The inline style of a placed part; undefined without an offset or when it changes nothing. */
export function partPlacementStyle(offset: PartOffset | null | undefined): PartStyle | undefined {
  if (!offset) return undefined;
  const style: PartStyle = {};
  const dx = finite(offset.dx);
  const dy = finite(offset.dy);
  // `translate` adds to whatever transform a theme sets on the part.
  if (dx !== 0 || dy !== 0) style.translate = `${designUnitCalc(dx)} ${designUnitCalc(dy)}`;
  const w = finite(offset.w);
  if (w !== 0) {
    style.width = designUnitCalc(w);
    style.maxWidth = 'none';
    style.minWidth = 0;
    style.boxSizing = 'border-box';
    style.flexShrink = 0;
  }
  const lh = finite(offset.lh);
  if (lh !== 0) {
    style.height = designUnitCalc(lh);
    style.flexShrink = 0;
    style.overflow = 'visible';
  }
  return Object.keys(style).length > 0 ? style : undefined;
}

export interface PartAttributes {
  'data-part': SlidePartName;
  style?: PartStyle;
}

/** `data-part` and the merged style of an editable part; the placement wins over the extra style. */
export function partAttributes(slide: Slide, part: SlidePartName, extra?: PartStyle): PartAttributes {
  const placed = partPlacementStyle(slide.place?.[part] ?? null);
  if (!extra && !placed) return { 'data-part': part };
  return { 'data-part': part, style: { ...extra, ...placed } };
}
