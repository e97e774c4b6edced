// "My Tessaron assets": the pictures and videos of the storage, by folder or by search; a pick
// closes the picker and puts the file on the current slide. Folder and query outlive closing; only
// the newest load's reply is shown.
import { useEffect, useRef, useState } from 'react';
import { Folder } from 'lucide-react';
import { useI18n } from '../kit/i18n';
import { useUiStore } from '../kit/state/uiStore';
import { EmptyStateArt } from '../kit/ui/EmptyStateArt';
import { Spinner } from '../kit/ui/Spinner';
import { AssetTile } from './AssetTile';
import { insertCloudAsset } from './cloudActions';
import { failureText } from './CloudBrowser';
import { cloudStorageApi, folderOf, isPickableAsset, listingItems, type StorageItem } from './cloudStorageApi';
import { FolderCrumbs } from './FolderCrumbs';
import { ModalFrame } from './ModalFrame';

export function AssetPicker() {
  const open = useUiStore((state) => state.assetsOpen);
  const { t } = useI18n();
  const [folder, setFolder] = useState('');
  const [query, setQuery] = useState('');
  const [items, setItems] = useState<StorageItem[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const latest = useRef(0);

  useEffect(() => {
    const load = ++latest.current;
    if (!open) return;
    setItems(null);
    setError(null);
    const trimmed = query.trim();
    const request = trimmed !== '' ? cloudStorageApi.search(trimmed) : cloudStorageApi.list(folder);
    request.then(
      (listing) => {
        if (load !== latest.current) return;
        setItems(listingItems(listing).filter((item) => item.isDirectory || isPickableAsset(item.name)));
      },
      (failure: unknown) => {
        if (load === latest.current) setError(failureText(failure));
      },
    );
  }, [open, folder, query]);

  if (!open) return null;
  const close = () => useUiStore.getState().setAssetsOpen(false);
  const searching = query.trim() !== '';
  const folders = (items ?? []).filter((item) => item.isDirectory);
  const media = (items ?? []).filter((item) => !item.isDirectory);

  return (
    <ModalFrame
      title={t('assets.title')}
      titleId="asset-picker-title"
      testId="asset-picker"
      onClose={close}
      header={
        <input
          type="search"
          className="tx-input w-52"
          placeholder={t('assets.search')}
          aria-label={t('assets.search')}
          data-testid="asset-search"
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
      }
    >
      <p className="mb-3 mt-0 text-[12.5px] text-tessaron-muted">{t('assets.hint')}</p>
      {searching ? null : (
        <div className="mb-3">
          <FolderCrumbs folder={folder} onChoose={setFolder} />
        </div>
      )}
      {error ? (
        <p role="alert" className="m-0 text-[12.5px] text-red-600">
          {error}
        </p>
      ) : items === null ? (
        <Spinner />
      ) : items.length === 0 ? (
        <EmptyStateArt scene="media" title={t('assets.empty')} />
      ) : (
        <div className="flex flex-col gap-3">
          {searching
            ? null
            : folders.map((item) => (
                <button
                  key={item.path}
                  type="button"
                  className="flex items-center gap-2 rounded-lg px-3 py-2 text-left text-[13px] hover:bg-key-soft"
                  data-testid="asset-folder"
                  onClick={() => setFolder(folderOf(item))}
                >
                  <Folder size={16} aria-hidden="true" />
                  <span className="truncate">{item.name}</span>
                </button>
              ))}
          <div className="grid grid-cols-[repeat(auto-fill,minmax(140px,1fr))] gap-3">
            {media.map((item) => (
              <button
                key={item.path}
                type="button"
                className="flex flex-col gap-1 text-left"
                data-testid="asset-item"
                onClick={() => {
                  close();
                  void insertCloudAsset(item);
                }}
              >
                <AssetTile item={item} />
                <span className="truncate text-[12px]">{item.name}</span>
              </button>
            ))}
          </div>
        </div>
      )}
    </ModalFrame>
  );
}
