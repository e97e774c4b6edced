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

export const appWindow = {
  minimize: () => invokeRaw('window:minimize').then(() => undefined),
  toggleMaximize: () => invokeRaw('window:toggle_maximize').then(() => undefined),
  close: () => invokeRaw('window:close').then(() => undefined),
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
