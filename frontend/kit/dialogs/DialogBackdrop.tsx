// The dimmed surround of a modal dialog. Only a press that starts on the surround itself closes
// the dialog; a drag that ends outside the panel does not.
import type { ReactNode } from 'react';

interface DialogBackdropProps {
  onClose: () => void;
  children: ReactNode;
  /** Stacking layer and padding, as whole class names. */
  className?: string;
  /** A press here must not end the text edit under the dialog. */
  keepEditing?: boolean;
}

export function DialogBackdrop({ onClose, children, className = 'z-[110] p-6', keepEditing = true }: DialogBackdropProps) {
  return (
    <div
      className={`fixed inset-0 flex items-center justify-center bg-black/30 ${className}`}
      data-keep-editing={keepEditing ? '' : undefined}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      {children}
    </div>
  );
}
