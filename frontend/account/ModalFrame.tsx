// The frame of the cloud dialogs: a dimmed backdrop that closes on a press on itself, and a panel
// that keeps the focus inside and closes on Escape.
import type { ReactNode } from 'react';
import { X } from 'lucide-react';
import { useFocusTrap } from '../kit/dialogs/focusTrap';
import { useI18n } from '../kit/i18n';
import { DialogBackdrop } from '../kit/dialogs/DialogBackdrop';

interface ModalFrameProps {
  title: string;
  titleId: string;
  testId?: string;
  onClose: () => void;
  header?: ReactNode;
  children: ReactNode;
}

export function ModalFrame({ title, titleId, testId, onClose, header, children }: ModalFrameProps) {
  const { t } = useI18n();
  const ref = useFocusTrap<HTMLDivElement>(true, onClose);
  return (
    <DialogBackdrop onClose={onClose} className="z-[110] p-4">
      <div
        ref={ref}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        data-testid={testId}
        tabIndex={-1}
        className="tx-card flex max-h-[85vh] w-full max-w-[44rem] flex-col"
      >
        <header className="flex items-center gap-3 px-5 pb-2 pt-4">
          <h2 id={titleId} className="m-0 flex-1 text-[17px] font-semibold">
            {title}
          </h2>
          {header}
          <button type="button" className="icon-btn" aria-label={t('common.close')} data-testid="modal-close" onClick={onClose}>
            <X size={16} aria-hidden="true" />
          </button>
        </header>
        <div className="min-h-0 flex-1 overflow-y-auto px-5 pb-5">{children}</div>
      </div>
    </DialogBackdrop>
  );
}
