// Whether the saved sign-in has been looked up. Without an account service in this build there is
// nothing to restore, so the look-up ends at once with no user.
import { create } from 'zustand';

export type AuthStatus = 'booting' | 'ready';

export interface AuthStatusState {
  status: AuthStatus;
  bootstrap(): Promise<void>;
}

export const useAuthStatus = create<AuthStatusState>()((set) => ({
  status: 'booting',
  bootstrap: async () => {
    set({ status: 'ready' });
  },
}));
