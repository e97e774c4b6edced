// Small decks for reducer and store tests.

import type { Deck, Element, Slide } from './types';

/** A 10 x 10 rectangle with no fill, line or text. */
export const rectShape = (id: string, x = 0, y = 0): Element => ({
  id,
  x,
  y,
  w: 10,
  h: 10,
  kind: 'shape',
  geom: 'rect',
  fill: null,
  line: null,
  text: null,
});

/** A deck in the minimal look with default meta around `slides`. */
export function deckOf(slides: Slide[], slideCount = slides.length): Deck {
  return {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount },
    slides,
  };
}
