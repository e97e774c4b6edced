// Commands on whole slides. Each is one apply, so one undo step.
import { newSlide, changeLayout } from '../../deck/layouts';
import { duplicateSlide } from '../../deck/factories';
import { currentSlide, useDocumentStore } from '../../deck/store';
import type { SlideLayout } from '../../deck/types';
import { translate } from '../../kit/i18n';
import { slideTargets } from './selection';

const store = () => useDocumentStore.getState();

const placeholderText = () => ({ title: translate('editor.newSlideTitle'), point: translate('editor.newSlidePoint') });

export function addSlide(layout: SlideLayout): void {
  const s = store();
  if (!s.doc) return;
  const slide = newSlide(layout, placeholderText());
  const index = s.doc.content.slides.findIndex((item) => item.id === s.slideId);
  s.apply([{ type: 'insertSlides', at: index + 1, slides: [slide] }], { select: slide.id });
}

export function duplicateSelectedSlides(): void {
  const s = store();
  if (!s.doc) return;
  const targets = slideTargets(s);
  if (targets.length === 0) return;
  const slides = s.doc.content.slides;
  const last = Math.max(...targets.map((slide) => slides.indexOf(slide)));
  const copies = targets.map(duplicateSlide);
  s.apply([{ type: 'insertSlides', at: last + 1, slides: copies }], { select: copies[0].id });
}

export function deleteSelectedSlides(): void {
  const s = store();
  if (!s.doc) return;
  const targets = slideTargets(s);
  if (targets.length === 0) return;
  const ids = targets.map((slide) => slide.id);
  if (targets.length >= s.doc.content.slides.length) {
    const blank = newSlide('free', placeholderText());
    s.apply(
      [
        { type: 'deleteSlides', ids },
        { type: 'insertSlides', at: 0, slides: [blank] },
      ],
      { select: blank.id },
    );
    return;
  }
  s.apply([{ type: 'deleteSlides', ids }]);
}

export function moveSelectedSlides(direction: -1 | 1): void {
  const s = store();
  if (!s.doc) return;
  const slides = s.doc.content.slides;
  const targets = slideTargets(s);
  const positions = targets.map((slide) => slides.indexOf(slide)).filter((i) => i >= 0);
  if (positions.length === 0) return;
  const to = direction < 0 ? Math.min(...positions) - 1 : Math.max(...positions) + 2;
  if (to < 0 || to > slides.length) return;
  s.apply([{ type: 'moveSlides', ids: targets.map((slide) => slide.id), to }]);
}

export function toggleSlideHidden(): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide) return;
  s.apply([{ type: 'updateSlide', id: slide.id, patch: { hidden: !slide.hidden } }]);
}

export function changeSlideLayout(layout: SlideLayout): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide || slide.layout === layout) return;
  if (layout === 'free') {
    s.apply([{ type: 'updateSlide', id: slide.id, patch: { layout: 'free' } }]);
    return;
  }
  const source = slide.layout === 'free' ? { ...slide, layout: 'bullets' as SlideLayout } : slide;
  const converted = changeLayout(source, layout);
  s.apply([
    {
      type: 'replaceSlide',
      id: slide.id,
      slide: { ...converted, id: slide.id, place: null, elements: slide.elements, background: slide.background },
    },
  ]);
}
