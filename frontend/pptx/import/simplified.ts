// What an imported file holds that the deck can show only in a simpler form. The file keeps it,
// the opened deck does not: each kind is counted so that a save never writes the simpler form over
// the file without asking.
import { childNamed, type XmlNode } from '../package';
import { numAttr } from './context';

/** Kinds in the order a notice names them. */
export const simplificationKinds = [
  'pictureFill',
  'gradientFill',
  'patternFill',
  'effects',
  'geometry',
  'arrowheads',
  'mergedCells',
  'tableCut',
] as const;
export type Simplification = (typeof simplificationKinds)[number];

/** Occurrences of each kind; a kind that never occurred is absent. */
export type SimplifiedCounts = Partial<Record<Simplification, number>>;

export function noteSimplified(counts: SimplifiedCounts, kind: Simplification): void {
  counts[kind] = (counts[kind] ?? 0) + 1;
}

/** The kinds that occurred, in notice order. */
export function simplifiedKinds(counts: SimplifiedCounts | null | undefined): Simplification[] {
  if (!counts) return [];
  return simplificationKinds.filter((kind) => (counts[kind] ?? 0) > 0);
}

/** The fill a shape, cell or background property node names, by kind. */
export type FillKind = 'none' | 'solid' | 'gradient' | 'pattern' | 'picture' | 'group' | null;

export function fillKindOf(node: XmlNode | null | undefined): FillKind {
  if (!node) return null;
  for (const child of node.children) {
    switch (child.name) {
      case 'a:noFill':
        return 'none';
      case 'a:solidFill':
        return 'solid';
      case 'a:gradFill':
        return 'gradient';
      case 'a:pattFill':
        return 'pattern';
      case 'a:blipFill':
        return 'picture';
      case 'a:grpFill':
        return 'group';
      default:
        break;
    }
  }
  return null;
}

/** The kind a fill of that kind is simplified as, when the deck cannot hold it as it is. */
export function fillSimplification(kind: FillKind): Simplification | null {
  return kind === 'gradient' ? 'gradientFill' : kind === 'pattern' ? 'patternFill' : null;
}

const hasEffectContent = (node: XmlNode | null): boolean => {
  if (!node) return false;
  if (childNamed(node, 'a:effectDag')) return true;
  if ((childNamed(node, 'a:effectLst')?.children.length ?? 0) > 0) return true;
  const sp3d = childNamed(node, 'a:sp3d');
  return sp3d !== null && (sp3d.children.length > 0 || numAttr(sp3d, 'extrusionH', 0) > 0 || numAttr(sp3d, 'contourW', 0) > 0);
};

/**
 * Whether a shape or picture is drawn with shadows, glows, reflections, soft edges or depth: its
 * own effect list when it has one (an empty list switches the style's effects off), else the
 * theme effect style its style reference names.
 */
export function hasEffects(spPr: XmlNode | null, style: XmlNode | null, effectStyles: readonly XmlNode[]): boolean {
  if (spPr && (childNamed(spPr, 'a:effectLst') || childNamed(spPr, 'a:effectDag'))) return hasEffectContent(spPr);
  if (hasEffectContent(spPr)) return true;
  const idx = numAttr(childNamed(style, 'a:effectRef'), 'idx', 0);
  return idx > 0 && hasEffectContent(effectStyles[idx - 1] ?? null);
}
