// Typed calls of the host's account commands and of its pass-through to the service. Failures reach
// the caller as SlidesApiError, whose message is already the user text.
import { invokeCommand } from './commands';

/** The signed-in account as the host returns it. */
export interface User {
  id: string;
  email: string;
  name: string | null;
  profileImageThumbnail: string | null;
}

/** Texts of the page the browser shows when it comes back from a provider sign-in. */
export interface CallbackPage {
  successTitle: string;
  successBody: string;
  errorTitle: string;
  errorBody: string;
}

export type SignInProvider = 'google' | 'apple';

/** A finished sign-in: the account, and whether this computer keeps it for the next start. */
export interface SignedIn {
  user: User;
  kept: boolean;
}

/** The host adds `signInKept: false` to the user when the keyring did not store the sign-in. */
type SignInReply = User & { signInKept?: boolean };

function signedIn({ signInKept, ...user }: SignInReply): SignedIn {
  return { user, kept: signInKept !== false };
}

export function authRestore(): Promise<User | null> {
  return invokeCommand<User | null>('auth_restore');
}

export async function authLogin(email: string, password: string): Promise<SignedIn> {
  return signedIn(await invokeCommand<SignInReply>('auth_login', { email, password }));
}

export async function authProviderLogin(provider: SignInProvider, page: CallbackPage): Promise<SignedIn> {
  return signedIn(await invokeCommand<SignInReply>('auth_provider_login', { provider, page }));
}

export function authProviderCancel(): Promise<void> {
  return invokeCommand<void>('auth_provider_cancel');
}

export function authLogout(): Promise<void> {
  return invokeCommand<void>('auth_logout');
}

export type ApiMethod = 'GET' | 'POST' | 'PATCH' | 'PUT' | 'DELETE';

/** One authorised service request through the host; the reply's JSON body, or null. */
export function apiRequest<T = unknown>(method: ApiMethod, path: string, body?: unknown, timeoutMs?: number): Promise<T> {
  return invokeCommand<T>('api_request', { method, path, body: body ?? null, timeoutMs: timeoutMs ?? null });
}
