// The template catalog (templates, photo sets, sample decks) is the page's largest part and opening a
// file never needs it: it is fetched with the first gallery, template choice or AI app tool call.
import { setCatalogPort } from '../deck/catalogPort';
import { chunkLoader } from '../host/chunks';

export type TemplateCatalogModule = typeof import('./catalog');

/** The catalog; once it has arrived, the deck factories look templates up in it. */
export const loadCatalog = chunkLoader(async (): Promise<TemplateCatalogModule> => {
  const catalog = await import('./catalog');
  setCatalogPort({
    templateById: catalog.templateById,
    sampleDeckById: catalog.sampleDeckById,
    templateSampleSlides: catalog.templateSampleSlides,
  });
  return catalog;
});
