import { useRef } from 'react';
import { createPortal } from 'react-dom';
import { CopyPlus, EyeOff, Plus, Trash2, type LucideIcon } from 'lucide-react';
import { addSlide, deleteSelectedSlides, duplicateSelectedSlides, toggleSlideHidden } from '../commands/slideCommands';
import { useMenuDismiss } from '../../kit/dialogs/menuDismiss';
import { useI18n } from '../../kit/i18n';

const ITEMS: { icon: LucideIcon; label: string; run: () => void }[] = [
  { icon: Plus, label: 'home.newSlide', run: () => addSlide('bullets') },
  { icon: CopyPlus, label: 'home.duplicateSlide', run: duplicateSelectedSlides },
  { icon: EyeOff, label: 'show.hide', run: toggleSlideHidden },
  { icon: Trash2, label: 'home.deleteSlide', run: deleteSelectedSlides },
];

/** The rail's context menu at window coordinates; it closes as every menu does. */
export function RailMenu({ x, y, onClose }: { x: number; y: number; onClose(): void }) {
  const { t } = useI18n();
  const menu = useRef<HTMLDivElement>(null);

  useMenuDismiss(true, [menu], onClose);

  // In the body, so that its clicks and keys are not taken for the rail's own.
  return createPortal(
    <div ref={menu} className="tx-card rail-menu" role="menu" style={{ left: x, top: y }} data-testid="rail-menu">
      {ITEMS.map(({ icon: Icon, label, run }) => (
        <button
          key={label}
          type="button"
          role="menuitem"
          onClick={() => {
            run();
            onClose();
          }}
        >
          <Icon size={14} aria-hidden="true" />
          {t(label)}
        </button>
      ))}
    </div>,
    document.body,
  );
}
