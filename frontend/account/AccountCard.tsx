// The account card of the File screen's account page.
import { LogIn } from 'lucide-react';
import { useI18n } from '../kit/i18n';
import { displayName, signOut } from './accountActions';
import { requestSignIn, useAuthStore } from './authStore';

export function AccountCard() {
  const { t } = useI18n();
  const user = useAuthStore((state) => state.user);
  return (
    <div className="tx-card max-w-[512px] p-5" data-testid="account-card">
      {user ? (
        <>
          <div className="text-[15px] font-semibold text-tessaron-brand">{displayName(user)}</div>
          <div className="text-[13px] text-tessaron-muted">{user.email}</div>
          <p className="mb-4 mt-3 text-[13.5px] leading-relaxed text-tessaron-body">{t('backstage.accountOn')}</p>
          <button type="button" className="btn btn-secondary" data-testid="account-card-sign-out" onClick={() => void signOut()}>
            {t('account.signOut')}
          </button>
        </>
      ) : (
        <>
          <p className="mb-4 mt-0 text-[13.5px] leading-relaxed text-tessaron-body">{t('backstage.accountOff')}</p>
          <button type="button" className="btn btn-primary" data-testid="account-card-sign-in" onClick={requestSignIn}>
            <LogIn size={16} aria-hidden="true" />
            {t('signIn.button')}
          </button>
        </>
      )}
    </div>
  );
}
