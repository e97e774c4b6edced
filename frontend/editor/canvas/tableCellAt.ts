// Which cell of a drawn table lies under a point of the window, for a double-click on the table's
// box (the box lies over the drawing, so the press itself never reaches a cell).

export interface CellAddress {
  row: number;
  col: number;
}

const within = (x: number, y: number, r: DOMRect) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;

/**
 * The cell under (x, y) among the tables drawn in `stage` inside `frame` (the element's box on
 * screen); null when the point is on no cell, such as a border between two.
 */
export function tableCellAt(stage: ParentNode, frame: DOMRect, x: number, y: number): CellAddress | null {
  const inFrame = (r: DOMRect) =>
    r.left >= frame.left - 1 && r.top >= frame.top - 1 && r.right <= frame.right + 1 && r.bottom <= frame.bottom + 1;
  for (const table of stage.querySelectorAll<HTMLTableElement>('table.sv-table')) {
    if (!inFrame(table.getBoundingClientRect())) continue;
    for (const row of table.rows) {
      for (const cell of row.cells) {
        if (within(x, y, cell.getBoundingClientRect())) return { row: row.rowIndex, col: cell.cellIndex };
      }
    }
  }
  return null;
}
