// The profile image dialog of the account menu. After the photo page was opened in the browser,
// each return of the window's focus reloads the choice, so a photo uploaded meanwhile shows.
import { useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { X } from 'lucide-react';
import { openExternal } from '../host/commands';
import { useFocusTrap } from '../kit/dialogs/focusTrap';
import { useI18n } from '../kit/i18n';
import { avatarApi } from './avatarApi';
import { useAuthStore } from './authStore';
import { profileImageTextsFor } from './profileImageTexts';
import { ProfileImageEditor } from './ProfileImageEditor';
import { makerSiteUrl } from './siteUrls';
import { DialogBackdrop } from '../kit/dialogs/DialogBackdrop';

export function ProfileImageDialog({ onClose }: { onClose: () => void }) {
  const { t, locale } = useI18n();
  const texts = profileImageTextsFor(locale);
  const ref = useFocusTrap<HTMLDivElement>(true, onClose);
  const [refreshKey, setRefreshKey] = useState(0);
  const photoPageOpened = useRef(false);

  useEffect(() => {
    const onFocus = () => {
      if (photoPageOpened.current) setRefreshKey((key) => key + 1);
    };
    window.addEventListener('focus', onFocus);
    return () => window.removeEventListener('focus', onFocus);
  }, []);

  return createPortal(
    <DialogBackdrop onClose={onClose} className="z-[110] p-4">
      <div
        ref={ref}
        role="dialog"
        aria-modal="true"
        aria-labelledby="avatar-dialog-title"
        data-testid="avatar-dialog"
        tabIndex={-1}
        className="tx-card flex max-h-[85vh] w-full max-w-[28rem] flex-col"
        onKeyDown={(event) => {
          // Typing here must not reach the editor's shortcuts.
          if (event.key !== 'Escape' && event.key !== 'Tab') event.stopPropagation();
        }}
      >
        <header className="flex items-center justify-between px-5 pb-2 pt-4">
          <h2 id="avatar-dialog-title" className="m-0 text-[17px] font-semibold">
            {texts.title}
          </h2>
          <button type="button" className="icon-btn" aria-label={t('common.close')} onClick={onClose}>
            <X size={16} aria-hidden="true" />
          </button>
        </header>
        <div className="overflow-y-auto px-5 pb-5">
          <ProfileImageEditor
            fetcher={avatarApi}
            locale={locale}
            refreshKey={refreshKey}
            onChange={(info) => useAuthStore.getState().setProfileImage(info.imageUrl)}
            onPickPhoto={() => {
              photoPageOpened.current = true;
              openExternal(makerSiteUrl + '/profile');
            }}
          />
        </div>
      </div>
    </DialogBackdrop>,
    document.body,
  );
}
