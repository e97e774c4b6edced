// The form in which decks and slides are sent to the service: structured
// slides only, without positioned content, footers or local pictures.

import { cleanStructuredSlide, type CleanedSlide } from '../ai/tables';
import type { Deck, DeckMeta, DeckTheme, Slide } from './types';

type LocalOnlyField = 'elements' | 'background' | 'hidden' | 'place' | 'footer';

export type ServiceSlide = CleanedSlide<Omit<Slide, LocalOnlyField>>;

export interface ServiceDeck {
  version: Deck['version'];
  theme: DeckTheme;
  meta: DeckMeta;
  slides: ServiceSlide[];
}

const HTTPS = /^https:\/\//i;

export function isStructuredSlide(slide: Slide): boolean {
  return slide.layout !== 'free';
}

export function toServiceSlide(slide: Slide): ServiceSlide {
  const { elements: _e, background: _b, hidden: _h, place: _p, footer: _f, ...rest } = slide;
  const image = rest.image && typeof rest.image.url === 'string' && HTTPS.test(rest.image.url) ? rest.image : null;
  return cleanStructuredSlide({ ...rest, image });
}

export function toServiceDeck(deck: Deck): ServiceDeck {
  const slides = deck.slides.filter(isStructuredSlide).map(toServiceSlide);
  return {
    version: deck.version,
    theme: deck.theme,
    meta: { ...deck.meta, slideCount: slides.length },
    slides,
  };
}
