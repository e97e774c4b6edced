// The breadcrumb of a storage folder: the storage root, then each segment of the folder.
import { ChevronRight } from 'lucide-react';
import { useI18n } from '../kit/i18n';
import { folderCrumbs } from './cloudStorageApi';

export function FolderCrumbs({ folder, onChoose }: { folder: string; onChoose: (folder: string) => void }) {
  const { t } = useI18n();
  const link = 'rounded px-1.5 py-0.5 text-[12.5px] hover:bg-key-soft';
  return (
    <nav className="flex flex-wrap items-center gap-0.5" data-testid="cloud-crumbs">
      <button type="button" className={link} onClick={() => onChoose('')}>
        {t('cloud.root')}
      </button>
      {folderCrumbs(folder).map((crumb) => (
        <span key={crumb.folder} className="flex items-center gap-0.5">
          <ChevronRight size={13} aria-hidden="true" className="text-tessaron-muted" />
          <button type="button" className={link} onClick={() => onChoose(crumb.folder)}>
            {crumb.name}
          </button>
        </span>
      ))}
    </nav>
  );
}
