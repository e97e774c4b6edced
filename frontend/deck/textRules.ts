// How long a text is, how it is cut, and which values the deck model accepts
// for colours, identifiers, numbers, flags and media references.

import type { Deck } from './types';

// ---- records -----------------------------------------------------------------

export type JsonRecord = { [key: string]: unknown };

export function isRecord(value: unknown): value is JsonRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A record's own field; inherited properties (a prototype's) never count as data. */
export function own(record: JsonRecord, key: string): unknown {
  return Object.hasOwn(record, key) ? record[key] : undefined;
}

/** Sets a field so that "__proto__" stays an ordinary data key. */
export function setOwn(record: JsonRecord, key: string, value: unknown): void {
  if (key === '__proto__') {
    Object.defineProperty(record, key, { value, enumerable: true, writable: true, configurable: true });
  } else {
    record[key] = value;
  }
}

// ---- user-perceived characters ---------------------------------------------------

// undefined: not tried yet; null: the platform has none.
let segmenter: Intl.Segmenter | null | undefined;

function getSegmenter(): Intl.Segmenter | null {
  if (segmenter === undefined) {
    try {
      segmenter = typeof Intl !== 'undefined' && typeof Intl.Segmenter === 'function'
        ? new Intl.Segmenter(undefined, { granularity: 'grapheme' })
        : null;
    } catch {
      segmenter = null;
    }
  }
  return segmenter;
}

/** Test hook: forget the cached segmenter, or pretend the platform has none. */
export function resetSegmenterForTests(mode: 'auto' | 'none' = 'auto'): void {
  segmenter = mode === 'none' ? null : undefined;
}

const NON_ASCII = /[^\u0000-\u007f]/;
const COMBINING_MARK = /^\p{M}$/u;

function joinsPrevious(cp: number): boolean {
  return (
    cp === 0x200d ||
    cp === 0xfe0e ||
    cp === 0xfe0f ||
    cp === 0x20e3 ||
    (cp >= 0x1f3fb && cp <= 0x1f3ff) ||
    (cp >= 0xe0020 && cp <= 0xe007f) ||
    COMBINING_MARK.test(String.fromCodePoint(cp))
  );
}

function fallbackGraphemes(text: string): string[] {
  const out: string[] = [];
  let prev = -1;
  for (const ch of text) {
    const cp = ch.codePointAt(0)!;
    if (out.length > 0 && (prev === 0x200d || joinsPrevious(cp))) out[out.length - 1] += ch;
    else out.push(ch);
    prev = cp;
  }
  return out;
}

function asciiGraphemes(text: string): string[] {
  const out: string[] = [];
  for (let i = 0; i < text.length; i++) {
    if (text.charCodeAt(i) === 13 && text.charCodeAt(i + 1) === 10) {
      out.push('\r\n');
      i++;
    } else {
      out.push(text[i]);
    }
  }
  return out;
}

export function graphemes(text: string): string[] {
  if (text === '') return [];
  if (!NON_ASCII.test(text)) return asciiGraphemes(text);
  const seg = getSegmenter();
  if (!seg) return fallbackGraphemes(text);
  const out: string[] = [];
  for (const s of seg.segment(text)) out.push(s.segment);
  return out;
}

/** Cuts to at most n user-perceived characters, never inside one. */
export function clampText(text: string, n: number): string {
  if (!(n > 0)) return '';
  if (text.length <= n) return text;
  if (!NON_ASCII.test(text)) {
    // ASCII: every character is a cluster except CR LF pairs.
    let count = 0;
    for (let i = 0; i < text.length; i++) {
      if (count === n) return text.slice(0, i);
      if (text.charCodeAt(i) === 13 && text.charCodeAt(i + 1) === 10) i++;
      count++;
    }
    return text;
  }
  const parts = graphemes(text);
  return parts.length <= n ? text : parts.slice(0, n).join('');
}

const LONE_SURROGATE = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g;
const MAX_CLUSTER_CODE_POINTS = 16;

function capCluster(cluster: string): string {
  if (cluster.length <= MAX_CLUSTER_CODE_POINTS) return cluster;
  const points = Array.from(cluster);
  return points.length <= MAX_CLUSTER_CODE_POINTS ? cluster : points.slice(0, MAX_CLUSTER_CODE_POINTS).join('');
}

/** Cleans typed or pasted text (lone surrogates, NFC, overlong clusters), then cuts it. */
export function sanitizeText(text: string, n: number): string {
  let t = text;
  if (NON_ASCII.test(t)) {
    t = t.replace(LONE_SURROGATE, '\ufffd').normalize('NFC');
    if (NON_ASCII.test(t)) {
      const parts = graphemes(t);
      let changed = false;
      for (let i = 0; i < parts.length; i++) {
        const capped = capCluster(parts[i]);
        if (capped !== parts[i]) {
          parts[i] = capped;
          changed = true;
        }
      }
      if (changed) t = parts.join('');
    }
  }
  return clampText(t, n);
}

// ---- texts kept in a deck ----------------------------------------------------------

// Characters that XML 1.0 cannot hold (tab, line feed and carriage return are fine).
const XML_FORBIDDEN = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/g;
const NEEDS_XML_CLEANING = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ud800-\udfff\ufffe\uffff]/;

/**
 * Makes a text writable into XML: lone surrogates become U+FFFD, forbidden
 * control characters become blanks (a vertical tab is a soft line break in
 * slides from other programs, so words must not run together).
 */
export function xmlSafeText(text: string): string {
  if (!NEEDS_XML_CLEANING.test(text)) return text;
  return text.replace(LONE_SURROGATE, '\ufffd').replace(XML_FORBIDDEN, (c) => (c < ' ' ? ' ' : '\ufffd'));
}

/** The cut used for every text the normaliser keeps: cleaned for XML first. */
export function keptText(text: string, n: number): string {
  return clampText(xmlSafeText(text), n);
}

export function optionalText(value: unknown, n: number): string | null {
  return typeof value === 'string' ? keptText(value, n) : null;
}

export function textList(value: unknown, itemLimit: number, charLimit: number): string[] | null {
  if (!Array.isArray(value)) return null;
  const out: string[] = [];
  for (const entry of value) {
    if (out.length >= itemLimit) break;
    if (typeof entry === 'string') out.push(keptText(entry, charLimit));
  }
  return out;
}

const WHITE_RUN = /\s+/g;

/**
 * White-space runs collapsed to one blank, trimmed, at most n UTF-16 code
 * units; a cut that would leave half a surrogate pair drops that half.
 */
export function collapsedLabel(text: string, n: number): string {
  let t = xmlSafeText(text).replace(WHITE_RUN, ' ').trim();
  if (t.length > n) {
    t = t.slice(0, Math.max(0, n));
    const last = t.charCodeAt(t.length - 1);
    if (last >= 0xd800 && last <= 0xdbff) t = t.slice(0, -1);
    t = t.trim();
  }
  return t;
}

const NON_WHITE = /\S/;

export function isNonBlank(value: unknown): value is string {
  return typeof value === 'string' && NON_WHITE.test(value);
}

// ---- values ---------------------------------------------------------------------------

const COLOR = /^#[0-9a-fA-F]{6}$/;

export function normalizeColor(value: unknown): string | null {
  return typeof value === 'string' && COLOR.test(value) ? value.toUpperCase() : null;
}

const ID = /^[A-Za-z0-9_-]{1,64}$/;
const BACKGROUND_ID = /^[A-Za-z0-9_-]{1,8192}$/;

export function isValidId(value: unknown): value is string {
  return typeof value === 'string' && ID.test(value);
}

export function isThemeBackgroundId(value: unknown): value is string {
  return typeof value === 'string' && BACKGROUND_ID.test(value);
}

export function clampNumber(value: unknown, min: number, max: number, fallback: number): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return fallback;
  return value < min ? min : value > max ? max : value;
}

export function flagOf(value: unknown): boolean | undefined {
  return value === true || value === false ? value : undefined;
}

// ---- media references ------------------------------------------------------------------

const ASSET_REF = /^asset:[0-9a-f]{32}\.(?:png|jpg|gif|webp|bmp|svg|mp4|webm|mov|m4v)$/;
const TEMPLATE_PHOTO = /^\/templates\/photos\/(?:gcs-)?photo-[0-9]{9,16}-[0-9a-f]{6,20}-(?:480|1280)\.webp$/;
// Control characters and lone surrogates are refused too: no browser loads such
// an address and they cannot be written into a saved file.
const WEB_ADDRESS =
  /^https:\/\/(?:[^\s"'<>\\\u0000-\u001f\u007f\ud800-\udfff\ufffe\uffff]|[\ud800-\udbff][\udc00-\udfff]){1,2000}$/i;

export function isAssetRef(value: unknown): value is string {
  return typeof value === 'string' && ASSET_REF.test(value);
}

/** The web-address form, exactly as given (no trimming). */
export function isWebAddress(value: unknown): value is string {
  if (typeof value !== 'string' || value.length > 2008) return false;
  // The limit counts code units, the pattern counts characters: check both.
  return WEB_ADDRESS.test(value) && value.length - 8 <= 2000;
}

export function isMediaRef(value: unknown): value is string {
  return typeof value === 'string' && (ASSET_REF.test(value) || TEMPLATE_PHOTO.test(value) || isWebAddress(value));
}

export function normalizeMediaRef(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const t = value.trim();
  return isMediaRef(t) ? t : null;
}

// ---- footers -----------------------------------------------------------------------------

const CONTROL = /[\u0000-\u001f\u007f]/g;

/** Footer text: control characters blanked before the cut, so a second pass changes nothing. */
export function footerText(value: unknown): string {
  if (typeof value !== 'string') return '';
  return clampText(xmlSafeText(value).replace(CONTROL, ' '), 200);
}

// ---- asset names -----------------------------------------------------------------------------

/** Asset names (after "asset:") a deck refers to, each once, in first-seen order. */
export function assetNamesIn(deck: Deck): string[] {
  const seen = new Set<string>();
  const add = (ref: unknown) => {
    if (isAssetRef(ref)) seen.add(ref.slice(6));
  };
  for (const slide of deck.slides) {
    add(slide.background?.image);
    add(slide.image?.url);
    for (const el of slide.elements ?? []) {
      if (el.kind === 'image') add(el.src);
      else if (el.kind === 'video') {
        add(el.src);
        add(el.poster);
      }
    }
  }
  return [...seen];
}
