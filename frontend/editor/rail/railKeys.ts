// What a key press in the rail does, decided from the key and the deck alone.
import type { Slide, SlideLayout } from '../../deck/types';

export type RailKeyAction =
  | { kind: 'move'; direction: -1 | 1 }
  | { kind: 'goTo'; slideId: string; range: boolean }
  | { kind: 'delete' }
  | { kind: 'add'; layout: SlideLayout };

export interface RailKey {
  key: string;
  altKey: boolean;
  shiftKey: boolean;
}

/** The layout a new slide added from the rail gets: the current one's, a cover giving bullets. */
export function addedLayout(current: Slide | null): SlideLayout {
  if (!current || current.layout === 'cover') return 'bullets';
  return current.layout;
}

export function railKeyAction(event: RailKey, slides: readonly Slide[], currentId: string | null): RailKeyAction | null {
  const { key } = event;
  if (key === 'ArrowDown' || key === 'ArrowUp') {
    const step = key === 'ArrowDown' ? 1 : -1;
    if (event.altKey) return { kind: 'move', direction: step };
    if (slides.length === 0) return null;
    const at = slides.findIndex((slide) => slide.id === currentId);
    const target = at < 0 ? 0 : Math.min(slides.length - 1, Math.max(0, at + step));
    return { kind: 'goTo', slideId: slides[target].id, range: event.shiftKey };
  }
  if (key === 'Delete' || key === 'Backspace') return { kind: 'delete' };
  if (key === 'Enter') return { kind: 'add', layout: addedLayout(slides.find((slide) => slide.id === currentId) ?? null) };
  return null;
}
