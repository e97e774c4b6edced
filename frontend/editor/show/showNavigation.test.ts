import { describe, expect, it } from 'vitest';
import type { Slide } from '../../deck/types';
import { showFrameWidth, showKeyStep, startPosition, visibleSlideIndices, type ShowState } from './showNavigation';

const slides = (hidden: number[], count: number): Slide[] =>
  Array.from({ length: count }, (_, i) => ({ id: 's' + (i + 1), layout: 'bullets', hidden: hidden.includes(i + 1) }));

/** Runs keys from a start state; returns the deck numbers shown after each key and whether the show ended. */
function play(keys: string[], deck: Slide[], start: Partial<ShowState> = {}) {
  const visible = visibleSlideIndices(deck);
  let state: ShowState = { position: 0, blank: null, buffer: '', ...start };
  let ended = false;
  const shown: number[] = [];
  for (const key of keys) {
    const step = showKeyStep(state, key, visible);
    state = step.state;
    if (step.end) ended = true;
    shown.push(visible[Math.min(state.position, visible.length - 1)] + 1);
  }
  return { shown, ended, state };
}

describe('slide show keys', () => {
  const five = slides([3], 5);
  it.each([
    { name: 'right arrow skips the hidden slide and ends after the last', keys: ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight'], shown: [2, 4, 5, 5], ended: true },
    { name: 'every next key advances', keys: ['ArrowDown', ' ', 'PageDown', 'n'], shown: [2, 4, 5, 5], ended: true },
    { name: 'previous stops at the first slide', keys: ['ArrowRight', 'p', 'ArrowLeft', 'PageUp'], shown: [2, 1, 1, 1], ended: false },
    { name: 'Home and End', keys: ['End', 'Home'], shown: [5, 1], ended: false },
    { name: 'digits and Enter jump to a deck number', keys: ['4', 'Enter'], shown: [1, 4], ended: false },
    { name: 'a hidden slide number does nothing', keys: ['3', 'Enter'], shown: [1, 1], ended: false },
    { name: 'Enter with an empty buffer advances', keys: ['Enter'], shown: [2], ended: false },
    { name: 'a modifier empties the buffer', keys: ['1', 'Shift', '2', 'Enter'], shown: [1, 1, 1, 2], ended: false },
    { name: 'the buffer keeps its last four digits', keys: ['9', '0', '0', '0', '5', 'Enter'], shown: [1, 1, 1, 1, 1, 5], ended: false },
    { name: 'Escape ends', keys: ['Escape'], shown: [1], ended: true },
  ])('$name', ({ keys, shown, ended }) => {
    const run = play(keys, five);
    expect(run.shown).toEqual(shown);
    expect(run.ended).toBe(ended);
  });

  it('a blank screen takes one key to clear without moving; Escape still ends', () => {
    const visible = visibleSlideIndices(five);
    const black = showKeyStep({ position: 1, blank: null, buffer: '' }, 'b', visible).state;
    expect(black.blank).toBe('black');
    const cleared = showKeyStep(black, 'ArrowRight', visible);
    expect(cleared).toEqual({ state: { position: 1, blank: null, buffer: '' }, end: false, preventDefault: true });
    expect(showKeyStep({ ...black }, 'Escape', visible).end).toBe(true);
    expect(showKeyStep({ position: 0, blank: null, buffer: '' }, ',', visible).state.blank).toBe('white');
  });

  it('a 2345 buffer goes to slide 2345 when it exists', () => {
    const big = slides([], 2400);
    expect(play(['1', '2', '3', '4', '5', 'Enter'], big).state.position).toBe(2344);
  });

  it('with no visible slides every next key ends the show', () => {
    expect(showKeyStep({ position: 0, blank: null, buffer: '' }, ' ', []).end).toBe(true);
  });

  it.each([
    { name: 'Home and End keep the default', key: 'Home', prevent: false },
    { name: 'arrows prevent it', key: 'ArrowLeft', prevent: true },
    { name: 'unknown keys keep it', key: 'x', prevent: false },
  ])('$name', ({ key, prevent }) => {
    expect(showKeyStep({ position: 0, blank: null, buffer: '' }, key, [0, 1]).preventDefault).toBe(prevent);
  });
});

describe('show start and frame', () => {
  it.each([
    { hidden: [3], requested: 2, start: 2 },
    { hidden: [3], requested: 0, start: 0 },
    { hidden: [4, 5], requested: 3, start: 0 },
  ])('requested deck index $requested with hidden $hidden starts at visible $start', ({ hidden, requested, start }) => {
    expect(startPosition(visibleSlideIndices(slides(hidden, 5)), requested)).toBe(start);
  });

  it.each([
    [1000, 800, 1000],
    [1600, 600, 1066.67],
  ])('a %i x %i window gives a %f px slide', (w, h, expected) => {
    expect(showFrameWidth(w, h)).toBeCloseTo(expected, 2);
  });
});
