// The editor's side of updates: a silent check soon after start and every 6 hours, a background
// download of a newer release, and its install when the user asks.
import { toast } from 'sonner';
import { useEffect } from 'react';
import { create } from 'zustand';
import { invokeCommand } from '../../host/commands';
import { listenHost } from '../../host/transport';
import { translate } from '../../kit/i18n/globalLocale';
import { confirmUnsavedChanges, settleDiscardedChanges } from '../workflow/unsaved';

export interface UpdateInfo {
  current: string;
  latest: string;
  available: boolean;
  automatic: boolean;
  ready: boolean;
}

export type UpdatePhase = 'idle' | 'checking' | 'downloading' | 'ready' | 'installing';

export interface UpdateStore {
  info: UpdateInfo | null;
  phase: UpdatePhase;
  percent: number;
  check: (options?: { silent?: boolean }) => Promise<UpdateInfo | null>;
  install: () => Promise<void>;
}

export const FIRST_CHECK_DELAY_MS = 5_000;
export const CHECK_INTERVAL_MS = 21_600_000;

let progressListened = false;
let checksStarted = false;

/** Download progress as a whole percentage. */
export function percentOf(received: number, total: number): number {
  return total > 0 ? Math.min(100, Math.floor((received / total) * 100)) : 0;
}

function listenForProgress(): void {
  if (progressListened) return;
  progressListened = true;
  listenHost('update-progress', (payload) => {
    const { received, total } = (payload ?? {}) as { received?: unknown; total?: unknown };
    const percent = typeof received === 'number' && typeof total === 'number' ? percentOf(received, total) : 0;
    useUpdateStore.setState({ percent });
  });
}

export const useUpdateStore = create<UpdateStore>((set, get) => ({
  info: null,
  phase: 'idle',
  percent: 0,

  async check({ silent = false } = {}) {
    if (get().phase !== 'idle') return get().info;
    set({ phase: 'checking' });
    let info: UpdateInfo;
    try {
      info = await invokeCommand<UpdateInfo>('update_check');
      if (typeof info !== 'object' || info === null) throw new Error('update_check gave no answer');
    } catch {
      set({ phase: 'idle' });
      if (!silent) toast.error(translate('update.checkFailed'));
      return null;
    }
    set({ info });
    if (!info.available || !info.automatic) {
      set({ phase: 'idle' });
      if (!silent && !info.available) toast.success(translate('update.upToDate'));
      return info;
    }
    if (!info.ready) {
      listenForProgress();
      set({ phase: 'downloading', percent: 0 });
      try {
        await invokeCommand('update_download');
      } catch {
        set({ phase: 'idle', percent: 0 });
        return info;
      }
    }
    set({ phase: 'ready', percent: 100 });
    return info;
  },

  async install() {
    const { info, phase } = get();
    if (!info?.available) return;
    if (info.automatic) {
      if (phase !== 'ready') return;
      if (!(await confirmUnsavedChanges())) return;
      // The window closes: changes the user discarded leave no recovery copy behind.
      await settleDiscardedChanges({ closing: true });
      set({ phase: 'installing' });
    }
    try {
      await invokeCommand('update_install');
    } catch {
      set({ phase: info.automatic ? 'ready' : 'idle' });
      toast.error(translate('update.failed'));
    }
  },
}));

/** Starts the silent checks once for the life of the page. */
export function startUpdateChecks(): void {
  if (checksStarted) return;
  checksStarted = true;
  const silentCheck = () => void useUpdateStore.getState().check({ silent: true });
  setTimeout(silentCheck, FIRST_CHECK_DELAY_MS);
  setInterval(silentCheck, CHECK_INTERVAL_MS);
}

/** For the application root: the silent checks start after its first render. */
export function useUpdateChecks(): void {
  useEffect(() => startUpdateChecks(), []);
}
