// The structured-slide view and theme resolution that the slide view hands over to. They are
// installed at start by the modules that draw template designs, so that free slides can be drawn
// (and tested) without loading the design catalog.

import type { ComponentType, ReactNode } from 'react';
import type { FooterParts, Slide, TemplateStyleRecord, ThemeBrand } from '../deck/types';

/** What a structured slide is drawn from. */
export interface DeckSlideProps {
  slide: Slide;
  theme: string;
  themeStyle?: TemplateStyleRecord | null;
  brand?: ThemeBrand | null;
  background: string | null;
  index?: number;
  footerParts: FooterParts | null;
  decorative: boolean;
  photoSize: 'sm' | 'lg';
  position?: number;
  placeholder?: string;
  titlePrompt?: string;
  subtitlePrompt?: string;
}

/** The two theme colours a free slide uses. */
export interface FreeSlideTheme {
  bgSolid: string;
  muted: string;
}

export interface StructuredRenderer {
  DeckSlide: ComponentType<DeckSlideProps>;
  resolveTheme(preset: string | null | undefined, style: TemplateStyleRecord | null | undefined): FreeSlideTheme;
}

function EmptyDeckSlide(): ReactNode {
  return null;
}

const fallback: StructuredRenderer = {
  DeckSlide: EmptyDeckSlide,
  resolveTheme: () => ({ bgSolid: '#FFFFFF', muted: '#6B7280' }),
};

let installed: StructuredRenderer = fallback;

export function installStructuredRenderer(renderer: Partial<StructuredRenderer>): void {
  installed = { ...installed, ...renderer };
}

export function structuredRenderer(): StructuredRenderer {
  return installed;
}
