// Arrow, Home and End keys of a tab strip: select the neighbour and move the focus to it.
import type { KeyboardEvent } from 'react';

export function tabListKeys(ids: readonly string[], selected: string, onSelect: (id: string) => void) {
  return (event: KeyboardEvent<HTMLElement>) => {
    if (ids.length === 0) return;
    const at = Math.max(0, ids.indexOf(selected));
    let next: number;
    switch (event.key) {
      case 'ArrowRight':
        next = (at + 1) % ids.length;
        break;
      case 'ArrowLeft':
        next = (at - 1 + ids.length) % ids.length;
        break;
      case 'Home':
        next = 0;
        break;
      case 'End':
        next = ids.length - 1;
        break;
      default:
        return;
    }
    event.preventDefault();
    const id = ids[next];
    onSelect(id);
    const strip = (event.target as HTMLElement).closest('[role="tablist"]');
    requestAnimationFrame(() => {
      const tab = strip?.querySelector<HTMLElement>(`[data-tab="${CSS.escape(id)}"]`);
      tab?.focus();
    });
  };
}
