// What the sign-in dialog does with a result: the error line of a failed attempt, and the callback
// page texts the browser shows after a provider sign-in.
import { SlidesApiError } from '../host/commands';
import type { CallbackPage, SignInProvider } from '../host/account';
import { translate } from '../editor/i18n/globalLocale';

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
  return translate(provider === 'google' ? 'errors.googleFailed' : 'errors.appleFailed');
}
