// Sample slides of a template for previews. They depend only on the template's category and
// the catalog never changes while the editor runs, so each category is copied once.
import type { Slide } from '../../deck/types';
import { templateSampleSlides, type CatalogTemplate } from '../catalog';

const byCategory = new Map<string, readonly Slide[]>();

export function previewSlides(template: Pick<CatalogTemplate, 'category'>): readonly Slide[] {
  let slides = byCategory.get(template.category);
  if (!slides) {
    slides = Object.freeze(templateSampleSlides(template));
    byCategory.set(template.category, slides);
  }
  return slides;
}
