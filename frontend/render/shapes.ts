// SVG path data of the shape geometries in a w x h box (origin top-left, y downwards).

import type { ShapeGeometry } from '../deck/types';

type Point = readonly [number, number];

const num = (n: number) => n.toFixed(2);
const pt = ([x, y]: Point) => num(x) + ',' + num(y);

function polygon(points: readonly Point[]): string {
  return 'M' + pt(points[0]) + points.slice(1).map((p) => ' L' + pt(p)).join('') + ' Z';
}

function star(w: number, h: number): Point[] {
  const points: Point[] = [];
  for (let k = 0; k < 10; k++) {
    const angle = -Math.PI / 2 + (k * Math.PI) / 5;
    const f = k % 2 === 0 ? 0.5 : 0.19;
    // Stretched and lowered a little so the tips fill the box.
    points.push([w / 2 + Math.cos(angle) * f * w, h / 2 + Math.sin(angle) * f * h * 1.05 + 0.025 * h]);
  }
  return points;
}

function roundRect(w: number, h: number): string {
  const r = Math.min(w, h) * 0.1667;
  return [
    'M' + pt([r, 0]),
    'H' + num(w - r),
    'Q' + pt([w, 0]) + ' ' + pt([w, r]),
    'V' + num(h - r),
    'Q' + pt([w, h]) + ' ' + pt([w - r, h]),
    'H' + num(r),
    'Q' + pt([0, h]) + ' ' + pt([0, h - r]),
    'V' + num(r),
    'Q' + pt([0, 0]) + ' ' + pt([r, 0]),
    'Z',
  ].join(' ');
}

function ellipse(w: number, h: number): string {
  const radii = pt([w / 2, h / 2]);
  return `M${pt([0, h / 2])} A${radii} 0 1 0 ${pt([w, h / 2])} A${radii} 0 1 0 ${pt([0, h / 2])} Z`;
}

function heart(w: number, h: number): string {
  const c = (...points: Point[]) => 'C' + points.map(pt).join(' ');
  return [
    'M' + pt([w / 2, 0.25 * h]),
    c([w / 2, 0], [0, 0], [0, 0.3 * h]),
    c([0, 0.6 * h], [w / 2, 0.8 * h], [w / 2, h]),
    c([w / 2, 0.8 * h], [w, 0.6 * h], [w, 0.3 * h]),
    c([w, 0], [w / 2, 0], [w / 2, 0.25 * h]),
    'Z',
  ].join(' ');
}

function polygonPoints(geom: ShapeGeometry, w: number, h: number): Point[] | null {
  switch (geom) {
    case 'rect':
      return [[0, 0], [w, 0], [w, h], [0, h]];
    case 'triangle':
      return [[w / 2, 0], [w, h], [0, h]];
    case 'rtTriangle':
      return [[0, 0], [w, h], [0, h]];
    case 'diamond':
      return [[w / 2, 0], [w, h / 2], [w / 2, h], [0, h / 2]];
    case 'pentagon':
      return [[w / 2, 0], [w, 0.38 * h], [0.81 * w, h], [0.19 * w, h], [0, 0.38 * h]];
    case 'hexagon': {
      const i = 0.25 * w;
      return [[i, 0], [w - i, 0], [w, h / 2], [w - i, h], [i, h], [0, h / 2]];
    }
    case 'parallelogram': {
      const i = 0.25 * w;
      return [[i, 0], [w, 0], [w - i, h], [0, h]];
    }
    case 'trapezoid': {
      const i = 0.25 * w;
      return [[i, 0], [w - i, 0], [w, h], [0, h]];
    }
    case 'rightArrow': {
      const i = Math.min(0.5 * w, h);
      return [[0, 0.25 * h], [w - i, 0.25 * h], [w - i, 0], [w, h / 2], [w - i, h], [w - i, 0.75 * h], [0, 0.75 * h]];
    }
    case 'leftArrow': {
      const i = Math.min(0.5 * w, h);
      return [[w, 0.25 * h], [i, 0.25 * h], [i, 0], [0, h / 2], [i, h], [i, 0.75 * h], [w, 0.75 * h]];
    }
    case 'upArrow': {
      const i = Math.min(0.5 * h, w);
      return [[0.25 * w, h], [0.25 * w, i], [0, i], [w / 2, 0], [w, i], [0.75 * w, i], [0.75 * w, h]];
    }
    case 'downArrow': {
      const i = Math.min(0.5 * h, w);
      return [[0.25 * w, 0], [0.75 * w, 0], [0.75 * w, h - i], [w, h - i], [w / 2, h], [0, h - i], [0.25 * w, h - i]];
    }
    case 'chevron': {
      const i = Math.min(0.5 * w, 0.5 * h);
      return [[0, 0], [w - i, 0], [w, h / 2], [w - i, h], [0, h], [i, h / 2]];
    }
    case 'star5':
      return star(w, h);
    default:
      return null;
  }
}

/** Path data of a geometry in a w x h box; undefined for a name that is no geometry. */
export function shapePath(geom: string, w: number, h: number): string | undefined {
  switch (geom) {
    case 'roundRect':
      return roundRect(w, h);
    case 'ellipse':
      return ellipse(w, h);
    case 'heart':
      return heart(w, h);
    case 'line':
      return 'M0,0 L' + pt([w, h]);
  }
  const points = polygonPoints(geom as ShapeGeometry, w, h);
  return points ? polygon(points) : undefined;
}

/** Insets of a text rectangle from the box's edges, in the box's units. */
export interface TextArea {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

// The share of the radius by which a rounded corner's text rectangle stands in: 1 - cos 45°.
const CORNER_INSET = 0.29289;

/**
 * Where a geometry's text goes inside a w x h box: the text rectangle the preset shapes of .pptx
 * files define at their default adjustments (a rounded rectangle's text keeps clear of its corners,
 * an ellipse's text sits in the inscribed rectangle), so lines break where the file's program
 * breaks them. Null for geometries whose text fills the box.
 */
export function shapeTextArea(geom: string, w: number, h: number): TextArea | null {
  switch (geom) {
    case 'roundRect': {
      const inset = Math.min(w, h) * 0.16667 * CORNER_INSET;
      return { top: inset, right: inset, bottom: inset, left: inset };
    }
    case 'ellipse': {
      const x = (w / 2) * CORNER_INSET;
      const y = (h / 2) * CORNER_INSET;
      return { top: y, right: x, bottom: y, left: x };
    }
    case 'diamond':
      return { top: h / 4, right: w / 4, bottom: h / 4, left: w / 4 };
    case 'triangle':
      return { top: h / 2, right: w / 4, bottom: 0, left: w / 4 };
    default:
      return null;
  }
}
