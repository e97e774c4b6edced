// Bounds of an untrusted ZIP package, checked on its central directory before anything is
// inflated: how many entries it has and how large they say they are once inflated. Entries may
// lie about their size, so reading caps the inflated bytes again (see boundedZip).

export interface PackageLimits {
  maxEntries: number;
  maxEntryBytes: number;
  maxTotalBytes: number;
  maxXmlBytes: number;
  /** Elements of all parts parsed during one reading session: bounds the memory the trees take. */
  maxParsedElements: number;
}

export const packageLimits: Readonly<PackageLimits> = Object.freeze({
  /** Entries of one package; a deck of 500 slides with notes and media stays far below. */
  maxEntries: 10_000,
  /** Inflated size of one entry (the largest presentation the host accepts). */
  maxEntryBytes: 524_288_000,
  /** Inflated size of all entries together. */
  maxTotalBytes: 1_073_741_824,
  /** Inflated size of one XML part that is parsed. */
  maxXmlBytes: 64 * 1024 * 1024,
  maxParsedElements: 5_000_000,
});


/** A package refused by its bounds; `message` is the code, `detail` says which bound. */
export class PackageLimitError extends Error {
  readonly code = 'PACKAGE_TOO_LARGE';
  constructor(readonly detail: string) {
    super('PACKAGE_TOO_LARGE');
    this.name = 'PackageLimitError';
  }
}

export interface CentralDirectorySummary {
  entries: number;
  declaredBytes: number;
}

const EOCD = 0x06054b50;
const EOCD64_LOCATOR = 0x07064b50;
const EOCD64 = 0x06064b50;
const CENTRAL_HEADER = 0x02014b50;

function findEndRecord(view: DataView): number {
  const last = view.byteLength - 22;
  const first = Math.max(0, last - 0xffff);
  for (let i = last; i >= first; i--) {
    if (view.getUint32(i, true) === EOCD) return i;
  }
  return -1;
}

const u64 = (view: DataView, at: number) => Number(view.getBigUint64(at, true));

/** Where the central directory starts and how many entries it says it has. */
function directoryStart(view: DataView, eocd: number): { start: number; size: number; count: number } {
  let count = view.getUint16(eocd + 10, true);
  let size = view.getUint32(eocd + 12, true);
  let start = view.getUint32(eocd + 16, true);
  const locator = eocd - 20;
  if ((count === 0xffff || size === 0xffffffff || start === 0xffffffff) && locator >= 0 &&
      view.getUint32(locator, true) === EOCD64_LOCATOR) {
    const at = u64(view, locator + 8);
    if (at >= 0 && at + 56 <= view.byteLength && view.getUint32(at, true) === EOCD64) {
      count = u64(view, at + 32);
      size = u64(view, at + 40);
      start = u64(view, at + 48);
    }
  }
  // Data prepended to the archive shifts every offset; the directory then ends at the end record.
  const inBounds = (at: number) => at >= 0 && at + 4 <= view.byteLength && view.getUint32(at, true) === CENTRAL_HEADER;
  if (!inBounds(start) && inBounds(eocd - size)) start = eocd - size;
  return { start, size, count };
}

/**
 * Counts the entries of the central directory and adds up their declared inflated sizes, refusing
 * the package as soon as a bound is passed. Gives null when there is no readable directory; the
 * ZIP reader then reports its own error.
 */
export function scanCentralDirectory(bytes: Uint8Array, limits: PackageLimits = packageLimits): CentralDirectorySummary | null {
  if (bytes.byteLength < 22) return null;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const eocd = findEndRecord(view);
  if (eocd < 0) return null;
  const { start, count } = directoryStart(view, eocd);
  if (count > limits.maxEntries) throw new PackageLimitError(`more than ${limits.maxEntries} entries`);
  let entries = 0;
  let declaredBytes = 0;
  let at = start;
  while (at >= 0 && at + 46 <= view.byteLength && view.getUint32(at, true) === CENTRAL_HEADER) {
    if (++entries > limits.maxEntries) throw new PackageLimitError(`more than ${limits.maxEntries} entries`);
    let inflated = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true);
    if (inflated === 0xffffffff) {
      // The ZIP64 extra field holds the real size first.
      let extra = at + 46 + nameLength;
      const extraEnd = Math.min(extra + extraLength, view.byteLength);
      while (extra + 4 <= extraEnd) {
        const id = view.getUint16(extra, true);
        const length = view.getUint16(extra + 2, true);
        if (id === 0x0001 && extra + 12 <= extraEnd) {
          inflated = u64(view, extra + 4);
          break;
        }
        extra += 4 + length;
      }
    }
    if (inflated > limits.maxEntryBytes) throw new PackageLimitError(`an entry larger than ${limits.maxEntryBytes} bytes`);
    declaredBytes += inflated;
    if (declaredBytes > limits.maxTotalBytes) throw new PackageLimitError(`more than ${limits.maxTotalBytes} bytes inflated`);
    at += 46 + nameLength + extraLength + commentLength;
  }
  return { entries, declaredBytes };
}
