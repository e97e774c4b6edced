// Which editable region of the drawn slide lies under a point of the window, for a double-click:
// the canvas layers lie over the drawing, so the press itself never reaches the region.

const within = (x: number, y: number, r: DOMRect) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;

/** For a shape of a chart, its painted area rather than its box (a pie slice's box holds other slices). */
function paintedAt(node: Element, x: number, y: number): boolean {
  if (typeof SVGGeometryElement === 'undefined' || !(node instanceof SVGGeometryElement)) return true;
  const matrix = node.getScreenCTM?.();
  if (!matrix || typeof node.isPointInFill !== 'function') return true;
  const point = new DOMPoint(x, y).matrixTransform(matrix.inverse());
  return node.isPointInFill(point) || node.isPointInStroke(point);
}

const inside = (outer: DOMRect, r: DOMRect) =>
  r.left >= outer.left - 1 && r.top >= outer.top - 1 && r.right <= outer.right + 1 && r.bottom <= outer.bottom + 1;

/**
 * The field name (`data-field`) of the innermost marked region under (x, y) in `root`, or null.
 * With `frame` (an element's box on screen), only regions drawn within it count.
 */
export function fieldAt(root: ParentNode, x: number, y: number, frame?: DOMRect): string | null {
  let found: string | null = null;
  // Document order puts a region after the regions that hold it, so the last hit is the innermost.
  for (const node of root.querySelectorAll('[data-field]')) {
    const box = node.getBoundingClientRect();
    if (!within(x, y, box) || (frame && !inside(frame, box)) || !paintedAt(node, x, y)) continue;
    found = node.getAttribute('data-field');
  }
  return found;
}
