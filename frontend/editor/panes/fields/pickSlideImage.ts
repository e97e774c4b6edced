// The image-text slide's "Choose picture": a file from the computer into the slide's picture.
import { invokeBytes } from '../../../host/commands';
import { openFileDialog } from '../../../host/framework';
import { fileExtension, isImageExtension, putAsset } from '../../../host/media';
import { translate } from '../../../kit/i18n';
import { showErrorNotice } from '../../../kit/ui/notices';
import { patchSlide } from '../paneEdits';

export const slideImageExtensions = ['png', 'jpg', 'jpeg', 'gif', 'webp', 'bmp'];

export async function pickSlideImage(slideId: string): Promise<void> {
  const path = await openFileDialog({ filters: [{ name: translate('files.filterMedia'), extensions: slideImageExtensions }] });
  if (!path) return;
  const ext = fileExtension(path);
  if (!isImageExtension(ext)) return;
  let reference: string;
  try {
    const bytes = await invokeBytes('file_read', { path });
    reference = await putAsset(bytes, ext);
  } catch {
    showErrorNotice('errors.status.generic');
    return;
  }
  patchSlide(slideId, (slide) => ({ image: { url: reference, alt: slide.image?.alt ?? null } }));
}
