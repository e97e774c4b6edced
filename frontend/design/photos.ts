// Template photos: the photo set tables, photo ids and their addresses.
import photoSetData from './data/photoSets.json';
import { generatedRows } from './data/generated';

export type PhotoSize = 'lg' | 'sm';

export interface DesignPhotoSet {
  readonly ids: readonly string[];
  readonly by: readonly string[];
}

export interface TopicPhotoSet extends DesignPhotoSet {
  readonly cards: readonly string[];
}

interface PhotoSetData {
  names: string[];
  localIds: string[];
  bucketIds: string[];
  topic: [string, number[], number[], number[]][];
  design: [string, number[], number[]][];
  generated: [number[], number[]][];
}

const data = photoSetData as unknown as PhotoSetData;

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

const names = (indexes: readonly number[]) => Object.freeze(indexes.map((i) => data.names[i]));
const localPhotos = (indexes: readonly number[]) => Object.freeze(indexes.map((i) => data.localIds[i]));
const bucketPhotos = (indexes: readonly number[]) => Object.freeze(indexes.map((i) => data.bucketIds[i]));

/** Photo sets of the sample deck topics, keyed by sample deck id. */
export const topicPhotoSets: ReadonlyMap<string, TopicPhotoSet> = new Map(
  data.topic.map(([key, ids, cards, by]) => [
    key,
    Object.freeze({ ids: localPhotos(ids), cards: localPhotos(cards), by: names(by) }),
  ]),
);

/** Photo sets of the designs, keyed by design id. */
export const designPhotoSets: ReadonlyMap<string, DesignPhotoSet> = new Map(
  data.design.map(([key, ids, by]) => [key, Object.freeze({ ids: localPhotos(ids), by: names(by) })]),
);

if (data.generated.length !== generatedRows.length) {
  throw new Error(`generated photo sets: ${data.generated.length} sets for ${generatedRows.length} rows`);
}

/** Photo sets of the generated templates, keyed by template id; the table follows the rows' order. */
export const generatedPhotoSets: ReadonlyMap<string, DesignPhotoSet> = new Map(
  data.generated.map(([ids, by], i) => [generatedRows[i][0], Object.freeze({ ids: bucketPhotos(ids), by: names(by) })]),
);

/** Every photo id that ships with the editor as files. */
export const localPhotoIds: readonly string[] = Object.freeze([...data.localIds]);
