// Positions of imported shapes: their own transform, mapped through every enclosing group (its
// child space, flips and rotation) onto the deck slide.
import { attrOf, childNamed, type XmlNode } from '../package';
import { EMU_PER_PT, numAttr, round2, type ImportFrame } from './context';

export interface ShapeTransform {
  x: number;
  y: number;
  cx: number;
  cy: number;
  rot: number;
  flipH: boolean;
  flipV: boolean;
}

export interface GroupTransform {
  offX: number;
  offY: number;
  extX: number;
  extY: number;
  chOffX: number;
  chOffY: number;
  chExtX: number;
  chExtY: number;
  rot: number;
  flipH: boolean;
  flipV: boolean;
}

export interface PlacedBox {
  x: number;
  y: number;
  w: number;
  h: number;
  rot: number;
  flipH: boolean;
  flipV: boolean;
}

export function readTransform(xfrm: XmlNode | null): ShapeTransform | null {
  const off = childNamed(xfrm, 'a:off');
  const ext = childNamed(xfrm, 'a:ext');
  if (!xfrm || !off || !ext) return null;
  return {
    x: numAttr(off, 'x'),
    y: numAttr(off, 'y'),
    cx: numAttr(ext, 'cx'),
    cy: numAttr(ext, 'cy'),
    rot: numAttr(xfrm, 'rot') / 60000,
    flipH: attrOf(xfrm, 'flipH') === '1',
    flipV: attrOf(xfrm, 'flipV') === '1',
  };
}

export function readGroupTransform(xfrm: XmlNode | null): GroupTransform {
  const off = childNamed(xfrm, 'a:off');
  const ext = childNamed(xfrm, 'a:ext');
  const chOff = childNamed(xfrm, 'a:chOff');
  const chExt = childNamed(xfrm, 'a:chExt');
  return {
    offX: numAttr(off, 'x'),
    offY: numAttr(off, 'y'),
    extX: numAttr(ext, 'cx'),
    extY: numAttr(ext, 'cy'),
    chOffX: numAttr(chOff, 'x'),
    chOffY: numAttr(chOff, 'y'),
    chExtX: numAttr(chExt, 'cx'),
    chExtY: numAttr(chExt, 'cy'),
    rot: numAttr(xfrm, 'rot') / 60000,
    flipH: attrOf(xfrm, 'flipH') === '1',
    flipV: attrOf(xfrm, 'flipV') === '1',
  };
}

const normalizeAngle = (deg: number) => {
  const a = ((deg % 360) + 360) % 360;
  return Math.abs(a - 360) < 1e-9 ? 0 : a;
};

/**
 * The element's box in slide points. A group maps its child space onto its own box, then mirrors
 * and rotates its children about its centre: a child's centre moves with the group, its flips
 * combine with the group's and its rotation adds to the group's (reversed by a single mirror).
 */
export function placeBox(t: ShapeTransform | null, groups: readonly GroupTransform[], frame: ImportFrame): PlacedBox | null {
  if (!t) return null;
  let { x, y, cx, cy, rot, flipH, flipV } = t;
  for (let i = groups.length - 1; i >= 0; i--) {
    const g = groups[i];
    const sx = g.chExtX === 0 ? 1 : g.extX / g.chExtX;
    const sy = g.chExtY === 0 ? 1 : g.extY / g.chExtY;
    x = g.offX + (x - g.chOffX) * sx;
    y = g.offY + (y - g.chOffY) * sy;
    cx *= sx;
    cy *= sy;
    if (g.flipH || g.flipV || g.rot !== 0) {
      const gcx = g.offX + g.extX / 2;
      const gcy = g.offY + g.extY / 2;
      let ccx = x + cx / 2;
      let ccy = y + cy / 2;
      if (g.flipH) ccx = 2 * gcx - ccx;
      if (g.flipV) ccy = 2 * gcy - ccy;
      if (g.rot !== 0) {
        const a = (g.rot * Math.PI) / 180;
        const dx = ccx - gcx;
        const dy = ccy - gcy;
        ccx = gcx + dx * Math.cos(a) - dy * Math.sin(a);
        ccy = gcy + dx * Math.sin(a) + dy * Math.cos(a);
      }
      x = ccx - cx / 2;
      y = ccy - cy / 2;
      rot = (g.flipH !== g.flipV ? -rot : rot) + g.rot;
      flipH = flipH !== g.flipH;
      flipV = flipV !== g.flipV;
    }
  }
  const { scale, dx, dy } = frame;
  const pt = (emu: number) => emu / EMU_PER_PT;
  return {
    x: round2(pt(x) * scale + dx),
    y: round2(pt(y) * scale + dy),
    w: round2(pt(cx) * scale),
    h: round2(pt(cy) * scale),
    rot: round2(normalizeAngle(rot)),
    flipH,
    flipV,
  };
}
