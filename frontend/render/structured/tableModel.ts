// What a structured table slide draws of its table.
import type { SlideTable } from '../../deck/types';

export const MAX_TABLE_HEADERS = 6;
export const MAX_TABLE_ROWS = 8;

export interface DrawnTable {
  headers: string[];
  rows: string[][];
  density: 0 | 1 | 2;
  caption: string | null;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/** Headers and rows cut to what fits, rows padded to the header count, and the density class. */
export function drawnTable(table: SlideTable | null | undefined): DrawnTable | null {
  const headers = Array.isArray(table?.headers) ? table.headers.slice(0, MAX_TABLE_HEADERS).map(text) : [];
  if (!table || headers.length === 0) return null;
  const sourceRows = Array.isArray(table.rows) ? table.rows.slice(0, MAX_TABLE_ROWS) : [];
  const rows = sourceRows.map((row) =>
    headers.map((_, i) => (Array.isArray(row) ? text(row[i]) : '')),
  );
  let longest = 0;
  for (const row of rows) for (const cell of row) longest = Math.max(longest, cell.length);
  let density: 0 | 1 | 2 = 0;
  if (rows.length > 6 || headers.length > 5 || longest > 70) density = 2;
  else if (rows.length > 4 || headers.length > 4 || longest > 40) density = 1;
  const caption = typeof table.caption === 'string' && table.caption ? table.caption : null;
  return { headers, rows, density, caption };
}
