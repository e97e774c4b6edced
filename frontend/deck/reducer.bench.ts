// Reducer cost on a 500-slide deck, against copying the whole deck as the baseline in the same run.
import { bench, describe } from 'vitest';
import { newShape, newTextBox } from './factories';
import { applyOps } from './operations';
import type { DeckOp } from './operations';
import { createDocumentStore } from './store';
import type { Deck, Slide } from './types';

function bigDeck(): Deck {
  const slides: Slide[] = Array.from({ length: 500 }, (_, i) => ({
    id: `s${i}`,
    layout: i % 2 ? 'free' : 'bullets',
    title: `Slide ${i}`,
    bullets: ['one', 'two', 'three'],
    notes: 'Speaker notes '.repeat(20),
    elements: Array.from({ length: 12 }, (_, j) => (j % 2 ? newShape('rect') : newTextBox(`Text ${i}.${j}`))),
  }));
  return {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 500 },
    slides,
  };
}

// Decks reach the editor through JSON (files, drafts), so ids are plain parsed strings.
const deck: Deck = JSON.parse(JSON.stringify(bigDeck()));
const roomForOne: Deck = { ...deck, slides: deck.slides.slice(0, 499) };
const middle = deck.slides[250];
const typing: DeckOp[] = [
  { type: 'updateElements', slideId: middle.id, patches: [{ id: middle.elements![0].id, patch: { x: 5 } }] },
];

describe('one edit on a 500-slide deck', () => {
  bench('baseline: deep copy of the deck', () => {
    structuredClone(deck);
  });
  bench('applyOps updateElements', () => {
    applyOps(deck, typing);
  });
  bench('applyOps updateSlide', () => {
    applyOps(deck, [{ type: 'updateSlide', id: 's499', patch: { title: 'x' } }]);
  });
  bench('applyOps insertSlides', () => {
    applyOps(roomForOne, [{ type: 'insertSlides', at: 100, slides: [{ id: 'new', layout: 'free' }] }]);
  });
  bench('applyOps moveSlides', () => {
    applyOps(deck, [{ type: 'moveSlides', ids: ['s10', 's20', 's30'], to: 400 }]);
  });
  bench('applyOps addElements', () => {
    applyOps(deck, [{ type: 'addElements', slideId: 's3', elements: [newShape('ellipse')] }]);
  });
});

describe('store apply on a 500-slide deck (history, selection, slide count)', () => {
  const store = createDocumentStore({ setTimer: () => undefined });
  store.getState().open({ id: 'doc_0000000000000001', title: 'Bench', content: deck, filePath: null, cloud: null });
  let n = 0;
  bench('baseline: deep copy of the deck', () => {
    structuredClone(deck);
  });
  bench('apply typing with a merge key', () => {
    store.getState().apply(
      [{ type: 'updateElements', slideId: middle.id, patches: [{ id: middle.elements![0].id, patch: { x: n++ % 100 } }] }],
      { coalesce: 'text:bench' },
    );
  });
});
