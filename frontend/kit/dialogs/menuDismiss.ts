// How every open menu goes away: Escape closes the newest, a press outside a menu closes it, and
// any change of screen (File screen, show, dialog, ribbon tab, view) or of language closes them all.
// One set of page listeners serves every menu, so no menu can miss a rule.
import { useEffect, useRef, type RefObject } from 'react';
import { useUiStore, type UiState } from '../state/uiStore';

export type MenuCloseReason = 'escape' | 'outside' | 'view';

interface OpenMenu {
  contains(target: Node): boolean;
  close(reason: MenuCloseReason): void;
}

const openMenus: OpenMenu[] = [];
let stopListening: (() => void) | null = null;

/** What a menu belongs to: while any of it changes, the view the menu was opened over has gone. */
function screenOf(state: UiState): string {
  return [
    state.backstage,
    state.show,
    state.tab,
    state.view,
    state.signIn,
    state.cloudOpen,
    state.assetsOpen,
    state.templatesOpen,
  ].join('|');
}

function closeAll(reason: MenuCloseReason): void {
  for (const menu of openMenus.slice().reverse()) menu.close(reason);
}

function onKeyDown(event: KeyboardEvent): void {
  if (event.key !== 'Escape' || openMenus.length === 0) return;
  // Not stopped: the editor's own keys still see it (a drop-down's Escape also clears the selection).
  openMenus[openMenus.length - 1].close('escape');
}

function onPointerDown(event: PointerEvent | MouseEvent): void {
  const target = event.target;
  for (const menu of openMenus.slice()) {
    if (!(target instanceof Node && menu.contains(target))) menu.close('outside');
  }
}

function listen(): () => void {
  window.addEventListener('keydown', onKeyDown, true);
  // Both: a press seen in the capture phase, also where a pointer event never comes (synthetic presses).
  window.addEventListener('pointerdown', onPointerDown, true);
  window.addEventListener('mousedown', onPointerDown, true);
  let screen = screenOf(useUiStore.getState());
  const unsubscribe = useUiStore.subscribe((state) => {
    const next = screenOf(state);
    if (next === screen) return;
    screen = next;
    closeAll('view');
  });
  // The page's language is the interface language (set once per change by the locale provider).
  const language = new MutationObserver((records) => {
    if (records.some((record) => record.oldValue !== document.documentElement.lang)) closeAll('view');
  });
  language.observe(document.documentElement, { attributes: true, attributeFilter: ['lang'], attributeOldValue: true });
  return () => {
    window.removeEventListener('keydown', onKeyDown, true);
    window.removeEventListener('pointerdown', onPointerDown, true);
    window.removeEventListener('mousedown', onPointerDown, true);
    unsubscribe();
    language.disconnect();
  };
}

function register(menu: OpenMenu): () => void {
  openMenus.push(menu);
  stopListening ??= listen();
  return () => {
    const at = openMenus.indexOf(menu);
    if (at >= 0) openMenus.splice(at, 1);
    if (openMenus.length === 0) {
      stopListening?.();
      stopListening = null;
    }
  };
}

/**
 * Closes the menu by the shared rules while `open` is true. `areas` are what counts as inside it
 * (the panel, and the trigger that toggles it itself).
 */
export function useMenuDismiss(
  open: boolean,
  areas: readonly RefObject<Element | null>[],
  onClose: (reason: MenuCloseReason) => void,
): void {
  const latest = useRef({ areas, onClose });
  latest.current = { areas, onClose };
  useEffect(() => {
    if (!open) return;
    return register({
      contains: (target) => latest.current.areas.some((area) => area.current?.contains(target) ?? false),
      close: (reason) => latest.current.onClose(reason),
    });
  }, [open]);
}
