// Recovery copies that the autosave left behind: open one to keep working, or throw it away.
import { History, Trash2 } from 'lucide-react';
import { useDocumentStore } from '../../deck/store';
import { displayPath } from '../../host/framework';
import { useI18n } from '../../kit/i18n';
import { confirmUnsavedChanges, discardDraft, restoreDraft, type DraftSummary } from '../workflow';
import { showErrorNotice } from '../../kit/ui/notices';
import { formatListTime, offeredDrafts } from './listFormat';

export interface RecoveredDraftsProps {
  drafts: DraftSummary[];
  onChange(): void;
}

async function openCopy(summary: DraftSummary): Promise<void> {
  if (!(await confirmUnsavedChanges())) return;
  try {
    await restoreDraft(summary);
  } catch {
    showErrorNotice('files.restoreFailed');
  }
}

async function discardCopy(id: string, onChange: () => void): Promise<void> {
  try {
    await discardDraft(id);
  } catch {
    // The reload shows the copy again.
  }
  onChange();
}

export function RecoveredDrafts({ drafts, onChange }: RecoveredDraftsProps) {
  const { t, intlLocale } = useI18n();
  const openId = useDocumentStore((s) => s.doc?.id ?? null);
  const shown = offeredDrafts(drafts, openId);
  if (shown.length === 0) return null;
  return (
    <section data-testid="drafts" className="mb-8 rounded-2xl bg-key-soft p-4">
      <h2 className="m-0 flex items-center gap-2 text-[14px] font-semibold text-key-text">
        <History size={16} aria-hidden="true" />
        {t('backstage.recovered')}
      </h2>
      <p className="mb-3 mt-1 text-[12.5px] text-tessaron-body">{t('backstage.recoveredHint')}</p>
      <ul className="m-0 flex list-none flex-col gap-1.5 p-0">
        {shown.map((draft) => (
          <li key={draft.id} className="flex items-center gap-3 rounded-xl bg-surface px-3 py-2">
            <div className="flex min-w-0 flex-1 flex-col">
              <span className="truncate text-[13.5px] font-medium text-tessaron-brand">{displayPath(draft.title)}</span>
              <span className="truncate text-[11.5px] text-tessaron-muted">{formatListTime(draft.updatedMs, intlLocale)}</span>
            </div>
            <button type="button" className="btn btn-primary btn-sm" data-testid="draft-restore" onClick={() => void openCopy(draft)}>
              {t('backstage.restore')}
            </button>
            <button
              type="button"
              className="icon-btn !h-8 !w-8"
              aria-label={t('backstage.discardDraft')}
              title={t('backstage.discardDraft')}
              onClick={() => void discardCopy(draft.id, onChange)}
            >
              <Trash2 size={15} />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
