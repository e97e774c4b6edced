// Media references of decks: "asset:<name>" for the host's asset store, anything else a URL
// (a built-in template photo on the page's origin or an https address).
import { invokeBytes, invokeCommand, invokeRaw } from './commands';
import { convertFileSrc } from './transport';

export const ASSET_PREFIX = 'asset:';

export interface AssetDirInfo {
  dir: string;
  sep: string;
}

export interface MediaSize {
  width: number;
  height: number;
}

const IMAGE_EXTENSIONS: ReadonlySet<string> = new Set(['png', 'jpg', 'jpeg', 'gif', 'webp', 'bmp', 'svg']);
const VIDEO_EXTENSIONS: ReadonlySet<string> = new Set(['mp4', 'webm', 'mov', 'm4v']);

/** The asset-scheme URL of a local file. */
export function assetFileUrl(path: string): string {
  return convertFileSrc(path);
}

/** Lower-case extension of a name or path: "Deck.JPEG" → "jpeg", "a.tar.gz" → "gz", "x.config" → "". */
export function fileExtension(name: string): string {
  const match = /\.([A-Za-z0-9]{1,5})$/.exec(name);
  return match ? match[1].toLowerCase() : '';
}

export function isImageExtension(ext: string): boolean {
  return IMAGE_EXTENSIONS.has(ext);
}

export function isVideoExtension(ext: string): boolean {
  return VIDEO_EXTENSIONS.has(ext);
}

export function mediaMimeType(ext: string): string {
  if (ext === 'jpg' || ext === 'jpeg') return 'image/jpeg';
  if (ext === 'svg') return 'image/svg+xml';
  if (ext === 'mov') return 'video/quicktime';
  if (ext === 'm4v') return 'video/mp4';
  if (isVideoExtension(ext)) return 'video/' + ext;
  return 'image/' + ext;
}

/** The name the host's asset store gives these bytes: 32 hex digits of their SHA-256 and the extension. */
export async function assetNameFor(bytes: Uint8Array, ext: string): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes as Uint8Array<ArrayBuffer>));
  const hex = Array.from(digest.subarray(0, 16), (b) => b.toString(16).padStart(2, '0')).join('');
  const lower = ext.toLowerCase();
  return hex + '.' + (lower === 'jpeg' ? 'jpg' : lower);
}

// One request per page: a failure is kept too, so a broken folder is not asked for again.
let assetDirRequest: Promise<AssetDirInfo> | undefined;
let loadedAssetDir: AssetDirInfo | undefined;

export function getAssetDir(): Promise<AssetDirInfo> {
  assetDirRequest ??= invokeCommand<AssetDirInfo>('asset_dir');
  return assetDirRequest;
}

export async function loadAssetDir(): Promise<void> {
  loadedAssetDir = await getAssetDir();
}

export async function putAsset(bytes: Uint8Array, ext: string): Promise<string> {
  const name = await invokeRaw<string>('asset_put', bytes, { 'x-ext': ext });
  return ASSET_PREFIX + name;
}

export function readAsset(ref: string): Promise<Uint8Array> {
  return invokeBytes('asset_read', { name: ref.slice(ASSET_PREFIX.length) });
}

/** A URL the page can display, or null while the asset folder is unknown. */
export function assetUrl(ref: string | null | undefined): string | null {
  if (!ref) return null;
  if (!ref.startsWith(ASSET_PREFIX)) return ref;
  if (!loadedAssetDir) return null;
  const { dir, sep } = loadedAssetDir;
  const folder = dir.endsWith(sep) ? dir : dir + sep;
  return assetFileUrl(folder + ref.slice(ASSET_PREFIX.length));
}

/** The bytes behind any media reference, or null when they cannot be had. */
export async function readMedia(ref: string): Promise<Uint8Array | null> {
  try {
    if (ref.startsWith(ASSET_PREFIX)) return await readAsset(ref);
    const response = await fetch(ref);
    if (!response.ok) return null;
    return new Uint8Array(await response.arrayBuffer());
  } catch {
    return null;
  }
}

const BASE64_CHUNK = 32_768;

export function toBase64(bytes: Uint8Array): string {
  // Chunked: one fromCharCode call over megabytes would exceed the argument limit.
  const pieces: string[] = [];
  for (let i = 0; i < bytes.length; i += BASE64_CHUNK) {
    pieces.push(String.fromCharCode(...bytes.subarray(i, i + BASE64_CHUNK)));
  }
  return btoa(pieces.join(''));
}

const PROBE_TIMEOUT_MS = 8000;

/** Natural size of a picture or video, or null when it fails to load or takes over 8 s. */
export function probeMediaSize(url: string, kind: 'image' | 'video'): Promise<MediaSize | null> {
  return new Promise((resolve) => {
    let settled = false;
    const answer = (size: MediaSize | null) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      resolve(size);
    };
    const timer = setTimeout(() => answer(null), PROBE_TIMEOUT_MS);
    try {
      if (kind === 'image') {
        const img = new Image();
        img.onload = () => answer({ width: img.naturalWidth, height: img.naturalHeight });
        img.onerror = () => answer(null);
        img.src = url;
      } else {
        const video = document.createElement('video');
        video.preload = 'metadata';
        video.onloadedmetadata = () => answer({ width: video.videoWidth, height: video.videoHeight });
        video.onerror = () => answer(null);
        video.src = url;
      }
    } catch {
      answer(null);
    }
  });
}
