// Commands on the elements and parts of the current slide. Each changes the deck with one apply.
import { duplicateElement, newChart, newShape, newTable, newTextBox } from '../../deck/factories';
import { clearPartsPatch, editableParts, nudgePartOffset, partKey } from '../../deck/parts';
import { currentSlide, useDocumentStore } from '../../deck/store';
import type { DeckOp, ElementOrder, ElementPatchEntry } from '../../deck/operations';
import type { Element, ElementPatch, ShapeGeometry } from '../../deck/types';
import { selectedElementKeys, selectedElements, selectedParts } from './selection';
import { currentSlideInk, themeAccentColor } from './themeAccent';

const store = () => useDocumentStore.getState();

export function addElementToSlide(element: Element, edit = false): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide) return;
  s.apply([{ type: 'addElements', slideId: slide.id, elements: [element] }]);
  store().select([element.id]);
  // A full slide refuses the element, and no editor may open on an element that is not there.
  const added = (currentSlide(store())?.elements ?? []).some((item) => item.id === element.id);
  if (edit && added) store().setEditing(element.id);
}

export function insertTextBox(): void {
  addElementToSlide(newTextBox('', {}, currentSlideInk()), true);
}

export function insertShape(geom: ShapeGeometry): void {
  addElementToSlide(newShape(geom, themeAccentColor()));
}

export function insertTable(rows: number, cols: number): void {
  addElementToSlide(newTable(rows, cols, themeAccentColor(), currentSlideInk()));
}

export function insertChart(labels: { category: string; series: string }): void {
  addElementToSlide(newChart(labels.category, labels.series, themeAccentColor(), currentSlideInk()));
}

export function duplicateSelectedElements(): void {
  const s = store();
  const slide = currentSlide(s);
  const elements = selectedElements(s);
  if (!slide || elements.length === 0) return;
  const copies = elements.map((element) => duplicateElement(element));
  s.apply([{ type: 'addElements', slideId: slide.id, elements: copies }]);
  store().select(copies.map((copy) => copy.id));
}

export function deleteSelection(): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide) return;
  const ids = selectedElementKeys(s);
  const parts = selectedParts(s);
  const ops: DeckOp[] = [];
  if (ids.length > 0) ops.push({ type: 'deleteElements', slideId: slide.id, ids });
  if (parts.length > 0) ops.push({ type: 'updateSlide', id: slide.id, patch: clearPartsPatch(slide, parts) });
  if (ops.length > 0) s.apply(ops);
}

export function nudgeSelection(dx: number, dy: number): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide) return;
  const moving = selectedElements(s).filter((element) => !element.locked);
  const parts = selectedParts(s);
  if (moving.length === 0 && parts.length === 0) return;
  const ops: DeckOp[] = [];
  if (moving.length > 0) {
    const patches = moving.map((element) => ({ id: element.id, patch: { x: element.x + dx, y: element.y + dy } }));
    ops.push({ type: 'updateElements', slideId: slide.id, patches });
  }
  if (parts.length > 0) {
    let place = slide.place ?? null;
    for (const part of parts) place = nudgePartOffset(place, part, dx, dy);
    ops.push({ type: 'updateSlide', id: slide.id, patch: { place } });
  }
  const key = 'nudge:' + [...moving.map((element) => element.id), ...parts.map(partKey)].join(',');
  s.apply(ops, { coalesce: key });
}

export function selectAllOnSlide(): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide) return;
  const parts = editableParts(slide).map(partKey);
  const elements = (slide.elements ?? []).filter((element) => !element.locked).map((element) => element.id);
  s.select([...parts, ...elements]);
}

export function orderSelection(order: ElementOrder): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide || s.selected.length === 0) return;
  s.apply(s.selected.map((id) => ({ type: 'orderElement' as const, slideId: slide.id, id, order })));
}

export function patchSelectedElements(patchFor: (element: Element) => ElementPatch | null, coalesce?: string): void {
  const s = store();
  const slide = currentSlide(s);
  if (!slide) return;
  const patches: ElementPatchEntry[] = [];
  for (const element of selectedElements(s)) {
    const patch = patchFor(element);
    if (patch) patches.push({ id: element.id, patch });
  }
  if (patches.length === 0) return;
  s.apply([{ type: 'updateElements', slideId: slide.id, patches }], coalesce ? { coalesce } : {});
}

export type AlignEdge = 'left' | 'center' | 'right' | 'top' | 'middle' | 'bottom';

export function alignSelection(edge: AlignEdge): void {
  const elements = selectedElements();
  if (elements.length === 0) return;
  let ref = { x: 0, y: 0, w: 960, h: 540 };
  if (elements.length > 1) {
    const left = Math.min(...elements.map((e) => e.x));
    const top = Math.min(...elements.map((e) => e.y));
    const right = Math.max(...elements.map((e) => e.x + e.w));
    const bottom = Math.max(...elements.map((e) => e.y + e.h));
    ref = { x: left, y: top, w: right - left, h: bottom - top };
  }
  patchSelectedElements((element) => {
    switch (edge) {
      case 'left':
        return { x: ref.x };
      case 'center':
        return { x: ref.x + (ref.w - element.w) / 2 };
      case 'right':
        return { x: ref.x + ref.w - element.w };
      case 'top':
        return { y: ref.y };
      case 'middle':
        return { y: ref.y + (ref.h - element.h) / 2 };
      case 'bottom':
        return { y: ref.y + ref.h - element.h };
    }
  });
}
