import { describe, expect, it } from 'vitest';
import type { Slide } from '../../deck/types';
import { dragStep, effectivePartBox } from './gestures';

const slide: Slide = {
  id: 's',
  layout: 'bullets',
  title: 'T',
  place: { title: { dx: 4, dy: 2, w: 300, h: 70, lh: 60 } },
  elements: [{ id: 'a', kind: 'shape', geom: 'rect', x: 10, y: 10, w: 20, h: 20, fill: null, line: null, text: null }],
};
const ctx = { slide, partBoxes: new Map([['title' as const, { x: 100, y: 50, w: 300, h: 60 }]]), threshold: 0 };
const mods = { shift: false, alt: true };

describe('dragStep', () => {
  it('moves elements and parts under one key naming both, keeping the part size fields', () => {
    const step = dragStep(
      {
        mode: 'move',
        start: { x: 0, y: 0 },
        origin: new Map([['a', { x: 10, y: 10, w: 20, h: 20, rot: 0 }]]),
        parts: new Map([['title', { box: { x: 100, y: 50, w: 300, h: 70 }, dx: 4, dy: 2 }]]),
        moved: false,
      },
      { x: 5, y: 6 },
      mods,
      ctx,
    )!;
    expect(step.coalesce).toBe('move:a,part:title');
    expect(step.ops).toEqual([
      { type: 'updateElements', slideId: 's', patches: [{ id: 'a', patch: { x: 15, y: 16 } }] },
      { type: 'updateSlide', id: 's', patch: { place: { title: { dx: 9, dy: 8, w: 300, h: 70, lh: 60 } } } },
    ]);
    expect(step.drag).toMatchObject({ moved: true });
  });

  it('resizes a part from the west handle keeping its right edge and asks for the new corner', () => {
    const step = dragStep(
      { mode: 'part-resize', start: { x: 0, y: 0 }, part: 'title', origin: { box: { x: 100, y: 50, w: 300, h: 70 }, dx: 4, dy: 2 }, lh: 60, handle: 'w' },
      { x: -50, y: 10 },
      mods,
      ctx,
    )!;
    expect(step.coalesce).toBe('resize:part:title');
    expect(step.ops[0]).toEqual({ type: 'updateSlide', id: 's', patch: { place: { title: { dx: -46, dy: 2, w: 350, h: 70, lh: 60 } } } });
    expect(step.partTarget).toEqual({ part: 'title', x: 50, y: 50, key: 'resize:part:title', tries: 0 });
  });

  it('rotates under the element key and widens with Shift keeping the ratio', () => {
    const rotate = dragStep({ mode: 'rotate', id: 'a', center: { x: 20, y: 20 } }, { x: 20, y: 100 }, mods, ctx)!;
    expect(rotate).toMatchObject({ coalesce: 'rotate:a', ops: [{ patches: [{ id: 'a', patch: { rot: 180 } }] }] });
    const resize = dragStep(
      { mode: 'resize', start: { x: 30, y: 30 }, id: 'a', origin: { x: 10, y: 10, w: 20, h: 20, rot: 0 }, handle: 'se', keepRatio: false },
      { x: 50, y: 35 },
      { shift: true, alt: false },
      ctx,
    )!;
    expect(resize.ops[0]).toMatchObject({ patches: [{ id: 'a', patch: { x: 10, y: 10, w: 40, h: 40 } }] });
  });

  it('takes a stored part height over the measured one', () => {
    expect(effectivePartBox(slide, 'title', { x: 1, y: 2, w: 3, h: 4 })).toEqual({ x: 1, y: 2, w: 3, h: 70 });
  });
});
