// Account entries of the ribbon: each runs its action when signed in, else asks for the sign-in
// with the action as its follow-up.
import { requireSignIn } from '../../account/authStore';

/** Runs `action` when signed in, else asks for the sign-in with `action` as its follow-up. */
export function openAfterSignIn(action: () => void): void {
  if (requireSignIn(action)) action();
}
