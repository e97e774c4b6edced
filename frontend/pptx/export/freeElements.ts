// Free slides one to one: background, notes, footer and every positioned element in the deck's
// own geometry (points on the 960 x 540 slide, handed over in inches).
import { SLIDE_HEIGHT, SLIDE_WIDTH, type Element, type FooterParts, type LineStyle, type Slide, type TableStyle, type TextBody, type TextParagraph, type TextRun, type CellBorders } from '../../deck/types';
import { MAX_CELL_PARAGRAPHS } from '../../deck/elements';
import { matchingParagraphs } from '../../deck/formattedText';
import { freeBackgroundLook } from '../../render/slideBackground';
import { drawChart } from './charts';
import type { Presentation, PresentationSlide } from './library';
import { drawableSvg, loadMediaData, pictureData, svgAsPng, type ReadMedia } from './media';
import { pictureSize, type PixelSize } from './imageSize';
import { pictureFrame } from './primitives';
import { cssFill, pptxColor, ptIn, safeFace, u, xmlText } from './units';

/* eslint-disable @typescript-eslint/no-explicit-any -- the writer's option records are loose */
type Options = Record<string, any>;

export interface FreeBox {
  x: number;
  y: number;
  w: number;
  h: number;
  rotate?: number;
}

export function freeElementBox(element: Element): FreeBox {
  const box: FreeBox = {
    x: ptIn(element.x),
    y: ptIn(element.y),
    w: ptIn(Math.max(element.w, 0.5)),
    h: ptIn(Math.max(element.h, 0.01)),
  };
  if (typeof element.rot === 'number' && element.rot !== 0) box.rotate = element.rot;
  return box;
}

/**
 * Dash presets: a dotted line is written as the preset "dot" (the one readers map back to dotted;
 * the system dot preset reads as dashed elsewhere).
 */
export function freeLineStyle(line: LineStyle): Options {
  return {
    color: pptxColor(line.color),
    width: line.width,
    dashType: line.dash === 'dash' ? 'dash' : line.dash === 'dot' ? 'dot' : 'solid',
  };
}

function transparencyOf(element: Element): number | undefined {
  const o = element.opacity;
  return typeof o === 'number' && o < 1 ? Math.round((1 - o) * 100) : undefined;
}

function fillOf(color: string | null | undefined, transparency: number | undefined): Options | undefined {
  if (!color) return undefined;
  return transparency === undefined ? { color: pptxColor(color) } : { color: pptxColor(color), transparency };
}

/** Highlight, link and raised or lowered text of a run, as the writer takes them. */
export function runExtras(run: TextRun): Options {
  const options: Options = {};
  if (run.highlight) options.highlight = pptxColor(run.highlight);
  if (typeof run.baseline === 'number' && run.baseline !== 0) options.baseline = run.baseline * 20; // in the writer's unit, 1/20 of a percent
  if (run.link) {
    options.hyperlink = { url: run.link };
    // The writer underlines every link unless told it is not.
    if (!run.underline) options.underline = { style: 'none' };
  }
  return options;
}

export function freeTextRuns(body: TextBody): Options[] {
  const runs: Options[] = [];
  const paragraphs = body.paragraphs.length > 0 ? body.paragraphs : [{ runs: [] }];
  paragraphs.forEach((paragraph, p) => {
    const list = paragraph.runs.length > 0 ? paragraph.runs : [{ text: '' }];
    list.forEach((run, r) => {
      const options: Options = {
        bold: run.bold ?? body.bold ?? false,
        italic: run.italic ?? body.italic ?? false,
        color: pptxColor(run.color ?? body.color),
        fontSize: run.size ?? body.size,
        align: paragraph.align ?? 'left',
      };
      const face = safeFace(run.font || body.font);
      if (face) options.fontFace = face;
      if (run.underline) options.underline = { style: 'sng' };
      Object.assign(options, runExtras(run));
      if (run.strike) options.strike = 'sngStrike';
      if (paragraph.bullet === 'bullet') options.bullet = true;
      else if (paragraph.bullet === 'number') options.bullet = { type: 'number' };
      if (paragraph.level) options.indentLevel = paragraph.level;
      if (typeof body.lineHeight === 'number' && body.lineHeight !== 1) options.lineSpacingMultiple = body.lineHeight;
      // A line break inside a paragraph is a soft break (a:br), not a new paragraph.
      const pieces = run.text.split(/\r?\n/);
      pieces.forEach((piece, i) => {
        const pieceOptions: Options = { ...options };
        if (i > 0) pieceOptions.softBreakBefore = true;
        if (i === pieces.length - 1 && r === list.length - 1 && p < paragraphs.length - 1) pieceOptions.breakLine = true;
        runs.push({ text: xmlText(piece), options: pieceOptions });
      });
    });
  });
  return runs;
}

const hasText = (body: TextBody | null): body is TextBody =>
  !!body && body.paragraphs.some((p) => p.runs.some((r) => r.text !== ''));

export function drawFreeFooter(slide: PresentationSlide, parts: FooterParts, color: string): void {
  const base = { y: u(1006), h: u(30), fontFace: 'Consolas', fontSize: 9, color: pptxColor(color), margin: 0, charSpacing: 1 };
  if (parts.text) slide.addText(xmlText(parts.text), { ...base, x: u(128), w: u(1200) });
  if (parts.number) slide.addText(xmlText(parts.number), { ...base, x: u(1492), w: u(300), align: 'right' });
}

/** Colours of the theme a free slide draws with: its footer and its default background. */
export interface FreeSlideColors {
  footer: string;
  background: string;
}

// Pictures this close to the slide's proportions fill it as they are; others are cropped to cover.
const fillsSlide = (size: PixelSize) => Math.abs(size.w / size.h / (SLIDE_WIDTH / SLIDE_HEIGHT) - 1) < 0.01;

/**
 * The background the slide view draws: the colour under and around the picture, and the picture
 * either as the slide's own background (when it fills the slide as it is) or placed at the back,
 * stretched over its frame or cropped to cover the slide.
 */
async function drawFreeBackground(slide: PresentationSlide, deckSlide: Slide, readMedia: ReadMedia, themeBackground: string): Promise<void> {
  const look = freeBackgroundLook(deckSlide, themeBackground);
  const color = { color: cssFill(look.color ?? '#FFFFFF').color };
  const media = look.picture ? await loadMediaData(readMedia, look.picture.image) : null;
  const frame = look.picture?.frame ?? null;
  const size = media && media.ext !== 'svg' ? pictureSize(media.bytes) : null;
  if (!media || (!frame && (!size || fillsSlide(size)))) {
    // The writer names a background picture by its data, as PNG unless told: SVG is drawn as PNG.
    const data = media?.ext === 'svg' ? await svgAsPng(media, 1920, 1080) : (media?.data ?? null);
    slide.background = data ? { data } : color;
    return;
  }
  slide.background = color;
  if (media.ext === 'svg' && (await drawableSvg(media)) === null) return;
  const box = frame ?? { x: 0, y: 0, w: SLIDE_WIDTH, h: SLIDE_HEIGHT };
  const inches = { x: ptIn(box.x), y: ptIn(box.y), w: ptIn(box.w), h: ptIn(box.h) };
  slide.addImage({ data: pictureData(media), ...(frame ? inches : pictureFrame(inches, size, 'cover')), altText: '' } as any);
}

/** Background, notes and footer of a free slide, before its elements. */
export async function drawFreeSlideFrame(
  slide: PresentationSlide,
  deckSlide: Slide,
  readMedia: ReadMedia,
  footer: FooterParts | null,
  colors: FreeSlideColors,
): Promise<void> {
  await drawFreeBackground(slide, deckSlide, readMedia, colors.background);
  if (deckSlide.notes) slide.addNotes(xmlText(deckSlide.notes));
  if (footer) drawFreeFooter(slide, footer, colors.footer);
}

export async function drawFreeElement(
  pptx: Presentation,
  slide: PresentationSlide,
  element: Element,
  readMedia: ReadMedia,
): Promise<boolean> {
  const box = freeElementBox(element);
  const transparency = transparencyOf(element);
  switch (element.kind) {
    case 'text': {
      const options: Options = {
        ...box,
        valign: element.text.valign,
        margin: element.text.inset ?? 7,
        fit: element.text.autoGrow === true ? 'resize' : 'none',
      };
      const fill = fillOf(element.fill, transparency);
      if (fill) options.fill = fill;
      if (element.line) options.line = freeLineStyle(element.line);
      slide.addText(freeTextRuns(element.text) as any, options);
      return true;
    }
    case 'shape': {
      const options: Options = { ...box, shape: element.geom };
      const fill = fillOf(element.fill, transparency);
      if (fill) options.fill = fill;
      if (element.line) options.line = freeLineStyle(element.line);
      if (element.flipH) options.flipH = true;
      if (element.flipV) options.flipV = true;
      if (element.geom === 'roundRect') options.rectRadius = 0.12;
      if (hasText(element.text)) {
        slide.addText(freeTextRuns(element.text) as any, {
          ...options,
          valign: element.text.valign,
          margin: element.text.inset ?? 7,
        });
      } else {
        delete options.shape;
        slide.addShape(element.geom as any, options);
      }
      return true;
    }
    case 'image': {
      const media = await loadMediaData(readMedia, element.src);
      if (!media || (media.ext === 'svg' && (await drawableSvg(media)) === null)) return false;
      let options: Options = { ...box, data: pictureData(media) };
      if (element.fit === 'cover' || element.fit === 'contain') {
        options = { ...options, ...pictureFrame(box, pictureSize(media.bytes), element.fit) };
      }
      options.rounding = element.radius >= Math.min(element.w, element.h) / 2 - 0.5;
      if (element.alt) options.altText = xmlText(element.alt);
      if (transparency !== undefined) options.transparency = transparency;
      slide.addImage(options as any);
      // The writer draws no picture outline: an unfilled shape of the picture's outline carries it.
      if (element.line) slide.addShape((options.rounding ? 'ellipse' : 'rect') as any, { ...box, line: freeLineStyle(element.line) });
      return true;
    }
    case 'video': {
      const media = await loadMediaData(readMedia, element.src);
      if (!media) return false;
      const poster = element.poster ? await loadMediaData(readMedia, element.poster) : null;
      const options: Options = {
        type: 'video',
        data: media.data,
        extn: media.ext === 'm4v' ? 'mp4' : media.ext,
        x: box.x,
        y: box.y,
        w: box.w,
        h: box.h,
      };
      if (poster) options.cover = 'data:' + poster.data;
      slide.addMedia(options as any);
      return true;
    }
    case 'chart':
      return drawChart(pptx, slide, element.chart, { x: box.x, y: box.y, w: box.w, h: box.h }, {
        colors: element.style.colors,
        text: element.style.color,
        muted: element.style.color,
        grid: '#D0D7DE',
        font: element.style.font || 'Calibri',
        size: Math.max(9, Math.min(18, element.h / 26)),
      });
    case 'table':
      drawFreeTable(slide, element, box);
      return true;
  }
}

/** A cell's own borders in the writer's order: top, right, bottom, left. */
function cellBorderOptions(borders: CellBorders): Options[] {
  return [borders.top, borders.right, borders.bottom, borders.left].map((line) =>
    line && line.width > 0 ? { type: line.dash === 'solid' ? 'solid' : 'dash', pt: line.width, color: pptxColor(line.color) } : { type: 'none' },
  );
}

/** The runs of a formatted cell, each with its whole look: the writer takes nothing from the cell for them. */
function cellRuns(paragraphs: readonly TextParagraph[], cell: { bold: boolean; color: string }, style: TableStyle): Options[] {
  const runs: Options[] = [];
  paragraphs.forEach((paragraph, p) => {
    paragraph.runs.forEach((run, r) => {
      const options: Options = {
        bold: run.bold ?? cell.bold,
        italic: run.italic ?? false,
        color: run.color ? pptxColor(run.color) : cell.color,
        fontSize: run.size ?? style.size,
        ...runExtras(run),
      };
      const face = safeFace(run.font || style.font);
      if (face) options.fontFace = face;
      if (run.underline) options.underline = { style: 'sng' };
      if (run.strike) options.strike = 'sngStrike';
      const pieces = run.text.split('\n');
      pieces.forEach((piece, i) => {
        const pieceOptions: Options = { ...options };
        if (i > 0) pieceOptions.softBreakBefore = true;
        if (i === pieces.length - 1 && r === paragraph.runs.length - 1 && p < paragraphs.length - 1) pieceOptions.breakLine = true;
        runs.push({ text: xmlText(piece), options: pieceOptions });
      });
    });
  });
  return runs;
}

function drawFreeTable(slide: PresentationSlide, element: Extract<Element, { kind: 'table' }>, box: FreeBox): void {
  const style = element.style;
  const rows = element.rows.map((cells, r) =>
    cells.map((cell) => {
      const header = element.header && r === 0;
      const banded = !header && element.banded && (element.header ? r % 2 === 0 : r % 2 === 1);
      const fill = cell.fill ?? (header ? style.headerFill : banded ? style.bandFill : null);
      const options: Options = {
        bold: cell.bold ?? header,
        color: pptxColor(cell.color ?? (header ? style.headerColor : style.color)),
        align: cell.align ?? 'left',
      };
      if (fill) options.fill = { color: pptxColor(fill) };
      if (cell.borders) options.border = cellBorderOptions(cell.borders);
      const paragraphs = matchingParagraphs(cell.paragraphs, cell.text, MAX_CELL_PARAGRAPHS);
      // A formatted cell's runs stand alone: what one run says is not the whole cell's look.
      const runDefaults = { bold: header, color: pptxColor(header ? style.headerColor : style.color) };
      const text = paragraphs ? cellRuns(paragraphs, runDefaults, style) : xmlText(cell.text);
      return { text, options };
    }),
  );
  if (rows.length === 0) return;
  const options: Options = {
    x: box.x,
    y: box.y,
    w: ptIn(element.w),
    colW: element.cols.map((fraction) => ptIn(fraction * element.w)),
    rowH: ptIn(element.h / rows.length),
    fontSize: style.size,
    border: { type: 'solid', pt: 0.75, color: pptxColor(style.borderColor) },
    valign: 'middle',
    margin: 4,
  };
  const face = safeFace(style.font);
  if (face) options.fontFace = face;
  slide.addTable(rows as any, options);
}
