// The text parts of a structured slide: selection keys, which parts a slide offers, editing a part
// as plain text, and the per-part move/resize record kept in the slide's `place` map.
import { slidePartNames } from './types';
import type { PartOffset, Slide, SlidePartName, SlidePatch, SlidePlace } from './types';

export type PartKey = `part:${SlidePartName}`;

const PART_PREFIX = 'part:';

export function partKey(part: SlidePartName): PartKey {
  return `part:${part}`;
}

export function partOfKey(key: string): SlidePartName | null {
  if (!key.startsWith(PART_PREFIX)) return null;
  const name = key.slice(PART_PREFIX.length);
  return (slidePartNames as readonly string[]).includes(name) ? (name as SlidePartName) : null;
}

export function isPartKey(key: string): boolean {
  return partOfKey(key) !== null;
}

export function isListPart(part: SlidePartName): boolean {
  return part === 'bullets';
}

export function isMultilinePart(part: SlidePartName): boolean {
  return part === 'bullets' || part === 'body';
}

// ---- which parts a slide offers -------------------------------------------------------------

const nonEmptyText = (value: unknown): value is string => typeof value === 'string' && value.length > 0;

function hasPart(slide: Slide, part: SlidePartName): boolean {
  switch (part) {
    case 'bullets':
      return Array.isArray(slide.bullets) && slide.bullets.length > 0;
    case 'attribution':
      return nonEmptyText(slide.quote?.attribution);
    case 'quote':
      return nonEmptyText(slide.quote?.text);
    default:
      return nonEmptyText(slide[part]);
  }
}

// A trailing "?" marks a part offered only when it holds something; "title" and "quote" are
// always offered so the user has somewhere to type.
const PARTS_BY_LAYOUT: Record<string, readonly string[]> = {
  cover: ['eyebrow?', 'title', 'subtitle?'],
  section: ['eyebrow?', 'title', 'subtitle?'],
  closing: ['eyebrow?', 'title', 'subtitle?', 'body?'],
  statement: ['eyebrow?', 'title', 'body?'],
  agenda: ['eyebrow?', 'title', 'subtitle?', 'bullets?'],
  bullets: ['eyebrow?', 'title', 'subtitle?', 'body?', 'bullets?'],
  quote: ['quote', 'attribution?'],
  'image-text': ['eyebrow?', 'title', 'body?', 'bullets?'],
  columns: ['eyebrow?', 'title', 'subtitle?'],
  comparison: ['eyebrow?', 'title', 'subtitle?'],
  stats: ['eyebrow?', 'title', 'subtitle?'],
  timeline: ['eyebrow?', 'title', 'subtitle?'],
  table: ['eyebrow?', 'title', 'subtitle?'],
  chart: ['eyebrow?', 'title', 'subtitle?'],
};

export function editableParts(slide: Slide): SlidePartName[] {
  const offered = Object.hasOwn(PARTS_BY_LAYOUT, slide.layout) ? PARTS_BY_LAYOUT[slide.layout] : [];
  const parts: SlidePartName[] = [];
  for (const entry of offered) {
    const optional = entry.endsWith('?');
    const part = (optional ? entry.slice(0, -1) : entry) as SlidePartName;
    if (!optional || hasPart(slide, part)) parts.push(part);
  }
  return parts;
}

// ---- plain text in and out ------------------------------------------------------------------

export function partText(slide: Slide, part: SlidePartName): string {
  switch (part) {
    case 'bullets':
      return Array.isArray(slide.bullets) ? slide.bullets.join('\n') : '';
    case 'quote':
      if (nonEmptyText(slide.quote?.text)) return slide.quote.text;
      return nonEmptyText(slide.title) ? slide.title : '';
    case 'attribution':
      return typeof slide.quote?.attribution === 'string' ? slide.quote.attribution : '';
    default: {
      const value = slide[part];
      return typeof value === 'string' ? value : '';
    }
  }
}

const WS = '[\\p{Zs}\\t\\n\\v\\f\\r\\u0085\\u2028\\u2029]';
const EDGE_WS = new RegExp(`^${WS}+|${WS}+$`, 'gu');
const LINE_BREAK_RUN = new RegExp(`${WS}*\\n${WS}*`, 'gu');

const trimWs = (text: string) => text.replace(EDGE_WS, '');
// One-line parts: each line break with the blanks around it becomes a single space.
const collapse = (text: string) => trimWs(text.replace(LINE_BREAK_RUN, ' '));

export function partPatch(slide: Slide, part: SlidePartName, edited: string): SlidePatch {
  const text = edited.replace(/\r/g, '');
  switch (part) {
    case 'bullets':
      return { bullets: text.split('\n').map(trimWs).filter((line) => line.length > 0) };
    case 'title':
      return { title: collapse(text) };
    case 'body': {
      const body = trimWs(text);
      return { body: body.length > 0 ? body : null };
    }
    case 'quote':
      return { quote: { text: collapse(text), attribution: slide.quote?.attribution ?? null } };
    case 'attribution': {
      const attribution = collapse(text);
      return {
        quote: {
          text: typeof slide.quote?.text === 'string' ? slide.quote.text : '',
          attribution: attribution.length > 0 ? attribution : null,
        },
      };
    }
    case 'eyebrow':
    case 'subtitle': {
      const value = collapse(text);
      return { [part]: value.length > 0 ? value : null };
    }
  }
}

/** One patch that empties every named part, each computed on the slide as the earlier ones left it. */
export function clearPartsPatch(slide: Slide, parts: readonly SlidePartName[]): SlidePatch {
  let current = slide;
  let merged: SlidePatch = {};
  for (const part of parts) {
    const patch = partPatch(current, part, '');
    merged = { ...merged, ...patch };
    current = { ...current, ...patch };
  }
  return merged;
}

// ---- placement ------------------------------------------------------------------------------

const finite = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));
// One decimal, halves up; -0 becomes 0 so stored values compare and serialise alike.
const round1 = (value: number) => Math.round(value * 10) / 10 || 0;

interface OffsetInput {
  dx?: unknown;
  dy?: unknown;
  w?: unknown;
  h?: unknown;
  lh?: unknown;
}

export function normalizePartOffset(input: OffsetInput | null | undefined): PartOffset | null {
  if (input === null || typeof input !== 'object') return null;
  const dx = round1(clamp(finite(input.dx) ? input.dx : 0, -2000, 2000));
  const dy = round1(clamp(finite(input.dy) ? input.dy : 0, -2000, 2000));
  const out: PartOffset = { dx, dy };
  if (finite(input.w) && input.w > 0) out.w = round1(clamp(input.w, 8, 4000));
  if (finite(input.h) && input.h > 0) out.h = round1(clamp(input.h, 4, 4000));
  if (finite(input.lh) && input.lh > 0) {
    // A tiny layout height rounds to 0; keeping it would not survive a second pass.
    const lh = round1(Math.min(input.lh, 4000));
    if (lh > 0) out.lh = lh;
  }
  const empty = dx === 0 && dy === 0 && out.w === undefined && out.h === undefined && out.lh === undefined;
  return empty ? null : out;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

export function normalizePlace(value: unknown): SlidePlace | null {
  if (!isRecord(value)) return null;
  const out: SlidePlace = {};
  let kept = 0;
  for (const part of slidePartNames) {
    if (!Object.hasOwn(value, part)) continue;
    const entry = value[part];
    if (!isRecord(entry)) continue;
    const offset = normalizePartOffset(entry);
    if (offset) {
      out[part] = offset;
      kept++;
    }
  }
  return kept > 0 ? out : null;
}

export function setPartOffset(
  place: SlidePlace | null | undefined,
  part: SlidePartName,
  offset: OffsetInput | null | undefined,
): SlidePlace | null {
  const normalized = offset ? normalizePartOffset(offset) : null;
  const out: SlidePlace = {};
  let kept = 0;
  // Rebuilt in part order so the map reads the same however it was edited.
  for (const name of slidePartNames) {
    const entry = name === part ? normalized : place && Object.hasOwn(place, name) ? place[name] : undefined;
    if (entry) {
      out[name] = entry;
      kept++;
    }
  }
  return kept > 0 ? out : null;
}

export function nudgePartOffset(
  place: SlidePlace | null | undefined,
  part: SlidePartName,
  dx: number,
  dy: number,
): SlidePlace | null {
  const current: PartOffset = (place && Object.hasOwn(place, part) ? place[part] : undefined) ?? { dx: 0, dy: 0 };
  return setPartOffset(place, part, { ...current, dx: (current.dx ?? 0) + dx, dy: (current.dy ?? 0) + dy });
}
