// Writes of the panes. Each edit names its slide and elements by id and reads them afresh from the
// store when it lands, so an edit that arrives after its slide or element went away (undo, another
// pane, an AI app) is dropped instead of landing on whatever took its place.
import type { ElementPatchEntry } from '../../deck/operations';
import { useDocumentStore } from '../../deck/store';
import type { Element, ElementPatch, Slide, SlidePatch } from '../../deck/types';

const options = (coalesce?: string) => (coalesce ? { coalesce } : {});

function slideById(slideId: string): Slide | null {
  return useDocumentStore.getState().doc?.content.slides.find((slide) => slide.id === slideId) ?? null;
}

/** One `updateElements` on the named elements that still exist; `patchFor` sees each as it is now. */
export function patchElements(
  slideId: string,
  ids: readonly string[],
  patchFor: (element: Element) => ElementPatch | null,
  coalesce?: string,
): void {
  const slide = slideById(slideId);
  if (!slide) return;
  const wanted = new Set(ids);
  const patches: ElementPatchEntry[] = [];
  for (const element of slide.elements ?? []) {
    if (!wanted.has(element.id)) continue;
    const patch = patchFor(element);
    if (patch) patches.push({ id: element.id, patch });
  }
  if (patches.length === 0) return;
  useDocumentStore.getState().apply([{ type: 'updateElements', slideId, patches }], options(coalesce));
}

/** One `updateSlide` on the named slide if it still exists; `patchFor` sees it as it is now. */
export function patchSlide(slideId: string, patchFor: (slide: Slide) => SlidePatch | null, coalesce?: string): void {
  const slide = slideById(slideId);
  if (!slide) return;
  const patch = patchFor(slide);
  if (!patch) return;
  useDocumentStore.getState().apply([{ type: 'updateSlide', id: slideId, patch }], options(coalesce));
}
