// Random identifiers for documents, slides and elements. Uniqueness rests on the random source alone.

function randomBytes(count: number): Uint8Array {
  const bytes = new Uint8Array(count);
  globalThis.crypto.getRandomValues(bytes);
  return bytes;
}

/** 2n lower-case hexadecimal digits from n cryptographically strong random bytes. */
export function randomHex(byteCount: number): string {
  let out = '';
  for (const byte of randomBytes(byteCount)) out += byte.toString(16).padStart(2, '0');
  return out;
}

export function newSlideId(): string {
  return 's_' + randomHex(8);
}

export function newElementId(): string {
  return 'e_' + randomHex(6);
}

export function newDocumentId(): string {
  return 'doc_' + randomHex(8);
}
