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

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const ENCODE = Uint8Array.from(ALPHABET, (c) => c.charCodeAt(0));
const DECODE = new Int16Array(128).fill(-1);
for (let i = 0; i < 64; i++) DECODE[ENCODE[i]] = i;
const ASCII = new TextDecoder('latin1');

// Table coding rather than btoa/atob over binary strings: media run to tens of megabytes, and
// the binary-string route is slow in some engines.
export function bytesToBase64(bytes: Uint8Array): string {
  const out = new Uint8Array(Math.ceil(bytes.length / 3) * 4);
  const whole = bytes.length - (bytes.length % 3);
  let j = 0;
  for (let i = 0; i < whole; i += 3) {
    const v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out[j++] = ENCODE[v >> 18];
    out[j++] = ENCODE[(v >> 12) & 63];
    out[j++] = ENCODE[(v >> 6) & 63];
    out[j++] = ENCODE[v & 63];
  }
  const rest = bytes.length - whole;
  if (rest > 0) {
    const v = (bytes[whole] << 16) | (rest === 2 ? bytes[whole + 1] << 8 : 0);
    out[j++] = ENCODE[v >> 18];
    out[j++] = ENCODE[(v >> 12) & 63];
    out[j++] = rest === 2 ? ENCODE[(v >> 6) & 63] : 61;
    out[j++] = 61;
  }
  // Base64 is ASCII, which this decoder maps one to one, and far faster than char-code joins.
  return ASCII.decode(out);
}

/** Standard Base64 (white space allowed) to bytes, or null when the text is not Base64. */
export function base64ToBytes(text: string): Uint8Array | null {
  const clean = text.replace(/\s+/g, '');
  if (clean.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(clean)) return null;
  const pad = clean.endsWith('==') ? 2 : clean.endsWith('=') ? 1 : 0;
  const out = new Uint8Array((clean.length / 4) * 3 - pad);
  let j = 0;
  for (let i = 0; i < clean.length; i += 4) {
    const a = DECODE[clean.charCodeAt(i)];
    const b = DECODE[clean.charCodeAt(i + 1)];
    const c = clean.charCodeAt(i + 2) === 61 ? 0 : DECODE[clean.charCodeAt(i + 2)];
    const d = clean.charCodeAt(i + 3) === 61 ? 0 : DECODE[clean.charCodeAt(i + 3)];
    const v = (a << 18) | (b << 12) | (c << 6) | d;
    if (j < out.length) out[j++] = v >> 16;
    if (j < out.length) out[j++] = (v >> 8) & 255;
    if (j < out.length) out[j++] = v & 255;
  }
  return out;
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
