// The account's named actions, shared by the account menu and the File screen's account card.
import { toast } from 'sonner';
import { translate } from '../kit/i18n/globalLocale';
import { useAuthStore } from './authStore';

/** Signs out (the editor is signed out even when the host fails) and says so. */
export async function signOut(): Promise<void> {
  await useAuthStore.getState().logout();
  toast(translate('account.signedOut'));
}

/** What the account shows as its name: the name, or the email when the name is empty. */
export function displayName(user: { name: string | null; email: string }): string {
  return user.name && user.name.trim() !== '' ? user.name : user.email;
}
