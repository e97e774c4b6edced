// A company template's design distilled into the rules record the design system draws with.
import { bestTextColor, colorsNearlyEqual, contrastRatio } from '../../design/colors';
import type { CompanyShape, CompanyTemplateRules } from '../../design/company';
import { childNamed, descendantsNamed, firstDescendantNamed, nodeAtPath, relationshipById, packageLimits, parseXmlCounted, relsPathOf, resolvePartTarget, type PackageRelationship, type XmlNode } from '../package';
import { schemeColor, type ColorContext } from '../import/colors';
import { companyColorOf, companyThemeColors, solidFillColor } from './colors';
import { decorShapes, keepLargestShapes, logoCandidates, readLogo, type ShapeCandidate, type ShrinkImage, type SlideSizeEmu } from './decor';
import {
  builtInTableStyles,
  builtInTableStyle,
  fallbackTableStyle,
  finalTableStyle,
  mergeFirstSet,
  tableStyleFromSlide,
  tableStyleFromStyles,
  type PartialTableStyle,
} from './table';
import { clipSamples, detectScript, levelStyleOf, slideSample, themeFontFor, type Script, type TemplateSample } from './text';

export interface CompanyTemplatePackage {
  text: (path: string) => Promise<string | null>;
  base64: (path: string) => Promise<string | null>;
}

export interface CompanyTemplateInfo {
  slides: number;
  wide: boolean;
  script: Script;
  tableFromSlides: boolean;
  themeName: string | null;
}

export interface CompanyTemplateResult {
  rules: CompanyTemplateRules;
  samples: TemplateSample[];
  info: CompanyTemplateInfo;
}

export interface ExtractOptions {
  fileName: string;
  fallbackScript?: 'Hang' | 'Jpan' | 'latin';
  shrinkImage?: ShrinkImage;
}

/** The failure of a file that holds no presentation or no slide master. */
export class NotPresentationError extends Error {
  constructor() {
    super('not-pptx');
    this.name = 'NotPresentationError';
  }
}

const round1 = (n: number) => Math.round(n * 10) / 10;
const limitSize = (n: number) => Math.min(120, Math.max(6, round1(n)));

/** Parsed parts of one template read, with a bound on the elements they hold together. */
type PartReader = (path: string) => Promise<XmlNode | null>;

function partReader(pkg: CompanyTemplatePackage): PartReader {
  let elements = 0;
  return async (path) => {
    const text = await pkg.text(path);
    if (text === null) return null;
    const parsed = parseXmlCounted(text);
    elements += parsed.elements;
    if (elements > packageLimits.maxParsedElements) throw new Error('template too large');
    return parsed.root;
  };
}

async function relsOf(part: PartReader, path: string): Promise<PackageRelationship[]> {
  const root = await part(relsPathOf(path));
  const out: PackageRelationship[] = [];
  for (const child of root?.children ?? []) {
    if (child.name !== 'Relationship' || child.attrs.TargetMode === 'External') continue;
    out.push({ id: child.attrs.Id ?? '', type: child.attrs.Type ?? '', external: false, target: resolvePartTarget(path, child.attrs.Target ?? '') });
  }
  return out;
}

const ofKind = (rels: PackageRelationship[], kind: string) => rels.filter((r) => r.type.endsWith('/' + kind));

function positive(value: string | undefined, fallback: number): number {
  const n = Number(value);
  return value !== undefined && value.trim() !== '' && Number.isFinite(n) && n > 0 ? n : fallback;
}

interface Layout {
  xml: XmlNode;
  type: string;
  rels: PackageRelationship[];
}

function placeholderSize(layout: Layout | null, types: string[]): number | null {
  for (const sp of nodeAtPath(layout?.xml, 'p:cSld/p:spTree')?.children ?? []) {
    if (sp.name !== 'p:sp') continue;
    const ph = nodeAtPath(sp, 'p:nvSpPr/p:nvPr/p:ph');
    if (!ph || !types.includes(ph.attrs.type ?? 'body')) continue;
    const txBody = childNamed(sp, 'p:txBody');
    const runProps =
      nodeAtPath(txBody, 'a:lstStyle/a:lvl1pPr/a:defRPr') ??
      firstDescendantNamed(txBody, 'a:rPr') ??
      firstDescendantNamed(txBody, 'a:endParaRPr');
    const sz = Number(runProps?.attrs.sz);
    if (Number.isFinite(sz) && sz > 0) return sz / 100;
  }
  return null;
}

export async function extractCompanyRules(pkg: CompanyTemplatePackage, options: ExtractOptions): Promise<CompanyTemplateResult> {
  const part = partReader(pkg);
  const presentation = await part('ppt/presentation.xml');
  if (!presentation || presentation.name !== 'p:presentation') throw new NotPresentationError();
  const presRels = await relsOf(part, 'ppt/presentation.xml');

  const sldSz = childNamed(presentation, 'p:sldSz');
  const size: SlideSizeEmu = { cx: positive(sldSz?.attrs.cx, 12_192_000), cy: positive(sldSz?.attrs.cy, 6_858_000) };

  const masterId = nodeAtPath(presentation, 'p:sldMasterIdLst/p:sldMasterId')?.attrs['r:id'];
  const masterRel = relationshipById(presRels, masterId) ?? ofKind(presRels, 'slideMaster')[0];
  const master = masterRel ? await part(masterRel.target) : null;
  if (!masterRel || !master) throw new NotPresentationError();
  const masterRels = await relsOf(part, masterRel.target);

  const themeRel = ofKind(masterRels, 'theme')[0] ?? ofKind(presRels, 'theme')[0];
  const theme = themeRel ? await part(themeRel.target) : null;
  const ctx: ColorContext = { scheme: companyThemeColors(theme), map: { ...(childNamed(master, 'p:clrMap')?.attrs ?? {}) } };

  // Slides: all listed count; the first 12 that parse are read.
  const slideTargets: string[] = [];
  for (const sldId of nodeAtPath(presentation, 'p:sldIdLst')?.children ?? []) {
    if (sldId.name !== 'p:sldId') continue;
    const rel = relationshipById(presRels, sldId.attrs['r:id']);
    if (rel) slideTargets.push(rel.target);
  }
  const slides: XmlNode[] = [];
  for (const target of slideTargets.slice(0, 12)) {
    const slide = await part(target);
    if (slide) slides.push(slide);
  }

  const samples = clipSamples(slides.map(slideSample));
  const script: Script = detectScript(samples.flatMap((s) => [s.title, ...s.texts])) ?? options.fallbackScript ?? 'latin';

  const fontScheme = nodeAtPath(theme, 'a:themeElements/a:fontScheme');
  const fonts = { major: childNamed(fontScheme, 'a:majorFont'), minor: childNamed(fontScheme, 'a:minorFont') };

  // Only the first layout of each type that can be picked is kept.
  const firstOfType = new Map<string, Layout>();
  let firstOther: Layout | null = null;
  for (const rel of ofKind(masterRels, 'slideLayout')) {
    const xml = await part(rel.target);
    if (!xml) continue;
    const type = xml.attrs.type ?? 'cust';
    const wanted = ['title', 'obj', 'titleOnly', 'tx'].includes(type) && !firstOfType.has(type);
    const other = firstOther === null && (type !== 'title' || firstOfType.has('title'));
    if (!wanted && !other) continue;
    const layout: Layout = { xml, type, rels: await relsOf(part, rel.target) };
    if (wanted) firstOfType.set(type, layout);
    if (other) firstOther = layout;
  }
  const titleLayout = firstOfType.get('title') ?? null;
  const contentLayout = firstOfType.get('obj') ?? firstOfType.get('titleOnly') ?? firstOfType.get('tx') ?? firstOther;

  const txStyles = childNamed(master, 'p:txStyles');
  const titleLevel = levelStyleOf(nodeAtPath(txStyles, 'p:titleStyle/a:lvl1pPr'), ctx, fonts, script);
  const bodyLevels = [1, 2, 3].map((n) => levelStyleOf(nodeAtPath(txStyles, `p:bodyStyle/a:lvl${n}pPr`), ctx, fonts, script));

  const heading = titleLevel.font ?? themeFontFor(fonts.major, script) ?? 'Arial';
  const body = bodyLevels[0].font ?? themeFontFor(fonts.minor, script) ?? heading;

  const bodySize = placeholderSize(contentLayout, ['body', 'obj']) ?? bodyLevels[0].size ?? 24;
  const sizes = {
    title: limitSize(placeholderSize(contentLayout, ['title']) ?? titleLevel.size ?? 40),
    subtitle: limitSize(placeholderSize(titleLayout, ['subTitle']) ?? Math.max(bodySize, 16)),
    body: limitSize(bodySize),
    small: limitSize(bodyLevels[2].size ?? bodyLevels[1].size ?? Math.max(10, 0.72 * bodySize)),
  };

  const bg = nodeAtPath(master, 'p:cSld/p:bg');
  const background =
    solidFillColor(childNamed(bg, 'p:bgPr'), ctx) ??
    companyColorOf(nodeAtPath(bg, 'p:bgPr/a:gradFill/a:gsLst/a:gs'), ctx) ??
    companyColorOf(childNamed(bg, 'p:bgRef'), ctx) ??
    schemeColor('bg1', ctx) ??
    '#FFFFFF';
  const text = bodyLevels[0].color ?? schemeColor('tx1', ctx) ?? bestTextColor(background);
  const unique = (list: (string | undefined)[], max: number) => [...new Set(list.filter((c): c is string => !!c))].slice(0, max);
  let accents = unique(['accent1', 'accent2', 'accent3', 'accent4', 'accent5', 'accent6'].map((n) => ctx.scheme[n]), 6);
  if (accents.length === 0) accents = [colorsNearlyEqual(text, '#4472C4') ? '#ED7D31' : '#4472C4'];
  const palette = unique(
    ['dk1', 'lt1', 'dk2', 'lt2', 'accent1', 'accent2', 'accent3', 'accent4', 'accent5', 'accent6', 'hlink', 'folHlink'].map((n) => ctx.scheme[n]),
    12,
  );
  const titleColor =
    titleLevel.color && !colorsNearlyEqual(titleLevel.color, text) && contrastRatio(titleLevel.color, background) >= 3 ? titleLevel.color : null;
  const bullet = bodyLevels[0].bullet === undefined ? '•' : bodyLevels[0].bullet;

  // Table look.
  const firstTable = slides.map((s) => descendantsNamed(s, 'a:tbl')[0]).find((t) => t !== undefined) ?? null;
  const fromSlide = firstTable ? tableStyleFromSlide(firstTable, ctx) : null;
  const tableStyles = await part('ppt/tableStyles.xml');
  const styleId = fromSlide?.styleId ?? tableStyles?.attrs.def ?? null;
  const named = styleId ? tableStyles?.children.find((c) => c.name === 'a:tblStyle' && c.attrs.styleId === styleId) : undefined;
  const builtIn = styleId ? builtInTableStyles[styleId.toUpperCase()] : undefined;
  const records: (PartialTableStyle | null)[] = [
    fromSlide?.style ?? null,
    named ? tableStyleFromStyles(named, ctx) : null,
    builtIn ? builtInTableStyle(builtIn, ctx) : null,
    fallbackTableStyle(accents[0], text, background),
  ];
  const table = finalTableStyle(mergeFirstSet(records), accents[0]);

  // Bars and panels.
  const masterLayer: CompanyShape['layer'] = titleLayout?.xml.attrs.showMasterSp === '0' ? 'content' : 'all';
  const candidates: ShapeCandidate[] = [...decorShapes(master, masterLayer, ctx, size)];
  if (titleLayout) candidates.push(...decorShapes(titleLayout.xml, 'cover', ctx, size));
  if (contentLayout && contentLayout.xml.attrs.showMasterSp !== '0') candidates.push(...decorShapes(contentLayout.xml, 'content', ctx, size));

  const logo = await readLogo(
    pkg.base64,
    [
      ...logoCandidates(master, masterRels, size),
      ...(titleLayout ? logoCandidates(titleLayout.xml, titleLayout.rels, size) : []),
      ...(contentLayout ? logoCandidates(contentLayout.xml, contentLayout.rels, size) : []),
    ],
    { shrinkImage: options.shrinkImage },
  );

  const widthPt = Math.min(2000, Math.max(100, round1(size.cx / 12700)));
  const heightPt = Math.min(2000, Math.max(100, round1(size.cy / 12700)));
  const fileName = options.fileName.replace(/\s+/g, ' ').trim().slice(0, 120) || 'template.pptx';
  const rules: CompanyTemplateRules = {
    fileName,
    slide: { widthPt, heightPt },
    fonts: { heading, body },
    sizes,
    colors: { text, background, accents, palette },
    titleAlign: titleLevel.align ?? 'left',
    titleColor,
    bullet,
    table,
    shapes: keepLargestShapes(candidates),
    logo,
    card: null,
    eyebrow: null,
    bulletRows: false,
    headingWeight: null,
    coverTitlePt: null,
    source: 'pptx',
  };
  return {
    rules,
    samples,
    info: {
      slides: slideTargets.length,
      wide: widthPt / heightPt > 1.6,
      script,
      tableFromSlides: fromSlide !== null,
      themeName: theme?.attrs.name ?? null,
    },
  };
}
