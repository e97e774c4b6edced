import './controls.css';

export const swatchColors = [
  '#000000',
  '#404040',
  '#7F7F7F',
  '#FFFFFF',
  '#C00000',
  '#FF0000',
  '#FFC000',
  '#FFFF00',
  '#92D050',
  '#00B050',
  '#00B0F0',
  '#0070C0',
  '#002060',
  '#7030A0',
  '#F08C00',
  '#1F2328',
] as const;

export interface SwatchPickerProps {
  value: string | null;
  onPick(color: string | null): void;
  allowNone?: boolean;
  noneLabel?: string;
}

const HEX = /^#[0-9a-fA-F]{6}$/;

export function SwatchPicker({ value, onPick, allowNone = false, noneLabel }: SwatchPickerProps) {
  const current = value ? value.toUpperCase() : null;
  return (
    <div className="swatch-picker">
      <div className="swatch-grid">
        {swatchColors.map((color) => (
          <button
            key={color}
            type="button"
            className="swatch"
            aria-label={color}
            data-current={color === current ? 'true' : undefined}
            style={{ background: color }}
            onClick={() => onPick(color)}
          />
        ))}
      </div>
      <div className="swatch-row">
        {allowNone ? (
          <button type="button" className="swatch-none" onClick={() => onPick(null)}>
            {noneLabel}
          </button>
        ) : (
          <span />
        )}
        <input
          type="color"
          className="swatch-custom"
          aria-label="custom color"
          value={current && HEX.test(current) ? current.toLowerCase() : '#000000'}
          onChange={(event) => onPick(event.target.value.toUpperCase())}
        />
      </div>
    </div>
  );
}
