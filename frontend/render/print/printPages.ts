// The pages of a printout: every slide that is not hidden, numbered by its place in the whole
// deck so that printed slide numbers match the deck.
import type { Deck, Slide } from '../../deck/types';

export interface PrintPage {
  slide: Slide;
  index: number;
}

export function printPages(deck: Pick<Deck, 'slides'>): PrintPage[] {
  const pages: PrintPage[] = [];
  deck.slides.forEach((slide, i) => {
    if (slide.hidden !== true) pages.push({ slide, index: i + 1 });
  });
  return pages;
}
