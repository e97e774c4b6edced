// The four actions on the open document that use the cloud storage. Each asks for a sign-in first,
// reports its outcome as a toast replacing its own loading toast, and never throws to its caller.
import { toast } from 'sonner';
import { deleteDraft } from '../deck/autosave';
import { normalizeDeck } from '../deck/normalize';
import { useDocumentStore, whenDeckWhole } from '../deck/store';
import { isDeck, type CloudRef } from '../deck/types';
import { SlidesApiError } from '../host/commands';
import { fileExtension, isVideoExtension } from '../host/media';
import { translate } from '../kit/i18n/globalLocale';
import { insertMediaElement } from '../editor/media/insertMedia';
import { useUiStore } from '../kit/state/uiStore';
import {
  baseName,
  commitOpenEdits,
  confirmUnsavedChanges,
  errorText,
  exportDocumentBytes,
  openDocument,
  openFailureOf,
  openFailureText,
  openPresentationBytes,
  stripExtension,
} from '../editor/workflow';
import { keepDiscardedChanges } from '../editor/workflow/unsaved';
import { dismissNotice, replaceWithError, replaceWithSuccess, showLoadingNotice } from '../kit/ui/notices';
import { createRevisionCounter } from '../editor/workflow/revision';
import { requireSignIn } from './authStore';
import { cloudStorageApi, cloudTargetOf, type StorageItem } from './cloudStorageApi';
import { slidesApi } from '../ai/aiApi';

const documentRevision = createRevisionCounter(useDocumentStore);

/**
 * Saves the open document into the storage. The document becomes clean only when it is still open,
 * has no file on this PC, and nothing changed since the export began; later edits stay unsaved and
 * keep their recovery copy.
 */
export async function saveToCloud(): Promise<void> {
  if (!requireSignIn(() => void saveToCloud())) return;
  if (useDocumentStore.getState().restToCome) await whenDeckWhole();
  commitOpenEdits();
  const doc = useDocumentStore.getState().doc;
  if (!doc) return;
  const previous = doc.cloud;
  const { folder, fileName } = cloudTargetOf(previous?.storagePath, doc.title);
  const notice = showLoadingNotice('cloud.saving');
  try {
    const cloud: CloudRef = { ...(previous ?? { storagePath: null, deckId: null }), storagePath: folder + '/' + fileName };
    // Before the export, so that the uploaded file names its own storage path.
    useDocumentStore.getState().setCloud(cloud);
    const exported = documentRevision();
    const bytes = await exportDocumentBytes();
    await cloudStorageApi.upload(bytes, fileName, folder);
    const now = useDocumentStore.getState();
    if (now.doc && now.doc.id === doc.id && !now.doc.filePath && documentRevision() === exported) {
      now.markSaved(null);
      void deleteDraft(doc.id);
    }
    toast.success(translate('cloud.saved', { name: fileName }), { id: notice });
    useUiStore.getState().openBackstage(null);
  } catch (error) {
    if (useDocumentStore.getState().doc?.id === doc.id) useDocumentStore.getState().setCloud(previous);
    replaceWithError(notice, errorText(error));
  }
}

/** Opens a storage presentation as the document. */
export async function openCloudFile(path: string): Promise<void> {
  if (!requireSignIn()) return;
  if (!(await confirmUnsavedChanges())) return;
  const name = baseName(path);
  const notice = showLoadingNotice('files.opening', { name });
  try {
    const bytes = await cloudStorageApi.download(path);
    await openPresentationBytes(bytes, name, { storagePath: path });
    dismissNotice(notice);
    useUiStore.getState().setCloudOpen(false);
  } catch (error) {
    keepDiscardedChanges();
    replaceWithError(notice, openFailureText(name, openFailureOf(error)));
  }
}

/** Opens one of the service's web decks as the document. */
export async function openWebDeck(id: string): Promise<void> {
  if (!requireSignIn()) return;
  if (!(await confirmUnsavedChanges())) return;
  const notice = showLoadingNotice('cloud.openingDeck');
  try {
    const reply = await slidesApi.get(id);
    const content = reply && isDeck(reply.content) ? normalizeDeck(reply.content) : null;
    if (!reply || !content || content.slides.length === 0) {
      throw new SlidesApiError(translate('cloud.legacyDeck'), { code: 'LEGACY_DECK' });
    }
    openDocument(reply.title || translate('files.untitled'), content, { cloud: { storagePath: null, deckId: reply.id } });
    dismissNotice(notice);
    useUiStore.getState().setCloudOpen(false);
  } catch (error) {
    keepDiscardedChanges();
    replaceWithError(notice, errorText(error));
  }
}

/** Puts a storage picture or video on the current slide. */
export async function insertCloudAsset(item: StorageItem): Promise<void> {
  if (!requireSignIn()) return;
  const notice = showLoadingNotice('assets.downloading', { name: item.name });
  try {
    const reference = await cloudStorageApi.fetchAsset(item);
    const kind = isVideoExtension(fileExtension(item.name)) ? 'video' : 'image';
    await insertMediaElement(reference, kind, stripExtension(item.name));
    replaceWithSuccess(notice, 'assets.inserted');
  } catch (error) {
    replaceWithError(notice, errorText(error));
  }
}

/** The Insert tab's "My Tessaron assets": the picker, after a sign-in when needed. */
export function openAssetPicker(): void {
  const open = () => useUiStore.getState().setAssetsOpen(true);
  if (requireSignIn(open)) open();
}

/** The account menu's "Open from Tessaron Cloud". */
export function openCloudDialog(): void {
  useUiStore.getState().setCloudOpen(true);
}
