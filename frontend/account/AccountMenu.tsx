// The account button at the right end of the top bar: a sign-in button while signed out, else the
// avatar that opens the account's menu.
import { useEffect, useState, type ReactNode } from 'react';
import { Cloud, FolderOpen, LogOut, Smile, UserRound } from 'lucide-react';
import { openExternal } from '../host/commands';
import { usePopover } from '../kit/dialogs/popover';
import { useI18n } from '../kit/i18n';
import { useUiStore } from '../kit/state/uiStore';
import { displayName, signOut } from './accountActions';
import { requestSignIn, useAuthStore } from './authStore';
import { shownAvatarUrl } from './avatarCatalog';
import { avatarInitial, initialsAvatarStyle } from './initialsAvatar';
import { profileImageTextsFor } from './profileImageTexts';
import { ProfileImageDialog } from './ProfileImageDialog';
import { makerSiteUrl, storageWebUrl } from './siteUrls';

export function AccountMenu() {
  const { t, locale } = useI18n();
  const user = useAuthStore((state) => state.user);
  const { open, close, rootRef, panelId, triggerProps } = usePopover();
  const [avatarOpen, setAvatarOpen] = useState(false);

  // The profile image dialog belongs to the account: it goes when the account does.
  useEffect(() => {
    if (!user) setAvatarOpen(false);
  }, [user]);

  if (!user) {
    return (
      <button type="button" className="btn btn-ghost btn-sm" data-testid="account-sign-in" onClick={requestSignIn}>
        <UserRound size={16} aria-hidden="true" />
        {t('signIn.button')}
      </button>
    );
  }

  const name = displayName(user);
  const entry = (icon: ReactNode, label: string, run: () => void, testId?: string) => (
    <button
      type="button"
      role="menuitem"
      data-testid={testId}
      className="flex w-full items-center gap-2 rounded-md px-3 py-2 text-left text-[13px] hover:bg-key-soft"
      onClick={() => {
        close();
        run();
      }}
    >
      {icon}
      {label}
    </button>
  );

  return (
    <div ref={rootRef} className="relative">
      <button
        type="button"
        className="flex h-8 w-8 items-center justify-center overflow-hidden rounded-full"
        aria-label={t('account.menu')}
        title={t('account.menu')}
        data-testid="account-menu"
        style={user.profileImageThumbnail ? undefined : initialsAvatarStyle(name)}
        {...triggerProps}
      >
        {user.profileImageThumbnail ? (
          <img src={shownAvatarUrl(user.profileImageThumbnail)} alt="" className="h-full w-full object-cover" />
        ) : (
          <span className="text-[13px] font-semibold" aria-hidden="true">
            {avatarInitial(name)}
          </span>
        )}
      </button>
      {open ? (
        <div id={panelId} role="menu" className="tx-card absolute right-0 top-full z-[60] mt-1 w-64 p-1" data-testid="account-panel">
          <div className="px-3 py-2">
            <div className="truncate text-[13px] font-semibold">{name}</div>
            <div className="truncate text-[12px] text-tessaron-muted">{user.email}</div>
          </div>
          <div className="my-1 h-px bg-[var(--tx-line)]" />
          {entry(<FolderOpen size={15} aria-hidden="true" />, t('cloud.open'), () => useUiStore.getState().setCloudOpen(true), 'account-cloud')}
          {entry(<Cloud size={15} aria-hidden="true" />, t('account.storage'), () => openExternal(storageWebUrl))}
          {entry(<Smile size={15} aria-hidden="true" />, profileImageTextsFor(locale).title, () => setAvatarOpen(true), 'open-avatar')}
          {entry(<UserRound size={15} aria-hidden="true" />, t('account.manage'), () => openExternal(makerSiteUrl + '/profile'))}
          {entry(<LogOut size={15} aria-hidden="true" />, t('account.signOut'), () => void signOut(), 'sign-out')}
        </div>
      ) : null}
      {avatarOpen ? <ProfileImageDialog onClose={() => setAvatarOpen(false)} /> : null}
    </div>
  );
}
