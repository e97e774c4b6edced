// Building blocks of the side panes: sections, labelled fields, number and colour fields.
import { useState, type ReactNode } from 'react';
import { limitedInputProps, type TextFieldEvent } from '../../ai/contentLimits';
import { DropdownButton } from '../controls/DropdownButton';
import { SwatchPicker } from '../controls/SwatchPicker';
import { Switch } from '../controls/Switch';
import { useI18n } from '../../kit/i18n';
import { committedNumber, shownNumber } from './numberDraft';
import './panes.css';

export function FormSection({ title, children }: { title: ReactNode; children?: ReactNode }) {
  return (
    <section className="pane-section">
      <h3 className="pane-section-title">{title}</h3>
      <div className="pane-section-body">{children}</div>
    </section>
  );
}

/** A block label with its control under it. */
export function FieldLabel({ name, children }: { name: ReactNode; children: ReactNode }) {
  return (
    <label className="block">
      <span className="pane-label">{name}</span>
      {children}
    </label>
  );
}

export interface NumberFieldProps {
  name: string;
  value: number;
  onChange(value: number): void;
  step?: number;
  min?: number;
  max?: number;
}

/**
 * A number input that keeps what is typed as a draft while it has the focus and reports a number only
 * when the text reads as one: an emptied or half-typed field ("", "-", "1e") writes nothing, and
 * leaving the field shows the stored value again. A draft stands for the value it left stored; once
 * the value changes otherwise (undo, another pane), the field shows the new value.
 */
export function NumberField({ name, value, onChange, step = 1, min, max }: NumberFieldProps) {
  const [draft, setDraft] = useState<{ text: string; value: number } | null>(null);
  return (
    <FieldLabel name={name}>
      <input
        type="number"
        className="tx-input pane-input"
        step={step}
        min={min}
        max={max}
        value={draft && draft.value === value ? draft.text : shownNumber(value)}
        onChange={(event) => {
          const text = event.currentTarget.value;
          const next = committedNumber(text);
          setDraft({ text, value: next ?? value });
          if (next !== null) onChange(next);
        }}
        onBlur={() => setDraft(null)}
      />
    </FieldLabel>
  );
}

export interface ColorFieldProps {
  name: string;
  value: string | null;
  onChange(color: string | null): void;
  allowNone?: boolean;
  testId?: string;
}

export function ColorChip({ value }: { value: string | null }) {
  return <span aria-hidden="true" className={value ? 'pane-chip' : 'pane-chip pane-chip-none'} style={value ? { background: value } : undefined} />;
}

export function ColorField({ name, value, onChange, allowNone = true, testId }: ColorFieldProps) {
  const { t } = useI18n();
  return (
    <div className="pane-row">
      <span className="pane-label pane-label-inline">{name}</span>
      <DropdownButton label={<ColorChip value={value} />} align="right" title={name} testId={testId}>
        {(close) => (
          <SwatchPicker
            value={value}
            allowNone={allowNone}
            noneLabel={t('format.none')}
            onPick={(color) => {
              onChange(color);
              close();
            }}
          />
        )}
      </DropdownButton>
    </div>
  );
}

/** A label at the left and a switch at the right. */
export function SwitchRow({ label, checked, onChange }: { label: string; checked: boolean; onChange(checked: boolean): void }) {
  return (
    <div className="pane-row">
      <span className="pane-row-text">{label}</span>
      <Switch label={label} checked={checked} onChange={onChange} />
    </div>
  );
}

type InputEvent = TextFieldEvent & { currentTarget: HTMLInputElement | HTMLTextAreaElement };

export interface TextInputProps {
  value: string;
  onText(text: string): void;
  /** User-perceived characters kept; none cuts nothing. */
  limit?: number | null;
  placeholder?: string;
  ariaLabel?: string;
  testId?: string;
  /** The name a double-click on the slide's region of the same text asks for (`data-field`). */
  field?: string;
  className?: string;
  multiline?: boolean;
  disabled?: boolean;
}

/** A one-line input or text area that shows `value` and reports every change, cut to `limit`. */
export function TextInput({ value, onText, limit, placeholder, ariaLabel, testId, field, className, multiline = false, disabled }: TextInputProps) {
  const handlers = limitedInputProps<InputEvent>(limit, (event) => onText(event.currentTarget.value));
  const common = {
    value,
    placeholder,
    'aria-label': ariaLabel,
    'data-testid': testId,
    'data-field': field,
    disabled,
    onChange: handlers.onChange,
    onCompositionEnd: handlers.onCompositionEnd,
  };
  if (multiline) return <textarea {...common} className={className ?? 'tx-input pane-textarea'} />;
  return <input type="text" {...common} className={className ?? 'tx-input pane-input'} />;
}
