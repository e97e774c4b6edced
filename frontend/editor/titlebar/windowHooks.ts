// The page's side of the frameless window: which language the page shows, the window's maximised and
// full-screen states, and dragging the window by free spots of the top band.
import { useEffect, useState } from 'react';
import { appWindow } from '../../host/framework';

export const BAND_HEIGHT = 36;
export const DRAG_THRESHOLD = 4;
export const NO_DRAG_SELECTOR =
  'button,a,input,textarea,select,label,summary,[contenteditable="true"],[role="button"],[role="tab"],[role="menuitem"],[role="option"],[role="slider"],[draggable="true"],.react-flow,[data-no-window-drag]';
/** The framework's own drag-region attribute; its double-click is the framework's business. */
export const FRAMEWORK_DRAG_REGION = 'data-window-drag-region';

/** Whether the desktop framework's page bridge is there (false in an ordinary browser). */
export function inDesktopHost(): boolean {
  return typeof window !== 'undefined' && window.__tessaronEvents !== undefined;
}

function readLanguage(): string {
  return document.documentElement.getAttribute('lang') || 'en';
}

export function useDocumentLanguage(): string {
  const [language, setLanguage] = useState(readLanguage);
  useEffect(() => {
    const observer = new MutationObserver(() => setLanguage(readLanguage()));
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
    setLanguage(readLanguage());
    return () => observer.disconnect();
  }, []);
  return language;
}

export interface WindowState {
  maximized: boolean;
  fullscreen: boolean;
}

export function useWindowState(active: boolean): WindowState {
  const [state, setState] = useState<WindowState>({ maximized: false, fullscreen: false });
  useEffect(() => {
    if (!active) return;
    let live = true;
    const ask = () => {
      Promise.all([appWindow.isMaximized(), appWindow.isFullscreen()]).then(
        ([maximized, fullscreen]) => {
          if (live) setState((old) => (old.maximized === maximized && old.fullscreen === fullscreen ? old : { maximized, fullscreen }));
        },
        () => {},
      );
    };
    ask();
    // The web view resizes with the window, so its resize event follows every window resize.
    window.addEventListener('resize', ask);
    return () => {
      live = false;
      window.removeEventListener('resize', ask);
    };
  }, [active]);
  return state;
}

/** Whether a mouse event lies in the top band on a spot that belongs to no control. */
export function inDragBand(event: MouseEvent): boolean {
  if (event.clientY >= BAND_HEIGHT) return false;
  const target = event.target;
  if (!(target instanceof Element)) return false;
  return target.closest(NO_DRAG_SELECTOR) === null;
}

const ignore = () => {};

export function useWindowDrag(enabled: boolean): void {
  useEffect(() => {
    if (!enabled) return;
    let start: { x: number; y: number } | null = null;
    const onDown = (event: MouseEvent) => {
      start = event.button === 0 && inDragBand(event) ? { x: event.clientX, y: event.clientY } : null;
    };
    const onMove = (event: MouseEvent) => {
      if (!start) return;
      if (Math.abs(event.clientX - start.x) + Math.abs(event.clientY - start.y) < DRAG_THRESHOLD) return;
      start = null;
      appWindow.startDragging().catch(ignore);
    };
    const onUp = () => {
      start = null;
    };
    const onDouble = (event: MouseEvent) => {
      if (!inDragBand(event)) return;
      if ((event.target as Element).closest(`[${FRAMEWORK_DRAG_REGION}]`)) return;
      appWindow.toggleMaximize().catch(ignore);
    };
    window.addEventListener('mousedown', onDown);
    window.addEventListener('mousemove', onMove);
    window.addEventListener('mouseup', onUp);
    window.addEventListener('dblclick', onDouble);
    return () => {
      window.removeEventListener('mousedown', onDown);
      window.removeEventListener('mousemove', onMove);
      window.removeEventListener('mouseup', onUp);
      window.removeEventListener('dblclick', onDouble);
    };
  }, [enabled]);
}
