// Where the rendered text parts of a structured slide lie, in slide points.
import { editableParts } from '../../deck/parts';
import type { Slide, SlidePartName } from '../../deck/types';
import type { Box } from './dragMath';
import { SLIDE_H, SLIDE_W } from './stageFit';

export const SAME_BOX_TOLERANCE = 0.05;

/** The rendered element of a part inside the stage's structured slide, if any. */
export function renderedPart(stage: Element, part: SlidePartName): HTMLElement | null {
  for (const node of stage.querySelectorAll<HTMLElement>('.deck-stage [data-part]')) {
    if (node.getAttribute('data-part') === part) return node;
  }
  return null;
}

export function measureParts(stage: HTMLElement | null, slide: Slide | null): Map<SlidePartName, Box> {
  const boxes = new Map<SlidePartName, Box>();
  if (!stage || !slide || slide.layout === 'free') return boxes;
  const frame = stage.getBoundingClientRect();
  if (!(frame.width > 0 && frame.height > 0)) return boxes;
  for (const part of editableParts(slide)) {
    const node = renderedPart(stage, part);
    if (!node) continue;
    const r = node.getBoundingClientRect();
    boxes.set(part, {
      x: ((r.left - frame.left) / frame.width) * SLIDE_W,
      y: ((r.top - frame.top) / frame.height) * SLIDE_H,
      w: (r.width / frame.width) * SLIDE_W,
      h: (r.height / frame.height) * SLIDE_H,
    });
  }
  return boxes;
}

/** True when both maps hold the same parts at boxes closer than the tolerance on every coordinate. */
export function sameBoxes(a: ReadonlyMap<string, Box>, b: ReadonlyMap<string, Box>): boolean {
  if (a.size !== b.size) return false;
  for (const [name, box] of b) {
    const old = a.get(name);
    if (!old) return false;
    if (
      Math.abs(old.x - box.x) >= SAME_BOX_TOLERANCE ||
      Math.abs(old.y - box.y) >= SAME_BOX_TOLERANCE ||
      Math.abs(old.w - box.w) >= SAME_BOX_TOLERANCE ||
      Math.abs(old.h - box.h) >= SAME_BOX_TOLERANCE
    ) {
      return false;
    }
  }
  return true;
}
