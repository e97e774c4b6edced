// Save, Save as and the write beneath them.
import { deleteDraft } from '../../deck/autosave';
import { defaultFileName } from '../../deck/fileName';
import { useDocumentStore, whenDeckWhole } from '../../deck/store';
import { debugLog, invokeCommand, invokeRaw } from '../../host/commands';
import { saveFileDialog } from '../../host/framework';
import { readMedia } from '../../host/media';
import { translate } from '../../kit/i18n/globalLocale';
import { useUiStore } from '../../kit/state/uiStore';
import type { Document } from '../../deck/types';
import { filePropertiesOf } from './fileProperties';
import { editedCopyPath, forgetPartialImport, protectedOriginal } from './keepOriginal';
import { replaceWithError, replaceWithSuccess, showCountNotice, showLoadingNotice, showNoticeText } from '../../kit/ui/notices';
import { commitOpenEdits } from './openEdits';
import { folderOpenedFrom } from './openedFrom';
import { displayName, errorText, pptxFileFilters, pptxTarget, stripExtension } from './paths';
import { pptxCodec } from './pptxCodec';
import { createRevisionCounter } from './revision';
import { fileTitleOf, isUntitled, withoutUntitledMark } from './untitled';

const documentRevision = createRevisionCounter(useDocumentStore);

// Every entry point below first waits for an opened file's other slides: a file is never written from
// its first slide alone.

/** The open document as .pptx bytes; throws when none is open. */
export async function exportDocumentBytes(): Promise<Uint8Array> {
  if (useDocumentStore.getState().restToCome) await whenDeckWhole();
  commitOpenEdits();
  const doc = useDocumentStore.getState().doc;
  if (!doc) throw new Error('no document');
  const result = await pptxCodec().exportPptx(doc.title, doc.content, { readMedia, cloud: doc.cloud, properties: filePropertiesOf(doc.id) });
  if (result.missingMedia > 0) showCountNotice('files.missingMedia', result.missingMedia);
  return result.bytes;
}

/**
 * Exports and writes the document to `path`. The document becomes clean only when nothing changed
 * since the export began; later edits stay unsaved and keep their recovery copy.
 */
export async function writeDocumentTo(path: string): Promise<void> {
  if (useDocumentStore.getState().restToCome) await whenDeckWhole();
  commitOpenEdits();
  const exported = documentRevision();
  const exportedId = useDocumentStore.getState().doc?.id;
  const bytes = await exportDocumentBytes();
  await invokeRaw('file_write', bytes, { 'x-path': path });
  const store = useDocumentStore.getState();
  const doc = store.doc;
  // Another document opened meanwhile: the file is written, but it is not that document's file.
  if (doc && doc.id === exportedId) {
    forgetPartialImport(doc.id);
    if (documentRevision() === exported) {
      store.markSaved(path);
      void deleteDraft(doc.id);
    } else {
      useDocumentStore.setState({ doc: { ...doc, filePath: path } });
    }
  }
  invokeCommand('recent_add', { path }).catch((error: unknown) => debugLog('recent add failed', error));
}

/** Writes to a given .pptx path; an untitled document takes the file's name as its title. */
export async function saveDocumentToPath(path: string): Promise<void> {
  if (useDocumentStore.getState().restToCome) await whenDeckWhole();
  commitOpenEdits();
  const doc = useDocumentStore.getState().doc;
  if (!doc) throw new Error('no document');
  const untitled = isUntitled(doc);
  if (untitled) useDocumentStore.getState().setTitle(stripExtension(displayName(path)));
  try {
    await writeDocumentTo(path);
  } catch (error) {
    if (untitled) useDocumentStore.getState().setTitle(doc.title);
    throw error;
  }
  const saved = useDocumentStore.getState().doc;
  if (untitled && saved) useDocumentStore.setState({ doc: withoutUntitledMark(saved) });
}

/**
 * Save: to the document's file, or through Save as when it has none, or when its file holds items
 * the import left out (a copy is proposed instead of writing over them).
 */
export async function saveDocument(): Promise<boolean> {
  if (useDocumentStore.getState().restToCome) await whenDeckWhole();
  commitOpenEdits();
  const doc = useDocumentStore.getState().doc;
  if (!doc) return false;
  if (!doc.filePath || protectedOriginal(doc)) return saveDocumentAs();
  const notice = showLoadingNotice('files.saving');
  try {
    await writeDocumentTo(doc.filePath);
    replaceWithSuccess(notice, 'files.saved');
    return true;
  } catch (error) {
    replaceWithError(notice, errorText(error));
    return false;
  }
}

async function pathExists(path: string): Promise<boolean> {
  try {
    return (await invokeCommand<boolean>('path_exists', { path })) === true;
  } catch {
    // Unknown counts as taken: asking once more is better than writing over a file.
    return true;
  }
}

/**
 * Asks for a .pptx path. The dialog itself confirms replacing the file it was given; when ".pptx"
 * had to be added and that file exists, the dialog is shown again on the completed name, so an
 * existing file is never replaced without the user choosing it.
 */
async function chooseSavePath(defaultPath: string, title?: string): Promise<string | null> {
  let proposed = defaultPath;
  for (;;) {
    const chosen = await saveFileDialog({ defaultPath: proposed, filters: pptxFileFilters, ...(title ? { title } : {}) });
    if (typeof chosen !== 'string' || chosen === '') return null;
    const target = pptxTarget(chosen);
    if (target === chosen || !(await pathExists(target))) return target;
    proposed = target;
  }
}

/** What the save dialog proposes, and why when it is not the document's own file. */
function saveDialogProposal(doc: Document): { defaultPath: string; reason?: string } {
  const original = protectedOriginal(doc);
  if (original) return { defaultPath: editedCopyPath(original), reason: translate('files.keepOriginal') };
  return { defaultPath: doc.filePath ?? folderOpenedFrom(doc) + defaultFileName(fileTitleOf(doc), 'pptx') };
}

/** Save as with the system dialog. */
export async function saveDocumentAs(): Promise<boolean> {
  if (useDocumentStore.getState().restToCome) await whenDeckWhole();
  commitOpenEdits();
  const doc = useDocumentStore.getState().doc;
  if (!doc) return false;
  const { defaultPath, reason } = saveDialogProposal(doc);
  if (reason) showNoticeText(reason);
  const target = await chooseSavePath(defaultPath, reason);
  if (target === null) return false;
  const notice = showLoadingNotice('files.saving');
  try {
    await saveDocumentToPath(target);
    replaceWithSuccess(notice, 'files.saved');
    useUiStore.getState().openBackstage(null);
    return true;
  } catch (error) {
    replaceWithError(notice, errorText(error));
    return false;
  }
}
