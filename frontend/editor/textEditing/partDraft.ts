// The text of the part being edited, as typed so far: the slide draws the part with it (hidden
// under the editor), so the editor can take that size and place and nothing moves when editing ends.
import { create } from 'zustand';
import { partPatch } from '../../deck/parts';
import type { Slide, SlidePartName } from '../../deck/types';

export interface PartDraft {
  slideId: string;
  part: SlidePartName;
  text: string;
}

export const usePartDraft = create<{ draft: PartDraft | null }>(() => ({ draft: null }));

export function setPartDraft(draft: PartDraft | null): void {
  usePartDraft.setState({ draft });
}

/**
 * The slide as it is drawn while `part` is edited: with the typed text in place. An emptied part
 * keeps its stored text, so that the part (and the editor over it) does not vanish.
 */
export function slideWithDraft(slide: Slide, part: SlidePartName | null, draft: PartDraft | null): Slide {
  if (!draft || part === null || draft.slideId !== slide.id || draft.part !== part || draft.text.trim() === '') return slide;
  return { ...slide, ...partPatch(slide, part, draft.text) };
}
