// The deck that travels inside a written .pptx: its JSON record, and the Base64 text of it.
import { normalizeCloudRef, normalizeDeck } from '../../deck/normalize';
import { clampText } from '../../deck/textRules';
import type { CloudRef, Deck } from '../../deck/types';

export const DECK_PART_FORMAT = 'tessaron-slides';
export const DECK_PART_VERSION = 1;
export const DECK_PART_NAMESPACE = 'urn:tessaron:slides:deck:1';

export interface DeckPartPayload {
  format: typeof DECK_PART_FORMAT;
  version: typeof DECK_PART_VERSION;
  title: string;
  content: Deck;
  cloud: CloudRef | null;
  fingerprint: string;
}

/** Compact JSON, members in the payload's own order. */
export function serializeDeckPart(payload: DeckPartPayload): string {
  return JSON.stringify({
    format: payload.format,
    version: payload.version,
    title: payload.title,
    content: payload.content,
    cloud: payload.cloud,
    fingerprint: payload.fingerprint,
  });
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The payload of a deck part's JSON text, or null for anything that is not one. */
export function parseDeckPart(text: string): DeckPartPayload | null {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isObject(value)) return null;
  if (value.format !== DECK_PART_FORMAT || value.version !== DECK_PART_VERSION) return null;
  const content = normalizeDeck(value.content);
  if (content === null) return null;
  return {
    format: DECK_PART_FORMAT,
    version: DECK_PART_VERSION,
    title: typeof value.title === 'string' ? clampText(value.title, 256) : '',
    content,
    cloud: normalizeCloudRef(value.cloud),
    fingerprint: typeof value.fingerprint === 'string' ? clampText(value.fingerprint, 128) : '',
  };
}

const CHUNK = 0x8000;

export function bytesToBase64(bytes: Uint8Array): string {
  // Chunked: one fromCharCode call over megabytes would exceed the argument limit.
  const pieces: string[] = [];
  for (let i = 0; i < bytes.length; i += CHUNK) {
    pieces.push(String.fromCharCode(...bytes.subarray(i, i + CHUNK)));
  }
  return btoa(pieces.join(''));
}

/** Standard Base64 to bytes, or null when the text is not Base64. */
export function base64ToBytes(text: string): Uint8Array | null {
  const clean = text.replace(/\s+/g, '');
  if (!/^[A-Za-z0-9+/]*={0,2}$/.test(clean) || clean.length % 4 === 1) return null;
  try {
    const binary = atob(clean);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

/** The payload as the deck part carries it: JSON, UTF-8, Base64. */
export function encodeDeckPart(payload: DeckPartPayload): string {
  return bytesToBase64(new TextEncoder().encode(serializeDeckPart(payload)));
}

/** The JSON text inside a deck part's Base64, or null when it is not Base64 of UTF-8 text. */
export function decodeDeckPartText(base64: string): string | null {
  const bytes = base64ToBytes(base64.trim());
  if (bytes === null) return null;
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}
