// Text boxes and shapes of structured slides, placed on the 1920 x 1080 design grid.
import type { SlidePartName } from '../../deck/types';
import { companyBullet, companyEyebrow, companySlideScale, type CompanyCardStyle } from '../../design/company';
import { isCompany, sizeOf, type SlideDrawContext, type SlideFrame } from './context';
import { dataPictureSize, type PixelSize } from './imageSize';
import { cssFill, pptxColor, safeFace, u, uPt, xmlText } from './units';

/* eslint-disable @typescript-eslint/no-explicit-any -- the writer's option records are loose */
export type Options = Record<string, any>;

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

const inches = (x: number, y: number, w: number, h: number) => ({ x: u(x), y: u(y), w: u(Math.max(w, 1)), h: u(Math.max(h, 1)) });

/** A part's box moved and widened by the slide's offset for that part (points, so twice in units). */
export function placedBox(f: SlideFrame, part: SlidePartName, x: number, y: number, w: number, h: number): Box {
  const offset = f.place?.[part];
  if (!offset) return { x, y, w, h };
  return {
    x: x + 2 * offset.dx,
    y: y + 2 * offset.dy,
    w: typeof offset.w === 'number' ? 2 * offset.w : w,
    h,
  };
}

export const monoFace = (ctx: SlideDrawContext): string => (isCompany(ctx) ? ctx.theme.pptxBodyFont : 'Consolas');

export function titleAlign(ctx: SlideDrawContext): 'left' | 'center' | 'right' {
  const align = (ctx.theme.corporate as { titleAlign?: unknown } | undefined)?.titleAlign;
  return align === 'center' || align === 'right' || align === 'left' ? align : 'left';
}

function addText(f: SlideFrame, text: string | Options[], box: Box, options: Options): void {
  if (typeof options.color === 'string') options = { ...options, color: pptxColor(options.color) };
  f.slide.addText(typeof text === 'string' ? xmlText(text) : (text as any), { ...inches(box.x, box.y, box.w, box.h), ...options });
}

export function drawTitleText(
  f: SlideFrame,
  ctx: SlideDrawContext,
  text: string,
  box: Box,
  size: number,
  overrides: Options = {},
): void {
  const t = ctx.theme;
  addText(f, t.caps === true ? text.toLocaleUpperCase() : text, box, {
    fontFace: safeFace(t.pptxHeadingFont),
    fontSize: uPt(size),
    color: pptxColor(t.fg),
    bold: t.headingWeight >= 600,
    italic: t.italic === true,
    valign: 'top',
    fit: 'shrink',
    margin: 0,
    ...overrides,
  });
}

/**
 * Line heights the deck stylesheet draws text with (body texts and lists, subtitles); the file
 * spaces its lines alike, so lines wrap down the box as on screen (lineHeights.test.ts keeps them
 * equal to the stylesheet).
 */
export const lineHeights = { text: 1.45, subtitle: 1.4 } as const;

/** Exact line spacing in points for text of a size in units. */
export const lineSpacing = (size: number, kind: keyof typeof lineHeights = 'text'): number => uPt(size) * lineHeights[kind];

export function drawBodyText(
  f: SlideFrame,
  ctx: SlideDrawContext,
  text: string,
  x: number,
  y: number,
  w: number,
  h: number,
  size: number,
  overrides: Options = {},
): void {
  addText(f, text, { x, y, w, h }, {
    fontFace: safeFace(ctx.theme.pptxBodyFont),
    fontSize: uPt(size),
    color: pptxColor(ctx.theme.muted),
    valign: 'top',
    fit: 'shrink',
    margin: 0,
    paraSpaceAfter: 6,
    lineSpacing: lineSpacing(size),
    ...overrides,
  });
}

/** The first code point as upper-case hex of at least four digits. */
const codePointHex = (text: string) => (text.codePointAt(0) ?? 0x2022).toString(16).toUpperCase().padStart(4, '0');

export function drawBulletList(
  f: SlideFrame,
  ctx: SlideDrawContext,
  items: readonly string[],
  box: Box,
  size: number,
  overrides: Options = {},
): void {
  if (items.length === 0) return;
  const rules = ctx.theme.corporate;
  const mark = rules ? companyBullet(rules) : null;
  const bullet = mark ? { characterCode: codePointHex(mark), indent: 18 } : { indent: 18 };
  const runs = items.map((item, i) => ({
    text: xmlText(item),
    options: { bullet, paraSpaceAfter: 10, ...(i < items.length - 1 ? { breakLine: true } : {}) },
  }));
  addText(f, runs, box, {
    fontFace: safeFace(ctx.theme.pptxBodyFont),
    fontSize: uPt(size),
    color: pptxColor(ctx.theme.fg),
    valign: 'top',
    fit: 'shrink',
    margin: 0,
    lineSpacing: lineSpacing(size),
    ...overrides,
  });
}

export function drawEyebrow(
  f: SlideFrame,
  ctx: SlideDrawContext,
  text: string | null | undefined,
  x: number,
  y: number,
  w: number,
  color?: string,
): void {
  if (!text) return;
  const box = placedBox(f, 'eyebrow', x, y, w, 40);
  const rules = ctx.theme.corporate;
  const eyebrow = rules ? companyEyebrow(rules) : null;
  if (rules && eyebrow) {
    const prefix = typeof eyebrow.prefix === 'string' && eyebrow.prefix !== '' ? eyebrow.prefix + ' ' : '';
    const sizePt = typeof eyebrow.sizePt === 'number' && Number.isFinite(eyebrow.sizePt) ? eyebrow.sizePt : 12;
    addText(f, prefix + (eyebrow.case === 'upper' ? text.toLocaleUpperCase() : text), box, {
      fontFace: safeFace(ctx.theme.pptxBodyFont),
      fontSize: sizePt * companySlideScale(rules) * 0.5,
      charSpacing: 1,
      color: pptxColor(color ?? ctx.theme.fg),
      margin: 0,
    });
    return;
  }
  addText(f, isCompany(ctx) ? text : text.toUpperCase(), box, {
    fontFace: safeFace(monoFace(ctx)),
    fontSize: uPt(sizeOf(ctx, 'small', 22)),
    charSpacing: 3,
    color: pptxColor(color ?? ctx.theme.accentText),
    margin: 0,
  });
}

/** A plain text box in the mono face (numbers, attributions, footers). */
export function drawMonoText(
  f: SlideFrame,
  ctx: SlideDrawContext,
  text: string,
  box: Box,
  size: number,
  color: string,
  overrides: Options = {},
): void {
  addText(f, text, box, { fontFace: safeFace(monoFace(ctx)), fontSize: uPt(size), color: pptxColor(color), margin: 0, ...overrides });
}

export interface ShapeStyle {
  fill?: string;
  transparency?: number;
  /** A CSS colour; rgb()/rgba() carry their own transparency. */
  cssFill?: string;
  line?: string;
  lineWidth?: number;
  lineTransparency?: number;
  radius?: number;
  flipH?: boolean;
}

export function drawShape(f: SlideFrame, geom: string, box: Box, style: ShapeStyle = {}): void {
  const options: Options = inches(box.x, box.y, box.w, box.h);
  if (style.cssFill !== undefined) options.fill = cssFill(style.cssFill);
  else if (style.fill !== undefined) {
    options.fill = { color: pptxColor(style.fill), ...(style.transparency ? { transparency: style.transparency } : {}) };
  }
  if (style.line !== undefined) {
    options.line = { color: pptxColor(style.line), width: style.lineWidth ?? 1 };
    if (style.lineTransparency) options.line.transparency = style.lineTransparency;
  }
  if (style.flipH) options.flipH = true;
  let shape = geom;
  if (geom === 'roundRect') {
    // A zero radius would fall back to the preset's default corner.
    if (!style.radius || style.radius <= 0) shape = 'rect';
    else options.rectRadius = style.radius;
  }
  f.slide.addShape(shape as any, options);
}

/** A horizontal line from (x, y) of width w. */
export function drawLine(f: SlideFrame, x: number, y: number, w: number, color: string, widthPt: number, transparency: number): void {
  const options: Options = { x: u(x), y: u(y), w: u(Math.max(w, 1)), h: 0, line: { color: pptxColor(color), width: widthPt } };
  if (transparency) options.line.transparency = transparency;
  f.slide.addShape('line' as any, options);
}

export function drawPicture(
  f: SlideFrame,
  data: string,
  box: Box,
  sizing: 'cover' | 'contain',
  extra: Options = {},
): void {
  f.slide.addImage({
    data,
    ...pictureFrame(inches(box.x, box.y, box.w, box.h), dataPictureSize(data), sizing),
    ...extra,
  } as any);
}

/** A company card panel; nothing for an empty box. */
export function drawCard(f: SlideFrame, card: CompanyCardStyle, x: number, y: number, w: number, h: number): void {
  if (w <= 0 || h <= 0) return;
  drawShape(f, 'roundRect', { x, y, w, h }, {
    fill: card.bg,
    ...(card.border ? { line: card.border, lineWidth: 0.75 } : {}),
    radius: u(Math.min(card.radius, Math.min(w, h) / 2)),
  });
}

/**
 * Position and sizing for a picture cropped (cover) or fitted (contain) into a box: the writer
 * reads the picture's proportions from w and h and takes the box from the sizing.
 */
export function pictureFrame(
  box: { x: number; y: number; w: number; h: number },
  picture: PixelSize | null,
  sizing: 'cover' | 'contain',
): Options {
  const h = picture ? (box.w * picture.h) / picture.w : box.h;
  return { x: box.x, y: box.y, w: box.w, h, sizing: { type: sizing, w: box.w, h: box.h } };
}
