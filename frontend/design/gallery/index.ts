export { LazyTemplateGallery, loadGallery } from './LazyTemplateGallery';
export type { TemplateGalleryProps } from './TemplateGallery';
export { GALLERY_PAGE_SIZE, filterTemplates, galleryPage, galleryReducer, templateCreditLine } from './galleryModel';
export { applyTemplateToOpenDocument, newTemplateDeck, templateApplyOps } from './templateActions';
