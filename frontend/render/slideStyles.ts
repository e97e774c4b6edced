// Style records shared by the slide view, the canvas overlays and the in-place text editor, so that
// hit boxes and editing boxes lie exactly over what is drawn.

import type { CSSProperties } from 'react';
import { SLIDE_HEIGHT, SLIDE_WIDTH, type ElementBase, type TextBody } from '../deck/types';
import { fontStack, positiveNumber, ptToCqw, safeColor } from './cssValues';
import { shapeTextArea } from './shapes';

export { ptToCqw } from './cssValues';

const percent = (value: number, of: number) => (((Number.isFinite(value) ? value : 0) / of) * 100).toFixed(4) + '%';
const atLeastTenth = (n: number) => (Number.isFinite(n) ? Math.max(n, 0.1) : 0.1);

/** The element's box in percent of the slide, with its rotation and transparency. */
export function elementBoxStyle(element: ElementBase): CSSProperties {
  const style: CSSProperties = {
    left: percent(element.x, SLIDE_WIDTH),
    top: percent(element.y, SLIDE_HEIGHT),
    width: percent(atLeastTenth(element.w), SLIDE_WIDTH),
    height: percent(atLeastTenth(element.h), SLIDE_HEIGHT),
  };
  const rot = element.rot;
  if (typeof rot === 'number' && Number.isFinite(rot) && rot !== 0) style.transform = `rotate(${rot}deg)`;
  const opacity = element.opacity;
  if (typeof opacity === 'number' && Number.isFinite(opacity) && opacity < 1) style.opacity = Math.max(0, opacity);
  return style;
}

/** Where a shape's text box lies inside the element: its geometry's text rectangle; empty for a plain box. */
export function textAreaStyle(element: ElementBase & { kind?: string; geom?: unknown }): CSSProperties {
  if (element.kind !== 'shape' || typeof element.geom !== 'string') return {};
  const area = shapeTextArea(element.geom, atLeastTenth(element.w), atLeastTenth(element.h));
  if (!area) return {};
  return { top: ptToCqw(area.top), right: ptToCqw(area.right), bottom: ptToCqw(area.bottom), left: ptToCqw(area.left) };
}

const insetOf = (value: unknown, fallback: number): number =>
  typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : fallback;

/** The style of a text box: size, colour, weight, slant, family, line height and inset. */
export function textBodyStyle(body: TextBody): CSSProperties {
  const style: CSSProperties = {
    fontSize: ptToCqw(positiveNumber(body.size) ?? 18),
    fontWeight: body.bold ? 700 : 400,
  };
  const color = safeColor(body.color);
  if (color) style.color = color;
  if (body.italic) style.fontStyle = 'italic';
  const family = body.font ? fontStack(body.font) : undefined;
  if (family) style.fontFamily = family;
  const lineHeight = positiveNumber(body.lineHeight);
  if (lineHeight !== undefined) style.lineHeight = Math.round(1.2 * lineHeight * 1e4) / 1e4;
  const left = insetOf(body.inset, 7);
  const sides = body.insets;
  style.padding =
    sides && typeof sides === 'object'
      ? [insetOf(sides.top, left), insetOf(sides.right, left), insetOf(sides.bottom, left), left].map(ptToCqw).join(' ')
      : ptToCqw(left);
  return style;
}
