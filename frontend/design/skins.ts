// Skins: how each template's photo sits on every structured layout, and whether its slides are
// drawn by the legacy skin rules or the kit rules.
import { parsedDesigns } from './sourceTables';
import { patternPhotoModes } from './patterns';

export const photoModes = ['bleed', 'side', 'side-left', 'band', 'block', 'frame', 'circle', 'fade', 'cards'] as const;
export type PhotoMode = (typeof photoModes)[number];

/** The layouts whose photo mode a skin chooses; table and chart always take "band". */
export const modeLayouts = [
  'cover', 'closing', 'section', 'statement', 'quote', 'agenda', 'bullets', 'columns', 'comparison', 'stats', 'timeline',
] as const;
export type ModeLayout = (typeof modeLayouts)[number];

export type LayoutPhotoModes = Readonly<Partial<Record<ModeLayout, PhotoMode>>>;

export interface SkinEntry {
  readonly legacy?: true;
  readonly modes: LayoutPhotoModes;
}

/** Id of the skin every generated template names. */
export const generatedSkinId = 'pattern-v2';

function modesRow(text: string): LayoutPhotoModes {
  const words = text.split(' ') as PhotoMode[];
  if (words.length !== modeLayouts.length) throw new Error(`skin modes need ${modeLayouts.length} words: ${text}`);
  return Object.freeze(Object.fromEntries(modeLayouts.map((layout, i) => [layout, words[i]])));
}

/** The starting map of the legacy skins. */
export const defaultSkinModes = modesRow('side side-left side side-left side side-left side cards cards band band');

// Modes in layout order: cover closing section statement quote agenda bullets columns comparison stats timeline.
const curatedSkinRows: readonly (readonly [string, 'legacy' | 'kit', string])[] = [
  ['emerald-editorial', 'legacy', 'side side-left side block side-left side-left side cards cards band band'],
  ['bold-poster', 'legacy', 'side side block side-left side-left side-left side cards cards band band'],
  ['editorial-forest', 'legacy', 'side side-left side side-left side side-left side cards cards band band'],
  ['blue-professional', 'legacy', 'side side-left side side-left side side-left side cards cards band band'],
  ['sunlit', 'kit', 'fade fade side side side-left side side cards cards side-left band'],
  ['folio', 'kit', 'block block side block bleed side-left block cards cards band side-left'],
  ['greenhouse', 'kit', 'circle circle circle circle circle circle circle cards cards circle band'],
  ['gazette', 'kit', 'band band side side block side side cards cards side-left band'],
  ['horizon', 'kit', 'bleed bleed bleed band bleed side side cards cards band band'],
  ['cobalt', 'kit', 'block block side block side-left side side cards cards block band'],
  ['overprint', 'kit', 'block block bleed side bleed side-left side-left cards cards band band'],
  ['grid', 'kit', 'side side block block side-left side-left side-left cards cards side band'],
  ['noir', 'kit', 'bleed bleed bleed band bleed side-left side-left cards cards bleed band'],
  ['blueprint', 'kit', 'frame frame side frame side-left frame frame cards cards band band'],
  ['field-notes', 'kit', 'frame frame side-left frame frame side-left side-left cards cards band band'],
  ['launchpad', 'kit', 'block block side block side-left side side cards cards block band'],
  ['terracotta', 'kit', 'side side side-left side-left bleed frame frame cards cards band band'],
  ['atelier', 'kit', 'side side bleed side-left side side side cards cards side-left band'],
  ['crayon', 'kit', 'frame frame frame frame frame frame frame cards cards frame band'],
  ['terminal', 'kit', 'frame frame side frame side-left frame frame cards cards band band'],
  ['boardroom', 'kit', 'side side side band side side-left side-left cards cards side band'],
  ['zine', 'kit', 'block block side block side-left side side cards cards block band'],
  ['gallery', 'kit', 'frame frame frame frame frame frame frame cards cards frame band'],
  ['gilded', 'kit', 'frame frame bleed frame bleed frame frame cards cards band band'],
];

/** Ids of the 24 curated skins in source order. */
export const curatedSkinIds: readonly string[] = Object.freeze(curatedSkinRows.map(([id]) => id));

function buildSkinTable(): ReadonlyMap<string, SkinEntry> {
  const table = new Map<string, SkinEntry>();
  const add = (id: string, entry: SkinEntry) => {
    if (table.has(id)) throw new Error(`${id}: skin id used twice`);
    table.set(id, Object.freeze(entry));
  };
  for (const [id, kind, modes] of curatedSkinRows) {
    add(id, kind === 'legacy' ? { legacy: true, modes: modesRow(modes) } : { modes: modesRow(modes) });
  }
  for (const design of parsedDesigns) add(design.id, { modes: Object.freeze(patternPhotoModes(design.id, null)) });
  add(generatedSkinId, { modes: Object.freeze({}) });
  return table;
}

export const skinTable: ReadonlyMap<string, SkinEntry> = buildSkinTable();

export function skinEntry(skinId: unknown): SkinEntry | null {
  if (typeof skinId !== 'string' || skinId === '') return null;
  return skinTable.get(skinId) ?? null;
}

export function isKitSkin(skinId: unknown): boolean {
  const entry = skinEntry(skinId);
  return entry !== null && !entry.legacy;
}

/** The photo mode a skin gives a layout; modes are looked up as own entries only. */
export function modeOfLayout(modes: LayoutPhotoModes, layout: string): PhotoMode | undefined {
  return Object.hasOwn(modes, layout) ? modes[layout as ModeLayout] : undefined;
}
