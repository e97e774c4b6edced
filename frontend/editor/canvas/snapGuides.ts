// The snapping guides of the gesture under way, kept apart from the canvas's own state: a guide that
// comes or goes redraws only the guide layer, not the canvas with every hit box of a busy slide.
import { create } from 'zustand';

export interface GuideLines {
  v: readonly number[];
  h: readonly number[];
}

export const NO_GUIDES: GuideLines = { v: [], h: [] };

export const useSnapGuides = create<GuideLines>(() => NO_GUIDES);

const sameLines = (a: readonly number[], b: readonly number[]) => a.length === b.length && a.every((x, i) => x === b[i]);

export function showGuides(next: GuideLines): void {
  const now = useSnapGuides.getState();
  if (!sameLines(now.v, next.v) || !sameLines(now.h, next.h)) useSnapGuides.setState(next, true);
}
