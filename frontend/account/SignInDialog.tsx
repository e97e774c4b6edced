// The one sign-in dialog: email and password, or Google or Apple through the system browser. It is
// mounted for the whole run and draws nothing while closed, so the typed email and the last error
// line survive closing and reopening.
import { useState, type FormEvent } from 'react';
import { toast } from 'sonner';
import type { SignedIn, SignInProvider } from '../host/account';
import { useFocusTrap } from '../kit/dialogs/focusTrap';
import { useI18n } from '../kit/i18n';
import { useUiStore } from '../kit/state/uiStore';
import { BrandMark } from '../kit/ui/BrandMark';
import { useAuthStore } from './authStore';
import { AppleMark, GoogleMark } from './providerMarks';
import { callbackPageTexts, emailFailureText, openSitePage, providerFailureText } from './signInFlow';
import { slidesWebUrl } from './siteUrls';
import { DialogBackdrop } from '../kit/dialogs/DialogBackdrop';

const PILL = 'btn btn-secondary h-10 w-full justify-center !rounded-full';

export function SignInDialog() {
  const open = useUiStore((state) => state.signIn);
  const { t } = useI18n();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [submitting, setSubmitting] = useState(false);
  const [pendingProvider, setPendingProvider] = useState<SignInProvider | null>(null);
  const [errorMessage, setErrorMessage] = useState<string | null>(null);

  // A sign-in the keyring did not store lasts only until the program closes: the user hears so.
  const welcome = ({ user, kept }: SignedIn) => {
    toast.success(t('signIn.welcome', { email: user.email }));
    if (!kept) toast.warning(t('signIn.notKept'));
  };

  const close = () => {
    if (submitting) return;
    if (pendingProvider) useAuthStore.getState().cancelProviderLogin();
    useUiStore.getState().closeSignIn();
  };
  const ref = useFocusTrap<HTMLFormElement>(open, close);
  if (!open) return null;

  const busy = submitting || pendingProvider !== null;
  const canSubmit = !busy && email.trim() !== '' && password !== '';

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const trimmed = email.trim();
    if (trimmed === '' || password === '' || pendingProvider || submitting) return;
    setSubmitting(true);
    setErrorMessage(null);
    try {
      const done = await useAuthStore.getState().login(trimmed, password);
      setPassword('');
      welcome(done);
      useUiStore.getState().finishSignIn();
    } catch (error) {
      setErrorMessage(emailFailureText(error));
    } finally {
      setSubmitting(false);
    }
  };

  const openPage = async (path: string) => {
    setErrorMessage(null);
    const line = await openSitePage(slidesWebUrl + path);
    if (line) setErrorMessage(line);
  };

  const signInWith = async (provider: SignInProvider) => {
    setPendingProvider(provider);
    setErrorMessage(null);
    try {
      welcome(await useAuthStore.getState().loginWithProvider(provider, callbackPageTexts()));
      useUiStore.getState().finishSignIn();
    } catch (error) {
      setErrorMessage(providerFailureText(provider, error));
    } finally {
      setPendingProvider((current) => (current === provider ? null : current));
    }
  };

  return (
    <DialogBackdrop onClose={close} className="z-[120] p-4">
      <form
        ref={ref}
        role="dialog"
        aria-modal="true"
        aria-labelledby="signin-title"
        data-testid="signin-dialog"
        tabIndex={-1}
        onSubmit={(event) => void submit(event)}
        className="tx-card flex w-full max-w-[24rem] flex-col gap-3 p-6"
      >
        <BrandMark />
        <div>
          <h2 id="signin-title" className="m-0 text-[19px] font-semibold text-tessaron-brand">
            {t('signIn.title')}
          </h2>
          <p className="mb-0 mt-1 text-[12.5px] text-tessaron-muted">{t('signIn.sub')}</p>
        </div>
        <button type="button" className={PILL} data-testid="signin-google" disabled={busy} onClick={() => void signInWith('google')}>
          <GoogleMark />
          {t('signIn.continueGoogle')}
        </button>
        <button type="button" className={PILL} data-testid="signin-apple" disabled={busy} onClick={() => void signInWith('apple')}>
          <AppleMark />
          {t('signIn.continueApple')}
        </button>
        {pendingProvider ? (
          <div className="flex items-center justify-between gap-2 rounded-lg bg-key-soft px-3 py-2 text-[12.5px]" data-testid="signin-waiting" role="status">
            <span>{t('signIn.waiting')}</span>
            <button type="button" className="btn btn-ghost btn-sm" onClick={() => useAuthStore.getState().cancelProviderLogin()}>
              {t('common.cancel')}
            </button>
          </div>
        ) : null}
        <div className="flex items-center gap-3 text-[12px] text-tessaron-muted" aria-hidden="true">
          <span className="h-px flex-1 bg-[var(--tx-line)]" />
          {t('signIn.or')}
          <span className="h-px flex-1 bg-[var(--tx-line)]" />
        </div>
        <label className="flex flex-col gap-1 text-[12.5px] font-medium">
          {t('signIn.email')}
          <input
            className="tx-input"
            type="email"
            name="email"
            autoComplete="email"
            required
            data-autofocus=""
            data-testid="signin-email"
            disabled={pendingProvider !== null}
            value={email}
            onChange={(event) => setEmail(event.target.value)}
          />
        </label>
        <label className="flex flex-col gap-1 text-[12.5px] font-medium">
          {t('signIn.password')}
          <input
            className="tx-input"
            type="password"
            name="password"
            autoComplete="current-password"
            required
            data-testid="signin-password"
            disabled={pendingProvider !== null}
            value={password}
            onChange={(event) => setPassword(event.target.value)}
          />
        </label>
        {errorMessage ? (
          <p role="alert" className="m-0 select-text break-words text-[12.5px] text-red-600" data-testid="signin-error">
            {errorMessage}
          </p>
        ) : null}
        <button type="submit" className="btn btn-primary h-10 w-full justify-center" data-testid="signin-submit" disabled={!canSubmit}>
          {submitting ? t('signIn.submitting') : t('signIn.submit')}
        </button>
        <div className="flex flex-wrap items-center justify-between gap-2 text-[12px]">
          <button type="button" className="text-key-text underline-offset-2 hover:underline" data-testid="signin-forgot" onClick={() => void openPage('/forgot-password')}>
            {t('signIn.forgot')}
          </button>
          <span className="text-tessaron-muted">
            {t('signIn.noAccount')}{' '}
            <button type="button" className="font-medium text-key-text underline-offset-2 hover:underline" data-testid="signin-create" onClick={() => void openPage('/signup')}>
              {t('signIn.create')}
            </button>
          </span>
        </div>
      </form>
    </DialogBackdrop>
  );
}
