// The interaction layers laid over the slide: hit boxes, guides, selection frames and the marquee.
import { memo, useRef, type CSSProperties, type MouseEvent, type PointerEvent } from 'react';
import type { Element, SlidePartName } from '../../deck/types';
import { elementBoxStyle } from '../../render/slideStyles';
import { HANDLES, type Box, type HandleName } from './dragMath';
import { useSnapGuides } from './snapGuides';
import { SLIDE_H, SLIDE_W } from './stageFit';

const pct = (value: number, of: number) => `${(value / of) * 100}%`;

/** A box in percent of the stage, at least `min` points on each side. */
export function boxStyle(box: Box, min: number): CSSProperties {
  return {
    left: pct(box.x, SLIDE_W),
    top: pct(box.y, SLIDE_H),
    width: pct(Math.max(box.w, min), SLIDE_W),
    height: pct(Math.max(box.h, min), SLIDE_H),
  };
}

/** Placed and rotated like the element, without its transparency. */
export function frameStyle(element: Element, min = 0): CSSProperties {
  const style = elementBoxStyle({ ...element, w: Math.max(element.w, min), h: Math.max(element.h, min) });
  delete style.opacity;
  return style;
}

export interface PartHitsProps {
  boxes: ReadonlyArray<[SlidePartName, Box]>;
  editing: string | null;
  onPress: (part: SlidePartName, event: PointerEvent) => void;
  onDoubleClick: (part: SlidePartName, event: MouseEvent) => void;
  onMenu: (key: string, event: MouseEvent) => void;
}

export function PartHits({ boxes, editing, onPress, onDoubleClick, onMenu }: PartHitsProps) {
  return (
    <div className="canvas-layer" style={{ zIndex: 12 }}>
      {boxes
        .filter(([part]) => editing !== 'part:' + part)
        .map(([part, box]) => (
          <div
            key={part}
            className="part-hit"
            data-testid={'part-' + part}
            data-part-hit={part}
            style={boxStyle(box, 4)}
            onPointerDown={(event) => onPress(part, event)}
            onDoubleClick={(event) => onDoubleClick(part, event)}
            onContextMenu={(event) => onMenu('part:' + part, event)}
          />
        ))}
    </div>
  );
}

export interface ElementHitsProps {
  elements: readonly Element[];
  editing: string | null;
  onPress: (element: Element, event: PointerEvent) => void;
  onDoubleClick: (element: Element, event: MouseEvent) => void;
  onMenu: (key: string, event: MouseEvent) => void;
}

interface HitProps {
  element: Element;
  editing: boolean;
  handlers: { current: Omit<ElementHitsProps, 'elements' | 'editing'> };
}

// One box per element, redrawn only when its element record changes: a drag on a busy slide
// replaces only the moved elements' records.
const Hit = memo(function Hit({ element, editing, handlers }: HitProps) {
  return (
    <div
      className="hit"
      data-testid={'el-' + element.kind}
      data-element-id={element.id}
      data-editing={editing ? '' : undefined}
      style={frameStyle(element, 6)}
      onPointerDown={(event) => handlers.current.onPress(element, event)}
      onDoubleClick={(event) => handlers.current.onDoubleClick(element, event)}
      onContextMenu={(event) => handlers.current.onMenu(element.id, event)}
    />
  );
});

export function ElementHits({ elements, editing, ...rest }: ElementHitsProps) {
  const handlers = useRef(rest);
  handlers.current = rest;
  return (
    <div className="canvas-layer" style={{ zIndex: 15 }}>
      {elements.map((element) => (
        <Hit key={element.id} element={element} editing={editing === element.id} handlers={handlers} />
      ))}
    </div>
  );
}

/**
 * The snapping guides. One line per axis stays in the document and is only hidden when unused:
 * WebKit repaints the whole stage whenever a line is added or removed, on nearly every move of a
 * drag across a busy slide.
 */
export function Guides() {
  const { v, h } = useSnapGuides();
  return (
    <div className="canvas-layer" style={{ zIndex: 19 }}>
      <GuideLine axis="v" at={v[0]} />
      <GuideLine axis="h" at={h[0]} />
      {v.slice(1).map((x) => (
        <div key={'v' + x} className="guide-v" style={{ left: pct(x, SLIDE_W) }} />
      ))}
      {h.slice(1).map((y) => (
        <div key={'h' + y} className="guide-h" style={{ top: pct(y, SLIDE_H) }} />
      ))}
    </div>
  );
}

function GuideLine({ axis, at }: { axis: 'v' | 'h'; at: number | undefined }) {
  if (at === undefined) return <div className={'guide-off guide-' + axis + '-off'} />;
  const style = axis === 'v' ? { left: pct(at, SLIDE_W) } : { top: pct(at, SLIDE_H) };
  return <div className={'guide-' + axis} style={style} />;
}

export interface HandlesProps {
  onHandle: (handle: HandleName, event: PointerEvent) => void;
  onRotate?: (event: PointerEvent) => void;
  rotateLabel?: string;
}

export function Handles({ onHandle, onRotate, rotateLabel }: HandlesProps) {
  const { fractions } = HANDLE_ANCHORS;
  return (
    <>
      {HANDLES.map((handle) => (
        <div
          key={handle.name}
          className="sel-handle"
          data-testid={'handle-' + handle.name}
          style={{ left: fractions[handle.fx + 1], top: fractions[handle.fy + 1], cursor: handle.cursor }}
          onPointerDown={(event) => onHandle(handle.name, event)}
        />
      ))}
      {onRotate ? (
        <div className="sel-rotate" data-testid="handle-rotate" title={rotateLabel} onPointerDown={onRotate} />
      ) : null}
    </>
  );
}

const HANDLE_ANCHORS = { fractions: ['0%', '50%', '100%'] } as const;

export function Marquee({ box }: { box: Box }) {
  return <div className="marquee" style={{ ...boxStyle(box, 0), zIndex: 22 }} />;
}
