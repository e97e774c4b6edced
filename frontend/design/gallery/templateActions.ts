// What picking a template does in the templates dialog and on the File screen: restyle the open
// document, or build the deck of a new presentation.
import { applyTemplate, deckFromTemplate } from '../../deck/factories';
import type { DeckOp } from '../../deck/operations';
import { deckLanguageFor, type Deck } from '../../deck/types';
import type { CatalogTemplate } from '../catalog';

/** The one operation that restyles a deck; none when the template changes nothing. */
export function templateApplyOps(deck: Deck, templateId: string): DeckOp[] {
  const styled = applyTemplate(deck, templateId);
  return styled === deck ? [] : [{ type: 'setTheme', theme: styled.theme }];
}

interface ApplyTarget {
  getState(): { doc: { content: Deck } | null; apply(ops: readonly DeckOp[]): void };
}

/** Restyles the open document through the store, as one undo step; nothing without a document. */
export function applyTemplateToOpenDocument(store: ApplyTarget, template: Pick<CatalogTemplate, 'id'>): void {
  const { doc, apply } = store.getState();
  if (!doc) return;
  const ops = templateApplyOps(doc.content, template.id);
  if (ops.length > 0) apply(ops);
}

/**
 * The deck of a new presentation in the template's look: its sample slides, or one cover slide
 * whose title and subtitle are left for the user, in the deck language of the interface.
 */
export function newTemplateDeck(template: CatalogTemplate, withSamples: boolean, locale: string): Deck {
  return deckFromTemplate(template, { language: deckLanguageFor(locale) }, { withSamples });
}
