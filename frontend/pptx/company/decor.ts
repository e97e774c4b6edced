// What a company template draws beyond text: the plain bars and panels of its master and layouts,
// and a small logo picture from them.
import { companyRuleLimits, type CompanyLogo, type CompanyShape } from '../../design/company';
import { childNamed, descendantsNamed, firstDescendantNamed, nodeAtPath, relationshipById, type PackageRelationship, type XmlNode } from '../package';
import type { ColorContext } from '../import/colors';
import { companyColorOf, solidFillColor } from './colors';

export interface SlideSizeEmu {
  cx: number;
  cy: number;
}

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

const round2 = (n: number) => Math.round(n * 100) / 100;
const clamp01 = (n: number) => Math.min(1, Math.max(0, n));

function numberAttr(node: XmlNode | null, name: string): number | null {
  const raw = node?.attrs[name];
  if (raw === undefined || raw.trim() === '') return null;
  const n = Number(raw);
  return Number.isFinite(n) ? n : null;
}

export function relativeBox(xfrm: XmlNode | null, size: SlideSizeEmu): Box | null {
  const off = childNamed(xfrm, 'a:off');
  const ext = childNamed(xfrm, 'a:ext');
  if (!xfrm || !off || !ext || xfrm.attrs.rot !== undefined) return null;
  const x = numberAttr(off, 'x');
  const y = numberAttr(off, 'y');
  const w = numberAttr(ext, 'cx');
  const h = numberAttr(ext, 'cy');
  if (x === null || y === null || w === null || h === null || !(w > 0) || !(h > 0)) return null;
  const left = clamp01(x / size.cx);
  const top = clamp01(y / size.cy);
  const right = clamp01((x + w) / size.cx);
  const bottom = clamp01((y + h) / size.cy);
  if (!(right > left) || !(bottom > top)) return null;
  return { x: round2(left * 100), y: round2(top * 100), w: round2((right - left) * 100), h: round2((bottom - top) * 100) };
}

const isPlaceholder = (node: XmlNode) =>
  nodeAtPath(node, 'p:nvSpPr/p:nvPr/p:ph') !== null || nodeAtPath(node, 'p:nvPicPr/p:nvPr/p:ph') !== null;

const treeOf = (part: XmlNode | null) => nodeAtPath(part, 'p:cSld/p:spTree');

export interface ShapeCandidate {
  shape: CompanyShape;
  area: number;
}

export function decorShapes(part: XmlNode | null, layer: CompanyShape['layer'], ctx: ColorContext, size: SlideSizeEmu): ShapeCandidate[] {
  const out: ShapeCandidate[] = [];
  for (const sp of treeOf(part)?.children ?? []) {
    if (sp.name !== 'p:sp' || isPlaceholder(sp)) continue;
    if (descendantsNamed(sp, 'a:t').some((t) => t.text.trim() !== '')) continue;
    const spPr = childNamed(sp, 'p:spPr');
    if (childNamed(spPr, 'a:prstGeom')?.attrs.prst !== 'rect') continue;
    const fill = solidFillColor(spPr, ctx) ?? companyColorOf(nodeAtPath(spPr, 'a:gradFill/a:gsLst/a:gs'), ctx);
    const box = relativeBox(childNamed(spPr, 'a:xfrm'), size);
    if (!fill || !box) continue;
    const area = box.w * box.h;
    if (area < 2 || area >= 9000) continue;
    out.push({ shape: { ...box, fill, layer }, area });
  }
  return out;
}

/** The 12 largest candidates, in candidate order. */
export function keepLargestShapes(candidates: ShapeCandidate[]): CompanyShape[] {
  const ranked = candidates.map((c, i) => ({ ...c, i })).sort((a, b) => b.area - a.area || a.i - b.i);
  const kept = new Set(ranked.slice(0, companyRuleLimits.shapesMax).map((c) => c.i));
  return candidates.filter((_, i) => kept.has(i)).map((c) => c.shape);
}

// ---- logo ---------------------------------------------------------------------------------------

export interface LogoCandidate {
  path: string;
  box: Box;
}

export function logoCandidates(part: XmlNode | null, rels: PackageRelationship[], size: SlideSizeEmu): LogoCandidate[] {
  const out: LogoCandidate[] = [];
  for (const pic of treeOf(part)?.children ?? []) {
    if (pic.name !== 'p:pic' || isPlaceholder(pic)) continue;
    const embed = firstDescendantNamed(pic, 'a:blip')?.attrs['r:embed'];
    const rel = relationshipById(rels, embed);
    const box = relativeBox(nodeAtPath(pic, 'p:spPr/a:xfrm'), size);
    if (rel && box && box.w <= 30 && box.h <= 25) out.push({ path: rel.target, box });
  }
  return out;
}

const LOGO_TYPES: Readonly<Record<string, string>> = { png: 'image/png', jpg: 'image/jpeg', jpeg: 'image/jpeg' };

export type ShrinkImage = (dataUrl: string) => Promise<string | null>;

export async function readLogo(
  base64: (path: string) => Promise<string | null>,
  candidates: LogoCandidate[],
  options: { shrinkImage?: ShrinkImage },
): Promise<CompanyLogo | null> {
  const { logoDataUrlMax, logoDataUrlPattern } = companyRuleLimits;
  for (const candidate of candidates) {
    const dot = candidate.path.lastIndexOf('.');
    const ext = dot < 0 ? '' : candidate.path.slice(dot + 1).toLowerCase();
    if (!Object.hasOwn(LOGO_TYPES, ext)) continue;
    const data = await base64(candidate.path);
    if (data === null) continue;
    let url: string | null = `data:${LOGO_TYPES[ext]};base64,${data}`;
    if (url.length > logoDataUrlMax) url = options.shrinkImage ? await options.shrinkImage(url) : null;
    if (url && url.length <= logoDataUrlMax && logoDataUrlPattern.test(url)) return { dataUrl: url, ...candidate.box };
  }
  return null;
}

/** A smaller WebP or PNG of the picture, within the logo bound; null without a page to draw in. */
export async function shrinkLogo(dataUrl: string): Promise<string | null> {
  if (typeof document === 'undefined' || typeof Image === 'undefined') return null;
  const image = new Image();
  try {
    image.src = dataUrl;
    await image.decode();
  } catch {
    return null;
  }
  const largest = Math.max(image.naturalWidth, image.naturalHeight);
  if (!(largest > 0)) return null;
  for (const side of [512, 384, 256, 160]) {
    const factor = Math.min(1, side / largest);
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, Math.round(image.naturalWidth * factor));
    canvas.height = Math.max(1, Math.round(image.naturalHeight * factor));
    const context = canvas.getContext('2d');
    if (!context) return null;
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    for (const [type, quality] of [['image/webp', 0.9], ['image/png', undefined]] as const) {
      const url = canvas.toDataURL(type, quality);
      if (url.startsWith('data:' + type) && url.length <= companyRuleLimits.logoDataUrlMax) return url;
    }
  }
  return null;
}
