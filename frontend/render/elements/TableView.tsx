// A table element: a fixed-layout HTML table with header row and banding.

import type { CSSProperties } from 'react';
import { MAX_CELL_PARAGRAPHS } from '../../deck/elements';
import { matchingParagraphs } from '../../deck/formattedText';
import type { LineStyle, TableCell, TableElement } from '../../deck/types';
import { runStyle } from './TextBodyView';
import { fontStack, positiveNumber, ptToCqw, safeColor } from '../cssValues';
import { fieldAttr, fieldKeys } from '../fieldKeys';

const ALIGNS: ReadonlySet<unknown> = new Set(['left', 'center', 'right', 'justify']);

export function isBandedRow(r: number, header: boolean, banded: boolean): boolean {
  if (!banded || (header && r === 0)) return false;
  return header ? r % 2 === 0 : r % 2 === 1;
}

export function cellStyle(cell: TableCell, table: TableElement, r: number): CSSProperties {
  const style = table.style;
  const headerRow = table.header && r === 0;
  const border = safeColor(style?.borderColor);
  const css: CSSProperties = {
    border: border ? `1px solid ${border}` : '1px solid',
    background:
      safeColor(cell.fill) ??
      (headerRow
        ? safeColor(style?.headerFill)
        : isBandedRow(r, table.header, table.banded)
          ? safeColor(style?.bandFill)
          : undefined) ??
      'transparent',
    fontWeight: cell.bold === true || (cell.bold === undefined && headerRow) ? 700 : 400,
    textAlign: ALIGNS.has(cell.align) ? (cell.align as CSSProperties['textAlign']) : 'left',
  };
  const color = safeColor(cell.color) ?? (headerRow ? safeColor(style?.headerColor) : undefined);
  if (color) css.color = color;
  if (cell.borders && typeof cell.borders === 'object') {
    css.borderTop = borderCss(cell.borders.top);
    css.borderRight = borderCss(cell.borders.right);
    css.borderBottom = borderCss(cell.borders.bottom);
    css.borderLeft = borderCss(cell.borders.left);
  }
  return css;
}

function borderCss(line: LineStyle | null | undefined): string {
  const color = safeColor(line?.color);
  const width = positiveNumber(line?.width);
  if (!line || !color || width === undefined) return 'none';
  return `${ptToCqw(width)} ${line.dash === 'dash' ? 'dashed' : line.dash === 'dot' ? 'dotted' : 'solid'} ${color}`;
}

/** A cell's text: its formatted runs while they say its text, else the plain text. */
function CellText({ cell, r, table }: { cell: TableCell; r: number; table: TableElement }) {
  const text = typeof cell?.text === 'string' ? cell.text : '';
  const paragraphs = matchingParagraphs(cell?.paragraphs, text, MAX_CELL_PARAGRAPHS);
  if (!paragraphs) return <>{text}</>;
  // A run without its own weight or colour takes the row's, not the cell's: the cell's own weight
  // and colour are those of its first run.
  const headerRow = table.header && r === 0;
  const color = (headerRow ? table.style?.headerColor : table.style?.color) ?? undefined;
  return (
    <>
      {paragraphs.map((paragraph, p) => (
        <div key={p}>
          {paragraph.runs.some((run) => run.text !== '') ? (
            paragraph.runs.map((run, i) => <span key={i} style={runStyle({ ...run, bold: run.bold ?? headerRow, color: run.color ?? color })}>{run.text}</span>)
          ) : (
            <br />
          )}
        </div>
      ))}
    </>
  );
}

export function TableView({ table }: { table: TableElement }) {
  const style = table.style;
  const css: CSSProperties = { fontSize: ptToCqw(positiveNumber(style?.size) ?? 14) };
  const color = safeColor(style?.color);
  if (color) css.color = color;
  const family = fontStack(style?.font, 'Pretendard, sans-serif');
  if (family) css.fontFamily = family;
  const rows = Array.isArray(table.rows) ? table.rows : [];
  const cols = Array.isArray(table.cols) ? table.cols : [];
  return (
    <table className="sv-table" style={css}>
      <colgroup>
        {cols.map((fraction, i) => (
          <col key={i} style={{ width: `${((Number.isFinite(fraction) ? fraction : 0) * 100).toFixed(3)}%` }} />
        ))}
      </colgroup>
      <tbody>
        {rows.map((row, r) => (
          <tr key={r}>
            {(Array.isArray(row) ? row : []).map((cell, c) => (
              <td key={c} style={cellStyle(cell, table, r)} {...fieldAttr(fieldKeys.elementCell(r, c))}>
                <CellText cell={cell} r={r} table={table} />
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
