// What the free import carries while it walks a package: the frame that maps the source slide
// onto the deck's 960 x 540 pt slide, the per-slide context and the shared stores.
import type { MediaRef } from '../../deck/types';
import { attrOf, type PackageReader, type PackageRelationship, type XmlNode } from '../package';
import type { ColorContext, ThemeFonts } from './colors';
import type { KeptAccount } from './keptAccount';
import type { SimplifiedCounts } from './simplified';

export const EMU_PER_PT = 12700;

export interface ImportFrame {
  scale: number;
  dx: number;
  dy: number;
}

export type PutMedia = (bytes: Uint8Array, ext: string) => Promise<MediaRef>;

export interface SharedImportState {
  pkg: PackageReader;
  frame: ImportFrame;
  putMedia: PutMedia;
  media: Map<string, MediaRef>;
  skipped: { count: number };
  /** What the deck holds only in a simpler form than the file, by kind. */
  simplified: SimplifiedCounts;
  /** What the file holds that the deck does not keep, by kind. */
  account: KeptAccount;
  fonts: ThemeFonts;
}

export interface ImportContext extends SharedImportState {
  ctx: ColorContext;
  layoutTree: XmlNode | null;
  masterTree: XmlNode | null;
  masterStyles: XmlNode | null;
  /** The theme's effect styles, in order ("a:effectStyle"). */
  effectStyles: XmlNode[];
  rels: PackageRelationship[];
  decorOnly: boolean;
  /** Shape-tree nodes looked at for this slide, all trees together. */
  walk: { visited: number };
}

/** Shape-tree nodes one slide may look at; far beyond any real slide, and a bound on hostile ones. */
export const MAX_TREE_VISITS = 100_000;

/** 960 x 540 pt default; a size that is not a positive number falls back to it. */
export function importFrame(cx: unknown, cy: unknown): ImportFrame {
  const side = (value: unknown, fallback: number) => {
    const n = typeof value === 'string' && value.trim() !== '' ? Number(value) : Number.NaN;
    return Number.isFinite(n) && n > 0 ? n : fallback;
  };
  const widthPt = side(cx, 12_192_000) / EMU_PER_PT;
  const heightPt = side(cy, 6_858_000) / EMU_PER_PT;
  const scale = Math.min(960 / widthPt, 540 / heightPt);
  return { scale, dx: (960 - widthPt * scale) / 2, dy: (540 - heightPt * scale) / 2 };
}

let elementCounter = 0;

/** "e_" + the time in base 36 + a counter that never resets within the program run. */
export function newImportElementId(): string {
  elementCounter += 1;
  return 'e_' + Date.now().toString(36) + elementCounter.toString(36);
}

export function importSlideId(position: number): string {
  return 's_' + position.toString(36) + Date.now().toString(36).slice(-6);
}

export const round = (n: number, step: number) => Math.round(n / step) * step;
export const round2 = (n: number) => Math.round(n * 100) / 100;
export const round1 = (n: number) => Math.round(n * 10) / 10;

/** A number attribute, or the fallback when it is missing or not a number. */
export function numAttr(node: XmlNode | null | undefined, name: string, fallback = 0): number {
  const raw = attrOf(node, name);
  if (raw === undefined || raw.trim() === '') return fallback;
  const n = Number(raw);
  return Number.isFinite(n) ? n : fallback;
}
