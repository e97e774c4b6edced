// Who is signed in, fed by the host's account commands. Everything that offers account features
// reads `user`; the editor works fully without one.
import { create } from 'zustand';
import {
  authLogin,
  authLogout,
  authProviderCancel,
  authProviderLogin,
  authRestore,
  type CallbackPage,
  type SignedIn,
  type SignInProvider,
  type User,
} from '../host/account';
import { debugLog } from '../host/commands';
import { listenHost } from '../host/transport';
import { useUiStore } from '../kit/state/uiStore';

export type AuthStatus = 'booting' | 'ready';

export interface AuthState {
  status: AuthStatus;
  user: User | null;
  bootstrap(): Promise<void>;
  login(email: string, password: string): Promise<SignedIn>;
  loginWithProvider(provider: SignInProvider, page: CallbackPage): Promise<SignedIn>;
  cancelProviderLogin(): void;
  logout(): Promise<void>;
  setProfileImage(url: string): void;
}

export interface AuthCommands {
  restore: typeof authRestore;
  login: typeof authLogin;
  providerLogin: typeof authProviderLogin;
  providerCancel: typeof authProviderCancel;
  logout: typeof authLogout;
}

const hostCommands: AuthCommands = {
  restore: authRestore,
  login: authLogin,
  providerLogin: authProviderLogin,
  providerCancel: authProviderCancel,
  logout: authLogout,
};

export function createAuthStore(commands: AuthCommands = hostCommands) {
  return create<AuthState>()((set, get) => ({
    status: 'booting',
    user: null,
    bootstrap: async () => {
      let user: User | null = null;
      try {
        user = (await commands.restore()) ?? null;
      } catch (error) {
        debugLog('restore failed', error);
      }
      set({ user, status: 'ready' });
    },
    login: async (email, password) => {
      const done = await commands.login(email, password);
      set({ user: done.user });
      return done;
    },
    loginWithProvider: async (provider, page) => {
      const done = await commands.providerLogin(provider, page);
      set({ user: done.user });
      return done;
    },
    cancelProviderLogin: () => {
      commands.providerCancel().catch((error: unknown) => debugLog('cancel sign-in failed', error));
    },
    logout: async () => {
      try {
        await commands.logout();
      } catch (error) {
        debugLog('sign-out failed', error);
      }
      set({ user: null });
    },
    setProfileImage: (url) => {
      const user = get().user;
      if (user) set({ user: { ...user, profileImageThumbnail: url } });
    },
  }));
}

export type AuthStore = ReturnType<typeof createAuthStore>;
export const useAuthStore: AuthStore = createAuthStore();

/** Drops the account whenever the host ends the session, then calls `callback`; returns the unsubscribe. */
export function onAuthExpired(callback: () => void): () => void {
  return listenHost('auth-expired', () => {
    useAuthStore.setState({ user: null });
    callback();
  });
}

/**
 * The gate of every account-only action: true when signed in; otherwise opens the sign-in dialog
 * with `resume` as what runs after a successful sign-in, and gives false.
 */
export function requireSignIn(resume?: () => void): boolean {
  if (useAuthStore.getState().user) return true;
  useUiStore.getState().openSignIn(resume ?? null);
  return false;
}

/** Opens the sign-in dialog with nothing to resume: the plain sign-in buttons. */
export function requestSignIn(): void {
  useUiStore.getState().openSignIn(null);
}
