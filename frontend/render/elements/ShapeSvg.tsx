// The geometry of a shape element, stretched over its box.

import type { ShapeElement } from '../../deck/types';
import { positiveNumber, safeColor } from '../cssValues';
import { shapePath } from '../shapes';

export function flipTransform(flipH: boolean, flipV: boolean, a: number, b: number): string | undefined {
  if (!flipH && !flipV) return undefined;
  return `translate(${flipH ? a : 0} ${flipV ? b : 0}) scale(${flipH ? -1 : 1} ${flipV ? -1 : 1})`;
}

function dashArray(dash: unknown, width: number): string | undefined {
  if (dash === 'dash') return `${4 * width} ${3 * width}`;
  if (dash === 'dot') return `${width} ${2 * width}`;
  return undefined;
}

export function ShapeSvg({ element }: { element: ShapeElement }) {
  const a = Math.max(Number.isFinite(element.w) ? element.w : 0, 0.1);
  const b = Math.max(Number.isFinite(element.h) ? element.h : 0, 0.1);
  const transform = flipTransform(element.flipH === true, element.flipV === true, a, b);
  const line = element.line;
  const stroke = safeColor(line?.color);
  const width = positiveNumber(line?.width);
  if (element.geom === 'line') {
    return (
      <svg
        className="absolute inset-0 h-full w-full overflow-visible"
        viewBox={`0 0 ${a} ${b}`}
        preserveAspectRatio="none"
        aria-hidden="true"
      >
        <line
          x1={0}
          y1={0}
          x2={a}
          y2={Number.isFinite(element.h) ? element.h : 0}
          transform={transform}
          stroke={stroke ?? '#000'}
          strokeWidth={width ?? 1}
          vectorEffect="non-scaling-stroke"
          strokeDasharray={line?.dash === 'dash' ? '6 4' : line?.dash === 'dot' ? '1.5 3' : undefined}
          strokeLinecap="round"
        />
      </svg>
    );
  }
  const d = shapePath(element.geom, a, b);
  return (
    <svg
      className="absolute inset-0 h-full w-full overflow-visible"
      viewBox={`0 0 ${a} ${b}`}
      preserveAspectRatio="none"
      aria-hidden="true"
    >
      {d ? (
        <path
          d={d}
          transform={transform}
          fill={safeColor(element.fill) ?? 'none'}
          stroke={stroke ?? 'none'}
          strokeWidth={width ?? 0}
          strokeDasharray={width !== undefined ? dashArray(line?.dash, width) : undefined}
        />
      ) : null}
    </svg>
  );
}
