import { useLayoutEffect, useState, type ReactNode } from 'react';
import { ChevronDown } from 'lucide-react';
import { usePopover } from '../../kit/dialogs/popover';
import { WordBreaks } from '../../kit/ui';
import './controls.css';

export interface DropdownButtonProps {
  label: ReactNode;
  icon?: ReactNode;
  big?: boolean;
  disabled?: boolean;
  title?: string;
  align?: 'left' | 'right';
  testId?: string;
  children(close: () => void): ReactNode;
}

interface PanelPlace {
  top: number;
  left: number;
}

export function DropdownButton({ label, icon, big = false, disabled = false, title, align = 'left', testId, children }: DropdownButtonProps) {
  const popover = usePopover();
  const { open, rootRef, panelId, triggerProps } = popover;
  const [place, setPlace] = useState<PanelPlace | null>(null);

  // Measured before paint on every opening and again on each window resize while open.
  useLayoutEffect(() => {
    if (!open) {
      setPlace(null);
      return;
    }
    const measure = () => {
      const box = rootRef.current?.getBoundingClientRect();
      if (box) setPlace({ top: box.bottom + 4, left: align === 'right' ? box.right : box.left });
    };
    measure();
    window.addEventListener('resize', measure);
    return () => window.removeEventListener('resize', measure);
  }, [open, align, rootRef]);

  const close = () => popover.close(true);

  return (
    <div ref={rootRef} className="dd-wrap" data-keep-editing="">
      <button
        type="button"
        className={big ? 'rb-btn' : 'rb-sm'}
        disabled={disabled}
        title={title}
        data-testid={testId}
        ref={triggerProps.ref}
        aria-expanded={triggerProps['aria-expanded']}
        aria-controls={triggerProps['aria-controls']}
        onClick={() => {
          if (!disabled) triggerProps.onClick();
        }}
      >
        {icon}
        <span className="dd-label">
          {typeof label === 'string' ? <span><WordBreaks text={label} /></span> : label}
          <ChevronDown size={12} aria-hidden="true" />
        </span>
      </button>
      {open && place ? (
        <div
          id={panelId}
          className="tx-card dd-panel"
          style={{ top: place.top, left: place.left, transform: align === 'right' ? 'translateX(-100%)' : undefined }}
        >
          {children(close)}
        </div>
      ) : null}
    </div>
  );
}
