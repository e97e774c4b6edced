// Which footer settings apply to a slide, what its footer line shows, and
// the operations of the Header and Footer dialog.

import type { DeckOp } from './operations';
import { clampText } from './textRules';
import type { Deck, DeckFooter, FooterParts, FooterSettings, Slide } from './types';

export const FOOTER_TEXT_LIMIT = 200;

export const defaultFooter: Readonly<DeckFooter> = Object.freeze({
  slideNumber: false,
  footer: false,
  text: '',
  hideOnTitle: false,
});

const NON_WHITE = /\S/;

export function resolveSlideFooter(deck: Deck, slide: Slide): FooterSettings | null {
  if (slide.footer) return slide.footer;
  const deckFooter = deck.footer;
  if (!deckFooter) return null;
  if (deckFooter.hideOnTitle && slide.layout === 'cover') return null;
  return { slideNumber: deckFooter.slideNumber, footer: deckFooter.footer, text: deckFooter.text };
}

const twoDigits = (n: number) => String(n).padStart(2, '0');

export function slideNumberText(position: number, count: number): string {
  return `${twoDigits(position)} / ${twoDigits(count)}`;
}

/** `position` is the slide's 1-based place among all slides, hidden ones included. */
export function slideFooterParts(deck: Deck, slide: Slide, position: number): FooterParts | null {
  const settings = resolveSlideFooter(deck, slide);
  if (!settings || (!settings.slideNumber && !settings.footer)) return null;
  if (slide.layout === 'image-text') return null;
  const text = settings.footer && typeof settings.text === 'string' && NON_WHITE.test(settings.text) ? settings.text : null;
  const number = settings.slideNumber ? slideNumberText(position, deck.slides.length) : null;
  return text === null && number === null ? null : { text, number };
}

/** The dialog's "Apply": the slide gets its own footer, even with both flags off. */
export function slideFooterOps(slideId: string, settings: FooterSettings): DeckOp[] {
  return [
    {
      type: 'updateSlide',
      id: slideId,
      patch: {
        footer: {
          slideNumber: settings.slideNumber,
          footer: settings.footer,
          text: clampText(settings.text, FOOTER_TEXT_LIMIT),
        },
      },
    },
  ];
}

/** The dialog's "Apply to All": the deck footer, and every slide follows it. */
export function deckFooterOps(deck: Deck, settings: DeckFooter): DeckOp[] {
  const off = !settings.slideNumber && !settings.footer && !settings.hideOnTitle && settings.text === '';
  const ops: DeckOp[] = [
    {
      type: 'setFooter',
      footer: off
        ? null
        : {
            slideNumber: settings.slideNumber,
            footer: settings.footer,
            text: clampText(settings.text, FOOTER_TEXT_LIMIT),
            hideOnTitle: settings.hideOnTitle,
          },
    },
  ];
  for (const slide of deck.slides) {
    if (slide.footer) ops.push({ type: 'updateSlide', id: slide.id, patch: { footer: null } });
  }
  return ops;
}
