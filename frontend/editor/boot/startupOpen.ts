// Whether the presentation named on the command line is still being opened. Until it is, the root
// shows neither the File screen nor the editor, so a start-up file goes straight to its first slide.
import { create } from 'zustand';

interface StartupOpenState {
  pending: boolean;
  finish(): void;
}

export const useStartupOpen = create<StartupOpenState>()((set) => ({
  pending: true,
  finish: () => set({ pending: false }),
}));
