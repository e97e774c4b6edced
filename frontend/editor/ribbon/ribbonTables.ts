// The fixed lists of the ribbon: tabs, the layout menu order, fonts, sizes and AI rewrite actions.
import { isPartKey } from '../../deck/parts';
import type { SlideLayout } from '../../deck/types';
import type { RibbonTab } from '../../kit/state/uiStore';

export const ribbonTabs: readonly RibbonTab[] = ['home', 'insert', 'design', 'show', 'view', 'ai'];

// Free ("Blank") comes last here, unlike the deck model's own layout order.
export const newSlideLayouts: readonly SlideLayout[] = [
  'cover',
  'bullets',
  'section',
  'columns',
  'comparison',
  'image-text',
  'stats',
  'timeline',
  'table',
  'chart',
  'quote',
  'statement',
  'agenda',
  'closing',
  'free',
];

export const ribbonFonts: readonly string[] = [
  'Arial',
  'Calibri',
  'Cambria',
  'Georgia',
  'Segoe UI',
  'Times New Roman',
  'Trebuchet MS',
  'Verdana',
  'Courier New',
  'Inter',
  'Pretendard',
  'Malgun Gothic',
  'Noto Sans KR',
];

export const fontSizes: readonly number[] = [8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 54, 60, 72, 96];

export const rewriteActions = ['simplify', 'emphasize', 'expand', 'visualize'] as const;
export type RewriteAction = (typeof rewriteActions)[number];

/** The size list's entries: an unlisted shown size (rounded) comes first, before the fixed sizes. */
export function sizeOptions(shown: number | null): number[] {
  if (shown === null) return [...fontSizes];
  const rounded = Math.round(shown);
  return fontSizes.includes(rounded) ? [...fontSizes] : [rounded, ...fontSizes];
}

/** The zoom a ribbon or status bar step starts from: the set zoom, else the fit percentage. */
export function zoomBase(zoom: number | null, fitPercent: number): number {
  return zoom ?? fitPercent;
}

/**
 * Whether the font and paragraph controls can act: a free element is selected or edited. A structured
 * slide's parts keep plain text, so no character or paragraph formatting applies to them.
 */
export function canFormatText(selected: readonly string[], editing: string | null): boolean {
  if (editing !== null) return !isPartKey(editing);
  return selected.some((key) => !isPartKey(key));
}
