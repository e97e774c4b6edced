// Opening an untrusted ZIP package and inflating its entries within bounds. The central directory
// is checked before the package is handed to JSZip; inflating stops as soon as an entry passes its
// cap, so an entry that lies about its size never fills memory.
import JSZip from 'jszip';
import { PackageReadError, unreadableReason } from './unreadable';
import { PackageLimitError, packageLimits, scanCentralDirectory, type PackageLimits } from './zipLimits';

/**
 * The ZIP package opened from bytes: entry count and declared sizes are checked first. Bytes the
 * ZIP reader refuses fail with a `PackageReadError` that says why.
 */
export async function loadPackage(bytes: Uint8Array, limits: PackageLimits = packageLimits): Promise<JSZip> {
  scanCentralDirectory(bytes, limits);
  try {
    return await JSZip.loadAsync(bytes);
  } catch (error) {
    throw new PackageReadError(unreadableReason(bytes), error instanceof Error ? error.message : String(error));
  }
}

interface StreamHelper {
  on(event: 'data', fn: (chunk: Uint8Array) => void): StreamHelper;
  on(event: 'end', fn: () => void): StreamHelper;
  on(event: 'error', fn: (error: unknown) => void): StreamHelper;
  resume(): StreamHelper;
  pause(): StreamHelper;
}

type StreamingEntry = JSZip.JSZipObject & { internalStream?: (type: 'uint8array') => StreamHelper };

/** Bytes inflated during one reading session, shared by all reads of that session. */
export class InflateBudget {
  private used = 0;
  private readonly counted = new Set<string>();
  constructor(readonly limit: number = packageLimits.maxTotalBytes) {}

  /** Adds what an entry inflated; each path counts once however often it is read. */
  charge(path: string, bytes: number): void {
    if (this.counted.has(path)) return;
    this.counted.add(path);
    this.used += bytes;
    if (this.used > this.limit) throw new PackageLimitError(`more than ${this.limit} bytes inflated`);
  }
}

function joinChunks(chunks: Uint8Array[], total: number): Uint8Array {
  if (chunks.length === 1) return chunks[0];
  const out = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
}

/**
 * What the central directory says the entry holds once inflated (entries of a package read from
 * bytes); null for entries added in memory.
 */
function declaredSize(entry: StreamingEntry): number | null {
  const size = (entry as { _data?: { uncompressedSize?: unknown } })._data?.uncompressedSize;
  return typeof size === 'number' && size >= 0 ? size : null;
}

const overCap = (path: string, cap: number) => new PackageLimitError(`${path} larger than ${cap} bytes once inflated`);

/**
 * Inflates an entry chunk by chunk into `onChunk`. Gives the inflated size, or null when the entry
 * is missing or damaged. An entry that passes `cap` fails with a `PackageLimitError`: reading stops
 * at the first chunk past it, and the file is too large rather than damaged. An entry that inflates
 * past the size it declares is damaged, and reading stops there too: the ZIP reader would refuse it
 * only at its end, after inflating whatever a corrupt stream yields.
 */
export function streamEntry(zip: JSZip, path: string, cap: number, onChunk: (chunk: Uint8Array) => void): Promise<number | null> {
  const entry = zip.file(path) as StreamingEntry | null;
  if (!entry || entry.dir) return Promise.resolve(null);
  const declared = declaredSize(entry);
  return new Promise((resolve, reject) => {
    let total = 0;
    let settled = false;
    const settle = (value: number | null) => {
      if (settled) return;
      settled = true;
      resolve(value);
    };
    const refuse = () => {
      if (settled) return;
      settled = true;
      reject(overCap(path, cap));
    };
    let helper: StreamHelper;
    try {
      if (typeof entry.internalStream !== 'function') {
        // Not expected with JSZip 3.10; still bounded by the directory check.
        entry.async('uint8array').then(
          (bytes) => {
            if (bytes.length > cap) return refuse();
            onChunk(bytes);
            settle(bytes.length);
          },
          () => settle(null),
        );
        return;
      }
      helper = entry.internalStream('uint8array');
    } catch {
      settle(null);
      return;
    }
    helper
      .on('data', (chunk) => {
        if (settled) return;
        total += chunk.length;
        if (declared !== null && total > declared && declared <= cap) {
          helper.pause();
          settle(null);
          return;
        }
        if (total > cap) {
          helper.pause();
          refuse();
          return;
        }
        try {
          onChunk(chunk);
        } catch {
          helper.pause();
          settle(null);
        }
      })
      .on('error', () => settle(null))
      .on('end', () => settle(total));
    try {
      helper.resume();
    } catch {
      settle(null);
    }
  });
}

/**
 * The inflated bytes of an entry, or null when it is missing or damaged; larger than `cap`, a
 * `PackageLimitError` (reading stops at the first chunk past the cap).
 */
export async function inflateEntry(zip: JSZip, path: string, cap: number): Promise<Uint8Array | null> {
  const chunks: Uint8Array[] = [];
  const total = await streamEntry(zip, path, cap, (chunk) => chunks.push(chunk));
  return total === null ? null : joinChunks(chunks, total);
}

const utf8 = new TextDecoder('utf-8');

/** UTF-8 text of bytes; a leading byte-order mark is dropped, invalid sequences become U+FFFD. */
export function utf8Text(bytes: Uint8Array): string {
  return utf8.decode(bytes);
}
