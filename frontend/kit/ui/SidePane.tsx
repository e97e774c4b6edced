// The frame of a pane at the right edge of the editor: a titled header with its actions and a close
// button, then the pane's own content.
import { X } from 'lucide-react';
import type { ReactNode } from 'react';
import { useI18n } from '../i18n';

export interface SidePaneProps {
  /** Tailwind width class of the pane. */
  width: string;
  label: string;
  testId: string;
  heading: ReactNode;
  /** Controls shown before the close button. */
  actions?: ReactNode;
  onClose(): void;
  children: ReactNode;
}

export function SidePane({ width, label, testId, heading, actions, onClose, children }: SidePaneProps) {
  const { t } = useI18n();
  return (
    <aside
      className={`flex ${width} shrink-0 flex-col border-l border-[var(--tx-line)] bg-[var(--color-surface)]`}
      aria-label={label}
      data-keep-editing=""
      data-testid={testId}
    >
      <div className="flex h-10 shrink-0 items-center justify-between gap-2 border-b border-[var(--tx-line)] px-4">
        {heading}
        <div className="flex items-center gap-1">
          {actions}
          <button type="button" className="icon-btn h-7 w-7" aria-label={t('common.close')} onClick={onClose}>
            <X size={15} aria-hidden="true" />
          </button>
        </div>
      </div>
      {children}
    </aside>
  );
}
