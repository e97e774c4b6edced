// The page's wrappers of the window layer's own services: file dialogs, message boxes, the opener,
// window controls and dropped files. They travel over the same channel as host commands, under
// names with a ':' that the window layer answers itself (only a fixed set is granted).
import { invokeRaw, listenHost } from './transport';

export interface FileFilter {
  name: string;
  /** Extensions without the dot, e.g. ["pptx", "potx"]; "*" matches everything. */
  extensions: string[];
}

export interface OpenDialogOptions {
  title?: string;
  filters?: FileFilter[];
  defaultPath?: string;
  multiple?: boolean;
  directory?: boolean;
}

export interface SaveDialogOptions {
  title?: string;
  filters?: FileFilter[];
  /** A folder, or a folder and file name to propose. */
  defaultPath?: string;
}

export type MessageKind = 'info' | 'warning' | 'error';

export interface MessageOptions {
  title?: string;
  kind?: MessageKind;
}

/** Resize directions for a drag that starts at a window edge or corner. */
export type ResizeDirection =
  | 'North'
  | 'South'
  | 'East'
  | 'West'
  | 'NorthEast'
  | 'NorthWest'
  | 'SouthEast'
  | 'SouthWest';

/** The native open dialog: the chosen path (or paths with `multiple`), or null when cancelled. */
export async function openFileDialog(options: OpenDialogOptions & { multiple: true }): Promise<string[] | null>;
export async function openFileDialog(options?: OpenDialogOptions): Promise<string | null>;
export async function openFileDialog(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return (await invokeRaw('dialog:open', { ...options })) as string | string[] | null;
}

/** The native save dialog: the chosen path, or null when cancelled. */
export async function saveFileDialog(options: SaveDialogOptions = {}): Promise<string | null> {
  return (await invokeRaw('dialog:save', { ...options })) as string | null;
}

/** A native message box with an OK button; resolves when it is closed. */
export async function showMessage(message: string, options: MessageOptions = {}): Promise<void> {
  await invokeRaw('dialog:message', { message, ...options });
}

/** A native OK / Cancel box: true only for OK. */
export async function confirmMessage(message: string, options: MessageOptions = {}): Promise<boolean> {
  return (await invokeRaw('dialog:confirm', { message, ...options })) === true;
}

/** Opens an https address of the service's web domain in the system browser; others are refused. */
export async function openUrl(url: string): Promise<void> {
  await invokeRaw('opener:open_url', { url });
}

/** What a close-requested listener receives. */
export interface CloseRequestedEvent {
  /** Keeps the window open. The listener closes it later itself, with `appWindow.destroy()`. */
  preventDefault(): void;
  readonly defaultPrevented: boolean;
}
export type CloseRequestedListener = (event: CloseRequestedEvent) => void | Promise<void>;

const closeListeners = new Set<CloseRequestedListener>();
let stopListeningForClose: (() => void) | null = null;
let closeDecision: Promise<void> | null = null;

function setCloseGuard(guarded: boolean): void {
  // Without a window layer (tests, a plain browser) there is nothing to guard.
  invokeRaw('window:set_close_guard', { guarded }).catch(() => undefined);
}

/**
 * Runs the close-requested listeners one after another (awaiting each) and closes the window when
 * none prevented it. A request that arrives while one is being decided joins that decision instead of
 * asking again. A listener that throws keeps the window open: closing could lose the user's work.
 */
export function decideClose(): Promise<void> {
  if (closeDecision) return closeDecision;
  closeDecision = (async () => {
    let prevented = false;
    const event: CloseRequestedEvent = {
      preventDefault: () => {
        prevented = true;
      },
      get defaultPrevented() {
        return prevented;
      },
    };
    for (const listener of [...closeListeners]) {
      try {
        await listener(event);
      } catch {
        prevented = true;
      }
    }
    if (!prevented) await appWindow.destroy();
  })().finally(() => {
    closeDecision = null;
  });
  return closeDecision;
}

/**
 * Listens for requests to close the window (its close button, the window manager, `appWindow.close()`).
 * While at least one listener is registered, the window layer asks the page instead of closing; the
 * window closes when no listener calls `preventDefault()`. Returns the function that stops listening.
 */
export function onCloseRequested(listener: CloseRequestedListener): () => void {
  closeListeners.add(listener);
  if (!stopListeningForClose) {
    const registry = window.__tessaronEvents;
    stopListeningForClose = registry ? registry.listen('close-requested', () => void decideClose()) : () => {};
    setCloseGuard(true);
  }
  return () => {
    if (!closeListeners.delete(listener) || closeListeners.size > 0 || !stopListeningForClose) return;
    stopListeningForClose();
    stopListeningForClose = null;
    setCloseGuard(false);
  };
}

export const appWindow = {
  minimize: () => invokeRaw('window:minimize').then(() => undefined),
  toggleMaximize: () => invokeRaw('window:toggle_maximize').then(() => undefined),
  /** Asks to close the window: close-requested listeners decide first, as for the close button. */
  close: () => invokeRaw('window:close').then(() => undefined),
  /** Closes the window without asking anyone (after the page has decided). */
  destroy: () => invokeRaw('window:destroy').then(() => undefined),
  onCloseRequested,
  isMaximized: async () => (await invokeRaw('window:is_maximized')) === true,
  isMinimized: async () => (await invokeRaw('window:is_minimized')) === true,
  isFullscreen: async () => (await invokeRaw('window:is_fullscreen')) === true,
  setFullscreen: (fullscreen: boolean) => invokeRaw('window:set_fullscreen', { fullscreen }).then(() => undefined),
  setTitle: (title: string) => invokeRaw('window:set_title', { title }).then(() => undefined),
  /** Call from a primary-button mousedown on the page's title bar: the window follows the pointer. */
  startDragging: () => invokeRaw('window:start_dragging').then(() => undefined),
  /** Call from a primary-button mousedown on a window edge. */
  startResizeDragging: (direction: ResizeDirection) =>
    invokeRaw('window:start_resize_dragging', { direction }).then(() => undefined),
};

// Paths from the host (dialogs, drops, the command line, recent files) are text in which every byte
// of a file name that is not UTF-8 stands as one character U+10FF80..U+10FFFF (the byte + 0x10FF00).
// Hand such paths back to the host unchanged; show them with displayPath.
const ESCAPED_BYTES = /[\u{10FF80}-\u{10FFFF}]+/gu;
// Windows-1252 in 0x80..0x9F (undefined bytes show as U+FFFD); 0xA0..0xFF are the same code points.
const CP1252_HIGH =
  '\u20ac\ufffd\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\ufffd\u017d\ufffd' +
  '\ufffd\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\ufffd\u017e\u0178';

/**
 * A host path as the user should read it: bytes of a name that is not UTF-8 are shown as the
 * Windows-1252 text they most likely were (old archives and USB sticks).
 */
export function displayPath(path: string): string {
  return path.replace(ESCAPED_BYTES, (run) =>
    Array.from(run, (ch) => {
      const byte = ch.codePointAt(0)! - 0x10ff00;
      return byte < 0xa0 ? CP1252_HIGH[byte - 0x80] : String.fromCharCode(byte);
    }).join(''),
  );
}

/** The program's version as the window layer reports it. */
export async function appVersion(): Promise<string> {
  return (await invokeRaw('app:version')) as string;
}

/** Files dropped on the window, with their full paths; returns the function that stops listening. */
export function onFileDrop(listener: (paths: string[]) => void): () => void {
  const registry = window.__tessaronEvents;
  if (!registry) return () => {};
  return registry.listen('drag-drop', (payload) => {
    const paths = (payload as { paths?: unknown } | null)?.paths;
    if (Array.isArray(paths)) listener(paths.filter((p): p is string => typeof p === 'string'));
  });
}

/** Sends an event through the window layer to every listener of the page (listenHost and others). */
export async function emitEvent(event: string, payload: unknown = null): Promise<void> {
  await invokeRaw('event:emit', { event, payload });
}

export { listenHost };
