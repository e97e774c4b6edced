// The editor's calls of the cloud storage: listings and search through the service pass-through,
// files through the host's cloud commands.
import { apiRequest } from '../host/account';
import { cloudDownload, cloudFetchAsset, cloudThumbnail, cloudUpload } from '../host/cloud';
import { defaultFileName } from '../deck/fileName';
import { baseName } from '../editor/workflow/paths';
import { ASSET_PREFIX, fileExtension, isImageExtension, isVideoExtension } from '../host/media';

export interface StorageItem {
  name: string;
  /** A folder's path ends with "/". */
  path: string;
  isDirectory: boolean;
  updated: string;
}

export interface StorageListing {
  items: StorageItem[];
  currentPath: string;
  hasMore: boolean;
}

/** Where the browser starts and where a document without a storage path is saved. */
export const defaultCloudFolder = 'Slides';

export const cloudStorageApi = {
  list(path: string, pageToken?: string): Promise<StorageListing> {
    const token = pageToken ? '&pageToken=' + encodeURIComponent(pageToken) : '';
    return apiRequest<StorageListing>('GET', '/storage/list?path=' + encodeURIComponent(path) + token);
  },
  search(query: string): Promise<StorageListing> {
    return apiRequest<StorageListing>('GET', '/storage/search?q=' + encodeURIComponent(query));
  },
  upload: cloudUpload,
  download: cloudDownload,
  thumbnail: cloudThumbnail,
  async fetchAsset(item: StorageItem): Promise<string> {
    return ASSET_PREFIX + (await cloudFetchAsset(item.path, item.updated));
  },
};

/** The items of a reply, whatever the service left out. */
export function listingItems(listing: StorageListing | null | undefined): StorageItem[] {
  return Array.isArray(listing?.items) ? listing.items : [];
}

export function isPresentationName(name: string): boolean {
  return /\.(pptx|ppsx|potx|pptm)$/i.test(name);
}

export function isPickableAsset(name: string): boolean {
  const ext = fileExtension(name);
  return isImageExtension(ext) || isVideoExtension(ext);
}

/** A folder's path as a folder value: without its trailing "/". */
export function folderOf(item: StorageItem): string {
  return item.path.replace(/\/+$/, '');
}

/** The breadcrumb of a folder: each non-empty segment with the folder it leads to. */
export function folderCrumbs(folder: string): { name: string; folder: string }[] {
  const segments = folder.split('/');
  const crumbs: { name: string; folder: string }[] = [];
  segments.forEach((name, index) => {
    if (name !== '') crumbs.push({ name, folder: segments.slice(0, index + 1).join('/') });
  });
  return crumbs;
}

/** Where a document is saved: its storage path's name and folder, else its title in the default folder. */
export function cloudTargetOf(storagePath: string | null | undefined, title: string): { folder: string; fileName: string } {
  if (!storagePath) return { folder: defaultCloudFolder, fileName: defaultFileName(title, 'pptx') };
  const folder = storagePath.split('/').slice(0, -1).join('/');
  return { folder: folder === '' ? defaultCloudFolder : folder, fileName: baseName(storagePath) };
}
