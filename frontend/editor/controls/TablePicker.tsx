import { useState } from 'react';
import { useI18n } from '../../kit/i18n';
import './controls.css';

export const TABLE_PICKER_SIZE = 8;

export interface TableSize {
  rows: number;
  cols: number;
}

/** Row and column (1-based) of cell number `index` of the grid. */
export function tableCellSize(index: number): TableSize {
  return { rows: Math.floor(index / TABLE_PICKER_SIZE) + 1, cols: (index % TABLE_PICKER_SIZE) + 1 };
}

export function TablePicker({ onPick }: { onPick(rows: number, cols: number): void }) {
  const { t } = useI18n();
  const [hover, setHover] = useState<TableSize>({ rows: 0, cols: 0 });
  const cells = Array.from({ length: TABLE_PICKER_SIZE * TABLE_PICKER_SIZE }, (_, index) => tableCellSize(index));
  return (
    <div className="tpick">
      <div className="tpick-label">
        {hover.rows > 0 ? t('insert.tableSize', { rows: hover.rows, cols: hover.cols }) : t('insert.table')}
      </div>
      <div className="tpick-grid" onMouseLeave={() => setHover({ rows: 0, cols: 0 })}>
        {cells.map((size) => (
          <button
            key={size.rows + 'x' + size.cols}
            type="button"
            className="tpick-cell"
            aria-label={t('insert.tableSize', { rows: size.rows, cols: size.cols })}
            data-testid={`table-${size.rows}x${size.cols}`}
            data-on={size.rows <= hover.rows && size.cols <= hover.cols ? 'true' : undefined}
            onMouseEnter={() => setHover(size)}
            onFocus={() => setHover(size)}
            onClick={() => onPick(size.rows, size.cols)}
          />
        ))}
      </div>
    </div>
  );
}
