// What the commands act on: the selected elements and parts of the current slide, and the slide targets.
import { editableParts, isPartKey, partOfKey } from '../../deck/parts';
import { currentSlide, useDocumentStore, type DocumentStoreState } from '../../deck/store';
import type { Element, Slide, SlidePartName } from '../../deck/types';

type State = Pick<DocumentStoreState, 'doc' | 'slideId' | 'selected' | 'slideSelection'>;

const state = (): DocumentStoreState => useDocumentStore.getState();

/** Elements of the current slide whose ids are selected, in slide order. */
export function selectedElements(s: State = state()): Element[] {
  const slide = currentSlide(s);
  if (!slide) return [];
  const keys = new Set(s.selected);
  return (slide.elements ?? []).filter((element) => keys.has(element.id));
}

/** Selected part names in selection order, keeping only the current slide's editable parts. */
export function selectedParts(s: State = state()): SlidePartName[] {
  const slide = currentSlide(s);
  if (!slide) return [];
  const offered = new Set(editableParts(slide));
  const parts: SlidePartName[] = [];
  for (const key of s.selected) {
    const part = partOfKey(key);
    if (part && offered.has(part) && !parts.includes(part)) parts.push(part);
  }
  return parts;
}

/** The selected slides, else the current slide; in deck order, only those that exist. */
export function slideTargets(s: State = state()): Slide[] {
  const slides = s.doc?.content.slides ?? [];
  const ids = new Set(s.slideSelection.length > 0 ? s.slideSelection : s.slideId !== null ? [s.slideId] : []);
  return slides.filter((slide) => ids.has(slide.id));
}

/** The selected keys that are not part keys (element ids). */
export const selectedElementKeys = (s: State = state()): string[] => s.selected.filter((key) => !isPartKey(key));
