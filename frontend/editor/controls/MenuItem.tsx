import type { ReactNode } from 'react';
import './controls.css';

export interface MenuItemProps {
  icon?: ReactNode;
  label: ReactNode;
  onClick(): void;
  disabled?: boolean;
  testId?: string;
  hint?: string;
}

export function MenuItem({ icon, label, onClick, disabled = false, testId, hint }: MenuItemProps) {
  return (
    <button type="button" role="menuitem" className="menu-item" disabled={disabled} data-testid={testId} onClick={onClick}>
      {icon}
      <span className="menu-item-label">{label}</span>
      {hint ? <span className="menu-item-hint">{hint}</span> : null}
    </button>
  );
}
