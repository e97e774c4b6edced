// Every slide of a package from any program read into a free slide of positioned elements.
import { MAX_ELEMENTS, MAX_SLIDES, SLIDE_HEIGHT, SLIDE_WIDTH, type Element, type Slide, type SlideBackground } from '../../deck/types';
import {
  allAttrsOf,
  attrOf,
  carry,
  childNamed,
  childrenNamed,
  childrenOf,
  peekDescendants,
  textOf,
  uncarry,
  loadPackage,
  nodeAtPath,
  PackageReader,
  relationshipById,
  relationshipOfKind,
  type PackageRelationship,
  type XmlNode,
} from '../package';
import { colorOf, fillOf, schemeColor, themeColors, themeFonts, type ColorContext } from './colors';
import {
  importFrame,
  importSlideId,
  MAX_TREE_VISITS,
  type ImportContext,
  type ImportFrame,
  type PutMedia,
  type SharedImportState,
} from './context';
import { coreProperty } from './properties';
import { importMedia, importPicture, importShape, importTable, placeholderOf } from './elements';
import { importNotes } from './notes';
import { fillKindOf, fillSimplification, noteSimplified, type SimplifiedCounts } from './simplified';
import { KeptAccount, slideSizeNotKept, type NotKept } from './keptAccount';
import { readGroupTransform, type GroupTransform } from './transform';

export const NOT_A_PRESENTATION = 'NOT_A_PRESENTATION';

export interface FreeImport {
  title: string;
  slides: Slide[];
  skipped: number;
  simplified: SimplifiedCounts;
  notKept: NotKept;
}

export async function walkShapeTree(ic: ImportContext, node: XmlNode, groups: GroupTransform[], out: Element[]): Promise<void> {
  for (const child of childrenOf(node)) {
    // What lies beyond the deck's element limit would be cut from the slide anyway.
    if (out.length >= MAX_ELEMENTS || ++ic.walk.visited > MAX_TREE_VISITS) return;
    switch (child.name) {
      case 'p:sp':
      case 'p:cxnSp':
        keptIfPlaced(ic, child, await importShape(ic, child, groups), out);
        break;
      case 'p:pic':
        keptIfPlaced(ic, child, await importPicture(ic, child, groups), out);
        break;
      case 'p:graphicFrame': {
        const tbl = nodeAtPath(child, 'a:graphic/a:graphicData/a:tbl');
        const el = tbl ? importTable(ic, child, tbl, groups) : null;
        keptIfPlaced(ic, child, el, out);
        if (!el && !ic.decorOnly) ic.skipped.count++;
        break;
      }
      case 'p:grpSp':
        carry(child);
        await walkShapeTree(ic, child, [...groups, readGroupTransform(nodeAtPath(child, 'p:grpSpPr/a:xfrm'))], out);
        break;
      case 'mc:AlternateContent': {
        const branch = childNamed(child, 'mc:Fallback') ?? childNamed(child, 'mc:Choice');
        if (branch) await walkShapeTree(ic, carry(branch), groups, out);
        break;
      }
      default:
        break;
    }
  }
}

/**
 * Appends what an object became; an object that became nothing was read but not carried, so the
 * account of what the deck keeps finds it (a prompt on a layout or master is no content).
 */
function keptIfPlaced(ic: ImportContext, node: XmlNode, placed: Element | Element[] | null, out: Element[]): void {
  const list = placed === null ? [] : Array.isArray(placed) ? placed : [placed];
  if (list.length > 0) {
    out.push(...list);
    return;
  }
  if (!(ic.decorOnly && placeholderOf(node))) uncarry(node);
}

export async function importBackground(
  ic: ImportContext,
  part: XmlNode | null,
  rels: PackageRelationship[],
): Promise<SlideBackground | null> {
  const bg = nodeAtPath(part, 'p:cSld/p:bg');
  if (!bg) return null;
  const bgPr = childNamed(bg, 'p:bgPr');
  if (bgPr) {
    const blipFill = childNamed(bgPr, 'a:blipFill');
    const embed = attrOf(nodeAtPath(blipFill, 'a:blip'), 'r:embed');
    const image = embed ? await importMedia({ ...ic, rels }, embed) : null;
    if (image) {
      // A tiled picture is shown once, stretched over the slide.
      if (childNamed(blipFill, 'a:tile')) noteSimplified(ic.simplified, 'pictureFill');
      return { color: null, image };
    }
    const fill = fillOf(bgPr, ic.ctx);
    if (!fill || fill === 'none') return null;
    const simpler = fillSimplification(fillKindOf(bgPr));
    if (simpler) noteSimplified(ic.simplified, simpler);
    return { color: fill, image: null };
  }
  const color = colorOf(childNamed(bg, 'p:bgRef'), ic.ctx);
  return color ? { color, image: null } : null;
}

/**
 * A background picture of a slide of another shape than the deck's covers the frame the source
 * slide is drawn in, as its shapes do; the bands beside it take the plain background colour.
 */
export function framedBackground(background: SlideBackground, frame: ImportFrame, bandColor: string): SlideBackground {
  if (!background.image || (frame.dx < 0.005 && frame.dy < 0.005)) return background;
  const at = (n: number) => Math.round(n * 100) / 100;
  return {
    color: background.color ?? bandColor,
    image: background.image,
    frame: { x: at(frame.dx), y: at(frame.dy), w: at(SLIDE_WIDTH - 2 * frame.dx), h: at(SLIDE_HEIGHT - 2 * frame.dy) },
  };
}

async function partWithRels(pkg: PackageReader, rel: PackageRelationship | null): Promise<{ path: string | null; xml: XmlNode | null; rels: PackageRelationship[] }> {
  if (!rel) return { path: null, xml: null, rels: [] };
  return { path: rel.target, xml: await pkg.xml(rel.target), rels: await pkg.rels(rel.target) };
}

/** Slide parts in presentation order, each with its position in the list. */
export async function slideTargets(pkg: PackageReader, presentation: XmlNode): Promise<{ target: string; position: number }[]> {
  const rels = await pkg.rels('ppt/presentation.xml');
  const out: { target: string; position: number }[] = [];
  for (const sldId of childrenNamed(nodeAtPath(presentation, 'p:sldIdLst'), 'p:sldId')) {
    const rel = relationshipById(rels, attrOf(sldId, 'r:id'));
    if (rel && !rel.external) out.push({ target: rel.target, position: out.length });
  }
  return out;
}

async function importSlide(shared: SharedImportState, target: string, position: number): Promise<Slide | null> {
  const { pkg } = shared;
  const slide = await pkg.xml(target);
  if (!slide) return null;
  const slideRels = await pkg.rels(target);
  const layout = await partWithRels(pkg, relationshipOfKind(slideRels, 'slideLayout'));
  const master = await partWithRels(pkg, relationshipOfKind(layout.rels, 'slideMaster'));
  const theme = await partWithRels(pkg, relationshipOfKind(master.rels, 'theme'));

  const override = nodeAtPath(slide, 'p:clrMapOvr/a:overrideClrMapping') ?? nodeAtPath(layout.xml, 'p:clrMapOvr/a:overrideClrMapping');
  const ctx: ColorContext = {
    scheme: themeColors(theme.xml),
    map: { ...allAttrsOf(childNamed(master.xml, 'p:clrMap')), ...allAttrsOf(override) },
  };
  const ic: ImportContext = {
    ...shared,
    fonts: themeFonts(theme.xml),
    ctx,
    layoutTree: nodeAtPath(layout.xml, 'p:cSld/p:spTree'),
    masterTree: nodeAtPath(master.xml, 'p:cSld/p:spTree'),
    masterStyles: childNamed(master.xml, 'p:txStyles'),
    effectStyles: childrenNamed(nodeAtPath(theme.xml, 'a:themeElements/a:fmtScheme/a:effectStyleLst'), 'a:effectStyle'),
    rels: slideRels,
    decorOnly: false,
    walk: { visited: 0 },
  };

  const elements: Element[] = [];
  const slideShows = attrOf(slide, 'showMasterSp') !== '0';
  if (slideShows && attrOf(layout.xml, 'showMasterSp') !== '0' && ic.masterTree) {
    await walkShapeTree({ ...ic, decorOnly: true, rels: master.rels }, ic.masterTree, [], elements);
  }
  if (slideShows && ic.layoutTree) {
    await walkShapeTree({ ...ic, decorOnly: true, rels: layout.rels }, ic.layoutTree, [], elements);
  }
  const ownTree = nodeAtPath(slide, 'p:cSld/p:spTree');
  if (ownTree) await walkShapeTree(ic, ownTree, [], elements);

  const plainColor = schemeColor('bg1', ctx) ?? '#FFFFFF';
  const background = framedBackground(
    (await importBackground(ic, slide, slideRels)) ??
      (await importBackground(ic, layout.xml, layout.rels)) ??
      (await importBackground(ic, master.xml, master.rels)) ?? { color: plainColor, image: null },
    shared.frame,
    plainColor,
  );

  const notesRel = relationshipOfKind(slideRels, 'notesSlide');
  const notesPart = notesRel ? await pkg.xml(notesRel.target) : null;
  const notes = importNotes(notesPart);

  const out: Slide = { id: importSlideId(position), layout: 'free', elements, background };
  if (notes) out.notes = notes.text;
  if (notes?.rich) out.notesRich = notes.rich;
  if (attrOf(slide, 'show') === '0') out.hidden = true;
  // Accounted while the parses still hold what was carried; they are dropped next.
  shared.account.part(target, slide);
  if (notesRel) shared.account.part(notesRel.target, notesPart);
  // Slides and notes are read once; only layouts, masters and themes are shared by slides.
  pkg.forget(target);
  if (notesRel) pkg.forget(notesRel.target);
  return out;
}

/** The presentation part, or the error every reader of this package gives when it has none. */
export async function presentationOf(pkg: PackageReader): Promise<XmlNode> {
  const presentation = pkg.has('ppt/presentation.xml') ? await pkg.xml('ppt/presentation.xml') : null;
  if (!presentation) throw new Error(NOT_A_PRESENTATION);
  return presentation;
}

export async function importSlidesAsFree(bytes: Uint8Array, putMedia: PutMedia, fallbackTitle: string): Promise<FreeImport> {
  const pkg = new PackageReader(await loadPackage(bytes));
  return importSlidesFromPackage(pkg, putMedia, fallbackTitle);
}

/**
 * Told the first slide read, with the deck's title, while the other slides are still to be read;
 * reading goes on once what it returns has settled.
 */
export type FirstSlideListener = (slide: Slide, title: string) => Promise<void> | void;

export async function importSlidesFromPackage(
  pkg: PackageReader,
  putMedia: PutMedia,
  fallbackTitle: string,
  onFirstSlide?: FirstSlideListener,
): Promise<FreeImport> {
  const presentation = await presentationOf(pkg);
  const title = (await coreProperty(pkg, 'dc:title')) || fallbackTitle;
  const size = childNamed(presentation, 'p:sldSz');
  const shared: SharedImportState = {
    pkg,
    frame: importFrame(attrOf(size, 'cx'), attrOf(size, 'cy')),
    account: new KeptAccount(),
    putMedia,
    media: new Map(),
    skipped: { count: 0 },
    simplified: {},
    fonts: { major: null, minor: null },
  };
  const slides: Slide[] = [];
  for (const { target, position } of await slideTargets(pkg, presentation)) {
    // The deck holds at most this many slides; the rest are counted, not read.
    if (slides.length >= MAX_SLIDES) {
      shared.skipped.count++;
      continue;
    }
    const slide = await importSlide(shared, target, position);
    if (!slide) continue;
    slides.push(slide);
    if (slides.length === 1) await onFirstSlide?.(slide, title);
  }
  const { account } = shared;
  account.slideSize = slideSizeNotKept(attrOf(size, 'cx'), attrOf(size, 'cy'));
  await account.finish(pkg);
  account.noteSimplified(shared.simplified);
  return { title, slides, skipped: shared.skipped.count, simplified: shared.simplified, notKept: account.result() };
}
