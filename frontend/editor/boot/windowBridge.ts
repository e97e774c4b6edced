// The window services the root uses. Outside the desktop host (no page bridge) every one of them
// is skipped without a message.
import { appWindow, onFileDrop } from '../../host/framework';

export interface CloseRequest {
  preventDefault(): void;
}

type CloseApi = {
  onCloseRequested?(handler: (request: CloseRequest) => unknown): Promise<() => void> | (() => void);
  destroy?(): Promise<void>;
};

const desktopWindow = appWindow as typeof appWindow & CloseApi;

export function inDesktopHost(): boolean {
  return typeof window !== 'undefined' && window.__tessaronEvents !== undefined;
}

export async function setWindowTitle(title: string): Promise<void> {
  if (!inDesktopHost()) return;
  await appWindow.setTitle(title);
}

/** Registers the close-request listener; resolves with its removal, or null when there is none. */
export async function listenCloseRequests(handler: (request: CloseRequest) => unknown): Promise<(() => void) | null> {
  if (!inDesktopHost() || !desktopWindow.onCloseRequested) return null;
  return desktopWindow.onCloseRequested(handler);
}

/** Closes the window without another close request. */
export async function destroyWindow(): Promise<void> {
  if (desktopWindow.destroy) await desktopWindow.destroy();
  else await appWindow.close();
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
