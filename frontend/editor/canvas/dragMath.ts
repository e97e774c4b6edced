// Pure geometry of the canvas gestures: snapping, move, resize, rotate, part resize and marquee.
// Every step is computed from the starting boxes and the total pointer travel, so nothing drifts.
import { SLIDE_H, SLIDE_W } from './stageFit';

export interface Point {
  x: number;
  y: number;
}

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface RotatedBox extends Box {
  rot: number;
}

export const MOVE_THRESHOLD = 1.5;
export const SNAP_PX = 6;
export const MIN_ELEMENT_SIZE = 2;
export const MIN_PART_W = 12;
export const MIN_PART_H = 8;
export const MARQUEE_MIN = 2;
export const ROTATE_STEP = 15;

export type HandleName = 'nw' | 'n' | 'ne' | 'e' | 'se' | 's' | 'sw' | 'w';

export interface HandleSpec {
  name: HandleName;
  fx: number;
  fy: number;
  cursor: string;
}

/** The eight resize handles; fx/fy are -1, 0 or +1 for the left/top, middle and right/bottom anchors. */
export const HANDLES: readonly HandleSpec[] = [
  { name: 'nw', fx: -1, fy: -1, cursor: 'nwse-resize' },
  { name: 'n', fx: 0, fy: -1, cursor: 'ns-resize' },
  { name: 'ne', fx: 1, fy: -1, cursor: 'nesw-resize' },
  { name: 'e', fx: 1, fy: 0, cursor: 'ew-resize' },
  { name: 'se', fx: 1, fy: 1, cursor: 'nwse-resize' },
  { name: 's', fx: 0, fy: 1, cursor: 'ns-resize' },
  { name: 'sw', fx: -1, fy: 1, cursor: 'nesw-resize' },
  { name: 'w', fx: -1, fy: 0, cursor: 'ew-resize' },
];

export function handleSpec(name: HandleName): HandleSpec {
  return HANDLES.find((handle) => handle.name === name) ?? HANDLES[0];
}

export const isCornerHandle = (name: HandleName): boolean => {
  const { fx, fy } = handleSpec(name);
  return fx !== 0 && fy !== 0;
};

/** One decimal, as positions are stored. */
export const round1 = (value: number): number => Math.round(value * 10) / 10;

/** The snap distance in slide points for a stage of the given CSS width. */
export function snapThreshold(stageWidth: number): number {
  return stageWidth > 0 ? (SNAP_PX / stageWidth) * SLIDE_W : 0;
}

export interface Snap {
  dx: number;
  dy: number;
  v: number[];
  h: number[];
}

function snapAxis(candidates: number[], own: number[], threshold: number): { d: number; guide: number[] } {
  let best = Infinity;
  let d = 0;
  let guide: number[] = [];
  for (const c of candidates) {
    for (const line of own) {
      const diff = c - line;
      if (Math.abs(diff) <= threshold && Math.abs(diff) < best) {
        best = Math.abs(diff);
        d = diff;
        guide = [c];
      }
    }
  }
  return { d, guide };
}

/** The shift that puts the box's nearest edge or centre on a slide line or another box's line. */
export function snapGuides(box: Box, others: readonly Box[], threshold: number): Snap {
  const vertical = [0, SLIDE_W / 2, SLIDE_W];
  const horizontal = [0, SLIDE_H / 2, SLIDE_H];
  for (const other of others) {
    vertical.push(other.x, other.x + other.w / 2, other.x + other.w);
    horizontal.push(other.y, other.y + other.h / 2, other.y + other.h);
  }
  const v = snapAxis(vertical, [box.x, box.x + box.w / 2, box.x + box.w], threshold);
  const h = snapAxis(horizontal, [box.y, box.y + box.h / 2, box.y + box.h], threshold);
  return { dx: v.d, dy: h.d, v: v.guide, h: h.guide };
}

/** The bounding box of the boxes, or null for none. */
export function boundingBox(boxes: readonly Box[]): Box | null {
  if (boxes.length === 0) return null;
  let left = Infinity;
  let top = Infinity;
  let right = -Infinity;
  let bottom = -Infinity;
  for (const b of boxes) {
    left = Math.min(left, b.x);
    top = Math.min(top, b.y);
    right = Math.max(right, b.x + b.w);
    bottom = Math.max(bottom, b.y + b.h);
  }
  return { x: left, y: top, w: right - left, h: bottom - top };
}

export interface MovePart {
  box: Box;
  dx: number;
  dy: number;
}

export interface MoveInput {
  start: Point;
  point: Point;
  moved: boolean;
  shift: boolean;
  alt: boolean;
  origin: ReadonlyMap<string, RotatedBox>;
  parts: ReadonlyMap<string, MovePart>;
  others: readonly Box[];
  threshold: number;
}

export interface MoveResult {
  elements: { id: string; x: number; y: number }[];
  parts: { name: string; dx: number; dy: number }[];
  guides: { v: number[]; h: number[] };
}

/** Where a move drag puts each member; null while the travel is below the start threshold or nothing moves. */
export function moveStep(input: MoveInput): MoveResult | null {
  let dx = input.point.x - input.start.x;
  let dy = input.point.y - input.start.y;
  if (!input.moved && Math.hypot(dx, dy) < MOVE_THRESHOLD) return null;
  if (input.shift) {
    if (Math.abs(dx) > Math.abs(dy)) dy = 0;
    else dx = 0;
  }
  const startBoxes: Box[] = [...input.origin.values(), ...[...input.parts.values()].map((part) => part.box)];
  const group = boundingBox(startBoxes);
  if (!group) return null;
  const shifted = { ...group, x: group.x + dx, y: group.y + dy };
  const snap = input.alt ? { dx: 0, dy: 0, v: [], h: [] } : snapGuides(shifted, input.others, input.threshold);
  const tx = dx + snap.dx;
  const ty = dy + snap.dy;
  return {
    elements: [...input.origin].map(([id, box]) => ({ id, x: round1(box.x + tx), y: round1(box.y + ty) })),
    parts: [...input.parts].map(([name, part]) => ({ name, dx: part.dx + tx, dy: part.dy + ty })),
    guides: { v: snap.v, h: snap.h },
  };
}

/** Turns a vector by the angle in degrees. */
function turn(x: number, y: number, degrees: number): Point {
  const a = (degrees * Math.PI) / 180;
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  return { x: x * cos - y * sin, y: x * sin + y * cos };
}

/** An element box resized from a handle, the opposite side staying put on screen even when rotated. */
export function resizeElementBox(origin: RotatedBox, handle: HandleName, travel: Point, keepRatio: boolean): Box {
  const { fx, fy } = handleSpec(handle);
  const theta = Number.isFinite(origin.rot) ? origin.rot : 0;
  const local = turn(travel.x, travel.y, -theta);
  let w = Math.max(origin.w + fx * local.x, MIN_ELEMENT_SIZE);
  let h = Math.max(origin.h + fy * local.y, origin.h === 0 ? 0 : MIN_ELEMENT_SIZE);
  if (keepRatio && fx !== 0 && fy !== 0 && origin.w > 0 && origin.h > 0) {
    const ratio = origin.w / origin.h;
    if (h === 0 || w / h > ratio) h = w / ratio;
    else w = h * ratio;
  }
  const shift = turn((fx * (w - origin.w)) / 2, (fy * (h - origin.h)) / 2, theta);
  const cx = origin.x + origin.w / 2 + shift.x;
  const cy = origin.y + origin.h / 2 + shift.y;
  return { x: round1(cx - w / 2), y: round1(cy - h / 2), w: round1(w), h: round1(h) };
}

/** The rotation for a pointer at `point` around `center`: -179..180, in 15-degree steps with Shift. */
export function rotationAt(center: Point, point: Point, shift: boolean): number {
  let a = (Math.atan2(point.y - center.y, point.x - center.x) * 180) / Math.PI + 90;
  if (shift) a = Math.round(a / ROTATE_STEP) * ROTATE_STEP;
  a = Math.floor(a + 0.5);
  a = ((a % 360) + 360) % 360;
  return a > 180 ? a - 360 : a;
}

/** A part box resized from a handle (parts do not rotate); the opposite side stays. */
export function resizePartBox(box: Box, handle: HandleName, travel: Point): Box {
  const { fx, fy } = handleSpec(handle);
  const w = Math.max(box.w + fx * travel.x, MIN_PART_W);
  const h = Math.max(box.h + fy * travel.y, MIN_PART_H);
  return { x: fx < 0 ? box.x + box.w - w : box.x, y: fy < 0 ? box.y + box.h - h : box.y, w, h };
}

/** The rectangle spanned by two points. */
export function rectBetween(a: Point, b: Point): Box {
  return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), w: Math.abs(a.x - b.x), h: Math.abs(a.y - b.y) };
}

export const overlaps = (a: Box, b: Box): boolean =>
  a.x < b.x + b.w && a.x + a.w > b.x && a.y < b.y + b.h && a.y + a.h > b.y;

export interface MarqueeElement extends Box {
  id: string;
  locked?: boolean;
}

/**
 * The keys a marquee selects: overlapped parts (in the given order), then overlapped unlocked elements
 * (in slide order); null when the rectangle is too small to count.
 */
export function marqueeKeys(
  rect: Box,
  parts: ReadonlyArray<[key: string, box: Box]>,
  elements: readonly MarqueeElement[],
): string[] | null {
  if (!(rect.w > MARQUEE_MIN || rect.h > MARQUEE_MIN)) return null;
  const keys = parts.filter(([, box]) => overlaps(box, rect)).map(([key]) => key);
  for (const element of elements) if (!element.locked && overlaps(element, rect)) keys.push(element.id);
  return keys;
}
