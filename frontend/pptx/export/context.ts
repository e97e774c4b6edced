// What the drawing of one structured slide works with: the context record and the state of the
// slide being drawn (its margins and part offsets).
import type { FooterParts, Slide, SlidePlace } from '../../deck/types';
import type { CompanyCardStyle, CompanyTemplateRules } from '../../design/company';
import { companyCoverTitlePt, companySlideScale } from '../../design/company';
import type { ResolvedTheme } from '../../design/themes';
import type { Presentation, PresentationSlide } from './library';

export type CompanyTextSizes = Record<
  'cover' | 'title' | 'statement' | 'quote' | 'stat' | 'sub' | 'body' | 'card' | 'cardBody' | 'small',
  number
>;

export interface SlideDrawContext {
  theme: Readonly<ResolvedTheme>;
  pptx: Presentation;
  backgroundImage?: string;
  image?: string;
  logo?: string;
  photos: ReadonlyMap<string, string>;
  position: number;
  corp: CompanyTextSizes | null;
  footer: FooterParts | null;
  contentW?: number;
  topOffset?: number;
}

export interface Margins {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export const DEFAULT_MARGINS: Readonly<Margins> = Object.freeze({ left: 128, right: 128, top: 104, bottom: 112 });

/** The slide being drawn: where it goes, its current margins and its part offsets. */
export interface SlideFrame {
  slide: PresentationSlide;
  deckSlide: Slide;
  margins: Margins;
  place: SlidePlace | null;
  card: CompanyCardStyle | null;
}

const num = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : NaN);

export function companyTextSizes(rules: CompanyTemplateRules): CompanyTextSizes {
  const scale = companySlideScale(rules);
  const sizes = (rules as { sizes?: Record<string, unknown> }).sizes ?? {};
  const title = num(sizes.title);
  const body = num(sizes.body);
  return {
    cover: companyCoverTitlePt(rules) * scale,
    title: title * scale,
    statement: title * 1.25 * scale,
    quote: title * 1.1 * scale,
    stat: title * 2.1 * scale,
    sub: num(sizes.subtitle) * scale,
    body: body * scale,
    card: body * 1.2 * scale,
    cardBody: body * 0.9 * scale,
    small: num(sizes.small) * scale,
  };
}

/** size(key, d): the company size when the deck has one, else the default (grid units). */
export function sizeOf(ctx: SlideDrawContext, key: keyof CompanyTextSizes, fallback: number): number {
  const value = ctx.corp?.[key];
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : fallback;
}

export const isCompany = (ctx: SlideDrawContext): boolean =>
  typeof ctx.theme.corporate === 'object' && ctx.theme.corporate !== null;

/** W: the photo's narrower content width when set, else the width between the margins. */
export const contentWidth = (f: SlideFrame, ctx: SlideDrawContext): number =>
  ctx.contentW ?? 1920 - f.margins.left - f.margins.right;

export const lim = (ctx: SlideDrawContext, v: number): number => (ctx.contentW === undefined ? v : Math.min(v, ctx.contentW));

/**
 * The frame of the slide being drawn; a bare presentation slide (a table or chart drawn on its
 * own) gets the default margins and no part offsets.
 */
export function frameOf(target: SlideFrame | PresentationSlide): SlideFrame {
  const maybe = target as Partial<SlideFrame>;
  if (maybe.slide && maybe.margins) return target as SlideFrame;
  return {
    slide: target as PresentationSlide,
    deckSlide: { id: 's_0000000000000000', layout: 'bullets' },
    margins: { ...DEFAULT_MARGINS },
    place: null,
    card: null,
  };
}
