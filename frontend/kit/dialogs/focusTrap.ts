// Keeps the keyboard inside an open dialog: focus moves in on opening, Tab and Shift+Tab wrap,
// Escape closes, and the focus goes back where it was when the dialog closes.
import { useEffect, useRef, type RefObject } from 'react';

export const focusableSelector =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** The elements of `container` that Tab visits, in document order. */
export function focusableElements(container: HTMLElement): HTMLElement[] {
  return Array.from(container.querySelectorAll<HTMLElement>(focusableSelector)).filter(
    (element) => element.tabIndex >= 0 && element.getClientRects().length > 0,
  );
}

export function useFocusTrap<T extends HTMLElement = HTMLDivElement>(open: boolean, onClose: () => void): RefObject<T | null> {
  const ref = useRef<T | null>(null);
  const latestClose = useRef(onClose);
  latestClose.current = onClose;

  useEffect(() => {
    if (!open) return;
    const container = ref.current;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    if (container) {
      const first = container.querySelector<HTMLElement>('[data-autofocus]') ?? focusableElements(container)[0] ?? container;
      first.focus();
    }

    const onKeyDown = (event: KeyboardEvent) => {
      const box = ref.current;
      if (!box) return;
      if (event.key === 'Escape') {
        if (event.defaultPrevented) return;
        // The window's handlers (key map, File screen) must not see it; other document listeners do.
        event.stopPropagation();
        latestClose.current();
        return;
      }
      if (event.key !== 'Tab') return;
      const items = focusableElements(box);
      if (items.length === 0) {
        event.preventDefault();
        return;
      }
      const active = document.activeElement;
      const outside = !(active instanceof Node) || !box.contains(active);
      const first = items[0];
      const last = items[items.length - 1];
      if (event.shiftKey && (outside || active === first)) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && (outside || active === last)) {
        event.preventDefault();
        first.focus();
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      if (before && before.isConnected) before.focus({ preventScroll: true });
    };
  }, [open]);

  return ref;
}
