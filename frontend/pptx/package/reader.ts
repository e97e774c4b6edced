// Cached, bounded reading of one loaded package: parsed parts and relationship lists by path.
import type JSZip from 'jszip';
import { InflateBudget, inflateEntry, utf8Text } from './boundedZip';
import { MAX_XML_ELEMENTS, parseXmlCounted, type XmlNode } from './xml';
import { relationshipFrom, relsPathOf, resolvePartTarget, type PackageRelationship } from './paths';
import { PackageLimitError, packageLimits, type PackageLimits } from './zipLimits';

export class PackageReader {
  private readonly parts = new Map<string, Promise<XmlNode | null>>();
  private readonly relLists = new Map<string, Promise<PackageRelationship[]>>();
  /** Every part a reader asked for, in the order first asked, forgotten ones included. */
  readonly opened = new Set<string>();
  readonly budget: InflateBudget;
  private parsedElements = 0;

  constructor(
    readonly zip: JSZip,
    readonly limits: PackageLimits = packageLimits,
  ) {
    this.budget = new InflateBudget(limits.maxTotalBytes);
  }

  /** Whether the package has a file entry at that path. */
  has(path: string): boolean {
    const entry = this.zip.file(path);
    return entry !== null && !entry.dir;
  }

  /** Paths of the file entries, in the package's entry order. */
  paths(): string[] {
    const out: string[] = [];
    this.zip.forEach((path, entry) => {
      if (!entry.dir) out.push(path);
    });
    return out;
  }

  xml(path: string): Promise<XmlNode | null> {
    let part = this.parts.get(path);
    if (!part) {
      this.opened.add(path);
      part = this.text(path, this.limits.maxXmlBytes).then((text) => {
        if (text === null) return null;
        const { root, elements } = parseXmlCounted(text);
        // A part with more elements than any real one is a bomb, not a damaged part.
        if (elements > MAX_XML_ELEMENTS) throw new PackageLimitError(`${path} holds more than ${MAX_XML_ELEMENTS} XML elements`);
        this.parsedElements += elements;
        if (this.parsedElements > this.limits.maxParsedElements) {
          throw new PackageLimitError(`more than ${this.limits.maxParsedElements} XML elements`);
        }
        return root;
      });
      this.parts.set(path, part);
    }
    return part;
  }

  /** Drops a parsed part that no later step reads again (a slide once it is imported). */
  forget(path: string): void {
    this.parts.delete(path);
  }

  rels(path: string): Promise<PackageRelationship[]> {
    let list = this.relLists.get(path);
    if (!list) {
      list = this.xml(relsPathOf(path)).then((root) => relationshipsOf(root, path));
      this.relLists.set(path, list);
    }
    return list;
  }

  /** The entry's bytes, or null when it is missing, damaged or over the entry bound. Not cached. */
  async bytes(path: string): Promise<Uint8Array | null> {
    const bytes = await inflateEntry(this.zip, path, this.limits.maxEntryBytes);
    if (bytes) this.budget.charge(path, bytes.length);
    return bytes;
  }

  /** The entry as UTF-8 text within `cap` inflated bytes, or null. */
  async text(path: string, cap: number = this.limits.maxXmlBytes): Promise<string | null> {
    const bytes = await inflateEntry(this.zip, path, cap);
    if (!bytes) return null;
    this.budget.charge(path, bytes.length);
    return utf8Text(bytes);
  }
}

function relationshipsOf(root: XmlNode | null, source: string): PackageRelationship[] {
  if (!root) return [];
  const list: PackageRelationship[] = [];
  for (const child of root.children) {
    if (child.name !== 'Relationship') continue;
    const external = child.attrs.TargetMode === 'External';
    const target = child.attrs.Target ?? '';
    list.push(
      relationshipFrom(child, {
        id: child.attrs.Id ?? '',
        type: child.attrs.Type ?? '',
        external,
        target: external ? target : resolvePartTarget(source, target),
      }),
    );
  }
  return list;
}
