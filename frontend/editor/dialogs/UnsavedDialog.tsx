// "Save changes to …?" over everything but context menus and the show; answers the pending question.
import { useI18n } from '../../kit/i18n';
import { useUnsavedPromptStore } from '../../kit/state/unsavedPromptStore';
import { useFocusTrap } from '../../kit/dialogs/focusTrap';

export function UnsavedDialog() {
  const question = useUnsavedPromptStore((state) => state.unsaved);
  const answer = useUnsavedPromptStore((state) => state.answer);
  const { t } = useI18n();
  const ref = useFocusTrap(question !== null, () => answer('cancel'));
  if (!question) return null;
  return (
    <div className="fixed inset-0 z-[130] flex items-center justify-center bg-black/30 p-4" data-keep-editing="">
      <div
        ref={ref}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="unsaved-dialog-title"
        tabIndex={-1}
        className="tx-card w-full max-w-md p-6"
        data-testid="unsaved-dialog"
      >
        <h2 id="unsaved-dialog-title" className="text-[17px] font-semibold">
          {t('files.unsavedTitle', { title: question.title })}
        </h2>
        <p className="mt-2 text-[13px] leading-relaxed text-[var(--color-tessaron-body)]">{t('files.unsavedBody')}</p>
        <div className="mt-6 flex justify-end gap-2">
          <button type="button" className="btn btn-ghost" onClick={() => answer('cancel')}>
            {t('common.cancel')}
          </button>
          <button type="button" className="btn btn-secondary" data-testid="unsaved-discard" onClick={() => answer('discard')}>
            {t('files.dontSave')}
          </button>
          <button type="button" className="btn btn-primary" data-autofocus="" data-testid="unsaved-save" onClick={() => answer('save')}>
            {t('files.save')}
          </button>
        </div>
      </div>
    </div>
  );
}
