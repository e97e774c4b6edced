// New, open and close: every way a document comes into the editor or leaves it.
import { blankDeck } from '../../deck/factories';
import { useDocumentStore } from '../../deck/store';
import type { CloudRef, Deck } from '../../deck/types';
import { deckFromTemplate } from '../../deck/factories';
import { SlidesApiError, debugLog, invokeBytes, invokeCommand } from '../../host/commands';
import { openFileDialog } from '../../host/framework';
import { assetNameFor, fileExtension, putAsset } from '../../host/media';
import { loadCatalog } from '../../design/catalogLoader';
import { currentLocale, translate, translateCount } from '../../kit/i18n/globalLocale';
import { intlLocales } from '../../kit/i18n/locales';
import { notKeptKindsOf, simplificationKinds, simplifiedKinds, type AccountKind, type PptxImportResult } from '../../pptx/import';
import { rememberFileProperties } from './fileProperties';
import { useUiStore } from '../../kit/state/uiStore';
import { rememberPartialImport } from './keepOriginal';
import { dismissNotice, replaceWithError, showErrorNotice, showLastingNotice, showLoadingNotice, showNotice } from '../../kit/ui/notices';
import { openFailureOf, openFailureText, type OpenFailure } from './openFailure';
import { rememberOpenedFrom } from './openedFrom';
import { displayName, newDocumentOptions, presentationFileFilters, stripExtension } from './paths';
import { pptxCodec, type FirstSlideImport, type ImportMediaAccess } from './pptxCodec';
import { markedUntitled } from './untitled';
import { confirmUnsavedChanges, keepDiscardedChanges, settleDiscardedChanges } from './unsaved';

export const importMediaAccess: ImportMediaAccess = {
  putMedia: (bytes, ext) => putAsset(bytes, ext),
  missingAssets: (names) => invokeCommand<string[]>('asset_missing', { names }),
  assetNameFor,
};

export interface OpenDocumentOptions {
  filePath?: string | null;
  cloud?: CloudRef | null;
  dirty?: boolean;
  /** Only the file's first slide: the rest follows through the store's `takeImportRest`. */
  restToCome?: boolean;
}

/** Loads a new document into the store and closes the File screen. */
export function openDocument(title: string, content: Deck, options: OpenDocumentOptions = {}): void {
  openInStore({ title, content, filePath: options.filePath ?? null, cloud: options.cloud ?? null }, options);
}

// The notice that an import left items out stays until it is closed or another document opens.
// Each document's notice has its own id: the notice list removes a dismissed id a frame later, which
// would take a new notice of the same id with it.
let leftOutNotice: string | null = null;

function dismissLeftOutNotice(): void {
  if (leftOutNotice !== null) dismissNotice(leftOutNotice);
  leftOutNotice = null;
}

/** "a, b and c" in the interface language. */
function listText(items: string[]): string {
  try {
    return new Intl.ListFormat(intlLocales[currentLocale()], { type: 'conjunction' }).format(items);
  } catch {
    return items.join(', ');
  }
}

interface LeftOut {
  skipped: number;
  remoteMedia: number;
  /** What the file holds that the deck does not keep, simplified forms included, in notice order. */
  notKept: AccountKind[];
  slideSize: string | null;
}

function leftOutOf(result: PptxImportResult): LeftOut {
  const notKept = result.notKept ? notKeptKindsOf(result.notKept) : simplifiedKinds(result.simplified);
  // Items left out are named by their own sentence.
  const named = result.skipped > 0 ? notKept.filter((kind) => kind !== 'objects') : notKept;
  return { skipped: result.skipped, remoteMedia: result.remoteMedia ?? 0, notKept: named, slideSize: result.notKept?.slideSize ?? null };
}

const hasLeftOut = (leftOut: LeftOut) => leftOut.skipped > 0 || leftOut.remoteMedia > 0 || leftOut.notKept.length > 0;

/** Kinds a notice names before the rest go as "other formatting": it stays one short sentence. */
const NAMED_KINDS = 3;

function kindText(kind: AccountKind, slideSize: string | null): string {
  if ((simplificationKinds as readonly string[]).includes(kind)) return translate(`files.simplifiedKinds.${kind}`);
  return translate(`files.notKeptKinds.${kind}`, kind === 'slideSize' ? { ratio: slideSize ?? '' } : undefined);
}

/**
 * Says what an import left out: items it could not read, media at web addresses, and what the
 * deck does not keep, the first few kinds by name.
 */
function showLeftOutNotice(docId: string, { skipped, remoteMedia, notKept, slideSize }: LeftOut): void {
  dismissLeftOutNotice();
  leftOutNotice = 'files-left-out-' + docId;
  const parts: string[] = [];
  if (skipped > 0) parts.push(translateCount('files.skipped', skipped));
  if (remoteMedia > 0) parts.push(translateCount('files.remoteMedia', remoteMedia));
  if (notKept.length > 0) {
    const shown = notKept.length > NAMED_KINDS + 1 ? [...notKept.slice(0, NAMED_KINDS).filter((kind) => kind !== 'other'), 'other' as const] : notKept;
    const items = listText(shown.map((kind) => kindText(kind, slideSize)));
    parts.push(translate('files.notKept', { items }));
  }
  showLastingNotice(leftOutNotice, parts.join(' '));
}

function openInStore(
  doc: Parameters<ReturnType<typeof useDocumentStore.getState>['open']>[0],
  options: { dirty?: boolean; restToCome?: boolean } = {},
): void {
  dismissLeftOutNotice();
  useDocumentStore.getState().open(doc, { dirty: options.dirty ?? false, restToCome: options.restToCome ?? false });
  useUiStore.getState().openBackstage(null);
  void settleDiscardedChanges();
}

function openUntitled(content: Deck): void {
  const title = translate('files.untitled');
  openInStore(markedUntitled({ title, content, filePath: null, cloud: null }, title));
}

/** File > New blank. */
export async function newBlankPresentation(): Promise<void> {
  if (!(await confirmUnsavedChanges())) return;
  openUntitled(blankDeck(newDocumentOptions()));
}

/** A new presentation in a catalog template's design, with its sample slides or one cover slide. */
export async function newPresentationFromTemplate(templateId: string, withSamples: boolean): Promise<void> {
  const template = (await loadCatalog()).templateById(templateId);
  if (!template) return;
  if (!(await confirmUnsavedChanges())) return;
  openUntitled(deckFromTemplate(template, newDocumentOptions(), { withSamples }));
  useUiStore.getState().setTemplatesOpen(false);
}

/**
 * Imports .pptx bytes and opens them; throws on failure. With no document open, the first slide is
 * shown as soon as it is read and the other slides follow as one change; a failure after that
 * closes it again, so it ends as a failure before it would have.
 */
export async function openPresentationBytes(
  bytes: Uint8Array,
  fileName: string,
  options: { filePath?: string | null; storagePath?: string | null } = {},
): Promise<void> {
  const fallbackTitle = stripExtension(fileName);
  const cloudOf = (found: CloudRef | null): CloudRef | null =>
    options.storagePath ? { ...(found ?? { deckId: null }), storagePath: options.storagePath } : found;
  const pptxPath = options.filePath && fileExtension(options.filePath) === 'pptx' ? options.filePath : null;
  // Over an open document the file replaces it only whole, so a failure leaves that one in place.
  let early = null as { docId: string; firstId: string } | null;
  const onFirstSlide =
    useDocumentStore.getState().doc === null
      ? (first: FirstSlideImport) => {
          if (useDocumentStore.getState().doc !== null) return;
          openDocument(first.title || fallbackTitle, first.content, { filePath: pptxPath, cloud: cloudOf(first.cloud), restToCome: true });
          const opened = useDocumentStore.getState().doc;
          if (opened) early = { docId: opened.id, firstId: first.content.slides[0].id };
          // The other slides are read once the first is on screen, not in the way of its drawing.
          return afterNextPaint();
        }
      : undefined;
  try {
    // A cloud reference inside a local file is not trusted to aim the next save at a cloud file.
    const result = await pptxCodec().importPptx(bytes, fallbackTitle, importMediaAccess, {
      fromCloud: Boolean(options.storagePath),
      onFirstSlide,
    });
    if (result.content.slides.length === 0) {
      throw new SlidesApiError(translate('files.empty'), { code: 'EMPTY_PRESENTATION' });
    }
    const cloud = cloudOf(result.cloud);
    // Only part of a deck too large to open whole came in: a plain Save must not write it over the file.
    const filePath = result.trimmed ? null : pptxPath;
    const shown = early;
    if (shown) {
      // Replaced or closed meanwhile: the user has moved on from this file.
      if (useDocumentStore.getState().doc?.id !== shown.docId) return;
      const rest = result.content.slides.filter((slide) => slide.id !== shown.firstId);
      useDocumentStore.getState().takeImportRest(shown.docId, { slides: rest, filePath });
    } else {
      openDocument(result.title || fallbackTitle, result.content, { filePath, cloud });
    }
    if (result.trimmed) showNotice('files.tooLarge');
    if (result.editedElsewhere) showNotice('files.editedElsewhere');
    const opened = useDocumentStore.getState().doc;
    if (opened) rememberFileProperties(opened.id, result.properties);
    const leftOut = leftOutOf(result);
    if (hasLeftOut(leftOut)) {
      // The file still holds what the deck left out or does not keep: Save must not write over it.
      if (opened && filePath) rememberPartialImport(opened.id, filePath);
      if (opened) showLeftOutNotice(opened.id, leftOut);
    }
  } finally {
    // However the import ended, a first slide still waiting for its rest goes: the file did not open.
    const shown = early;
    const store = useDocumentStore.getState();
    if (shown && store.doc?.id === shown.docId && store.restToCome) store.close();
  }
}

// A window that draws no frames (hidden) holds the reading back no longer than this.
const PAINT_WAIT_MS = 250;

/** Resolves once the page has drawn its next frame, or after a short while if it draws none. */
function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    const done = () => setTimeout(resolve, 0);
    if (typeof requestAnimationFrame !== 'function') return done();
    const timer = setTimeout(resolve, PAINT_WAIT_MS);
    requestAnimationFrame(() => {
      clearTimeout(timer);
      done();
    });
  });
}

const readFile = (path: string) => invokeBytes('file_read', { path });

/**
 * Opens a presentation file with notices; true when it opened. `read` gives its bytes (a read under
 * way); `onFailure` hears why a file that was read or imported did not open.
 */
export async function openPresentationFile(
  path: string,
  read: (path: string) => Promise<Uint8Array> = readFile,
  onFailure?: (failure: OpenFailure) => void,
): Promise<boolean> {
  if (fileExtension(path) === 'ppt') {
    showErrorNotice('files.legacyPpt');
    return false;
  }
  if (!(await confirmUnsavedChanges())) return false;
  const name = displayName(path);
  const notice = showLoadingNotice('files.opening', { name });
  try {
    const bytes = await read(path);
    await openPresentationBytes(bytes, name, { filePath: path });
    rememberOpenedFrom(useDocumentStore.getState().doc, path);
  } catch (error) {
    keepDiscardedChanges();
    const failure = openFailureOf(error);
    replaceWithError(notice, openFailureText(name, failure));
    onFailure?.(failure);
    return false;
  }
  invokeCommand('recent_add', { path }).catch((error: unknown) => debugLog('recent add failed', error));
  dismissNotice(notice);
  return true;
}

/** File > Open: the system dialog, then the chosen file. */
export async function openPresentationDialog(): Promise<void> {
  const path = await openFileDialog({ multiple: false, directory: false, filters: presentationFileFilters });
  if (typeof path === 'string' && path !== '') await openPresentationFile(path);
}

/** The first presentation named on the command line, its bytes already on their way. */
export interface StartupRead {
  path: string;
  bytes: Promise<Uint8Array>;
}

/**
 * Asks for the start-up path and starts reading the file at once, so its bytes travel while the
 * page is still starting. Null when no presentation was named.
 */
export async function beginStartupRead(): Promise<StartupRead | null> {
  let paths: unknown = [];
  try {
    paths = await invokeCommand<string[]>('startup_files');
  } catch {
    paths = [];
  }
  const path = Array.isArray(paths) ? paths.find((p): p is string => typeof p === 'string') : undefined;
  if (path === undefined) return null;
  // A legacy .ppt is refused by name; nothing to read.
  const bytes = fileExtension(path) === 'ppt' ? Promise.reject(new Error('not read')) : readFile(path);
  // The opener looks at a failed read later; it is no unhandled failure meanwhile.
  bytes.catch(() => {});
  return { path, bytes };
}

/** Opens the first presentation named on the command line; true when there was one. */
export async function openStartupFile(read: Promise<StartupRead | null> = beginStartupRead()): Promise<boolean> {
  const startup = await read;
  if (startup === null) return false;
  await openPresentationFile(startup.path, () => startup.bytes);
  return true;
}

/** File > Close: after the unsaved-changes question, no document is open and the File screen shows "home". */
export async function closeDocument(): Promise<boolean> {
  if (!useDocumentStore.getState().doc) return false;
  if (!(await confirmUnsavedChanges())) return false;
  dismissLeftOutNotice();
  useDocumentStore.getState().close();
  useUiStore.getState().openBackstage('home');
  await settleDiscardedChanges();
  return true;
}
