// Open state and closing rules of a menu that hangs from a trigger button.
import { useCallback, useEffect, useId, useRef, useState, type RefObject } from 'react';
import { useMenuDismiss } from './menuDismiss';

export interface PopoverTriggerProps {
  ref: RefObject<HTMLButtonElement | null>;
  'aria-expanded': boolean;
  'aria-controls': string | undefined;
  onClick: () => void;
}

export interface Popover {
  open: boolean;
  setOpen(open: boolean): void;
  close(returnFocus?: boolean): void;
  rootRef: RefObject<HTMLDivElement | null>;
  panelId: string;
  triggerProps: PopoverTriggerProps;
}

export function usePopover(): Popover {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<HTMLDivElement | null>(null);
  const triggerRef = useRef<HTMLButtonElement | null>(null);
  const panelId = useId();

  const close = useCallback((returnFocus = false) => {
    setOpen(false);
    if (returnFocus) triggerRef.current?.focus();
  }, []);

  useMenuDismiss(open, [rootRef], (reason) => close(reason === 'escape'));

  useEffect(() => {
    if (!open) return;
    const onFocusIn = (event: FocusEvent) => {
      // Focus that lands nowhere (a press on an inert area) keeps the menu open.
      if (event.target instanceof Node && event.target !== document.body && !rootRef.current?.contains(event.target)) setOpen(false);
    };
    document.addEventListener('focusin', onFocusIn);
    return () => document.removeEventListener('focusin', onFocusIn);
  }, [open]);

  return {
    open,
    setOpen,
    close,
    rootRef,
    panelId,
    triggerProps: {
      ref: triggerRef,
      'aria-expanded': open,
      'aria-controls': open ? panelId : undefined,
      onClick: () => setOpen((was) => !was),
    },
  };
}
