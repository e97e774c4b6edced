// Opening a .pptx (and .ppsx, .potx, .pptm): a file this editor wrote and nobody changed since
// comes back exactly from its deck part; any other file is read as free slides.
import { fitDeckToLoadBudget } from '../../deck/loadBudget';
import { normalizeDeck } from '../../deck/normalize';
import { DECK_VERSION, type CloudRef, type Deck, type Slide } from '../../deck/types';
import { parseDeckPart } from '../deckPart';
import { loadPackage, PackageReader } from '../package';
import { readDeckPart, restoreMissingMedia, slidesMatch, withoutRemoteMedia, type MediaAccess } from './deckPart';
import { storeMediaAlongside } from './mediaAlongside';
import { fileProperties, type FileProperties } from './properties';
import type { SimplifiedCounts } from './simplified';
import type { NotKept } from './keptAccount';
import { importSlidesFromPackage, NOT_A_PRESENTATION } from './slides';

export { importSlidesAsFree, NOT_A_PRESENTATION } from './slides';
export { simplificationKinds, simplifiedKinds, type Simplification, type SimplifiedCounts } from './simplified';
export { notKeptKinds, notKeptKindsOf, type AccountKind, type NotKept, type NotKeptKind } from './keptAccount';
export type { FileProperties } from './properties';
export { readDeckPart, restoreMissingMedia, type MediaAccess } from './deckPart';

export interface PptxImportResult {
  title: string;
  content: Deck;
  cloud: CloudRef | null;
  restored: boolean;
  editedElsewhere: boolean;
  skipped: number;
  /** What opened in a simpler form than the file holds it (fills, effects, merged cells ...), by kind. */
  simplified?: SimplifiedCounts;
  /** What the file holds that the opened deck does not keep, by kind (the simplified kinds included). */
  notKept?: NotKept;
  /** The author and subject the file names, to be kept when it is written again. */
  properties?: FileProperties;
  /** Pictures and videos at web addresses, left out of a deck this editor wrote. */
  remoteMedia?: number;
  /** The deck was more than the editor takes in at once: only its first part came in. */
  trimmed?: boolean;
}

export interface ImportOptions {
  /**
   * The file was downloaded from the cloud. Only then does its deck part's cloud reference count:
   * a local file must not be able to point the editor's next save at someone's cloud file.
   */
  fromCloud?: boolean;
  /**
   * Given the deck of the file's first slide alone, its pictures stored, while the other slides are
   * still being read (a file read as free slides only); they are read once what it returns has
   * settled. The result still holds every slide, the first one as it was given here.
   */
  onFirstSlide?: (first: FirstSlideImport) => Promise<void> | void;
}

export interface FirstSlideImport {
  title: string;
  content: Deck;
  cloud: CloudRef | null;
}

export async function importPptx(
  bytes: Uint8Array,
  fallbackTitle: string,
  media: MediaAccess,
  options: ImportOptions = {},
): Promise<PptxImportResult> {
  const alongside = storeMediaAlongside(media);
  const { onFirstSlide } = options;
  const handFirst = onFirstSlide
    ? async (first: FirstSlideImport) => {
        // Nothing that names a picture is handed on before the picture is stored.
        await alongside.stored();
        await onFirstSlide(first);
      }
    : undefined;
  const result = await importWith(bytes, fallbackTitle, alongside, options, handFirst);
  await alongside.stored();
  return result;
}

/** The free slides as a deck under the same limits, id and text rules as every other deck; null if none. */
function freeDeck(slides: Slide[], language: string): { deck: Deck; cut: boolean } | null {
  const built = {
    version: DECK_VERSION,
    theme: { preset: 'minimal' },
    meta: {
      purpose: 'general',
      language,
      audience: null,
      prompt: '',
      sources: [],
      outline: null,
      slideCount: slides.length,
    },
    slides,
  };
  const content = normalizeDeck(built);
  if (!content) return null;
  const fitted = fitDeckToLoadBudget(content);
  return { deck: fitted.deck, cut: fitted.cut };
}

async function importWith(
  bytes: Uint8Array,
  fallbackTitle: string,
  media: MediaAccess,
  options: ImportOptions,
  handFirst?: (first: FirstSlideImport) => Promise<void>,
): Promise<PptxImportResult> {
  const pkg = new PackageReader(await loadPackage(bytes));
  if (!pkg.has('ppt/presentation.xml')) throw new Error(NOT_A_PRESENTATION);

  const properties = await fileProperties(pkg);
  const partText = await readDeckPart(pkg);
  const payload = partText === null ? null : parseDeckPart(partText);
  const cloud = payload && options.fromCloud === true ? payload.cloud : null;

  if (payload && (await slidesMatch(pkg, payload.fingerprint))) {
    const { deck, removed } = withoutRemoteMedia(payload.content);
    const fitted = fitDeckToLoadBudget(deck);
    await restoreMissingMedia(pkg, fitted.deck, media);
    return {
      title: payload.title !== '' ? payload.title : fallbackTitle,
      content: fitted.deck,
      cloud,
      restored: true,
      editedElsewhere: false,
      skipped: 0,
      properties,
      remoteMedia: removed,
      trimmed: fitted.cut,
    };
  }

  const language = payload?.content.meta.language ?? 'en';
  const free = await importSlidesFromPackage(
    pkg,
    media.putMedia,
    fallbackTitle,
    handFirst &&
      ((slide, title) => {
        const first = freeDeck([slide], language);
        return first && first.deck.slides.length > 0 ? handFirst({ title, content: first.deck, cloud }) : undefined;
      }),
  );
  const fitted = freeDeck(free.slides, language);
  if (!fitted) throw new Error(NOT_A_PRESENTATION);
  return {
    title: free.title,
    content: fitted.deck,
    cloud,
    restored: false,
    editedElsewhere: payload !== null,
    skipped: free.skipped,
    simplified: free.simplified,
    notKept: free.notKept,
    properties,
    trimmed: fitted.cut,
  };
}
