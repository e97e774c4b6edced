// Writing the element editor's content into the document.
import { textBody } from '../../deck/factories';
import { useDocumentStore } from '../../deck/store';
import type { Element, TextBody, TextParagraph } from '../../deck/types';
import { htmlToParagraphs } from '../../render/richText';
import { SLIDE_W } from '../canvas/stageFit';

/** The body a shape without text gets when its first text is written. */
export const defaultShapeBody = (paragraphs: TextParagraph[]): TextBody =>
  textBody({ valign: 'middle', size: 20, color: '#FFFFFF', font: null, inset: 7, paragraphs });

export function findElement(slideId: string, id: string): Element | null {
  const slide = useDocumentStore.getState().doc?.content.slides.find((item) => item.id === slideId);
  return slide?.elements?.find((element) => element.id === id) ?? null;
}

/** The height in points the text needs, from the box's content; 0 when it cannot be measured. */
export function contentHeightPt(box: HTMLElement, stageWidth: number): number {
  if (!(stageWidth > 0)) return 0;
  const top = box.getBoundingClientRect().top;
  const last = box.lastElementChild;
  const padding = parseFloat(getComputedStyle(box).paddingBottom) || 0;
  const lastBottom = last ? last.getBoundingClientRect().bottom - top + padding : 0;
  const px = Math.max(box.scrollHeight, lastBottom);
  return Math.ceil((px / stageWidth) * SLIDE_W);
}

/**
 * Stores the editor's paragraphs on the element (under the typing merge key). Returns the stored
 * paragraphs, or null when the element is gone or cannot hold text.
 */
export function commitElementText(box: HTMLElement, slideId: string, id: string, stageWidth: number): TextParagraph[] | null {
  const element = findElement(slideId, id);
  if (!element || (element.kind !== 'text' && element.kind !== 'shape')) return null;
  const paragraphs = htmlToParagraphs(box, stageWidth);
  const base = element.text ?? defaultShapeBody(paragraphs);
  const patch: { text: TextBody; h?: number } = { text: { ...base, paragraphs } };
  if (element.kind === 'text' && base.autoGrow) {
    const needed = contentHeightPt(box, stageWidth);
    if (needed > element.h + 0.5) patch.h = needed;
  }
  // Opening and closing an editor without typing leaves no undo step.
  const blank = paragraphs.length === 1 && paragraphs[0].runs.every((run) => run.text === '');
  if (!element.text && blank && patch.h === undefined) return null;
  if (patch.h === undefined && element.text && JSON.stringify(element.text.paragraphs) === JSON.stringify(paragraphs)) {
    return element.text.paragraphs;
  }
  useDocumentStore
    .getState()
    .apply([{ type: 'updateElements', slideId, patches: [{ id, patch }] }], { coalesce: 'text:' + id });
  const stored = findElement(slideId, id);
  return stored && (stored.kind === 'text' || stored.kind === 'shape') ? (stored.text?.paragraphs ?? null) : null;
}
