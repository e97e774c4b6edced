import type { ReactNode } from 'react';
import { WordBreaks } from '../../kit/ui';

export interface RibbonGroupProps {
  label: string;
  children: ReactNode;
  keepEditing?: boolean;
  /** The group gives up width first in a narrow window (its content scrolls). */
  fluid?: boolean;
}

export function RibbonGroup({ label, children, keepEditing = false, fluid = false }: RibbonGroupProps) {
  return (
    <div className={fluid ? 'rb-group rb-group-fluid' : 'rb-group'} role="group" aria-label={label}>
      <div className="rb-group-row" data-keep-editing={keepEditing ? '' : undefined}>
        {children}
      </div>
      <div className="rb-group-label">{label}</div>
    </div>
  );
}

export interface RibbonButtonProps {
  icon: ReactNode;
  label: string;
  onClick(): void;
  disabled?: boolean;
  pressed?: boolean;
  busy?: boolean;
  testId?: string;
}

export function RibbonButton({ icon, label, onClick, disabled, pressed, busy, testId }: RibbonButtonProps) {
  return (
    <button
      type="button"
      className="rb-btn"
      disabled={disabled}
      aria-pressed={pressed}
      aria-busy={busy || undefined}
      data-testid={testId}
      onClick={onClick}
    >
      {icon}
      <span>
        <WordBreaks text={label} />
      </span>
    </button>
  );
}

export function RibbonIconButton({ icon, label, onClick, disabled, pressed, testId }: Omit<RibbonButtonProps, 'busy'>) {
  return (
    <button
      type="button"
      className="rb-sm"
      title={label}
      aria-label={label}
      disabled={disabled}
      aria-pressed={pressed}
      data-testid={testId}
      onClick={onClick}
    >
      {icon}
    </button>
  );
}
