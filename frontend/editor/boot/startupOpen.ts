// Whether the presentation named on the command line is still being opened. Until it is, the root
// shows neither the File screen nor the editor, so a start-up file goes straight to its first slide.
import { create } from 'zustand';
import { beginStartupRead, type StartupRead } from '../workflow';

interface StartupOpenState {
  pending: boolean;
  finish(): void;
}

export const useStartupOpen = create<StartupOpenState>()((set) => ({
  pending: true,
  finish: () => set({ pending: false }),
}));

let startupRead: Promise<StartupRead | null> | null = null;

/** Starts reading the start-up file before the page's first render. */
export function startStartupRead(): void {
  startupRead ??= beginStartupRead();
}

/** The read begun at start, once; a later call (or none begun) reads afresh. */
export function takeStartupRead(): Promise<StartupRead | null> {
  const read = startupRead ?? beginStartupRead();
  startupRead = null;
  return read;
}
