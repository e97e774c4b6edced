// Why bytes that the ZIP reader refused are no package: told from the bytes themselves, so the user
// learns whether the file is cut short, encrypted or something else entirely.

export type UnreadableReason = 'not-a-package' | 'truncated' | 'encrypted' | 'damaged';

const MESSAGES: Record<UnreadableReason, string> = {
  'not-a-package': 'NOT_A_PACKAGE',
  truncated: 'PACKAGE_TRUNCATED',
  encrypted: 'PACKAGE_ENCRYPTED',
  damaged: 'PACKAGE_DAMAGED',
};

/** A package the ZIP reader could not open; `message` is the code, `detail` the reader's own words. */
export class PackageReadError extends Error {
  constructor(
    readonly reason: UnreadableReason,
    readonly detail: string = '',
  ) {
    super(MESSAGES[reason]);
    this.name = 'PackageReadError';
  }
}

const LOCAL_HEADER = 0x04034b50;
const END_RECORD = 0x06054b50;
const COMPOUND_FILE = [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1];

function u32(bytes: Uint8Array, at: number): number {
  return (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24)) >>> 0;
}

function hasEndRecord(bytes: Uint8Array): boolean {
  const last = bytes.length - 22;
  for (let at = last; at >= Math.max(0, last - 0xffff); at--) if (u32(bytes, at) === END_RECORD) return true;
  return false;
}

function isCompoundFile(bytes: Uint8Array): boolean {
  return bytes.length >= 512 && COMPOUND_FILE.every((b, i) => bytes[i] === b);
}

// An Office file saved with a password is a compound file whose directory names this stream.
const ENCRYPTED_STREAM = 'EncryptedPackage';

/**
 * Whether a compound file's directory holds the stream of an encrypted Office package. Directory
 * entries are 128 bytes, aligned to 128 after the 512-byte header whatever the sector size: the
 * name in UTF-16LE first, its byte length (terminator included) at offset 64.
 */
function holdsEncryptedPackage(bytes: Uint8Array): boolean {
  const nameBytes = (ENCRYPTED_STREAM.length + 1) * 2;
  for (let at = 512; at + 128 <= bytes.length; at += 128) {
    if (bytes[at + 64] !== nameBytes || bytes[at + 65] !== 0) continue;
    let same = true;
    for (let i = 0; i < ENCRYPTED_STREAM.length && same; i++) {
      same = bytes[at + 2 * i] === ENCRYPTED_STREAM.charCodeAt(i) && bytes[at + 2 * i + 1] === 0;
    }
    if (same) return true;
  }
  return false;
}

/** Why the ZIP reader refused these bytes. */
export function unreadableReason(bytes: Uint8Array): UnreadableReason {
  if (isCompoundFile(bytes)) return holdsEncryptedPackage(bytes) ? 'encrypted' : 'not-a-package';
  if (bytes.length < 4 || u32(bytes, 0) !== LOCAL_HEADER) return 'not-a-package';
  // A package is written front to back and ends with its directory: without the end record it was cut.
  return hasEndRecord(bytes) ? 'damaged' : 'truncated';
}
