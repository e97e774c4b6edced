// Recently opened or saved presentations: open one, or forget it (the file itself is never touched).
import { FileText, X } from 'lucide-react';
import { invokeCommand } from '../../host/commands';
import { displayPath } from '../../host/framework';
import { useI18n } from '../../kit/i18n';
import { EmptyStateArt } from '../../kit/ui/EmptyStateArt';
import { openPresentationFile } from '../workflow';
import { recentDetail, recentName, type RecentFile } from './listFormat';

export interface RecentListProps {
  recent: RecentFile[];
  onChange(): void;
}

export function RecentList({ recent, onChange }: RecentListProps) {
  const { t, intlLocale } = useI18n();
  if (recent.length === 0) {
    return <EmptyStateArt scene="document" size="sm" theme="light" title={t('backstage.noRecent')} />;
  }
  const remove = async (path: string) => {
    try {
      await invokeCommand('recent_remove', { path });
    } catch {
      // The row stays; nothing to tell the user.
      return;
    }
    onChange();
  };
  return (
    <ul data-testid="recent-list" className="m-0 list-none divide-y divide-[var(--tx-line)] p-0">
      {recent.map((entry) => (
        <li key={entry.path} className="group flex items-center gap-3 py-1.5">
          <FileText size={18} className={entry.exists ? 'shrink-0 text-key-text' : 'shrink-0 text-tessaron-subtle'} aria-hidden="true" />
          <button
            type="button"
            className="flex min-w-0 flex-1 flex-col items-start rounded-lg px-2 py-1.5 text-left hover:bg-[var(--tx-hover)] disabled:cursor-not-allowed disabled:opacity-50 disabled:hover:bg-transparent"
            title={displayPath(entry.path)}
            disabled={!entry.exists}
            onClick={() => void openPresentationFile(entry.path)}
          >
            <span className="w-full truncate text-[13.5px] font-medium text-tessaron-brand">{recentName(entry)}</span>
            <span className="w-full truncate text-[11.5px] text-tessaron-muted">
              {recentDetail(entry, t('backstage.missingFile'), intlLocale)}
            </span>
          </button>
          <button
            type="button"
            aria-label={t('backstage.removeRecent')}
            title={t('backstage.removeRecent')}
            className="icon-btn !h-7 !w-7 shrink-0 opacity-0 focus-visible:opacity-100 group-hover:opacity-100"
            onClick={() => void remove(entry.path)}
          >
            <X size={14} />
          </button>
        </li>
      ))}
    </ul>
  );
}
