// The canvas's right-click menu: clipboard, stacking order and delete.
import { ArrowDownToLine, ArrowUpToLine, ClipboardPaste, Copy, Scissors, Trash2, type LucideIcon } from 'lucide-react';
import { Fragment, useRef } from 'react';
import { copySelection, cutSelection, deleteSelection, orderSelection, pasteClipboard } from '../commands';
import { useMenuDismiss } from '../../kit/dialogs/menuDismiss';
import { useI18n } from '../../kit/i18n';

export interface CanvasContextMenuProps {
  at: { x: number; y: number };
  onClose: () => void;
  hasSelection: boolean;
}

interface Item {
  icon: LucideIcon;
  label: string;
  needsSelection: boolean;
  run: () => void;
  danger?: boolean;
  separatorBefore?: boolean;
}

const ITEMS: readonly Item[] = [
  { icon: Scissors, label: 'home.cut', needsSelection: true, run: () => void cutSelection() },
  { icon: Copy, label: 'home.copy', needsSelection: true, run: () => void copySelection() },
  { icon: ClipboardPaste, label: 'home.paste', needsSelection: false, run: pasteClipboard },
  { icon: ArrowUpToLine, label: 'arrange.front', needsSelection: true, run: () => orderSelection('front'), separatorBefore: true },
  { icon: ArrowDownToLine, label: 'arrange.back', needsSelection: true, run: () => orderSelection('back') },
  { icon: Trash2, label: 'common.delete', needsSelection: true, run: deleteSelection, danger: true, separatorBefore: true },
];

export function CanvasContextMenu({ at, onClose, hasSelection }: CanvasContextMenuProps) {
  const { t } = useI18n();
  const menuRef = useRef<HTMLDivElement>(null);
  useMenuDismiss(true, [menuRef], onClose);

  return (
    <div
      ref={menuRef}
      role="menu"
      className="tx-card canvas-menu"
      data-testid="context-menu"
      data-keep-editing=""
      style={{ left: at.x, top: at.y }}
      onContextMenu={(event) => event.preventDefault()}
    >
      {ITEMS.map((item) => {
        const enabled = !item.needsSelection || hasSelection;
        const Icon = item.icon;
        return (
          <Fragment key={item.label}>
            {item.separatorBefore ? <div className="canvas-menu-sep" role="separator" /> : null}
            <button
              type="button"
              role="menuitem"
              className={item.danger ? 'canvas-menu-item canvas-menu-danger' : 'canvas-menu-item'}
              disabled={!enabled}
              onClick={() => {
                item.run();
                onClose();
              }}
            >
              <Icon size={14} aria-hidden="true" /> {t(item.label)}
            </button>
          </Fragment>
        );
      })}
    </div>
  );
}
