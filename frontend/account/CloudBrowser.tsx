// The user's storage files and the service's web decks, in two tabs. Every reply is applied as it
// arrives; a folder the service does not know reads as an empty folder.
import { useCallback, useEffect, useState } from 'react';
import { FileText, Folder, Presentation, RefreshCw } from 'lucide-react';
import { SlidesApiError } from '../host/commands';
import { useI18n } from '../kit/i18n';
import { translate } from '../kit/i18n/globalLocale';
import { EmptyStateArt } from '../kit/ui/EmptyStateArt';
import { Spinner } from '../kit/ui/Spinner';
import { openCloudFile, openWebDeck } from './cloudActions';
import { cloudStorageApi, defaultCloudFolder, folderOf, isPresentationName, listingItems, type StorageItem } from './cloudStorageApi';
import { FolderCrumbs } from './FolderCrumbs';
import { slidesApi, type WebDeckSummary } from '../ai/aiApi';

type Tab = 'storage' | 'decks';

export function failureText(error: unknown): string {
  return error instanceof SlidesApiError ? error.message : translate('errors.status.generic');
}

function formatDate(updated: string, locale: string): string {
  const date = new Date(updated);
  if (Number.isNaN(date.getTime())) return '';
  try {
    return new Intl.DateTimeFormat(locale, { dateStyle: 'medium' }).format(date);
  } catch {
    return new Intl.DateTimeFormat('en-US', { dateStyle: 'medium' }).format(date);
  }
}

const ROW = 'flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left text-[13px] hover:bg-key-soft';

export function CloudBrowser() {
  const { t, intlLocale } = useI18n();
  const [tab, setTab] = useState<Tab>('storage');
  const [folder, setFolder] = useState(defaultCloudFolder);
  const [files, setFiles] = useState<StorageItem[] | null>(null);
  const [decks, setDecks] = useState<WebDeckSummary[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);

  const load = useCallback(async () => {
    setError(null);
    if (tab === 'storage') {
      setFiles(null);
      try {
        const listing = await cloudStorageApi.list(folder);
        setFiles(listingItems(listing).filter((item) => item.isDirectory || isPresentationName(item.name)));
      } catch (failure) {
        if (failure instanceof SlidesApiError && failure.status === 404) setFiles([]);
        else setError(failureText(failure));
      }
    } else {
      setDecks(null);
      try {
        const reply = await slidesApi.mine(1);
        const items = Array.isArray(reply?.items) ? reply.items : [];
        setDecks(items.filter((deck) => deck.status === 'completed'));
      } catch (failure) {
        setError(failureText(failure));
      }
    }
  }, [tab, folder]);

  useEffect(() => {
    void load();
  }, [load, reloads]);

  const tabButton = (value: Tab, label: string) => (
    <button
      type="button"
      role="tab"
      aria-selected={tab === value}
      aria-pressed={tab === value}
      data-testid={'cloud-tab-' + value}
      className={`btn btn-sm ${tab === value ? 'btn-primary' : 'btn-ghost'}`}
      onClick={() => setTab(value)}
    >
      {label}
    </button>
  );

  return (
    <div className="flex flex-col gap-3" data-testid="cloud-browser">
      <div role="tablist" className="flex items-center gap-1">
        {tabButton('storage', t('cloud.tabs.storage'))}
        {tabButton('decks', t('cloud.tabs.decks'))}
        <span className="flex-1" />
        <button type="button" className="icon-btn" aria-label={t('common.refresh')} title={t('common.refresh')} onClick={() => setReloads((n) => n + 1)}>
          <RefreshCw size={15} aria-hidden="true" />
        </button>
      </div>
      {error ? (
        <p role="alert" className="m-0 text-[12.5px] text-red-600">
          {error}
        </p>
      ) : null}
      {tab === 'storage' ? (
        <>
          <FolderCrumbs folder={folder} onChoose={setFolder} />
          {error ? null : files === null ? (
            <Spinner />
          ) : files.length === 0 ? (
            <EmptyStateArt scene="files" size="sm" theme="light" title={t('cloud.emptyFolder')} />
          ) : (
            <ul className="m-0 flex list-none flex-col p-0">
              {files.map((item) => (
                <li key={item.path}>
                  <button
                    type="button"
                    className={ROW}
                    data-testid="cloud-item"
                    onClick={() => (item.isDirectory ? setFolder(folderOf(item)) : void openCloudFile(item.path))}
                  >
                    {item.isDirectory ? <Folder size={16} aria-hidden="true" /> : <FileText size={16} aria-hidden="true" />}
                    <span className="min-w-0 flex-1 truncate">{item.name}</span>
                    {item.isDirectory ? null : <span className="shrink-0 text-[12px] text-tessaron-muted">{formatDate(item.updated, intlLocale)}</span>}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </>
      ) : error ? null : decks === null ? (
        <Spinner />
      ) : decks.length === 0 ? (
        <EmptyStateArt scene="projects" title={t('cloud.noDecks')} />
      ) : (
        <ul className="m-0 flex list-none flex-col p-0">
          {decks.map((deck) => (
            <li key={deck.id}>
              <button type="button" className={ROW} data-testid="cloud-deck" onClick={() => void openWebDeck(deck.id)}>
                <Presentation size={16} aria-hidden="true" />
                <span className="min-w-0 flex-1 truncate">{deck.title}</span>
                <span className="shrink-0 text-[12px] text-tessaron-muted">{t('cloud.slides', { n: deck.slideCount })}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
