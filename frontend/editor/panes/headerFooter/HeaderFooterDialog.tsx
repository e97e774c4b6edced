// Footer line settings for the current slide (Apply) or the whole deck (Apply to All).
import { useId, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { X } from 'lucide-react';
import { deckFooterOps, FOOTER_TEXT_LIMIT, slideFooterOps } from '../../../deck/footers';
import { currentSlide, useDocumentStore } from '../../../deck/store';
import type { DeckFooter } from '../../../deck/types';
import { useFocusTrap } from '../../../kit/dialogs/focusTrap';
import { useI18n } from '../../../kit/i18n';
import { TextInput } from '../formBlocks';
import { initialFooterSettings } from './initialSettings';
import { DialogBackdrop } from '../../../kit/dialogs/DialogBackdrop';

/** The dialog's Apply: the current slide gets its own settings. */
export function applyFooterToSlide(settings: DeckFooter): void {
  const store = useDocumentStore.getState();
  const slide = currentSlide(store);
  if (slide) store.apply(slideFooterOps(slide.id, settings));
}

/** The dialog's Apply to All: the deck's settings, and every slide follows them. */
export function applyFooterToAll(settings: DeckFooter): void {
  const store = useDocumentStore.getState();
  if (store.doc) store.apply(deckFooterOps(store.doc.content, settings));
}

function Check({ label, checked, onChange, testId }: { label: ReactNode; checked: boolean; onChange(on: boolean): void; testId: string }) {
  return (
    <label className="flex items-center gap-2 text-[13px]">
      <input type="checkbox" checked={checked} data-testid={testId} onChange={(event) => onChange(event.currentTarget.checked)} />
      {label}
    </label>
  );
}

export function HeaderFooterDialog({ onClose }: { onClose(): void }) {
  const { t } = useI18n();
  const titleId = useId();
  const [settings, setSettings] = useState<DeckFooter>(() => {
    const state = useDocumentStore.getState();
    return initialFooterSettings(state.doc?.content ?? null, currentSlide(state));
  });
  const ref = useFocusTrap<HTMLDivElement>(true, onClose);
  const set = (patch: Partial<DeckFooter>) => setSettings((old) => ({ ...old, ...patch }));

  // Drawn in the body, so no stacking context of its opener can put it under the panes.
  return createPortal(
    <DialogBackdrop onClose={onClose} keepEditing={false}>
      <div
        ref={ref}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        tabIndex={-1}
        className="tx-card w-full max-w-[448px] p-6"
        data-testid="header-footer-dialog"
        data-keep-editing=""
      >
        <div className="mb-4 flex items-center justify-between">
          <h2 id={titleId} className="text-[17px] font-semibold">
            {t('headerFooter.title')}
          </h2>
          <button type="button" className="icon-btn" aria-label={t('common.close')} onClick={onClose}>
            <X size={16} aria-hidden="true" />
          </button>
        </div>
        <p className="mb-4 text-[12.5px] text-[var(--color-tessaron-body)]">{t('headerFooter.hint')}</p>
        <div className="flex flex-col gap-3">
          <Check label={t('headerFooter.slideNumber')} checked={settings.slideNumber} testId="hf-number" onChange={(slideNumber) => set({ slideNumber })} />
          <Check label={t('headerFooter.footer')} checked={settings.footer} testId="hf-footer" onChange={(footer) => set({ footer })} />
          <div className="pl-6">
            <TextInput
              className="tx-input pane-input disabled:opacity-50"
              value={settings.text}
              limit={FOOTER_TEXT_LIMIT}
              placeholder={t('headerFooter.footerText')}
              ariaLabel={t('headerFooter.footerText')}
              disabled={!settings.footer}
              testId="hf-text"
              onText={(text) => set({ text })}
            />
          </div>
          <Check label={t('headerFooter.hideOnTitle')} checked={settings.hideOnTitle} testId="hf-hide-title" onChange={(hideOnTitle) => set({ hideOnTitle })} />
        </div>
        <div className="mt-6 flex justify-end gap-2">
          <button type="button" className="btn btn-ghost" onClick={onClose}>
            {t('common.cancel')}
          </button>
          <button
            type="button"
            className="btn btn-secondary"
            data-testid="hf-apply"
            onClick={() => {
              applyFooterToSlide(settings);
              onClose();
            }}
          >
            {t('headerFooter.apply')}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            data-testid="hf-apply-all"
            onClick={() => {
              applyFooterToAll(settings);
              onClose();
            }}
          >
            {t('headerFooter.applyAll')}
          </button>
        </div>
      </div>
    </DialogBackdrop>,
    document.body,
  );
}
