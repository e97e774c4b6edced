// Shows a move gesture on screen without changing the deck: the dragged elements' drawn boxes, hit
// boxes and selection frames are shifted in place. Redrawing a slide of hundreds of elements, and its
// rail thumbnail, on every pointer move cost the canvas its frames; the deck takes the final place
// once, when the gesture ends.
import type { Element as DeckElement } from '../../deck/types';

export interface Offset {
  dx: number;
  dy: number;
}

export interface DragPreview {
  /** Shifts each listed element by its offset in slide points; `scale` is CSS pixels per point. */
  show(offsets: ReadonlyMap<string, Offset>, scale: number): void;
  /** Puts every shifted node back as the page draws it. */
  clear(): void;
}

interface Shifted {
  node: HTMLElement;
  base: string;
}

/**
 * The preview for `ids` on `stage` (the canvas stage that holds the slide view, the hit boxes and the
 * selection frames), or null when the drawn layer does not line up one node per element: the
 * gesture then changes the deck on every move as before.
 */
export function dragPreview(stage: HTMLElement, elements: readonly DeckElement[], ids: ReadonlySet<string>): DragPreview | null {
  const layer = stage.querySelector(':scope > .sv > .sv-layer');
  if (!layer || layer.children.length !== elements.length) return null;
  const nodes = new Map<string, HTMLElement[]>();
  const add = (id: string | undefined, node: Element | null | undefined) => {
    if (id === undefined || !ids.has(id) || !(node instanceof HTMLElement)) return;
    const list = nodes.get(id);
    if (list) list.push(node);
    else nodes.set(id, [node]);
  };
  elements.forEach((element, index) => add(element.id, layer.children[index]));
  if (nodes.size !== ids.size) return null;
  for (const hit of stage.querySelectorAll<HTMLElement>('.hit[data-element-id]')) add(hit.dataset.elementId, hit);
  for (const frame of stage.querySelectorAll<HTMLElement>('.sel-box[data-frame-id]')) add(frame.dataset.frameId, frame);

  const shifted = new Map<HTMLElement, Shifted>();
  return {
    show(offsets, scale) {
      for (const [id, { dx, dy }] of offsets) {
        for (const node of nodes.get(id) ?? []) {
          let entry = shifted.get(node);
          if (!entry) {
            entry = { node, base: node.style.transform };
            shifted.set(node, entry);
          }
          // The shift comes first, so it is taken along the slide's axes whatever the rotation.
          const shift = `translate(${(dx * scale).toFixed(2)}px, ${(dy * scale).toFixed(2)}px)`;
          node.style.transform = entry.base ? `${shift} ${entry.base}` : shift;
        }
      }
    },
    clear() {
      for (const { node, base } of shifted.values()) node.style.transform = base;
      shifted.clear();
    },
  };
}
