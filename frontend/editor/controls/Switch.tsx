import './controls.css';

export interface SwitchProps {
  checked: boolean;
  onChange(checked: boolean): void;
  label: string;
  disabled?: boolean;
  'aria-labelledby'?: string;
  'aria-describedby'?: string;
}

/** A controlled on/off control: it shows `checked` and reports the wish to change it. */
export function Switch({ checked, onChange, label, disabled = false, ...aria }: SwitchProps) {
  const labelledBy = aria['aria-labelledby'];
  return (
    <button
      type="button"
      role="switch"
      className="tx-switch"
      aria-checked={checked}
      aria-label={labelledBy ? undefined : label}
      aria-labelledby={labelledBy}
      aria-describedby={aria['aria-describedby']}
      disabled={disabled}
      onClick={() => {
        if (!disabled) onChange(!checked);
      }}
    >
      <span className="tx-switch-knob" />
    </button>
  );
}
