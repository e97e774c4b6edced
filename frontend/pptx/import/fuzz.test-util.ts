// Damaged packages for fuzzing the import: corpus files with flipped bits, cut short, with entries
// dropped, duplicated or tampered, XML cut inside a tag, and central directories that declare huge
// sizes. Seeded, so a failing case can be made again from its seed.
import JSZip from 'jszip';
import { normalizeDeck } from '../../deck/normalize';
import { importPptx, NOT_A_PRESENTATION } from './index';
import { memoryMediaStore } from './mediaStore.test-util';

export type Random = () => number;

/** mulberry32: small, fast and good enough to pick mutations. */
export function seededRandom(seed: number): Random {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const pick = <T>(random: Random, list: readonly T[]): T => list[Math.floor(random() * list.length)];
const int = (random: Random, below: number) => Math.floor(random() * below);

export const mutationKinds = ['bits', 'truncate', 'drop', 'duplicate', 'tamper', 'cut-xml', 'huge-size', 'many-entries'] as const;
export type MutationKind = (typeof mutationKinds)[number];

function flipBits(bytes: Uint8Array, random: Random): Uint8Array {
  const out = bytes.slice();
  const flips = 1 + int(random, 16);
  for (let i = 0; i < flips; i++) out[int(random, out.length)] ^= 1 << int(random, 8);
  return out;
}

function declareHugeSizes(bytes: Uint8Array, random: Random): Uint8Array {
  const out = bytes.slice();
  const view = new DataView(out.buffer);
  const headers: number[] = [];
  for (let i = 0; i + 46 <= out.length; i++) if (view.getUint32(i, true) === 0x02014b50) headers.push(i);
  for (const at of headers) if (random() < 0.5) view.setUint32(at + 24, 0x7fffffff + int(random, 0x7fffffff), true);
  return out;
}

async function rezip(bytes: Uint8Array, random: Random, kind: MutationKind): Promise<Uint8Array> {
  const zip = await JSZip.loadAsync(bytes);
  const paths = Object.keys(zip.files).filter((p) => !zip.files[p].dir);
  const xmlPaths = paths.filter((p) => /\.(xml|rels)$/.test(p));
  const target = pick(random, kind === 'cut-xml' || kind === 'tamper' ? xmlPaths : paths);
  switch (kind) {
    case 'drop':
      for (let i = 0, n = 1 + int(random, 4); i < n; i++) zip.remove(pick(random, paths));
      break;
    case 'duplicate': {
      const other = pick(random, paths);
      zip.file(other, await zip.file(target)!.async('uint8array'));
      break;
    }
    case 'tamper': {
      const text = await zip.file(target)!.async('string');
      const at = int(random, text.length + 1);
      const junk = pick(random, ['<', '>', '&amp', '"', '</p:sp>', '<a:t>', '<![CDATA[', '<!--', '\u0000', 'x="1" y=', '<p:grpSp>'.repeat(300)]);
      zip.file(target, text.slice(0, at) + junk + text.slice(at));
      break;
    }
    case 'cut-xml': {
      const text = await zip.file(target)!.async('string');
      const tags = [...text.matchAll(/<[^>]{2,}>/g)];
      const tag = tags.length > 0 ? pick(random, tags) : null;
      const at = tag ? tag.index! + 1 + int(random, tag[0].length - 1) : int(random, text.length + 1);
      zip.file(target, text.slice(0, at));
      break;
    }
    default:
      break;
  }
  return zip.generateAsync({ type: 'uint8array', compression: 'STORE' });
}

/** The package with the inflated size of the entry at `path` set to `size` in both of its headers. */
export function declareSize(bytes: Uint8Array, path: string, size: number): Uint8Array {
  const out = bytes.slice();
  const view = new DataView(out.buffer);
  const name = new TextEncoder().encode(path);
  const named = (at: number) => out.length >= at + name.length && name.every((b, i) => out[at + i] === b);
  for (let i = 0; i + 30 <= out.length; i++) {
    const signature = view.getUint32(i, true);
    if (signature === 0x04034b50 && view.getUint16(i + 26, true) === name.length && named(i + 30)) view.setUint32(i + 22, size, true);
    if (signature === 0x02014b50 && i + 46 <= out.length && view.getUint16(i + 28, true) === name.length && named(i + 46)) {
      view.setUint32(i + 24, size, true);
    }
  }
  return out;
}

/** The file's own bytes followed by a stored package of `count` empty entries (what a reader sees last counts). */
export function withManyEntries(bytes: Uint8Array, count: number): Uint8Array {
  const encoder = new TextEncoder();
  const locals: Uint8Array[] = [];
  const centrals: Uint8Array[] = [];
  let offset = bytes.length;
  for (let i = 0; i < count; i++) {
    const name = encoder.encode(`ppt/junk/e${i}.xml`);
    const local = new Uint8Array(30 + name.length);
    const lv = new DataView(local.buffer);
    lv.setUint32(0, 0x04034b50, true);
    lv.setUint16(4, 10, true);
    lv.setUint16(26, name.length, true);
    local.set(name, 30);
    const central = new Uint8Array(46 + name.length);
    const cv = new DataView(central.buffer);
    cv.setUint32(0, 0x02014b50, true);
    cv.setUint16(4, 20, true);
    cv.setUint16(6, 10, true);
    cv.setUint16(28, name.length, true);
    cv.setUint32(42, offset, true);
    central.set(name, 46);
    locals.push(local);
    centrals.push(central);
    offset += local.length;
  }
  const directorySize = centrals.reduce((n, c) => n + c.length, 0);
  const end = new Uint8Array(22);
  const ev = new DataView(end.buffer);
  ev.setUint32(0, 0x06054b50, true);
  ev.setUint16(8, Math.min(count, 0xffff), true);
  ev.setUint16(10, Math.min(count, 0xffff), true);
  ev.setUint32(12, directorySize, true);
  ev.setUint32(16, offset, true);
  const parts = [bytes, ...locals, ...centrals, end];
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

export async function mutate(bytes: Uint8Array, random: Random, kind: MutationKind): Promise<Uint8Array> {
  switch (kind) {
    case 'bits':
      return flipBits(bytes, random);
    case 'truncate':
      return bytes.slice(0, int(random, bytes.length));
    case 'huge-size':
      return declareHugeSizes(bytes, random);
    case 'many-entries':
      return withManyEntries(bytes, 10_001 + int(random, 100_000));
    default:
      return rezip(bytes, random, kind);
  }
}

export type FuzzOutcome = 'opened' | 'not-a-presentation' | 'too-large' | 'zip-error';

/**
 * Opens damaged bytes; resolves with how it ended. Rejects only on a real fault: a failure that is
 * no Error, a deck that the normaliser would still change, or more than `timeoutMs`.
 */
export async function openDamaged(bytes: Uint8Array, timeoutMs: number): Promise<FuzzOutcome> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(`import took longer than ${timeoutMs} ms`)), timeoutMs);
  });
  try {
    const result = await Promise.race([importPptx(bytes, 'fuzz', memoryMediaStore()), timeout]);
    if (JSON.stringify(normalizeDeck(result.content)) !== JSON.stringify(result.content)) throw new Error('imported deck breaks the deck rules');
    return 'opened';
  } catch (error) {
    if (!(error instanceof Error)) throw new Error(`import failed with a non-error: ${String(error)}`);
    if (error.message.startsWith('import took longer') || error.message.startsWith('imported deck')) throw error;
    if (error.message === NOT_A_PRESENTATION) return 'not-a-presentation';
    if (error.message === 'PACKAGE_TOO_LARGE') return 'too-large';
    return 'zip-error';
  } finally {
    clearTimeout(timer);
  }
}
