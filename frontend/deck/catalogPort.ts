// The template catalog look-ups that the deck factories need, behind a port so the deck model does
// not load the catalog data itself. The editor installs the real catalog at start.
import type { DeckPurpose, Slide } from './types';

/** The fields of a catalog template that decks copy. */
export interface CatalogTemplateRef {
  id: string;
  category: string;
  /** Any style record; decks keep a deep copy of it as given. */
  style: object;
}

export interface SampleDeckRef {
  id: string;
  purpose: DeckPurpose;
}

export interface CatalogPort {
  templateById(id: string | null): CatalogTemplateRef | null;
  sampleDeckById(id: string): SampleDeckRef | null;
  /** The sample slides of the template's category (ids "t1".."t6"), or an empty list. */
  templateSampleSlides(template: CatalogTemplateRef): Slide[];
}

/** Knows no template: used until the real catalog is installed. */
export const emptyCatalog: CatalogPort = {
  templateById: () => null,
  sampleDeckById: () => null,
  templateSampleSlides: () => [],
};

let installed: CatalogPort = emptyCatalog;

export function setCatalogPort(port: CatalogPort): void {
  installed = port;
}

export function catalogPort(): CatalogPort {
  return installed;
}
