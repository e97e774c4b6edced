// Slide objects turned into deck elements: shapes and connectors, pictures and videos, tables.
import type {
  CellBorders,
  Element,
  ImageElement,
  LineStyle,
  MediaRef,
  ShapeElement,
  ShapeGeometry,
  TableCell,
  TableElement,
  TextBody,
  TextElement,
  TextParagraph,
  TextRun,
  VideoElement,
} from '../../deck/types';
import {
  attrOf,
  carry,
  childNamed,
  childrenNamed,
  childrenOf,
  firstDescendantNamed,
  nodeAtPath,
  peekChild,
  peekDescendants,
  relationshipById,
  textOf,
  type XmlNode,
} from '../package';
import { applyColorTransforms } from '../../design/colors';
import { alphaOf, colorOf, fillAlphaOf, fillColorHolder, fillOf, schemeColor, type ColorContext, type Fill } from './colors';
import { EMU_PER_PT, newImportElementId, numAttr, round1, round2, type ImportContext } from './context';
import { fillKindOf, fillSimplification, hasEffects, noteSimplified, type Simplification } from './simplified';
import { alignOf, anchorOf, importRun, importTextBody, paragraphContent, placeholderTextDefaults, type LinkTarget, type Placeholder } from './text';
import { placeBox, readTransform, type GroupTransform, type PlacedBox } from './transform';

// ---- placeholders -----------------------------------------------------------------------------

export function placeholderOf(shape: XmlNode): Placeholder | null {
  const ph =
    nodeAtPath(shape, 'p:nvSpPr/p:nvPr/p:ph') ??
    nodeAtPath(shape, 'p:nvPicPr/p:nvPr/p:ph') ??
    nodeAtPath(shape, 'p:nvGraphicFramePr/p:nvPr/p:ph');
  if (!ph) return null;
  return { type: attrOf(ph, 'type') ?? 'body', idx: attrOf(ph, 'idx') ?? null };
}

const kindOfType = (type: string) => (type === 'ctrTitle' ? 'title' : type === 'subTitle' ? 'body' : type);

interface PlaceholderIndex {
  byIdx: Map<string, XmlNode>;
  byType: Map<string, XmlNode>;
  byKind: Map<string, XmlNode>;
}

// Layout and master trees are shared by many slides: each is indexed once.
const placeholderIndexes = new WeakMap<XmlNode, PlaceholderIndex>();

function placeholderIndex(tree: XmlNode): PlaceholderIndex {
  let index = placeholderIndexes.get(tree);
  if (index) return index;
  index = { byIdx: new Map(), byType: new Map(), byKind: new Map() };
  for (const sp of peekDescendants(tree, 'p:sp')) {
    const own = placeholderOf(sp);
    if (!own) continue;
    if (own.idx !== null && !index.byIdx.has(own.idx)) index.byIdx.set(own.idx, sp);
    if (!index.byType.has(own.type)) index.byType.set(own.type, sp);
    const kind = kindOfType(own.type);
    if (!index.byKind.has(kind)) index.byKind.set(kind, sp);
  }
  placeholderIndexes.set(tree, index);
  return index;
}

export function findPlaceholder(tree: XmlNode | null, ph: Placeholder): XmlNode | null {
  if (!tree) return null;
  const index = placeholderIndex(tree);
  return (
    (ph.idx !== null ? index.byIdx.get(ph.idx) : undefined) ??
    index.byType.get(ph.type) ??
    index.byKind.get(kindOfType(ph.type)) ??
    null
  );
}

const spPrOf = (shape: XmlNode) => childNamed(shape, 'p:spPr');

function inheritedTransform(shape: XmlNode, layoutPh: XmlNode | null, masterPh: XmlNode | null): XmlNode | null {
  return (
    childNamed(spPrOf(shape), 'a:xfrm') ??
    (layoutPh ? childNamed(spPrOf(layoutPh), 'a:xfrm') : null) ??
    (masterPh ? childNamed(spPrOf(masterPh), 'a:xfrm') : null)
  );
}

function boxFields(box: PlacedBox): { id: string; x: number; y: number; w: number; h: number; rot?: number } {
  const base: { id: string; x: number; y: number; w: number; h: number; rot?: number } = {
    id: newImportElementId(),
    x: box.x,
    y: box.y,
    w: box.w,
    h: box.h,
  };
  if (box.rot !== 0) base.rot = box.rot;
  return base;
}

/** Addresses of the part's external hyperlink relationships. */
export function linkTargets(ic: ImportContext): LinkTarget {
  return (id) => {
    const rel = relationshipById(ic.rels, id);
    return rel && rel.external && rel.type.endsWith('/hyperlink') ? rel.target : null;
  };
}

// ---- outlines and geometry -------------------------------------------------------------------------

export function importLine(
  ln: XmlNode | null,
  ctx: ColorContext,
  scale: number,
  refColor: string | null,
  note: (kind: Simplification) => void = () => {},
): LineStyle | 'none' | null {
  if (!ln) return null;
  if (childNamed(ln, 'a:noFill')) return 'none';
  const own = fillOf(ln, ctx, refColor);
  const color = (own !== 'none' ? own : null) ?? refColor;
  if (!color) return null;
  const simpler = fillSimplification(fillKindOf(ln));
  if (simpler && own) note(simpler);
  // The deck's lines have no arrowheads.
  if (['a:headEnd', 'a:tailEnd'].some((end) => (attrOf(childNamed(ln, end), 'type') ?? 'none') !== 'none')) note('arrowheads');
  const width = Math.max(0.25, round2((numAttr(ln, 'w', 9525) / EMU_PER_PT) * scale));
  const dash = attrOf(childNamed(ln, 'a:prstDash'), 'val') ?? 'solid';
  return { color, width, dash: dash.includes('dot') ? 'dot' : dash === 'solid' ? 'solid' : 'dash' };
}

const GEOMETRIES: Readonly<Record<string, ShapeGeometry>> = {
  rect: 'rect',
  roundRect: 'roundRect',
  snipRoundRect: 'roundRect',
  round2SameRect: 'roundRect',
  ellipse: 'ellipse',
  triangle: 'triangle',
  rtTriangle: 'rtTriangle',
  diamond: 'diamond',
  pentagon: 'pentagon',
  homePlate: 'pentagon',
  hexagon: 'hexagon',
  parallelogram: 'parallelogram',
  trapezoid: 'trapezoid',
  rightArrow: 'rightArrow',
  leftArrow: 'leftArrow',
  upArrow: 'upArrow',
  downArrow: 'downArrow',
  chevron: 'chevron',
  star5: 'star5',
  heart: 'heart',
  line: 'line',
  straightConnector1: 'line',
};

const knownGeometry = (name: string | null): name is string => name !== null && Object.hasOwn(GEOMETRIES, name);
const geometryOf = (name: string | null): ShapeGeometry => (knownGeometry(name) ? GEOMETRIES[name] : 'rect');

const isColor = (fill: Fill | LineStyle | 'none' | null): boolean => fill !== null && fill !== 'none';

// ---- shapes and connectors -------------------------------------------------------------------------

/**
 * The master placeholder a slide placeholder inherits from: the one it names itself, else the one
 * its layout placeholder names (a layout may number its placeholders differently).
 */
function masterPlaceholder(ic: ImportContext, ph: Placeholder, layoutPh: XmlNode | null): XmlNode | null {
  const own = findPlaceholder(ic.masterTree, ph);
  if (own || !layoutPh) return own;
  const layoutOwn = placeholderOf(layoutPh);
  return layoutOwn ? findPlaceholder(ic.masterTree, layoutOwn) : null;
}

const hasXfrm = (shape: XmlNode | null) => shape !== null && childNamed(spPrOf(shape), 'a:xfrm') !== null;

export async function importShape(ic: ImportContext, shape: XmlNode, groups: readonly GroupTransform[]): Promise<Element[]> {
  const ph = placeholderOf(shape);
  if (ic.decorOnly && ph) return [];
  const layoutPh = ph ? findPlaceholder(ic.layoutTree, ph) : null;
  let masterPh = ph ? findPlaceholder(ic.masterTree, ph) : null;
  if (ph && !hasXfrm(shape) && !hasXfrm(layoutPh) && !hasXfrm(masterPh)) masterPh = masterPlaceholder(ic, ph, layoutPh);
  const box = placeBox(readTransform(inheritedTransform(shape, layoutPh, masterPh)), groups, ic.frame);
  if (!box) {
    // Text with no place on the slide cannot be shown, but it must not vanish unnoticed.
    if (childNamed(shape, 'p:txBody') && !ic.decorOnly) ic.skipped.count++;
    return [];
  }
  const note = (kind: Simplification) => noteSimplified(ic.simplified, kind);

  const style = childNamed(shape, 'p:style');
  const fillRef = childNamed(style, 'a:fillRef');
  const lnRef = childNamed(style, 'a:lnRef');
  const fillRefColor = colorOf(fillRef, ic.ctx);
  const lnRefColor = colorOf(lnRef, ic.ctx);
  const fontRefColor = colorOf(childNamed(style, 'a:fontRef'), ic.ctx);

  const spPr = spPrOf(shape);
  const prstGeom = childNamed(spPr, 'a:prstGeom');
  const geomName = attrOf(prstGeom, 'prst') ?? (childNamed(spPr, 'a:custGeom') ? 'custom' : null);

  const fillKind = fillKindOf(spPr);
  let fill: Fill = fillOf(spPr, ic.ctx, fillRefColor);
  if (fill === null) fill = numAttr(fillRef, 'idx', 0) > 0 ? fillRefColor : null;
  const fillAlpha = fillKind === 'solid' || fillKind === 'gradient' || fillKind === 'pattern' ? fillAlphaOf(spPr) : 1;

  const lnNode = childNamed(spPr, 'a:ln');
  const lineNotes: Simplification[] = [];
  let line = importLine(lnNode, ic.ctx, ic.frame.scale, lnRefColor, (kind) => lineNotes.push(kind));
  if (line === null && numAttr(lnRef, 'idx', 0) > 0 && lnRefColor) line = { color: lnRefColor, width: 0.75, dash: 'solid' };
  const lineAlpha = lnNode ? alphaOf(fillColorHolder(lnNode)) : 1;

  const plainDefaults = placeholderTextDefaults(ic, ph);
  const defaults = fontRefColor ? { ...plainDefaults, color: fontRefColor } : plainDefaults;
  const placeholderStyles = [layoutPh, masterPh].map((p) => (p ? nodeAtPath(p, 'p:txBody/a:lstStyle') : null));
  const body = importTextBody(childNamed(shape, 'p:txBody'), ic.ctx, ic.fonts, defaults, ic.frame.scale, placeholderStyles, linkTargets(ic));
  if (body && attrOf(childNamed(childNamed(shape, 'p:txBody'), 'a:bodyPr'), 'anchor') === undefined) {
    const inherited = [layoutPh, masterPh]
      .map((p) => (p ? attrOf(nodeAtPath(p, 'p:txBody/a:bodyPr'), 'anchor') : undefined))
      .find((a) => a !== undefined);
    const valign = anchorOf(inherited);
    if (valign) body.valign = valign;
  }

  const geom = geometryOf(geomName);
  const visibleLine = isColor(line) && lineAlpha > 0;
  const effects = hasEffects(spPr, style, ic.effectStyles);

  // A picture fill is the shape's picture: an image in the shape's box, its text above it.
  if (fillKind === 'picture') {
    const picture = await pictureFill(ic, spPr!, box, geomName, visibleLine ? (line as LineStyle) : null);
    if (picture) {
      if (effects) note('effects');
      if (visibleLine) lineNotes.forEach(note);
      return body ? [picture, textElement(box, body)] : [picture];
    }
  }

  // A fully transparent fill or outline draws nothing.
  const visibleFill = isColor(fill) && fillAlpha > 0;
  if (geom === 'rect' && !visibleFill && !visibleLine) return body ? [textElement(box, body)] : [];
  if (!body && !visibleFill && !visibleLine) return [];

  // What the element shows only in a simpler form than the file.
  if (visibleFill) {
    const simpler = fillSimplification(fillKind);
    if (simpler) note(simpler);
  }
  if (visibleLine) lineNotes.forEach(note);
  if ((visibleFill || visibleLine) && geomName !== null && !knownGeometry(geomName)) note('geometry');
  if ((visibleFill || visibleLine) && effects) note('effects');

  const el: ShapeElement = {
    ...boxFields(box),
    kind: 'shape',
    geom,
    fill: visibleFill ? (fill as string) : null,
    line: visibleLine ? (line as LineStyle) : null,
    text: body,
  };
  if (box.flipH) el.flipH = true;
  if (box.flipV) el.flipV = true;
  if (geom === 'line' && el.line === null) el.line = { color: lnRefColor ?? plainDefaults.color, width: 1, dash: 'solid' };

  // The model has one opacity per element: a translucent shape keeps its text opaque on a
  // text element of its own above it.
  const opacity = round2(visibleFill ? fillAlpha : visibleLine ? lineAlpha : 1);
  if (opacity >= 1) return [el];
  el.opacity = opacity;
  if (!body) return [el];
  el.text = null;
  return [el, textElement(box, body)];
}

/**
 * The image a shape's picture fill shows, or null when its picture cannot be stored (counted as
 * left out; the shape then keeps its plain form).
 */
async function pictureFill(
  ic: ImportContext,
  spPr: XmlNode,
  box: PlacedBox,
  geomName: string | null,
  line: LineStyle | null,
): Promise<ImageElement | null> {
  const blipFill = childNamed(spPr, 'a:blipFill');
  const blip = childNamed(blipFill, 'a:blip');
  const src = await importMedia(ic, attrOf(blip, 'r:embed'));
  if (!src) {
    ic.skipped.count++;
    return null;
  }
  // The deck shows a picture once, in a rectangle, a rounded rectangle or an ellipse.
  const tiled = childNamed(blipFill, 'a:tile') !== null;
  if (tiled || (geomName !== null && !PICTURE_OUTLINES.has(geomName))) noteSimplified(ic.simplified, 'pictureFill');
  const el: ImageElement = {
    ...boxFields(box),
    kind: 'image',
    src,
    fit: tiled || isCropped(blipFill) ? 'cover' : 'fill',
    alt: null,
    radius: pictureRadius(geomName, box),
    line,
  };
  const opacity = blipOpacity(blip);
  if (opacity < 1) el.opacity = opacity;
  return el;
}

function textElement(box: PlacedBox, body: TextBody): TextElement {
  return { ...boxFields(box), kind: 'text', text: body, fill: null, line: null };
}

// ---- media ---------------------------------------------------------------------------------------

const MEDIA_EXTENSIONS: ReadonlySet<string> = new Set([
  'png', 'jpg', 'jpeg', 'gif', 'webp', 'bmp', 'svg', 'mp4', 'webm', 'mov', 'm4v',
]);

/** Stores the package medium a relationship names; external media are never fetched. */
export async function importMedia(ic: ImportContext, relId: string | undefined): Promise<MediaRef | null> {
  if (!relId) return null;
  const rel = relationshipById(ic.rels, relId);
  if (!rel || rel.external) return null;
  const known = ic.media.get(rel.target);
  if (known) return known;
  const dot = rel.target.lastIndexOf('.');
  const ext = dot < 0 ? '' : rel.target.slice(dot + 1).toLowerCase();
  if (!/^[a-z0-9]+$/.test(ext) || !MEDIA_EXTENSIONS.has(ext)) return null;
  const bytes = await ic.pkg.bytes(rel.target);
  if (!bytes) return null;
  const ref = await ic.putMedia(bytes, ext);
  ic.media.set(rel.target, ref);
  return ref;
}

// ---- pictures and videos ---------------------------------------------------------------------------

const PICTURE_OUTLINES: ReadonlySet<string> = new Set(['rect', 'roundRect', 'ellipse']);

const pictureRadius = (geom: string | null | undefined, box: PlacedBox): number =>
  geom === 'roundRect' ? round2(Math.min(box.w, box.h) * 0.1) : geom === 'ellipse' ? round2(Math.min(box.w, box.h) / 2) : 0;

/** A picture's own opacity ("a:alphaModFix"), 0..1. */
function blipOpacity(blip: XmlNode | null): number {
  const alphaFix = childNamed(blip, 'a:alphaModFix');
  return alphaFix ? round2(Math.min(1, Math.max(0, numAttr(alphaFix, 'amt', 100000) / 100000))) : 1;
}

function isCropped(blipFill: XmlNode | null): boolean {
  const src = childNamed(blipFill, 'a:srcRect');
  if (!src) return false;
  return ['l', 't', 'r', 'b'].some((side) => numAttr(src, side, 0) > 0);
}

export async function importPicture(ic: ImportContext, pic: XmlNode, groups: readonly GroupTransform[]): Promise<Element | null> {
  const ph = placeholderOf(pic);
  if (ic.decorOnly && ph) return null;
  const layoutPh = ph ? findPlaceholder(ic.layoutTree, ph) : null;
  const masterPh = ph ? findPlaceholder(ic.masterTree, ph) : null;
  const box = placeBox(readTransform(inheritedTransform(pic, layoutPh, masterPh)), groups, ic.frame);
  if (!box) return null;

  const blipFill = childNamed(pic, 'p:blipFill');
  const blip = childNamed(blipFill, 'a:blip');
  const picture = await importMedia(ic, attrOf(blip, 'r:embed'));
  const nvPr = nodeAtPath(pic, 'p:nvPicPr/p:nvPr');
  const videoId = attrOf(childNamed(nvPr, 'a:videoFile'), 'r:link') ?? attrOf(firstDescendantNamed(nvPr, 'p14:media'), 'r:embed');
  const video = videoId ? await importMedia(ic, videoId) : null;
  if (video) {
    const el: VideoElement = { ...boxFields(box), kind: 'video', src: video, poster: picture, autoplay: false, loop: false, muted: false };
    return el;
  }
  // A sound, or a video the deck cannot play, is left out; its picture still shows where it was.
  const sound = childNamed(nvPr, 'a:audioFile') ?? childNamed(nvPr, 'a:wavAudioFile') ?? childNamed(nvPr, 'a:audioCd');
  if (picture && (videoId || sound)) ic.skipped.count++;
  if (!picture) {
    ic.skipped.count++;
    return null;
  }
  const spPr = childNamed(pic, 'p:spPr');
  const geom = attrOf(nodeAtPath(spPr, 'a:prstGeom'), 'prst') ?? (childNamed(spPr, 'a:custGeom') ? 'custom' : null);
  const descr = attrOf(nodeAtPath(pic, 'p:nvPicPr/p:cNvPr'), 'descr');
  const note = (kind: Simplification) => noteSimplified(ic.simplified, kind);
  const style = childNamed(pic, 'p:style');
  const lnRef = childNamed(style, 'a:lnRef');
  const lnRefColor = colorOf(lnRef, ic.ctx);
  const lnNode = childNamed(spPr, 'a:ln');
  let line = importLine(lnNode, ic.ctx, ic.frame.scale, lnRefColor, note);
  if (line === null && numAttr(lnRef, 'idx', 0) > 0 && lnRefColor) line = { color: lnRefColor, width: 0.75, dash: 'solid' };
  if (geom !== null && !PICTURE_OUTLINES.has(geom)) note('geometry');
  if (hasEffects(spPr, style, ic.effectStyles)) note('effects');
  const el: ImageElement = {
    ...boxFields(box),
    kind: 'image',
    src: picture,
    // A cropped picture shows part of itself at its box's proportions: the model's closest form.
    fit: isCropped(blipFill) ? 'cover' : 'fill',
    alt: descr ? descr : null,
    radius: pictureRadius(geom, box),
    line: isColor(line) && alphaOf(fillColorHolder(lnNode)) > 0 ? (line as LineStyle) : null,
  };
  const opacity = blipOpacity(blip);
  if (opacity < 1) el.opacity = opacity;
  return el;
}

// ---- tables ----------------------------------------------------------------------------------------

const MAX_COLUMNS = 10;
const MAX_ROWS = 40;

function cellText(tc: XmlNode): string {
  const paragraphs = childrenNamed(childNamed(tc, 'a:txBody'), 'a:p');
  return paragraphs
    .map((p) =>
      paragraphContent(p)
        .map((c) =>
          c.name === 'a:r' || c.name === 'a:fld'
            ? childrenNamed(carry(c), 'a:t').map((t) => textOf(t)).join('')
            : c.name === 'a:br'
              ? (carry(c), '\n')
              : '',
        )
        .join(''),
    )
    .join('\n');
}

/** The runs of a cell with their own formatting, when any run has some; sizes on the deck's scale. */
function cellParagraphs(ic: ImportContext, tc: XmlNode): TextParagraph[] | null {
  const links = linkTargets(ic);
  const paragraphs = childrenNamed(childNamed(tc, 'a:txBody'), 'a:p').map((p): TextParagraph => {
    const runs: TextRun[] = [];
    for (const child of paragraphContent(p)) {
      if (child.name === 'a:r' || child.name === 'a:fld') {
        const run = importRun(child, ic.ctx, ic.fonts, links);
        if (!run) continue;
        if (run.size !== undefined) run.size = round1(run.size * ic.frame.scale);
        runs.push(run);
      } else if (child.name === 'a:br') {
        runs.push({ text: '\n' });
      }
    }
    return { runs: runs.length > 0 ? runs : [{ text: '' }] };
  });
  return paragraphs.some((p) => p.runs.some((r) => Object.keys(r).length > 1)) ? paragraphs : null;
}

/**
 * Whether a cell's runs all look alike in what the cell and its table hold on their own (weight,
 * colour, size, the table's face): such a cell needs no formatted copy.
 */
function plainEnough(paragraphs: readonly TextParagraph[], tableFont: string | null, tableSize: number): boolean {
  const looks = paragraphs.flatMap((p) => p.runs.filter((r) => r.text !== '\n').map(({ text: _text, ...look }) => look));
  const alike = looks.every((look) => JSON.stringify(look) === JSON.stringify(looks[0]));
  const held = (look: Omit<TextRun, 'text'>) =>
    Object.keys(look).every(
      (key) => key === 'bold' || key === 'color' || (key === 'size' && look.size === tableSize) || (key === 'font' && look.font === tableFont),
    );
  return alike && looks.every(held);
}

const BORDER_SIDES = [
  ['top', 'a:lnT'],
  ['right', 'a:lnR'],
  ['bottom', 'a:lnB'],
  ['left', 'a:lnL'],
] as const;

/**
 * The cell's own borders; a side it leaves out or hides has no line. A cell of a table without a
 * table style that names no line shows none, so it gets none rather than the deck's default look.
 */
function cellBorders(ic: ImportContext, tcPr: XmlNode | null, styled: boolean): CellBorders | null {
  const lines = BORDER_SIDES.map(([, name]) => childNamed(tcPr, name));
  if (lines.every((ln) => ln === null)) return styled ? null : { top: null, right: null, bottom: null, left: null };
  const [top, right, bottom, left] = lines.map((ln) => {
    const line = importLine(ln, ic.ctx, ic.frame.scale, null);
    return line === 'none' ? null : line;
  });
  return { top, right, bottom, left };
}

export function importTable(ic: ImportContext, frameNode: XmlNode, tbl: XmlNode, groups: readonly GroupTransform[]): TableElement | null {
  const box = placeBox(readTransform(childNamed(frameNode, 'p:xfrm')), groups, ic.frame);
  if (!box) return null;
  const widths = childrenNamed(childNamed(tbl, 'a:tblGrid'), 'a:gridCol').map((c) => Math.max(0, numAttr(c, 'w', 0)));
  const trs = childrenNamed(tbl, 'a:tr');
  if (trs.length === 0 || widths.length === 0) return null;
  const columns = Math.min(MAX_COLUMNS, widths.length);
  // Rows and columns past the deck's limits are not carried.
  if (widths.length > MAX_COLUMNS || trs.length > MAX_ROWS) noteSimplified(ic.simplified, 'tableCut');
  let merges = false;
  let fontSize = 14;
  const styled = peekChild(peekChild(tbl, 'a:tblPr'), 'a:tableStyleId') !== null;
  let tableFont: string | null = null;
  const rows: TableCell[][] = [];
  for (const tr of trs.slice(0, MAX_ROWS)) {
    const tcs = childrenNamed(tr, 'a:tc');
    const row: TableCell[] = [];
    for (let c = 0; c < columns; c++) {
      const tc = tcs[c];
      if (!tc) {
        row.push({ text: '' });
        continue;
      }
      const rPr = firstDescendantNamed(childNamed(tc, 'a:txBody'), 'a:rPr');
      // A merged-away cell shows nothing of its own: the cell it belongs to covers it.
      const hMerge = attrOf(tc, 'hMerge');
      const vMerge = attrOf(tc, 'vMerge');
      const origin =
        hMerge === '1' || hMerge === 'true' ? row[c - 1] : vMerge === '1' || vMerge === 'true' ? rows[rows.length - 1]?.[c] : undefined;
      const merged = hMerge === '1' || hMerge === 'true' || vMerge === '1' || vMerge === 'true';
      // The deck's cells span nothing: a merge shows as separate cells.
      if (merged || numAttr(tc, 'gridSpan', 1) > 1 || numAttr(tc, 'rowSpan', 1) > 1) merges = true;
      const cell: TableCell = { text: merged ? '' : cellText(tc) };
      if (!merged) {
        const paragraphs = cellParagraphs(ic, tc);
        if (paragraphs) cell.paragraphs = paragraphs;
      }
      if (attrOf(rPr, 'b') === '1') cell.bold = true;
      const color = colorOf(childNamed(rPr, 'a:solidFill'), ic.ctx);
      if (color) cell.color = color;
      const tcPr = childNamed(tc, 'a:tcPr');
      const borders = cellBorders(ic, tcPr, styled);
      if (borders) cell.borders = borders;
      const fill = fillOf(tcPr, ic.ctx);
      if (fill && fill !== 'none') {
        cell.fill = fill;
        const simpler = fillSimplification(fillKindOf(tcPr));
        if (simpler) noteSimplified(ic.simplified, simpler);
      }
      else if (merged && origin?.fill) cell.fill = origin.fill;
      const align = alignOf(attrOf(nodeAtPath(tc, 'a:txBody/a:p/a:pPr'), 'algn'));
      if (align && align !== 'left') cell.align = align;
      const sz = numAttr(rPr, 'sz', 0);
      if (sz > 0) fontSize = sz / 100;
      // The face, like the size, is the one the last cell that names one gives its first run.
      const face = cell.paragraphs?.[0]?.runs[0]?.font;
      if (face) tableFont = face;
      row.push(cell);
    }
    rows.push(row);
  }
  if (merges) noteSimplified(ic.simplified, 'mergedCells');
  const font = tableFont ?? ic.fonts.minor;
  const size = round1(fontSize * ic.frame.scale);
  for (const row of rows) for (const cell of row) if (cell.paragraphs && plainEnough(cell.paragraphs, font, size)) delete cell.paragraphs;
  const kept = widths.slice(0, columns);
  const sum = kept.reduce((a, b) => a + b, 0);
  const headerColor = schemeColor('accent1', ic.ctx) ?? '#4472C4';
  const tblPr = childNamed(tbl, 'a:tblPr');
  const { rot: _rotation, ...place } = boxFields(box);
  return {
    ...place,
    kind: 'table',
    rows,
    cols: kept.map((w) => (sum > 0 ? w / sum : 1 / columns)),
    header: attrOf(tblPr, 'firstRow') === '1',
    banded: attrOf(tblPr, 'bandRow') === '1',
    style: {
      size,
      color: schemeColor('tx1', ic.ctx) ?? '#000000',
      font,
      headerFill: headerColor,
      headerColor: '#FFFFFF',
      bandFill: applyColorTransforms(headerColor, [{ name: 'tint', val: 20000 }]),
      borderColor: '#FFFFFF',
    },
  };
}
