// Speaker notes of the current slide, in a band under the canvas.
import { limitedInputProps, type TextFieldEvent } from '../../ai/contentLimits';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { useI18n } from '../../kit/i18n';
import { patchSlide } from './paneEdits';

export const NOTES_LIMIT = 18000;

type AreaEvent = TextFieldEvent & { currentTarget: HTMLTextAreaElement };

export function NotesPane() {
  const { t } = useI18n();
  // The id and the notes only: a drag that moves elements leaves this band untouched.
  const slideId = useDocumentStore((s) => currentSlide(s)?.id ?? null);
  const notes = useDocumentStore((s) => currentSlide(s)?.notes ?? '');
  if (slideId === null) return null;
  const handlers = limitedInputProps<AreaEvent>(NOTES_LIMIT, (event) => {
    const notes = event.currentTarget.value;
    patchSlide(slideId, () => ({ notes }), 'notes:' + slideId);
  });
  return (
    <div className="h-[120px] shrink-0 border-t border-[var(--tx-line)] bg-[var(--color-surface)]">
      <textarea
        className="h-full w-full resize-none bg-transparent px-6 py-3 text-[13.5px] leading-[1.625] text-[var(--color-tessaron-brand)] outline-none placeholder:text-[var(--color-tessaron-muted)]"
        value={notes}
        placeholder={t('notes.placeholder')}
        aria-label={t('notes.label')}
        data-testid="notes"
        data-deck-fields=""
        onChange={handlers.onChange}
        onCompositionEnd={handlers.onCompositionEnd}
      />
    </div>
  );
}
