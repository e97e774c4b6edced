// The document operations and the one reducer that applies them. The reducer never changes its
// input; it returns the very same deck when an operation has nothing to act on, and callers use that
// identity as the "nothing changed" signal. Only the deck record, the slide list and the slides and
// element lists an operation touches are copied; everything else is shared with the old deck.
import { newElementId, newSlideId } from './ids';
import { MAX_ELEMENTS, MAX_SLIDES } from './types';
import type { Deck, DeckFooter, DeckMeta, DeckTheme, Element, ElementPatch, Slide, SlidePatch } from './types';

export interface ElementPatchEntry {
  id: string;
  patch: ElementPatch | null;
}

export type ElementOrder = 'front' | 'back' | 'forward' | (string & {});

export type DeckOp =
  | { type: 'insertSlides'; at: number; slides: Slide[] }
  | { type: 'replaceAllSlides'; slides: Slide[] }
  | { type: 'replaceSlide'; id: string; slide: Slide }
  | { type: 'updateSlide'; id: string; patch: SlidePatch }
  | { type: 'deleteSlides'; ids: string[] }
  | { type: 'moveSlides'; ids: string[]; to: number }
  | { type: 'addElements'; slideId: string; elements: Element[] }
  | { type: 'updateElements'; slideId: string; patches: ElementPatchEntry[] }
  | { type: 'deleteElements'; slideId: string; ids: string[] }
  | { type: 'orderElement'; slideId: string; id: string; order: ElementOrder }
  | { type: 'setTheme'; theme: DeckTheme }
  | { type: 'setMeta'; patch: Partial<DeckMeta> }
  | { type: 'setFooter'; footer: DeckFooter | null };

export type DeckOpType = DeckOp['type'];

// ---- positions --------------------------------------------------------------------------------

const roundHalfUp = (value: number) => Math.floor(value + 0.5);

/** A position rounded (halves up) and clamped to 0..max; a position that is no number means the end. */
function position(value: number, max: number): number {
  const rounded = roundHalfUp(value);
  if (Number.isNaN(rounded)) return max;
  return Math.min(max, Math.max(0, rounded));
}

// ---- slide helpers ----------------------------------------------------------------------------

/** Applies fn to every slide with the id; the deck itself when there is none. */
function withSlide(deck: Deck, id: string, fn: (slide: Slide) => Slide): Deck {
  const slides = deck.slides;
  let out: Slide[] | null = null;
  for (let i = 0; i < slides.length; i++) {
    if (slides[i].id !== id) continue;
    out ??= slides.slice();
    out[i] = fn(slides[i]);
  }
  return out ? { ...deck, slides: out } : deck;
}

const elementsOf = (slide: Slide): Element[] => slide.elements ?? [];

function freshId(taken: Set<string>, make: () => string): string {
  let id = make();
  while (taken.has(id)) id = make();
  return id;
}

// ---- operations -------------------------------------------------------------------------------

function insertSlides(deck: Deck, at: number, given: Slide[]): Deck {
  const count = deck.slides.length;
  const room = MAX_SLIDES - count;
  if (room <= 0 || given.length === 0) return deck;
  // A slide whose id is already taken would be dropped when the deck is next loaded: it gets a fresh id.
  const batch = given.slice(0, room);
  const wanted = new Set(batch.map((slide) => slide.id));
  const taken = new Set(deck.slides.filter((slide) => wanted.has(slide.id)).map((slide) => slide.id));
  const inserted = batch.map((slide) => {
    const id = taken.has(slide.id) ? freshId(taken, newSlideId) : slide.id;
    taken.add(id);
    return id === slide.id ? slide : { ...slide, id };
  });
  const at0 = position(at, count);
  return { ...deck, slides: [...deck.slides.slice(0, at0), ...inserted, ...deck.slides.slice(at0)] };
}

function deleteSlides(deck: Deck, ids: string[]): Deck {
  const drop = new Set(ids);
  if (!deck.slides.some((s) => drop.has(s.id))) return deck;
  return { ...deck, slides: deck.slides.filter((s) => !drop.has(s.id)) };
}

function moveSlides(deck: Deck, ids: string[], to: number): Deck {
  const moving = new Set(ids);
  const block: Slide[] = [];
  const rest: Slide[] = [];
  const c = position(to, deck.slides.length);
  let before = 0;
  deck.slides.forEach((slide, index) => {
    if (moving.has(slide.id)) {
      block.push(slide);
      if (index < c) before++;
    } else {
      rest.push(slide);
    }
  });
  if (block.length === 0) return deck;
  // `to` counts positions in the deck before the move; the block lands where that falls without it.
  const at = position(to - before, rest.length);
  return { ...deck, slides: [...rest.slice(0, at), ...block, ...rest.slice(at)] };
}

/** The ids among `given` that some element of the deck already has (only those are kept: decks are large, batches small). */
function usedElementIds(deck: Deck, given: Element[]): Set<string> {
  const wanted = new Set(given.map((element) => element.id));
  const used = new Set<string>();
  for (const slide of deck.slides) {
    for (const element of elementsOf(slide)) if (wanted.has(element.id)) used.add(element.id);
  }
  return used;
}

function addElements(deck: Deck, slideId: string, given: Element[]): Deck {
  if (!deck.slides.some((s) => s.id === slideId)) return deck;
  // Element ids already in use would make later patches and selections ambiguous: fresh ids instead.
  const taken = usedElementIds(deck, given);
  return withSlide(deck, slideId, (slide) => {
    const existing = elementsOf(slide);
    const room = MAX_ELEMENTS - existing.length;
    if (room <= 0) return slide;
    const added = given.slice(0, room).map((element) => {
      const id = taken.has(element.id) ? freshId(taken, newElementId) : element.id;
      taken.add(id);
      return id === element.id ? element : { ...element, id };
    });
    return { ...slide, elements: [...existing, ...added] };
  });
}

function updateElements(deck: Deck, slideId: string, patches: ElementPatchEntry[]): Deck {
  const byId = new Map<string, ElementPatch>();
  for (const entry of patches) if (entry && entry.patch) byId.set(entry.id, entry.patch);
  return withSlide(deck, slideId, (slide) => ({
    ...slide,
    elements: elementsOf(slide).map((element) => {
      const patch = byId.get(element.id);
      if (!patch) return element;
      return { ...element, ...patch, id: element.id, kind: element.kind } as Element;
    }),
  }));
}

function deleteElements(deck: Deck, slideId: string, ids: string[]): Deck {
  const drop = new Set(ids);
  return withSlide(deck, slideId, (slide) => ({
    ...slide,
    elements: elementsOf(slide).filter((element) => !drop.has(element.id)),
  }));
}

function orderElement(deck: Deck, slideId: string, id: string, order: ElementOrder): Deck {
  return withSlide(deck, slideId, (slide) => {
    const list = elementsOf(slide).slice();
    const i = list.findIndex((element) => element.id === id);
    if (i < 0) return { ...slide, elements: list };
    const [element] = list.splice(i, 1);
    let at: number;
    if (order === 'front') at = list.length;
    else if (order === 'back') at = 0;
    else if (order === 'forward') at = Math.min(i + 1, list.length);
    else at = Math.max(i - 1, 0);
    list.splice(at, 0, element);
    return { ...slide, elements: list };
  });
}

function setFooter(deck: Deck, footer: DeckFooter | null): Deck {
  if (footer) return { ...deck, footer };
  const { footer: _dropped, ...rest } = deck;
  return rest;
}

export function applyOp(deck: Deck, op: DeckOp): Deck {
  switch (op.type) {
    case 'insertSlides':
      return insertSlides(deck, op.at, op.slides);
    case 'replaceAllSlides':
      return { ...deck, slides: op.slides.slice(0, MAX_SLIDES) };
    case 'replaceSlide': {
      const { id: _ignored, ...fields } = op.slide;
      return withSlide(deck, op.id, () => ({ id: op.id, ...fields }));
    }
    case 'updateSlide':
      return withSlide(deck, op.id, (slide) => ({ ...slide, ...op.patch, id: slide.id }));
    case 'deleteSlides':
      return deleteSlides(deck, op.ids);
    case 'moveSlides':
      return moveSlides(deck, op.ids, op.to);
    case 'addElements':
      return addElements(deck, op.slideId, op.elements);
    case 'updateElements':
      return updateElements(deck, op.slideId, op.patches);
    case 'deleteElements':
      return deleteElements(deck, op.slideId, op.ids);
    case 'orderElement':
      return orderElement(deck, op.slideId, op.id, op.order);
    case 'setTheme':
      return { ...deck, theme: op.theme };
    case 'setMeta':
      return { ...deck, meta: { ...deck.meta, ...op.patch } };
    case 'setFooter':
      return setFooter(deck, op.footer);
    default:
      return deck;
  }
}

export function applyOps(deck: Deck, ops: readonly DeckOp[]): Deck {
  let current = deck;
  for (const op of ops) current = applyOp(current, op);
  return current;
}

/** Ids of the slides an operation list inserts or changes, each once, in the order first met. */
export function touchedSlideIds(ops: readonly DeckOp[]): string[] {
  const seen = new Set<string>();
  const add = (id: string) => seen.add(id);
  for (const op of ops) {
    switch (op.type) {
      case 'insertSlides':
      case 'replaceAllSlides':
        op.slides.forEach((slide) => add(slide.id));
        break;
      case 'replaceSlide':
      case 'updateSlide':
        add(op.id);
        break;
      case 'addElements':
      case 'updateElements':
      case 'deleteElements':
      case 'orderElement':
        add(op.slideId);
        break;
      default:
        break;
    }
  }
  return [...seen];
}
