// Reading the media of an export: deck assets through the host, remote pictures with a time limit
// and a size cap, template photos re-encoded as JPEG.
import { fileExtension, mediaMimeType } from '../../host/media';
import type { MediaRef, Slide } from '../../deck/types';
import { templatePhotoUrl } from '../../design/photoUrls';
import { bytesToBase64 } from '../deckPart/payload';

export type ReadMedia = (ref: MediaRef) => Promise<Uint8Array | null>;
export type LoadImage = (ref: string) => Promise<string | null>;

export interface MediaData {
  /** MIME type, ";base64," and the Base64 text: the writer's form, without "data:". */
  data: string;
  ext: string;
  bytes: Uint8Array;
}

export const REMOTE_READ_TIMEOUT_MS = 20_000;
export const LOCAL_READ_TIMEOUT_MS = 120_000;
export const REMOTE_MAX_BYTES = 50 * 1024 * 1024;
export const LOCAL_MAX_BYTES = 524_288_000;

const isRemote = (ref: string) => /^https?:/i.test(ref);

/**
 * `readMedia` wrapped so that a read never holds the export: it ends after a time limit, a remote
 * picture above the size cap is refused, and a throwing reader counts as unreadable.
 */
export interface ReadLimits {
  remoteTimeoutMs: number;
  localTimeoutMs: number;
  remoteMaxBytes: number;
  localMaxBytes: number;
}

export const defaultReadLimits: Readonly<ReadLimits> = Object.freeze({
  remoteTimeoutMs: REMOTE_READ_TIMEOUT_MS,
  localTimeoutMs: LOCAL_READ_TIMEOUT_MS,
  remoteMaxBytes: REMOTE_MAX_BYTES,
  localMaxBytes: LOCAL_MAX_BYTES,
});

export function boundedReader(readMedia: ReadMedia, limits: Readonly<ReadLimits> = defaultReadLimits): ReadMedia {
  return (ref) => {
    const remote = isRemote(ref);
    const limit = remote ? limits.remoteMaxBytes : limits.localMaxBytes;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const timeout = new Promise<null>((resolve) => {
      timer = setTimeout(() => resolve(null), remote ? limits.remoteTimeoutMs : limits.localTimeoutMs);
    });
    const read = Promise.resolve()
      .then(() => readMedia(ref))
      .then((bytes) => (bytes instanceof Uint8Array && bytes.length > 0 && bytes.length <= limit ? bytes : null))
      .catch(() => null);
    return Promise.race([read, timeout]).finally(() => clearTimeout(timer));
  };
}

function extensionOf(ref: string): string {
  const ext = fileExtension(ref.split('?')[0]);
  return ext === '' ? 'png' : ext;
}

export async function loadMediaData(readMedia: ReadMedia, ref: MediaRef): Promise<MediaData | null> {
  let bytes: Uint8Array | null;
  try {
    bytes = await readMedia(ref);
  } catch {
    return null;
  }
  if (!bytes || bytes.length === 0) return null;
  const ext = extensionOf(ref);
  return { data: `${mediaMimeType(ext)};base64,${bytesToBase64(bytes)}`, ext, bytes };
}

export async function loadSlideImages(
  slides: readonly Slide[],
  loadImage: LoadImage,
): Promise<{ images: Map<number, string>; missing: number[] }> {
  const images = new Map<number, string>();
  const missing: number[] = [];
  await Promise.all(
    slides.map(async (slide, index) => {
      const url = slide.layout === 'image-text' ? (slide.image?.url ?? '').trim() : '';
      if (url === '') return;
      const data = await loadImage(url).catch(() => null);
      if (typeof data === 'string' && data.startsWith('data:')) images.set(index, data);
      else missing.push(index + 1);
    }),
  );
  missing.sort((a, b) => a - b);
  return { images, missing };
}

/**
 * Picture data as the writer takes it. SVG goes as a complete data address: the writer decodes it
 * in the page to draw the PNG that readers without SVG show, and the short form would be fetched
 * as a relative address instead.
 */
export function pictureData(media: MediaData): string {
  return media.ext === 'svg' ? 'data:' + media.data : media.data;
}

/**
 * An SVG picture the page can draw, or null. The writer fails the whole file on one it cannot
 * draw, so such a picture is left out like an unreadable one. Without a page (tests in Node) the
 * writer draws nothing and every picture passes.
 */
export async function drawableSvg(media: MediaData): Promise<HTMLImageElement | true | null> {
  if (typeof Image === 'undefined' || typeof document === 'undefined') return true;
  try {
    const img = await decodePicture(pictureData(media));
    return img.width + img.height > 0 ? img : null;
  } catch {
    return null;
  }
}

/** An SVG picture drawn as PNG at the given pixel size (slide backgrounds take no SVG), or null. */
export async function svgAsPng(media: MediaData, width: number, height: number): Promise<string | null> {
  const img = await drawableSvg(media);
  if (img === null || img === true) return null;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (!context) return null;
  context.drawImage(img, 0, 0, width, height);
  try {
    const data = canvas.toDataURL('image/png');
    return data.startsWith('data:image/png') ? data.slice(5) : null;
  } catch {
    return null;
  }
}

function decodePicture(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    const remote = isRemote(url);
    if (remote) img.crossOrigin = 'anonymous';
    const timer = setTimeout(() => reject(new Error('photo timed out')), REMOTE_READ_TIMEOUT_MS);
    img.onload = () => {
      clearTimeout(timer);
      resolve(img);
    };
    img.onerror = () => {
      clearTimeout(timer);
      reject(new Error('photo did not load'));
    };
    img.src = remote ? url + (url.includes('?') ? '&' : '?') + 'crossorigin=1' : url;
  });
}

/** A template photo as a JPEG data URL (the export writes JPEG whatever the source format), or null. */
export async function reencodeTemplatePhoto(id: string): Promise<string | null> {
  const url = templatePhotoUrl(id, 'lg');
  if (!url || typeof Image === 'undefined' || typeof document === 'undefined') return null;
  try {
    const img = await decodePicture(url);
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d');
    if (!context || canvas.width === 0 || canvas.height === 0) return null;
    context.drawImage(img, 0, 0);
    const data = canvas.toDataURL('image/jpeg', 0.86);
    return data.startsWith('data:image/jpeg') ? data : null;
  } catch {
    return null;
  }
}
