// Account entries of the ribbon. This build has no account service, so nobody is ever signed in:
// each such entry asks for the sign-in and continues with its follow-up once it succeeds.
import { useUiStore } from '../state/uiStore';

export function signedInUser(): null {
  return null;
}

/** Runs `action` when signed in, else opens the sign-in with `action` as its follow-up. */
export function openAfterSignIn(action: () => void): void {
  if (signedInUser() !== null) action();
  else useUiStore.getState().openSignIn(action);
}
