// What the sign-in dialog does with a result: the error line of a failed attempt, and the callback
// page texts the browser shows after a provider sign-in.
import { SlidesApiError } from '../host/commands';
import type { CallbackPage, SignInProvider } from '../host/account';
import { openUrl } from '../host/framework';
import { translate } from '../kit/i18n/globalLocale';

export function callbackPageTexts(): CallbackPage {
  return {
    successTitle: translate('signIn.browserDoneTitle'),
    successBody: translate('signIn.browserDoneBody'),
    errorTitle: translate('signIn.browserErrorTitle'),
    errorBody: translate('signIn.browserErrorBody'),
  };
}

/** The error line of a failed email sign-in. */
export function emailFailureText(error: unknown): string {
  return error instanceof SlidesApiError ? error.message : translate('errors.status.generic');
}

/** The error line of a failed browser sign-in; null when nothing is to be shown (a cancel). */
export function providerFailureText(provider: SignInProvider, error: unknown): string | null {
  const code = error instanceof SlidesApiError ? error.code : undefined;
  if (code === 'SIGN_IN_CANCELLED') return null;
  if (code === 'SIGN_IN_TIMEOUT') return translate('signIn.timeout');
  if (code === 'EMAIL_ALREADY_EXISTS') return (error as SlidesApiError).message;
  const reason = (error as SlidesApiError | undefined)?.hostMessage;
  if (code === 'BROWSER_OPEN_FAILED' && reason) return translate('signIn.browserOpenFailed', { reason });
  return translate(provider === 'google' ? 'errors.googleFailed' : 'errors.appleFailed');
}

/**
 * Opens a page of the maker's site in the browser; when no browser opens, resolves with the line
 * that gives its address to open by hand (null once it opened).
 */
export async function openSitePage(url: string): Promise<string | null> {
  try {
    await openUrl(url);
    return null;
  } catch {
    return translate('signIn.openByHand', { url });
  }
}
