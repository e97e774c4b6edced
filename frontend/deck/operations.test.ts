import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { applyOp, applyOps, touchedSlideIds } from './operations';
import type { DeckOp } from './operations';
import { deckOf, rectShape as shape } from './testDecks.test-util';
import type { Deck, Element, Slide } from './types';

const slide = (id: string, elements?: Element[]): Slide =>
  elements ? { id, layout: 'free', elements } : { id, layout: 'bullets', title: id };

const numbered = (n: number, prefix = 's') => Array.from({ length: n }, (_, i) => slide(`${prefix}${i}`));
const ids = (deck: Deck) => deck.slides.map((s) => s.id);

function deepFreeze<T>(value: T): T {
  if (value && typeof value === 'object') {
    Object.freeze(value);
    for (const key of Object.keys(value)) deepFreeze((value as Record<string, unknown>)[key]);
  }
  return value;
}

// ---- random decks and operations ------------------------------------------------------------

const idPool = ['a', 'b', 'c', 'd', 'e', 'f', 'g'];
const elementPool = ['e1', 'e2', 'e3', 'e4', 'e5'];

const arbElements = fc.uniqueArray(fc.constantFrom(...elementPool), { maxLength: 5 }).map((list) => list.map((id) => shape(id)));
const arbSlide = (id: string) =>
  fc.option(arbElements, { nil: undefined }).map((elements) => (elements ? slide(id, elements) : slide(id)));
const arbDeck = fc
  .uniqueArray(fc.constantFrom(...idPool), { maxLength: 6 })
  .chain((list) => fc.tuple(...list.map(arbSlide)))
  .map((slides) => deckOf(slides));

const arbId = fc.constantFrom(...idPool, 'zz');
const arbElementId = fc.constantFrom(...elementPool, 'ex');
const arbPos = fc.oneof(fc.integer({ min: -3, max: 9 }), fc.double({ min: -3, max: 9, noNaN: true }));

const arbOp: fc.Arbitrary<DeckOp> = fc.oneof(
  fc.record({
    type: fc.constant('insertSlides' as const),
    at: arbPos,
    slides: fc.array(arbId.chain(arbSlide), { maxLength: 3 }),
  }),
  fc.record({ type: fc.constant('replaceAllSlides' as const), slides: fc.array(arbId.chain(arbSlide), { maxLength: 3 }) }),
  fc.record({ type: fc.constant('replaceSlide' as const), id: arbId, slide: arbId.chain(arbSlide) }),
  fc.record({
    type: fc.constant('updateSlide' as const),
    id: arbId,
    patch: fc.record({ title: fc.option(fc.string(), { nil: null }) }, { requiredKeys: [] }),
  }),
  fc.record({ type: fc.constant('deleteSlides' as const), ids: fc.array(arbId, { maxLength: 3 }) }),
  fc.record({ type: fc.constant('moveSlides' as const), ids: fc.array(arbId, { maxLength: 3 }), to: arbPos }),
  fc.record({
    type: fc.constant('addElements' as const),
    slideId: arbId,
    elements: fc.array(arbElementId.map((id) => shape(id)), { maxLength: 3 }),
  }),
  fc.record({
    type: fc.constant('updateElements' as const),
    slideId: arbId,
    patches: fc.array(fc.record({ id: arbElementId, patch: fc.option(fc.record({ x: fc.integer() }), { nil: null }) }), {
      maxLength: 3,
    }),
  }),
  fc.record({ type: fc.constant('deleteElements' as const), slideId: arbId, ids: fc.array(arbElementId, { maxLength: 3 }) }),
  fc.record({
    type: fc.constant('orderElement' as const),
    slideId: arbId,
    id: arbElementId,
    order: fc.constantFrom('front', 'back', 'forward', 'backward', ''),
  }),
  fc.record({ type: fc.constant('setTheme' as const), theme: fc.constant({ preset: 'riso' as const }) }),
  fc.record({ type: fc.constant('setMeta' as const), patch: fc.record({ audience: fc.string() }) }),
  fc.record({
    type: fc.constant('setFooter' as const),
    footer: fc.constantFrom(null, { slideNumber: true, footer: false, text: '', hideOnTitle: false }),
  }),
);

/** Whether an operation must give back the very deck it was given. */
function expectsSameDeck(deck: Deck, op: DeckOp): boolean {
  const has = (id: string) => deck.slides.some((s) => s.id === id);
  switch (op.type) {
    case 'insertSlides':
      return deck.slides.length >= 500 || op.slides.length === 0;
    case 'deleteSlides':
    case 'moveSlides':
      return !op.ids.some(has);
    case 'replaceSlide':
    case 'updateSlide':
      return !has(op.id);
    case 'addElements':
    case 'updateElements':
    case 'deleteElements':
    case 'orderElement':
      return !has(op.slideId);
    default:
      return false;
  }
}

describe('applyOp properties', () => {
  it('returns the same deck exactly when there is nothing to act on, else a new deck', () => {
    fc.assert(
      fc.property(arbDeck, arbOp, (deck, op) => {
        expect(applyOp(deck, op) === deck).toBe(expectsSameDeck(deck, op));
      }),
    );
  });

  it('never modifies the deck it is given', () => {
    fc.assert(
      fc.property(arbDeck, fc.array(arbOp, { maxLength: 4 }), (deck, ops) => {
        const before = structuredClone(deck);
        applyOps(deepFreeze(deck), ops);
        expect(deck).toEqual(before);
      }),
    );
  });

  it('keeps every slide it does not act on as the same value', () => {
    fc.assert(
      fc.property(arbDeck, arbOp, (deck, op) => {
        const next = applyOp(deck, op);
        const named = 'slideId' in op ? op.slideId : op.type === 'replaceSlide' || op.type === 'updateSlide' ? op.id : null;
        if (op.type === 'replaceAllSlides') return;
        const newRefs = new Set(next.slides);
        for (const old of deck.slides) {
          if (old.id === named) continue;
          if (op.type === 'deleteSlides' && op.ids.includes(old.id)) continue;
          expect(newRefs.has(old)).toBe(true);
        }
        if (!['setTheme'].includes(op.type)) expect(next.theme).toBe(deck.theme);
        if (!['setMeta'].includes(op.type)) expect(next.meta).toBe(deck.meta);
      }),
    );
  });

  it('moveSlides is a permutation that keeps the block together in deck order', () => {
    fc.assert(
      fc.property(arbDeck, fc.array(arbId, { maxLength: 4 }), arbPos, (deck, moveIds, to) => {
        const next = applyOp(deck, { type: 'moveSlides', ids: moveIds, to });
        expect([...next.slides].sort(byId)).toEqual([...deck.slides].sort(byId));
        expect(next.slides.every((s) => deck.slides.includes(s))).toBe(true);
        const block = deck.slides.filter((s) => moveIds.includes(s.id));
        if (block.length === 0) return;
        const start = next.slides.indexOf(block[0]);
        expect(next.slides.slice(start, start + block.length)).toEqual(block);
      }),
    );
  });

  it('orderElement is a permutation of the slide elements', () => {
    fc.assert(
      fc.property(arbElements, arbElementId, fc.constantFrom('front', 'back', 'forward', 'x'), (elements, id, order) => {
        const deck = deckOf([slide('a', elements)]);
        const next = applyOp(deck, { type: 'orderElement', slideId: 'a', id, order });
        const out = next.slides[0].elements ?? [];
        expect([...out].sort(byId)).toEqual([...elements].sort(byId));
        expect(out.every((e) => elements.includes(e))).toBe(true);
      }),
    );
  });

  it('inserted slides and added elements never repeat an id already in the deck', () => {
    const allElementIds = (deck: Deck) => deck.slides.flatMap((s) => (s.elements ?? []).map((e) => e.id));
    fc.assert(
      fc.property(arbDeck, arbOp, (deck, op) => {
        const next = applyOp(deck, op);
        if (op.type === 'insertSlides') expect(new Set(ids(next)).size).toBe(next.slides.length);
        if (op.type === 'addElements' && next !== deck) {
          const before = new Set(allElementIds(deck));
          const target = deck.slides.find((s) => s.id === op.slideId)!;
          const added = next.slides.find((s) => s.id === op.slideId)!.elements!.slice((target.elements ?? []).length);
          const addedIds = added.map((e) => e.id);
          expect(addedIds.some((id) => before.has(id))).toBe(false);
          expect(new Set(addedIds).size).toBe(addedIds.length);
        }
      }),
    );
  });
});

const byId = (a: { id: string }, b: { id: string }) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

// ---- slides ---------------------------------------------------------------------------------

describe('insertSlides', () => {
  it.each([
    { name: 'negative position inserts at the start', at: -3, expected: ['n', 's0', 's1', 's2', 's3', 's4'] },
    { name: 'half rounds up', at: 2.5, expected: ['s0', 's1', 's2', 'n', 's3', 's4'] },
    { name: 'past the end appends', at: 99, expected: ['s0', 's1', 's2', 's3', 's4', 'n'] },
    { name: 'not a number appends', at: Number.NaN, expected: ['s0', 's1', 's2', 's3', 's4', 'n'] },
  ])('$name', ({ at, expected }) => {
    const next = applyOp(deckOf(numbered(5)), { type: 'insertSlides', at, slides: [slide('n')] });
    expect(ids(next)).toEqual(expected);
  });

  it('cuts to the room left under 500 slides and refuses a full deck', () => {
    const near = deckOf(numbered(499));
    const next = applyOp(near, { type: 'insertSlides', at: 0, slides: [slide('x'), slide('y'), slide('z')] });
    expect(ids(next).slice(0, 2)).toEqual(['x', 's0']);
    expect(next.slides).toHaveLength(500);

    const full = deckOf(numbered(500));
    expect(applyOp(full, { type: 'insertSlides', at: 0, slides: [slide('x')] })).toBe(full);
  });

  it('gives a slide whose id is taken a fresh id instead of dropping it', () => {
    const deck = deckOf(numbered(2));
    const dup = slide('s1');
    const next = applyOp(deck, { type: 'insertSlides', at: 2, slides: [dup, slide('new'), slide('new')] });
    expect(next.slides).toHaveLength(5);
    const [fresh, kept, second] = next.slides.slice(2);
    expect(fresh.id).toMatch(/^s_[0-9a-f]{16}$/);
    expect(fresh.title).toBe('s1');
    expect(kept.id).toBe('new');
    expect(second.id).not.toBe('new');
    expect(dup.id).toBe('s1');
  });

  it('the cut comes first: with room for one, a colliding slide takes the room', () => {
    const deck = deckOf(numbered(499));
    const next = applyOp(deck, { type: 'insertSlides', at: 499, slides: [slide('s3'), slide('brand-new')] });
    expect(next.slides).toHaveLength(500);
    expect(ids(next)).not.toContain('brand-new');
    expect(next.slides[499].title).toBe('s3');
  });
});

describe('moveSlides', () => {
  const abcd = deckOf(['A', 'B', 'C', 'D'].map((id) => slide(id)));
  it.each([
    { moved: ['C', 'A'], to: 4, expected: 'BDAC' },
    { moved: ['D'], to: 0, expected: 'DABC' },
    { moved: ['B'], to: 3, expected: 'ACBD' },
    { moved: ['B'], to: 1, expected: 'ABCD' },
    { moved: ['A', 'B'], to: 4, expected: 'CDAB' },
    { moved: ['C', 'D'], to: -1, expected: 'CDAB' },
  ])('$moved to $to gives $expected', ({ moved, to, expected }) => {
    const next = applyOp(abcd, { type: 'moveSlides', ids: moved, to });
    expect(next).not.toBe(abcd);
    expect(ids(next).join('')).toBe(expected);
  });
});

describe('slide-naming operations', () => {
  const deck = deckOf([slide('a'), { ...slide('b'), notes: 'keep', subtitle: 'sub' }]);

  it('replaceSlide stores the slide under the replaced id and drops the old fields', () => {
    const next = applyOp(deck, { type: 'replaceSlide', id: 'b', slide: { id: 'other', layout: 'cover', title: 'T' } });
    expect(next.slides[1]).toEqual({ id: 'b', layout: 'cover', title: 'T' });
  });

  it('updateSlide merges, clears with null and keeps the id', () => {
    const next = applyOp(deck, { type: 'updateSlide', id: 'b', patch: { id: 'x', subtitle: null, body: 'new' } });
    expect(next.slides[1]).toEqual({ id: 'b', layout: 'bullets', title: 'b', notes: 'keep', subtitle: null, body: 'new' });
  });

  it('a "__proto__" key in a patch stays data', () => {
    const patch = JSON.parse('{"__proto__": {"polluted": true}, "title": "t"}');
    const next = applyOp(deck, { type: 'updateSlide', id: 'a', patch });
    expect(Object.getPrototypeOf(next.slides[0])).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  it('deleteSlides may empty the deck', () => {
    expect(applyOp(deck, { type: 'deleteSlides', ids: ['a', 'b'] }).slides).toEqual([]);
  });
});

// ---- elements -------------------------------------------------------------------------------

describe('element operations', () => {
  const withElements = (n: number) => deckOf([slide('s', Array.from({ length: n }, (_, i) => shape(`e${i}`)))]);
  const elementIds = (deck: Deck) => (deck.slides[0].elements ?? []).map((e) => e.id);

  it('addElements appends only up to 400 and still yields a new deck when full', () => {
    const next = applyOp(withElements(398), {
      type: 'addElements',
      slideId: 's',
      elements: ['n1', 'n2', 'n3', 'n4', 'n5'].map((id) => shape(id)),
    });
    expect(elementIds(next).slice(-3)).toEqual(['e397', 'n1', 'n2']);

    const full = withElements(400);
    const same = applyOp(full, { type: 'addElements', slideId: 's', elements: [shape('n')] });
    expect(same).not.toBe(full);
    expect(same.slides[0]).toBe(full.slides[0]);
  });

  it('addElements gives an element whose id is used anywhere in the deck a fresh id', () => {
    const deck = deckOf([slide('a', [shape('e1')]), slide('b', [shape('e2')])]);
    const next = applyOp(deck, { type: 'addElements', slideId: 'b', elements: [shape('e1', 5), shape('e9'), shape('e9')] });
    const added = next.slides[1].elements!.slice(1);
    expect(added[0].id).toMatch(/^e_[0-9a-f]{12}$/);
    expect(added[0].x).toBe(5);
    expect(added[1].id).toBe('e9');
    expect(added[2].id).not.toBe('e9');
  });

  it('updateElements keeps id and kind, lets the later patch win and ignores null patches', () => {
    const deck = withElements(3);
    const next = applyOp(deck, {
      type: 'updateElements',
      slideId: 's',
      patches: [
        { id: 'e0', patch: { x: 1 } },
        { id: 'e0', patch: { x: 2, id: 'zz', kind: 'text' } as never },
        { id: 'e0', patch: null },
        { id: 'e2', patch: { y: 7 } },
      ],
    });
    const [e0, e1, e2] = next.slides[0].elements!;
    expect(e0).toMatchObject({ id: 'e0', kind: 'shape', x: 2 });
    expect(e1).toBe(deck.slides[0].elements![1]);
    expect(e2.y).toBe(7);
  });

  it('updateElements and deleteElements turn an absent list into an empty one', () => {
    const deck = deckOf([slide('a')]);
    expect(applyOp(deck, { type: 'updateElements', slideId: 'a', patches: [] }).slides[0].elements).toEqual([]);
    expect(applyOp(deck, { type: 'deleteElements', slideId: 'a', ids: ['x'] }).slides[0].elements).toEqual([]);
  });

  it.each([
    { id: 'e1', order: 'front', expected: ['e0', 'e2', 'e3', 'e1'] },
    { id: 'e2', order: 'back', expected: ['e2', 'e0', 'e1', 'e3'] },
    { id: 'e1', order: 'forward', expected: ['e0', 'e2', 'e1', 'e3'] },
    { id: 'e3', order: 'forward', expected: ['e0', 'e1', 'e2', 'e3'] },
    { id: 'e2', order: 'backward', expected: ['e0', 'e2', 'e1', 'e3'] },
    { id: 'e0', order: 'anything', expected: ['e0', 'e1', 'e2', 'e3'] },
    { id: 'nope', order: 'front', expected: ['e0', 'e1', 'e2', 'e3'] },
  ])('orderElement $id $order', ({ id, order, expected }) => {
    const deck = withElements(4);
    const next = applyOp(deck, { type: 'orderElement', slideId: 's', id, order });
    expect(next).not.toBe(deck);
    expect(elementIds(next)).toEqual(expected);
  });
});

// ---- deck-level operations ------------------------------------------------------------------

describe('deck-level operations', () => {
  const deck = { ...deckOf([slide('a')]), footer: { slideNumber: true, footer: false, text: '', hideOnTitle: false } };

  it('setMeta merges and leaves slideCount to the caller', () => {
    const next = applyOp(deck, { type: 'setMeta', patch: { audience: 'Board' } });
    expect(next.meta).toEqual({ ...deck.meta, audience: 'Board' });
  });

  it('setFooter null removes the deck footer', () => {
    expect(applyOp(deck, { type: 'setFooter', footer: null }).footer ?? null).toBeNull();
  });

  it('replaceAllSlides keeps the first 500 slides as given, duplicates included', () => {
    const next = applyOp(deck, { type: 'replaceAllSlides', slides: [...numbered(505), slide('s0')] });
    expect(next.slides).toHaveLength(500);
    expect(next.footer).toBe(deck.footer);
  });

  it('an empty list returns the deck itself', () => {
    expect(applyOps(deck, [])).toBe(deck);
  });
});

describe('touchedSlideIds', () => {
  it('lists inserted and changed slides once, in the order first met', () => {
    const ops: DeckOp[] = [
      { type: 'insertSlides', at: 0, slides: [slide('s1'), slide('s2')] },
      { type: 'updateSlide', id: 's1', patch: {} },
      { type: 'addElements', slideId: 's3', elements: [] },
      { type: 'deleteSlides', ids: ['s4'] },
      { type: 'moveSlides', ids: ['s5'], to: 0 },
      { type: 'setMeta', patch: {} },
    ];
    expect(touchedSlideIds(ops)).toEqual(['s1', 's2', 's3']);
  });
});
