// Fingerprints of the slides a file holds. The deck part remembers the one taken at export; a file
// whose slides no longer match was changed by another program and opens through the free import.
import type JSZip from 'jszip';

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

const hex = (digest: ArrayBuffer) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');

async function sha256Hex(text: string): Promise<string> {
  return hex(await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text)));
}

function numbered(pkg: JSZip, pattern: RegExp): { name: string; n: number }[] {
  const found: { name: string; n: number }[] = [];
  pkg.forEach((path, entry) => {
    const match = entry.dir ? null : pattern.exec(path);
    if (match) found.push({ name: path, n: Number(match[1]) });
  });
  return found.sort((a, b) => a.n - b.n || (a.name < b.name ? -1 : 1));
}

async function namesAndTexts(pkg: JSZip, names: readonly string[]): Promise<string[]> {
  const list: string[] = [];
  for (const name of names) list.push(name, await pkg.file(name)!.async('string'));
  return list;
}

/** SHA-256 of the slide parts' names and XML in slide-number order, NUL between items: 64 hex digits. */
export async function slideFingerprint(pkg: JSZip): Promise<string> {
  const list = await namesAndTexts(pkg, numbered(pkg, SLIDE_PART).map((e) => e.name));
  return sha256Hex(list.join('\u0000'));
}

/** SHA-256 of a package entry's bytes, as 64 hex digits. */
export async function mediaDigest(pkg: JSZip, name: string): Promise<string> {
  const bytes = await pkg.file(name)!.async('uint8array');
  return hex(await crypto.subtle.digest('SHA-256', bytes as Uint8Array<ArrayBuffer>));
}

/**
 * The fingerprint that written files carry: the slide XML as above, then the slides' relationship
 * parts, the notes parts and their relationships, and every picture or video by its digest.
 */
export async function editFingerprint(pkg: JSZip, mediaDigests?: ReadonlyMap<string, string>): Promise<string> {
  const names = EDIT_PARTS.flatMap((pattern) => numbered(pkg, pattern).map((e) => e.name));
  const list = await namesAndTexts(pkg, names);
  const media: string[] = [];
  pkg.forEach((path, entry) => {
    if (!entry.dir && MEDIA_PART.test(path)) media.push(path);
  });
  media.sort();
  for (const name of media) list.push(name, mediaDigests?.get(name) ?? (await mediaDigest(pkg, name)));
  return sha256Hex(list.join('\u0000'));
}

/**
 * Whether a package still holds the slides its deck part was written with. Files written before
 * the wider fingerprint carry the slide-only one; they are checked against that.
 */
export async function fingerprintMatches(pkg: JSZip, fingerprint: string): Promise<boolean> {
  if (!/^[0-9a-f]{64}$/.test(fingerprint)) return false;
  if ((await editFingerprint(pkg)) === fingerprint) return true;
  return (await slideFingerprint(pkg)) === fingerprint;
}
