// Fingerprints of the slides a file holds. The deck part remembers the one taken at export; a file
// whose slides no longer match was changed by another program and opens through the free import.
// Entries are hashed as they inflate, within bounds, so that no part is ever held whole as text.
import type JSZip from 'jszip';
import { streamEntry } from '../package/boundedZip';
import { Sha256 } from './sha256';

const SLIDE_PART = /^ppt\/slides\/slide(\d+)\.xml$/;

// Besides the slide XML, what another program changes when it edits notes or swaps a picture
// without touching the slide XML itself. Masters, layouts and the deck part stay outside.
const EDIT_PARTS: readonly RegExp[] = [
  SLIDE_PART,
  /^ppt\/slides\/_rels\/slide(\d+)\.xml\.rels$/,
  /^ppt\/notesSlides\/notesSlide(\d+)\.xml$/,
  /^ppt\/notesSlides\/_rels\/notesSlide(\d+)\.xml\.rels$/,
];
export const MEDIA_PART = /^ppt\/media\/[^/]+$/;

/** Whether the fingerprint of a written file reads this package entry. */
export function isFingerprintedPart(path: string): boolean {
  return MEDIA_PART.test(path) || EDIT_PARTS.some((pattern) => pattern.test(path));
}

/** How much a fingerprint may inflate: per XML part and per medium, with a report of each entry read. */
export interface FingerprintBounds {
  xmlBytes: number;
  mediaBytes: number;
  /** Told the inflated size of every entry read; may throw to end the reading. */
  charge?: (path: string, bytes: number) => void;
}

const UNBOUNDED: FingerprintBounds = { xmlBytes: Infinity, mediaBytes: Infinity };

/** An entry that is missing, damaged or past its bound: no fingerprint can be taken. */
export class UnreadableEntryError extends Error {
  constructor(readonly path: string) {
    super('a package entry could not be read');
    this.name = 'UnreadableEntryError';
  }
}

const hex = (digest: ArrayBuffer) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
const utf8 = new TextEncoder();
const SEPARATOR = new Uint8Array([0]);

function numbered(pkg: JSZip, pattern: RegExp): string[] {
  const found: { name: string; n: number }[] = [];
  pkg.forEach((path, entry) => {
    const match = entry.dir ? null : pattern.exec(path);
    if (match) found.push({ name: path, n: Number(match[1]) });
  });
  return found.sort((a, b) => a.n - b.n || (a.name < b.name ? -1 : 1)).map((e) => e.name);
}

/** Hashes of one NUL-separated list of items; a hash can leave the list once its items end. */
class ListHash {
  private items = 0;
  constructor(private hashes: Sha256[]) {}

  keepOnly(hash: Sha256): void {
    this.hashes = [hash];
  }

  startItem(): void {
    if (this.items++ > 0) this.feed(SEPARATOR);
  }

  feed(bytes: Uint8Array): void {
    for (const hash of this.hashes) hash.update(bytes);
  }

  text(text: string): void {
    this.startItem();
    this.feed(utf8.encode(text));
  }
}

async function streamInto(pkg: JSZip, path: string, cap: number, bounds: FingerprintBounds, onChunk: (chunk: Uint8Array) => void): Promise<void> {
  const size = await streamEntry(pkg, path, cap, onChunk);
  if (size === null) throw new UnreadableEntryError(path);
  bounds.charge?.(path, size);
}

/** Each part's name, then its bytes as they inflate (the UTF-8 of its XML), as items of the list. */
async function hashParts(pkg: JSZip, names: readonly string[], list: ListHash, bounds: FingerprintBounds): Promise<void> {
  for (const name of names) {
    list.text(name);
    list.startItem();
    await streamInto(pkg, name, bounds.xmlBytes, bounds, (chunk) => list.feed(chunk));
  }
}

/** SHA-256 of a package entry's bytes, as 64 hex digits. */
export async function mediaDigest(pkg: JSZip, name: string): Promise<string> {
  const bytes = await pkg.file(name)!.async('uint8array');
  return hex(await crypto.subtle.digest('SHA-256', bytes as Uint8Array<ArrayBuffer>));
}

async function streamedDigest(pkg: JSZip, name: string, bounds: FingerprintBounds): Promise<string> {
  const hash = new Sha256();
  await streamInto(pkg, name, bounds.mediaBytes, bounds, (chunk) => hash.update(chunk));
  return hash.hex();
}

/**
 * Both fingerprints from one reading of the entries: `slides` over the slide XML alone, `edit` over
 * the slide XML, then the slides' relationship parts, the notes parts and their relationships, and
 * every picture or video by its digest. Rejects with `UnreadableEntryError` when an entry cannot
 * be read within the bounds.
 */
async function fingerprints(
  pkg: JSZip,
  bounds: FingerprintBounds,
  mediaDigests?: ReadonlyMap<string, string>,
): Promise<{ slides: string; edit: string }> {
  const slideHash = new Sha256();
  const editHash = new Sha256();
  const list = new ListHash([slideHash, editHash]);
  await hashParts(pkg, numbered(pkg, SLIDE_PART), list, bounds);
  const slides = slideHash.hex();
  list.keepOnly(editHash);
  for (const pattern of EDIT_PARTS.slice(1)) await hashParts(pkg, numbered(pkg, pattern), list, bounds);
  const media: string[] = [];
  pkg.forEach((path, entry) => {
    if (!entry.dir && MEDIA_PART.test(path)) media.push(path);
  });
  media.sort();
  for (const name of media) {
    list.text(name);
    list.text(mediaDigests?.get(name) ?? (await streamedDigest(pkg, name, bounds)));
  }
  return { slides, edit: editHash.hex() };
}

/** SHA-256 of the slide parts' names and XML in slide-number order, NUL between items: 64 hex digits. */
export async function slideFingerprint(pkg: JSZip): Promise<string> {
  const hash = new Sha256();
  await hashParts(pkg, numbered(pkg, SLIDE_PART), new ListHash([hash]), UNBOUNDED);
  return hash.hex();
}

/** The fingerprint that written files carry (see `fingerprints`). */
export async function editFingerprint(pkg: JSZip, mediaDigests?: ReadonlyMap<string, string>): Promise<string> {
  return (await fingerprints(pkg, UNBOUNDED, mediaDigests)).edit;
}

/**
 * Whether a package still holds the slides its deck part was written with. Files written before
 * the wider fingerprint carry the slide-only one; they are checked against that. An entry that
 * cannot be read within the bounds means no match; an error of `charge` passes to the caller.
 */
export async function fingerprintMatches(pkg: JSZip, fingerprint: string, bounds: FingerprintBounds = UNBOUNDED): Promise<boolean> {
  if (!/^[0-9a-f]{64}$/.test(fingerprint)) return false;
  try {
    const taken = await fingerprints(pkg, bounds);
    return taken.edit === fingerprint || taken.slides === fingerprint;
  } catch (error) {
    if (error instanceof UnreadableEntryError) return false;
    throw error;
  }
}
