// Shows a move gesture on screen without changing the deck: the dragged elements' drawn boxes, hit
// boxes and selection frames are placed anew in the document directly. Redrawing a slide of hundreds
// of elements, and its rail thumbnail, on every pointer move cost the canvas its frames; the deck
// takes the final place once, when the gesture ends.
import type { Element as DeckElement } from '../../deck/types';
import { elementBoxStyle } from '../../render/slideStyles';

export interface Place {
  x: number;
  y: number;
}

export interface DragPreview {
  /** Puts each listed element's nodes at its place in slide points. */
  show(places: ReadonlyMap<string, Place>): void;
  /** Puts every node back where the page draws it. */
  clear(): void;
  /** Leaves the nodes where they are: the deck now holds the places last shown. */
  keep(): void;
}

interface Moved {
  left: string;
  top: string;
}

/**
 * The preview for `ids` on `stage` (the canvas stage that holds the slide view, the hit boxes and the
 * selection frames), or null when the drawn layer does not line up one node per element: the
 * gesture then changes the deck on every move as before.
 */
export function dragPreview(stage: HTMLElement, elements: readonly DeckElement[], ids: ReadonlySet<string>): DragPreview | null {
  const layer = stage.querySelector(':scope > .sv > .sv-layer');
  if (!layer || layer.children.length !== elements.length) return null;
  const byId = new Map<string, { element: DeckElement; nodes: HTMLElement[] }>();
  const add = (id: string | undefined, node: Element | null | undefined) => {
    const entry = id === undefined ? undefined : byId.get(id);
    if (entry && node instanceof HTMLElement) entry.nodes.push(node);
  };
  for (const element of elements) if (ids.has(element.id)) byId.set(element.id, { element, nodes: [] });
  elements.forEach((element, index) => add(element.id, layer.children[index]));
  if (byId.size !== ids.size) return null;
  for (const hit of stage.querySelectorAll<HTMLElement>('.hit[data-element-id]')) add(hit.dataset.elementId, hit);
  for (const frame of stage.querySelectorAll<HTMLElement>('.sel-box[data-frame-id]')) add(frame.dataset.frameId, frame);

  // Left and top as the page writes them, so the deck's change on release leaves the nodes as they
  // are; a shift by transform cost WebKit twice the paint without a GPU.
  const moved = new Map<HTMLElement, Moved>();
  return {
    show(places) {
      for (const [id, place] of places) {
        const entry = byId.get(id);
        if (!entry) continue;
        const { left, top } = elementBoxStyle({ ...entry.element, x: place.x, y: place.y });
        for (const node of entry.nodes) {
          if (!moved.has(node)) moved.set(node, { left: node.style.left, top: node.style.top });
          node.style.left = String(left);
          node.style.top = String(top);
        }
      }
    },
    clear() {
      for (const [node, { left, top }] of moved) {
        node.style.left = left;
        node.style.top = top;
      }
      moved.clear();
    },
    keep() {
      moved.clear();
    },
  };
}
