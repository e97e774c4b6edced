import type { Slide } from '../../deck/types';

/**
 * Whether reinserting the selected slides (as one block in deck order) at `to`, counted before the
 * move, changes the order. A drop next to the dragged slide itself must not make an undo step.
 */
export function movesAnything(slides: readonly Slide[], ids: readonly string[], to: number): boolean {
  const moving = new Set(ids);
  const block: string[] = [];
  const rest: string[] = [];
  let before = 0;
  slides.forEach((slide, index) => {
    if (moving.has(slide.id)) {
      block.push(slide.id);
      if (index < to) before += 1;
    } else {
      rest.push(slide.id);
    }
  });
  if (block.length === 0) return false;
  const at = Math.min(Math.max(0, to - before), rest.length);
  const next = [...rest.slice(0, at), ...block, ...rest.slice(at)];
  return next.some((id, index) => id !== slides[index].id);
}
