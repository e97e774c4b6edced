// The window services the root uses. Outside the desktop host (no page bridge) every one of them
// is skipped without a message.
import { appWindow, onFileDrop, type CloseRequestedEvent } from '../../host/framework';

export type CloseRequest = Pick<CloseRequestedEvent, 'preventDefault'>;

export function inDesktopHost(): boolean {
  return typeof window !== 'undefined' && window.__tessaronEvents !== undefined;
}

export async function setWindowTitle(title: string): Promise<void> {
  if (!inDesktopHost()) return;
  await appWindow.setTitle(title);
}

/** Registers the close-request listener; resolves with its removal, or null when there is none. */
export async function listenCloseRequests(handler: (request: CloseRequest) => Promise<void>): Promise<(() => void) | null> {
  if (!inDesktopHost()) return null;
  return appWindow.onCloseRequested(handler);
}

/** Closes the window without another close request. */
export async function destroyWindow(): Promise<void> {
  await appWindow.destroy();
}

export async function listenFileDrops(handler: (paths: string[]) => unknown): Promise<(() => void) | null> {
  if (!inDesktopHost()) return null;
  return onFileDrop((paths) => void handler(paths));
}

/**
 * Registers a listener whose registration may complete after the owner went away; in that case it
 * is removed at once, so exactly one stays active under strict mode's double effects.
 */
export function registerListener(register: () => Promise<(() => void) | null>): () => void {
  let stopped = false;
  let remove: (() => void) | null = null;
  register().then(
    (unlisten) => {
      if (stopped) unlisten?.();
      else remove = unlisten;
    },
    () => {},
  );
  return () => {
    stopped = true;
    remove?.();
  };
}
