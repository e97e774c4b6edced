// The slide show's keyboard rules as a pure step: state and key in, new state and effect out.
import type { Slide } from '../../deck/types';

export type Blank = 'black' | 'white' | null;

export interface ShowState {
  /** Index into the visible slides. */
  position: number;
  blank: Blank;
  /** Digits typed so far, at most the last four. */
  buffer: string;
}

export interface ShowStep {
  state: ShowState;
  end: boolean;
  preventDefault: boolean;
}

/** Deck indices of the slides the show plays: every slide not hidden, in deck order. */
export function visibleSlideIndices(slides: readonly Slide[]): number[] {
  const visible: number[] = [];
  slides.forEach((slide, index) => {
    if (!slide.hidden) visible.push(index);
  });
  return visible;
}

/** The first visible slide at or after the requested deck index, else the first visible slide. */
export function startPosition(visible: readonly number[], requested: number): number {
  const at = visible.findIndex((index) => index >= requested);
  return at < 0 ? 0 : at;
}

/** The next visible slide, or the end of the show after the last one. */
export function nextStep(state: ShowState, count: number): { state: ShowState; end: boolean } {
  if (state.position >= count - 1) return { state, end: true };
  return { state: { ...state, position: state.position + 1 }, end: false };
}

export function previousState(state: ShowState): ShowState {
  return { ...state, position: Math.max(0, state.position - 1) };
}

const NEXT_KEYS = new Set(['ArrowRight', 'ArrowDown', ' ', 'PageDown', 'Enter', 'n', 'N']);
const PREVIOUS_KEYS = new Set(['ArrowLeft', 'ArrowUp', 'Backspace', 'PageUp', 'p', 'P']);
const BLACK_KEYS = new Set(['b', 'B', '.']);
const WHITE_KEYS = new Set(['w', 'W', ',']);

/** One key press of the show. `visible` holds the deck indices of the visible slides. */
export function showKeyStep(state: ShowState, key: string, visible: readonly number[]): ShowStep {
  const count = visible.length;
  const done = (next: ShowState, preventDefault: boolean, end = false): ShowStep => ({ state: next, end, preventDefault });

  if (state.blank !== null && key !== 'Escape') return done({ ...state, blank: null }, true);
  if (/^[0-9]$/.test(key)) return done({ ...state, buffer: (state.buffer + key).slice(-4) }, false);
  if (key === 'Enter' && state.buffer !== '') {
    const deckIndex = Number.parseInt(state.buffer, 10) - 1;
    const at = visible.indexOf(deckIndex);
    return done({ ...state, buffer: '', position: at < 0 ? state.position : at }, true);
  }

  const cleared = { ...state, buffer: '' };
  if (NEXT_KEYS.has(key)) {
    const step = nextStep(cleared, count);
    return done(step.state, true, step.end);
  }
  if (PREVIOUS_KEYS.has(key)) return done(previousState(cleared), true);
  if (key === 'Home') return done({ ...cleared, position: 0 }, false);
  if (key === 'End') return done({ ...cleared, position: Math.max(0, count - 1) }, false);
  if (BLACK_KEYS.has(key)) return done({ ...cleared, blank: 'black' }, false);
  if (WHITE_KEYS.has(key)) return done({ ...cleared, blank: 'white' }, false);
  if (key === 'Escape') return done(cleared, true, true);
  return done(cleared, false);
}

/** Width in CSS pixels of a 16:9 slide that fits the window both ways. */
export function showFrameWidth(width: number, height: number): number {
  return Math.min(width, (height * 16) / 9);
}
