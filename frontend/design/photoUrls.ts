// Template photo ids and the addresses of their files. Slides draw from these alone; the photo set
// tables stay with the template catalog.
export type PhotoSize = 'lg' | 'sm';

/** The public image bucket folder of the generated templates' photos (no trailing slash). */
export const photoBucketBase: string =
  (import.meta.env?.VITE_PHOTO_BUCKET_BASE as string | undefined) ??
  'https://storage.googleapis.com/tessaron-ai-images/public/slides/templates';

const localIdForm = /^photo-[0-9]{9,16}-[0-9a-f]{6,20}$/;
const bucketPrefix = 'gcs-';

export function isLocalPhotoId(id: unknown): boolean {
  return typeof id === 'string' && localIdForm.test(id);
}

export function isBucketPhotoId(id: unknown): boolean {
  return typeof id === 'string' && id.startsWith(bucketPrefix) && localIdForm.test(id.slice(bucketPrefix.length));
}

export function isPhotoId(id: unknown): boolean {
  return isLocalPhotoId(id) || isBucketPhotoId(id);
}

/** Address of a photo file at that size ("sm" 480 wide, anything else 1280), or null for a non-photo id. */
export function templatePhotoUrl(id: string, size: PhotoSize | string = 'lg'): string | null {
  const width = size === 'sm' ? 480 : 1280;
  if (isLocalPhotoId(id)) return `/templates/photos/${id}-${width}.webp`;
  if (isBucketPhotoId(id)) return `${photoBucketBase}/${id.slice(bucketPrefix.length)}-${width}.webp`;
  return null;
}
