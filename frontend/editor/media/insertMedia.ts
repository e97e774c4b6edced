// Pictures and videos into the current slide: from bytes (drops, pastes), from the open dialog, or
// as an already stored reference. Each insertion is one undo step and selects the new element.
import { useDocumentStore } from '../../deck/store';
import { newImage, newVideo } from '../../deck/factories';
import { invokeBytes } from '../../host/commands';
import { openFileDialog } from '../../host/framework';
import { assetUrl, fileExtension, isImageExtension, isVideoExtension, probeMediaSize, putAsset } from '../../host/media';
import { showErrorNotice } from '../../kit/ui/notices';
import { displayName, errorText, mediaFileFilters, stripExtension } from '../workflow/paths';
import { toast } from 'sonner';

export type MediaKind = 'image' | 'video';

/** Inserts an already stored medium, sized to its proportions and centred, into the slide current now. */
export async function insertMediaElement(reference: string, kind: MediaKind, alt: string | null): Promise<void> {
  const slideId = useDocumentStore.getState().slideId;
  if (slideId === null) return;
  const url = assetUrl(reference);
  const size = url ? await probeMediaSize(url, kind) : null;
  const element = kind === 'video' ? newVideo(reference, size) : newImage(reference, size, alt);
  const store = useDocumentStore.getState();
  store.apply([{ type: 'addElements', slideId, elements: [element] }]);
  // The slide may have been left while the size was probed; the element is still the selection.
  store.select([element.id]);
}

/** Stores the bytes and inserts them; fails when storing fails. An unsupported type is told, not thrown. */
export async function insertMediaBytes(bytes: Uint8Array, fileName: string): Promise<void> {
  if (useDocumentStore.getState().slideId === null) return;
  const ext = fileExtension(fileName);
  const video = isVideoExtension(ext);
  if (!video && !isImageExtension(ext)) {
    showErrorNotice('errors.codes.UNSUPPORTED_FILE');
    return;
  }
  // putAsset answers the whole reference, "asset:" included.
  const reference = await putAsset(bytes, ext);
  await insertMediaElement(reference, video ? 'video' : 'image', stripExtension(fileName));
}

/**
 * For drops and pastes: inserts the bytes and tells the user when they cannot be stored, so a
 * medium never disappears without a word. Resolves to whether it was inserted.
 */
export async function insertMediaWithNotice(bytes: Uint8Array, fileName: string): Promise<boolean> {
  try {
    await insertMediaBytes(bytes, fileName);
    return true;
  } catch (failure) {
    toast.error(errorText(failure));
    return false;
  }
}

/** Reads a file of the computer and inserts it; a read or store failure is told and resolves false. */
export async function insertMediaFile(path: string): Promise<boolean> {
  let bytes: Uint8Array;
  try {
    bytes = await invokeBytes('file_read', { path });
  } catch (failure) {
    toast.error(errorText(failure));
    return false;
  }
  return insertMediaWithNotice(bytes, displayName(path));
}

/** The open dialog's answer as a list of paths. */
export function chosenPaths(answer: string | string[] | null): string[] {
  if (answer === null) return [];
  return Array.isArray(answer) ? answer : [answer];
}

/** Asks for pictures and videos and inserts each, one after the other; one failure does not stop the rest. */
export async function insertMediaFromDialog(): Promise<void> {
  const answer = await openFileDialog({ multiple: true, directory: false, filters: mediaFileFilters() });
  for (const path of chosenPaths(answer)) {
    await insertMediaFile(path);
  }
}
