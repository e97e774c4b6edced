// Account entries of the ribbon. This build has no account service, so nobody is ever signed in:
// each such entry asks for the sign-in with its follow-up action, and since no sign-in dialog exists
// yet, the File screen's Account page says what an account is for.
import { useUiStore } from '../state/uiStore';

export function signedInUser(): null {
  return null;
}

/** Runs `action` when signed in, else asks for the sign-in with `action` as its follow-up. */
export function openAfterSignIn(action: () => void): void {
  if (signedInUser() !== null) {
    action();
    return;
  }
  const ui = useUiStore.getState();
  ui.openSignIn(action);
  ui.openBackstage('account');
}
