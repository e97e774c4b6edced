// Typed calls of the host's cloud storage commands.
import { invokeBytes, invokeCommand, invokeRaw } from './commands';

/** Stores a presentation in a storage folder ("" is the storage root). */
export function cloudUpload(bytes: Uint8Array, fileName: string, folder: string): Promise<unknown> {
  return invokeRaw('cloud_upload', bytes, { 'x-name': fileName, 'x-folder': folder });
}

export function cloudDownload(path: string): Promise<Uint8Array> {
  return invokeBytes('cloud_download', { path });
}

export function cloudThumbnail(path: string): Promise<Uint8Array> {
  return invokeBytes('cloud_thumbnail', { path });
}

/** Copies a storage picture or video into the asset store; its asset name. */
export function cloudFetchAsset(path: string, updated: string): Promise<string> {
  return invokeCommand<string>('cloud_fetch_asset', { path, updated });
}
