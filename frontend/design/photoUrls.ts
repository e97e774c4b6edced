// Template photo ids and the addresses of their pictures. Slides draw from these alone; the photo set
// tables stay with the template catalog. Every photo, of a curated or a generated template, is a
// stand-in the window draws on first request at "/templates/photos/<id>-<width>.webp".
export type PhotoSize = 'lg' | 'sm';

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

/** Address of a photo at that size ("sm" 480 wide, anything else 1280), or null for a non-photo id. */
export function templatePhotoUrl(id: string, size: PhotoSize | string = 'lg'): string | null {
  if (!isPhotoId(id)) return null;
  return `/templates/photos/${id}-${size === 'sm' ? 480 : 1280}.webp`;
}
