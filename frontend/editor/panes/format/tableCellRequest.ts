// Typing into a table cell from the slide: the cell opens in the format pane's grid, caret in it.
import { create } from 'zustand';
import { useDocumentStore } from '../../../deck/store';
import { useUiStore } from '../../../kit/state/uiStore';

export interface TableCellRequest {
  tableId: string;
  row: number;
  col: number;
}

/** The cell the grid is to focus once it shows the table; the grid clears it when it has. */
export const useTableCellRequest = create<{ request: TableCellRequest | null }>(() => ({ request: null }));

/** Selects the table, opens the format pane and puts the caret at the end of the cell's text. */
export function editTableCell(tableId: string, row: number, col: number): void {
  useDocumentStore.getState().select([tableId]);
  useUiStore.getState().setFormatOpen(true);
  useTableCellRequest.setState({ request: { tableId, row, col } });
}
