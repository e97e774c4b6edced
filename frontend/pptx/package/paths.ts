// Where the parts of a package are: relationship parts and relationship targets.
import { carry, type XmlNode } from './xml';

export interface PackageRelationship {
  id: string;
  type: string;
  external: boolean;
  target: string;
}

export function partFolder(path: string): string {
  const slash = path.lastIndexOf('/');
  return slash < 0 ? '' : path.slice(0, slash);
}

export function relsPathOf(path: string): string {
  const slash = path.lastIndexOf('/');
  const folder = slash < 0 ? '' : path.slice(0, slash + 1);
  return `${folder}_rels/${path.slice(slash + 1)}.rels`;
}

export function resolvePartTarget(source: string, target: string): string {
  if (target.startsWith('/')) return target.slice(1);
  const segments = partFolder(source)
    .split('/')
    .filter((s) => s !== '');
  for (const segment of target.split('/')) {
    if (segment === '..') segments.pop();
    else if (segment !== '.' && segment !== '') segments.push(segment);
  }
  return segments.join('/');
}

// The "Relationship" element each relationship was read from, so that following one counts as carrying it.
const sourceNodes = new WeakMap<PackageRelationship, XmlNode>();

export function relationshipFrom(node: XmlNode, rel: PackageRelationship): PackageRelationship {
  sourceNodes.set(rel, node);
  return rel;
}

function followed(rel: PackageRelationship | null | undefined): PackageRelationship | null {
  if (!rel) return null;
  carry(sourceNodes.get(rel));
  return rel;
}

export function relationshipOfKind(rels: readonly PackageRelationship[], kind: string): PackageRelationship | null {
  const suffix = '/' + kind;
  return followed(rels.find((r) => !r.external && r.type.endsWith(suffix)));
}

const byIdCache = new WeakMap<readonly PackageRelationship[], Map<string, PackageRelationship>>();

/** The first relationship with that id; lists are indexed once, so lookups stay cheap on large parts. */
export function relationshipById(rels: readonly PackageRelationship[], id: string | undefined): PackageRelationship | null {
  if (id === undefined) return null;
  let index = byIdCache.get(rels);
  if (!index) {
    index = new Map();
    for (const rel of rels) if (!index.has(rel.id)) index.set(rel.id, rel);
    byIdCache.set(rels, index);
  }
  return followed(index.get(id));
}
