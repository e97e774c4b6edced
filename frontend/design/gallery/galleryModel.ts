// What the template gallery shows: the filtered list, the page of it on screen and the detail's
// credit line. Pure, so the view only draws what these return.
import type { CatalogTemplate } from '../catalog';

export const GALLERY_PAGE_SIZE = 60;
export const CREDIT_NAMES = 3;

export type GalleryTemplate = Pick<CatalogTemplate, 'id' | 'family' | 'tags'>;

export interface GalleryState {
  group: string;
  family: string;
  shown: number;
  selectedId: string | null;
}

export type GalleryAction =
  | { type: 'group'; group: string }
  | { type: 'family'; family: string }
  | { type: 'more' }
  | { type: 'select'; id: string }
  | { type: 'back' };

export const initialGalleryState: GalleryState = Object.freeze({
  group: 'all',
  family: 'all',
  shown: GALLERY_PAGE_SIZE,
  selectedId: null,
});

export function galleryReducer(state: GalleryState, action: GalleryAction): GalleryState {
  switch (action.type) {
    // A new filter starts again at the first page; the other filter stays.
    case 'group':
      return { ...state, group: action.group, shown: GALLERY_PAGE_SIZE };
    case 'family':
      return { ...state, family: action.family, shown: GALLERY_PAGE_SIZE };
    case 'more':
      return { ...state, shown: state.shown + GALLERY_PAGE_SIZE };
    case 'select':
      return { ...state, selectedId: action.id };
    case 'back':
      return state.selectedId === null ? state : { ...state, selectedId: null };
  }
}

/** The catalog in its order, kept when it matches both filters ("all" matches everything). */
export function filterTemplates<T extends GalleryTemplate>(
  catalog: readonly T[],
  group: string,
  family: string,
  inGroup: (template: T, group: string) => boolean,
): T[] {
  return catalog.filter(
    (template) => (group === 'all' || inGroup(template, group)) && (family === 'all' || template.family === family),
  );
}

export interface GalleryPage<T> {
  shown: T[];
  more: boolean;
}

/** With a limit: its first templates and never a paging button; else the shown count. */
export function galleryPage<T>(filtered: readonly T[], shownCount: number, limit?: number): GalleryPage<T> {
  if (typeof limit === 'number') return { shown: filtered.slice(0, Math.max(0, limit)), more: false };
  return { shown: filtered.slice(0, shownCount), more: filtered.length > shownCount };
}

/** The detail's line under the description: fonts, then the photo credit of at most three names. */
export function templateCreditLine(
  template: Pick<CatalogTemplate, 'fonts' | 'photoBy'>,
  photoBy: (names: string) => string,
): string {
  const fonts = template.fonts.join(' · ');
  const names = template.photoBy.slice(0, CREDIT_NAMES).join(', ');
  return `${fonts} · ${photoBy(names)}`;
}
