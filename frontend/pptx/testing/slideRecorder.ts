// A stand-in for the writer's slide that records every call, to check what the export draws
// without reading OOXML back.
/* eslint-disable @typescript-eslint/no-explicit-any -- the recorded options are the writer's loose records */
import type { PresentationSlide } from '../export/library';

export interface DrawCall {
  kind: 'text' | 'shape' | 'image' | 'media' | 'table' | 'chart' | 'notes';
  what: any;
  options: any;
}

export interface RecordedSlide {
  slide: PresentationSlide;
  calls: DrawCall[];
  of(kind: DrawCall['kind']): DrawCall[];
}

export function recordingSlide(): RecordedSlide {
  const calls: DrawCall[] = [];
  const push = (kind: DrawCall['kind']) => (what: any, options?: any) => {
    calls.push({ kind, what, options: options ?? what });
    return slide;
  };
  const slide: any = {
    background: undefined,
    hidden: false,
    addText: push('text'),
    addShape: push('shape'),
    addImage: push('image'),
    addMedia: push('media'),
    addTable: push('table'),
    addChart: (type: any, data: any, options: any) => {
      calls.push({ kind: 'chart', what: { type, data }, options });
      return slide;
    },
    addNotes: push('notes'),
  };
  return { slide: slide as PresentationSlide, calls, of: (kind) => calls.filter((c) => c.kind === kind) };
}

/** Grid units of an inch value, rounded to a tenth. */
export const units = (inches: number): number => Math.round((inches * 1920 * 10) / 13.333) / 10;
