// The canvas gestures as data, and what one pointer move of a gesture does to the deck.
import type { DeckOp } from '../../deck/operations';
import { partKey, setPartOffset } from '../../deck/parts';
import type { Element, Slide, SlidePartName } from '../../deck/types';
import {
  moveStep,
  resizeElementBox,
  resizePartBox,
  rotationAt,
  type Box,
  type HandleName,
  type MovePart,
  type Point,
  type RotatedBox,
} from './dragMath';

export type PartBoxes = ReadonlyMap<SlidePartName, Box>;

export type CanvasDrag =
  | {
      mode: 'move';
      start: Point;
      origin: Map<string, RotatedBox>;
      parts: Map<SlidePartName, MovePart>;
      moved: boolean;
      /** The boxes to snap to, gathered on the first step: they hold still while the gesture lasts. */
      others?: readonly Box[];
    }
  | { mode: 'resize'; start: Point; id: string; origin: RotatedBox; handle: HandleName; keepRatio: boolean }
  | { mode: 'rotate'; id: string; center: Point }
  | { mode: 'part-resize'; start: Point; part: SlidePartName; origin: MovePart; lh: number; handle: HandleName }
  | { mode: 'marquee'; start: Point; now: Point };

export interface Modifiers {
  shift: boolean;
  alt: boolean;
}

/** Where a part resize wants the part's top-left corner; the measuring step corrects towards it. */
export interface PartTarget {
  part: SlidePartName;
  x: number;
  y: number;
  key: string;
  tries: number;
}

export interface DragStep {
  drag: CanvasDrag;
  ops: DeckOp[];
  coalesce?: string;
  guides?: { v: number[]; h: number[] };
  partTarget?: PartTarget;
}

export const rotatedBoxOf = (element: Element): RotatedBox => ({
  x: element.x,
  y: element.y,
  w: element.w,
  h: element.h,
  rot: typeof element.rot === 'number' && Number.isFinite(element.rot) ? element.rot : 0,
});

/** The box of a part as the canvas uses it: measured, with a stored height taking precedence. */
export function effectivePartBox(slide: Slide, part: SlidePartName, measured: Box | undefined): Box | undefined {
  if (!measured) return undefined;
  const h = slide.place?.[part]?.h;
  return typeof h === 'number' && Number.isFinite(h) ? { ...measured, h } : measured;
}

/** The part's current move offsets (0 when it has none). */
export function partOffsetOf(slide: Slide, part: SlidePartName): { dx: number; dy: number } {
  const offset = slide.place?.[part];
  return { dx: offset?.dx ?? 0, dy: offset?.dy ?? 0 };
}

export interface StepContext {
  slide: Slide;
  partBoxes: PartBoxes;
  threshold: number;
}

/** Every box a move can snap to: the elements and parts that do not move with it. */
function snapTargets(drag: Extract<CanvasDrag, { mode: 'move' }>, { slide, partBoxes }: StepContext): Box[] {
  const others: Box[] = (slide.elements ?? []).filter((element) => !drag.origin.has(element.id));
  for (const [name, box] of partBoxes) if (!drag.parts.has(name)) others.push(box);
  return others;
}

function moveOps(drag: Extract<CanvasDrag, { mode: 'move' }>, point: Point, mods: Modifiers, ctx: StepContext): DragStep | null {
  const { slide } = ctx;
  const others = drag.others ?? snapTargets(drag, ctx);
  const result = moveStep({
    start: drag.start,
    point,
    moved: drag.moved,
    shift: mods.shift,
    alt: mods.alt,
    origin: drag.origin,
    parts: drag.parts,
    others,
    threshold: ctx.threshold,
  });
  if (!result) return null;
  const ops: DeckOp[] = [];
  if (result.elements.length > 0) {
    const patches = result.elements.map(({ id, x, y }) => ({ id, patch: { x, y } }));
    ops.push({ type: 'updateElements', slideId: slide.id, patches });
  }
  if (result.parts.length > 0) {
    let place = slide.place ?? null;
    for (const { name, dx, dy } of result.parts) {
      place = setPartOffset(place, name as SlidePartName, { ...place?.[name as SlidePartName], dx, dy });
    }
    ops.push({ type: 'updateSlide', id: slide.id, patch: { place } });
  }
  const keys = [...drag.origin.keys(), ...[...drag.parts.keys()].map(partKey)];
  const next = drag.moved && drag.others === others ? drag : { ...drag, moved: true, others };
  return { drag: next, ops, coalesce: 'move:' + keys.join(','), guides: result.guides };
}

/** What a pointer move at `point` does during the drag; null when it changes nothing yet. */
export function dragStep(drag: CanvasDrag, point: Point, mods: Modifiers, ctx: StepContext): DragStep | null {
  const { slide } = ctx;
  switch (drag.mode) {
    case 'move':
      return moveOps(drag, point, mods, ctx);
    case 'resize': {
      const travel = { x: point.x - drag.start.x, y: point.y - drag.start.y };
      const box = resizeElementBox(drag.origin, drag.handle, travel, drag.keepRatio || mods.shift);
      return {
        drag,
        ops: [{ type: 'updateElements', slideId: slide.id, patches: [{ id: drag.id, patch: box }] }],
        coalesce: 'resize:' + drag.id,
      };
    }
    case 'rotate': {
      const rot = rotationAt(drag.center, point, mods.shift);
      return {
        drag,
        ops: [{ type: 'updateElements', slideId: slide.id, patches: [{ id: drag.id, patch: { rot } }] }],
        coalesce: 'rotate:' + drag.id,
      };
    }
    case 'part-resize': {
      const travel = { x: point.x - drag.start.x, y: point.y - drag.start.y };
      const start = drag.origin.box;
      const box = resizePartBox(start, drag.handle, travel);
      const key = 'resize:' + partKey(drag.part);
      const offset = {
        dx: drag.origin.dx + (box.x - start.x),
        dy: drag.origin.dy + (box.y - start.y),
        w: box.w,
        h: box.h,
        lh: drag.lh,
      };
      return {
        drag,
        ops: [{ type: 'updateSlide', id: slide.id, patch: { place: setPartOffset(slide.place, drag.part, offset) } }],
        coalesce: key,
        partTarget: { part: drag.part, x: box.x, y: box.y, key, tries: 0 },
      };
    }
    case 'marquee':
      return { drag: { ...drag, now: point }, ops: [] };
  }
}
