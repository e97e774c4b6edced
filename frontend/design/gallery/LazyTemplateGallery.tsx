// The gallery as the File screen and the templates dialog mount it: it arrives with the catalog.
import { chunkLoader } from '../../host/chunks';
import { Spinner, useChunk } from '../../kit/ui';
import { loadCatalog } from '../catalogLoader';
import type { TemplateGalleryProps } from './TemplateGallery';

export const loadGallery = chunkLoader(async () => {
  const [gallery] = await Promise.all([import('./TemplateGallery'), loadCatalog()]);
  return gallery;
});

export function LazyTemplateGallery(props: TemplateGalleryProps) {
  const gallery = useChunk(loadGallery);
  if (!gallery) {
    return (
      <div className="flex justify-center py-10" data-testid="template-gallery-loading">
        <Spinner />
      </div>
    );
  }
  return <gallery.TemplateGallery {...props} />;
}
