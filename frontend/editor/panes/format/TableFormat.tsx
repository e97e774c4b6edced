// The table section of the format pane: size, header and bands, colours, font size and the cells.
import { Minus, Plus } from 'lucide-react';
import { useDocumentStore } from '../../../deck/store';
import type { Element, ElementPatch, TableCell, TableElement } from '../../../deck/types';
import { useI18n } from '../../../kit/i18n';
import { RibbonIconButton } from '../../ribbon/RibbonBlocks';
import { ColorField, NumberField, SwitchRow, TextInput } from '../formBlocks';
import { patchElements } from '../paneEdits';
import { fieldKeys } from '../../../render/fieldKeys';

export const MAX_TABLE_COLS = 10;
export const MAX_TABLE_ROWS = 40;

const emptyCell = (): TableCell => ({ text: '' });

export const columnCount = (table: Pick<TableElement, 'rows'>): number => (table.rows.length > 0 ? table.rows[0].length : 1);

/** Every row cut or filled to n cells (n brought into 1..10), with n equal column widths. */
export function withColumnCount(table: TableElement, wanted: number): Pick<TableElement, 'rows' | 'cols'> {
  const n = Math.min(MAX_TABLE_COLS, Math.max(1, Math.round(wanted)));
  const rows = table.rows.map((row) => Array.from({ length: n }, (_, c) => row[c] ?? emptyCell()));
  return { rows, cols: Array.from({ length: n }, () => 1 / n) };
}

interface CountRowProps {
  label: string;
  removeLabel: string;
  addLabel: string;
  addTestId?: string;
  canRemove: boolean;
  canAdd: boolean;
  onRemove(): void;
  onAdd(): void;
}

/** A count with its minus and plus buttons, as the table's rows and columns show it. */
function CountRow({ label, removeLabel, addLabel, addTestId, canRemove, canAdd, onRemove, onAdd }: CountRowProps) {
  return (
    <div className="pane-row">
      <span className="text-[12.5px]">{label}</span>
      <span className="pane-buttons">
        <RibbonIconButton icon={<Minus size={13} aria-hidden="true" />} label={removeLabel} disabled={!canRemove} onClick={onRemove} />
        <RibbonIconButton icon={<Plus size={13} aria-hidden="true" />} label={addLabel} testId={addTestId} disabled={!canAdd} onClick={onAdd} />
      </span>
    </div>
  );
}

const asTable = (element: Element): TableElement | null => (element.kind === 'table' ? element : null);

export function TableFormat({ table }: { table: TableElement }) {
  const { t, tCount } = useI18n();
  const slideId = useDocumentStore((s) => s.slideId);
  if (slideId === null) return null;
  // Every change reads the table as it is when the change lands.
  const edit = (patchFor: (table: TableElement) => ElementPatch | null, key?: string) =>
    patchElements(slideId, [table.id], (element) => {
      const current = asTable(element);
      return current ? patchFor(current) : null;
    }, key);
  const cols = columnCount(table);
  const rows = table.rows.length;

  return (
    <>
      <CountRow
        label={tCount('format.rows', rows, { n: rows })}
        removeLabel={t('format.removeRow')}
        addLabel={t('format.addRow')}
        addTestId="table-add-row"
        canRemove={rows > 1}
        canAdd={rows < MAX_TABLE_ROWS}
        onRemove={() => edit((current) => (current.rows.length > 1 ? { rows: current.rows.slice(0, -1) } : null))}
        onAdd={() =>
          edit((current) =>
            current.rows.length < MAX_TABLE_ROWS
              ? { rows: [...current.rows, Array.from({ length: columnCount(current) }, emptyCell)] }
              : null,
          )
        }
      />
      <CountRow
        label={tCount('format.cols', cols, { n: cols })}
        removeLabel={t('format.removeCol')}
        addLabel={t('format.addCol')}
        canRemove={cols > 1}
        canAdd={cols < MAX_TABLE_COLS}
        onRemove={() => edit((current) => withColumnCount(current, columnCount(current) - 1))}
        onAdd={() => edit((current) => withColumnCount(current, columnCount(current) + 1))}
      />
      <SwitchRow label={t('format.headerRow')} checked={table.header} onChange={(header) => edit(() => ({ header }))} />
      <SwitchRow label={t('format.banded')} checked={table.banded} onChange={(banded) => edit(() => ({ banded }))} />
      <ColorField
        name={t('format.headerFill')}
        value={table.style.headerFill}
        allowNone={false}
        onChange={(color) => color && edit((current) => ({ style: { ...current.style, headerFill: color } }))}
      />
      <NumberField
        name={t('format.fontSize')}
        value={table.style.size}
        min={6}
        max={72}
        onChange={(size) => edit((current) => ({ style: { ...current.style, size } }), 'ts:' + table.id)}
      />
      <div className="pane-grid-scroll">
        <table className="pane-grid">
          <tbody>
            {table.rows.map((row, r) => (
              <tr key={r}>
                {row.map((cell, c) => (
                  <td key={c}>
                    <TextInput
                      className="pane-cell"
                      value={cell.text}
                      ariaLabel={t('format.cell', { row: r + 1, col: c + 1 })}
                      testId={`cell-${r}-${c}`}
                      field={fieldKeys.elementCell(r, c)}
                      onText={(text) =>
                        edit((current) => {
                          const target = current.rows[r]?.[c];
                          if (!target) return null;
                          const next = current.rows.map((line, i) =>
                            i === r ? line.map((entry, j) => (j === c ? { ...entry, text } : entry)) : line,
                          );
                          return { rows: next };
                        }, `cell:${table.id}:${r}:${c}`)
                      }
                    />
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </>
  );
}
