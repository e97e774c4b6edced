// The full template gallery over the editor: start a new presentation from a template, or restyle
// the open one.
import { X } from 'lucide-react';
import { useDocumentStore } from '../../deck/store';
import { LazyTemplateGallery, applyTemplateToOpenDocument } from '../../design/gallery';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { newPresentationFromTemplate } from '../workflow';
import { useFocusTrap } from '../../kit/dialogs/focusTrap';
import { DialogBackdrop } from '../../kit/dialogs/DialogBackdrop';

const closeTemplates = () => useUiStore.getState().setTemplatesOpen(false);

export function TemplatesDialog() {
  const open = useUiStore((state) => state.templatesOpen);
  const hasDocument = useDocumentStore((state) => state.doc !== null);
  const { t } = useI18n();
  const ref = useFocusTrap(open, closeTemplates);
  if (!open) return null;
  return (
    <DialogBackdrop onClose={closeTemplates}>
      <div
        ref={ref}
        role="dialog"
        aria-modal="true"
        aria-labelledby="templates-dialog-title"
        tabIndex={-1}
        className="tx-card flex h-[86vh] w-full max-w-6xl flex-col p-6"
        data-testid="templates-dialog"
      >
        <div className="mb-4 flex items-center justify-between">
          <h2 id="templates-dialog-title" className="font-serif text-[26px] font-normal">
            {t('templates.title')}
          </h2>
          <button type="button" className="icon-btn" aria-label={t('common.close')} onClick={closeTemplates}>
            <X size={16} />
          </button>
        </div>
        <div className="min-h-0 flex-1 overflow-y-auto [scrollbar-width:thin]">
          <LazyTemplateGallery
            onUse={(template, withSamples) => void newPresentationFromTemplate(template.id, withSamples)}
            onApply={
              hasDocument
                ? (template) => {
                    applyTemplateToOpenDocument(useDocumentStore, template);
                    closeTemplates();
                  }
                : undefined
            }
          />
        </div>
      </div>
    </DialogBackdrop>
  );
}
