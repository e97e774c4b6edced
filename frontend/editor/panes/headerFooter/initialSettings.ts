// What the header and footer dialog opens with: what applies to the current slide, and always the
// deck's title-slide rule.
import { defaultFooter } from '../../../deck/footers';
import type { Deck, DeckFooter, Slide } from '../../../deck/types';

export function initialFooterSettings(deck: Deck | null, slide: Slide | null): DeckFooter {
  const settings: DeckFooter = { ...defaultFooter };
  const deckFooter = deck?.footer ?? null;
  if (deckFooter) Object.assign(settings, deckFooter);
  const own = slide?.footer ?? null;
  if (own) {
    settings.slideNumber = own.slideNumber;
    settings.footer = own.footer;
    settings.text = own.text;
  }
  settings.hideOnTitle = deckFooter?.hideOnTitle ?? false;
  return settings;
}
