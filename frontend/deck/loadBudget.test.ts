import { describe, expect, it } from 'vitest';
import { blankDeck, newTextBox } from './factories';
import { DECK_LOAD_BUDGET, elementUnits, fitDeckToLoadBudget, slideUnits } from './loadBudget';
import { normalizeDeck } from './normalize';
import type { Deck } from './types';

/** A deck of `slides` free slides with `elements` text boxes each, through the normaliser. */
function deckOf(slides: number, elements: number, text = 'Item'): Deck {
  const base = blankDeck({ language: 'en', title: 'T', subtitle: '' });
  return normalizeDeck({
    ...base,
    slides: Array.from({ length: slides }, (_, s) => ({
      id: `s_${s.toString(16).padStart(16, '0')}`,
      layout: 'free',
      title: `Slide ${s + 1}`,
      elements: Array.from({ length: elements }, (_, e) => ({ ...newTextBox(text), id: `e_${(s * 1000 + e).toString(16).padStart(12, '0')}` })),
    })),
  })!;
}

const unitsOf = (deck: Deck) =>
  deck.slides.reduce((sum, slide) => sum + slideUnits(slide) + (slide.elements ?? []).reduce((n, e) => n + elementUnits(e), 0), 0);

describe('the load budget of a deck', () => {
  it('keeps a large ordinary deck whole and unchanged', () => {
    const deck = deckOf(500, 20, 'A line of ordinary slide text that runs to some length');
    const fitted = fitDeckToLoadBudget(deck);
    expect(fitted.cut).toBe(false);
    expect(fitted.deck).toBe(deck);
  });

  it('cuts a deck of 400 long texts a slide to the budget: first slides whole, then part of one', () => {
    const deck = deckOf(8, 400, 'x'.repeat(2_500));
    const fitted = fitDeckToLoadBudget(deck);
    expect(fitted.cut).toBe(true);
    const kept = fitted.deck.slides;
    expect(unitsOf(fitted.deck)).toBeLessThanOrEqual(DECK_LOAD_BUDGET);
    expect(unitsOf(fitted.deck)).toBeGreaterThan(DECK_LOAD_BUDGET - elementUnits(deck.slides[0].elements![0]) - slideUnits(deck.slides[0]));
    expect(kept.length).toBeLessThan(deck.slides.length);
    expect(kept.map((s) => s.id)).toEqual(deck.slides.slice(0, kept.length).map((s) => s.id));
    for (const slide of kept.slice(0, -1)) expect(slide.elements).toHaveLength(400);
    expect(kept.at(-1)!.elements!.map((e) => e.id)).toEqual(deck.slides[kept.length - 1].elements!.slice(0, kept.at(-1)!.elements!.length).map((e) => e.id));
    expect(fitted.deck.meta.slideCount).toBe(kept.length);
    // Still a deck by every rule, and the input is left as it was.
    expect(normalizeDeck(fitted.deck)).toEqual(fitted.deck);
    expect(deck.slides).toHaveLength(8);
  });

  it('never leaves a deck without slides: one slide beyond the budget keeps its first elements', () => {
    const deck = deckOf(1, 400, 'x'.repeat(5_000));
    const fitted = fitDeckToLoadBudget(deck, 5_000);
    expect(fitted.cut).toBe(true);
    expect(fitted.deck.slides).toHaveLength(1);
    expect(fitted.deck.slides[0].elements!.length).toBeGreaterThan(0);
    expect(fitted.deck.slides[0].elements!.length).toBeLessThan(400);
  });
});
