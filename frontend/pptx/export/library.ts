// The PowerPoint writer library, loaded on the first export so that start-up does not pay for it.
import type PptxGenJS from 'pptxgenjs';

export type Presentation = PptxGenJS;
export type PresentationSlide = PptxGenJS.Slide;

let loading: Promise<typeof PptxGenJS> | null = null;

export async function loadWriter(): Promise<typeof PptxGenJS> {
  loading ??= import('pptxgenjs').then((module) => module.default);
  try {
    return await loading;
  } catch (error) {
    loading = null; // a failed chunk load may succeed on the next save
    throw error;
  }
}
