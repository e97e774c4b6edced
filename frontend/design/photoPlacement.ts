// Which template photo a slide shows, in which mode, and which photos its cards carry. The slide
// view and the PowerPoint writer both place photos through here so screen and file agree.
import { modeOfLayout, skinEntry, type LayoutPhotoModes, type PhotoMode } from './skins';
import { asPatternRef, patternPhotoModes, type PatternRefLike } from './patterns';

export const photoTreatments = ['editorial', 'poster', 'frame', 'duotone', 'circle', 'band'] as const;
export type PhotoTreatment = (typeof photoTreatments)[number];

export interface PhotoSet {
  ids: readonly string[];
  cards?: readonly string[] | null;
  treatment: string;
}

export interface PhotoPlacement {
  mode: PhotoMode;
  id: string;
  cardIds: string[];
}

export const treatmentCoverModes: Readonly<Record<PhotoTreatment, PhotoMode>> = Object.freeze({
  editorial: 'fade',
  poster: 'block',
  frame: 'frame',
  duotone: 'bleed',
  circle: 'circle',
  band: 'bleed',
});

/** Body mode by treatment at even and odd positions. */
const treatmentBodyModes: Readonly<Record<PhotoTreatment, readonly [PhotoMode, PhotoMode]>> = Object.freeze({
  editorial: ['side-left', 'side'],
  poster: ['block', 'block'],
  frame: ['frame', 'frame'],
  duotone: ['side', 'side-left'],
  circle: ['circle', 'circle'],
  band: ['band', 'band'],
});

export function isPhotoTreatment(value: unknown): value is PhotoTreatment {
  return typeof value === 'string' && (photoTreatments as readonly string[]).includes(value);
}

// A style written elsewhere may name another treatment; it is drawn like the catalog's own.
function treatmentOf(value: unknown): PhotoTreatment {
  return isPhotoTreatment(value) ? value : 'editorial';
}

export function treatmentBodyMode(treatment: unknown, position: number): PhotoMode {
  return treatmentBodyModes[treatmentOf(treatment)][position % 2 === 0 ? 0 : 1];
}

/** Unsigned 32-bit h = h * 31 + code unit over the text, from 0. */
export function stringHash31(text: string): number {
  let h = 0;
  for (let i = 0; i < text.length; i++) h = (Math.imul(h, 31) + text.charCodeAt(i)) >>> 0;
  return h;
}

const usableIds = (list: unknown): string[] =>
  Array.isArray(list) ? list.filter((id): id is string => typeof id === 'string' && id !== '') : [];

const wrap = (i: number, n: number) => ((i % n) + n) % n;

function distinctCards(candidates: readonly string[], pool: readonly string[]): string[] {
  const chosen: string[] = [];
  for (const candidate of candidates) {
    if (!chosen.includes(candidate)) {
      chosen.push(candidate);
      continue;
    }
    // Every photo of the pool already shown: the repeat stays.
    chosen.push(pool.find((id) => !chosen.includes(id)) ?? candidate);
  }
  return chosen;
}

function modeFor(
  layout: string,
  position: number,
  treatment: unknown,
  modes: LayoutPhotoModes | null,
): PhotoMode {
  if (layout === 'table' || layout === 'chart') return 'band';
  if (modes) return modeOfLayout(modes, layout) ?? 'side';
  switch (layout) {
    case 'cover':
    case 'closing':
      return treatmentCoverModes[treatmentOf(treatment)];
    case 'section':
    case 'quote':
      return 'bleed';
    case 'columns':
    case 'comparison':
      return 'cards';
    case 'agenda':
    case 'stats':
    case 'timeline':
      return 'band';
    default:
      return treatmentBodyMode(treatment, position);
  }
}

/** The slide's photo placement, or null when the set has no photos or the layout shows none. */
export function placeSlidePhoto(
  photos: PhotoSet | null | undefined,
  layout: string,
  position: number,
  skinId?: string | null,
  pattern?: PatternRefLike | null,
): PhotoPlacement | null {
  if (typeof photos !== 'object' || photos === null || layout === 'image-text') return null;
  const ids = usableIds(photos.ids);
  if (ids.length === 0) return null;
  const at = Number.isFinite(position) ? Math.trunc(position) : 0;
  const photoAt = (k: number) => ids[wrap(at + k, ids.length)];
  const cards = usableIds(photos.cards);
  const candidates =
    cards.length > 0
      ? [0, 1, 2, 3].map((k) => cards[wrap(at * 4 + k, cards.length)])
      : [1, 2, 3, 4].map(photoAt);
  const pool = [...new Set([...cards, ...ids])];
  const ref = asPatternRef(pattern);
  const modes = ref ? patternPhotoModes(skinId, ref) : (skinEntry(skinId)?.modes ?? null);
  return {
    mode: modeFor(layout, at, photos.treatment, modes),
    id: photoAt(0),
    cardIds: distinctCards(candidates, pool),
  };
}
