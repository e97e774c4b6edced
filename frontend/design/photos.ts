// Template photos: the photo set tables of the catalog.
import photoSetData from './data/photoSets.json';
import { generatedRows } from './data/generated';

export { isBucketPhotoId, isLocalPhotoId, isPhotoId, templatePhotoUrl, type PhotoSize } from './photoUrls';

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
