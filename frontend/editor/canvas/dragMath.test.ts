import { describe, expect, it } from 'vitest';
import {
  HANDLES,
  marqueeKeys,
  moveStep,
  rectBetween,
  resizeElementBox,
  resizePartBox,
  rotationAt,
  snapGuides,
  snapThreshold,
  type HandleName,
  type MoveInput,
  type RotatedBox,
} from './dragMath';

describe('snapGuides', () => {
  const cases: [string, { x: number; y: number; w: number; h: number }, { x: number; y: number; w: number; h: number }[], number, { dx: number; dy: number; v: number[]; h: number[] }][] = [
    ['centre onto the slide centre line', { x: 428, y: 100, w: 100, h: 50 }, [], 6, { dx: 2, dy: 0, v: [480], h: [] }],
    ['left edge onto the slide edge', { x: 3, y: 300, w: 50, h: 50 }, [], 6, { dx: -3, dy: 0, v: [0], h: [] }],
    ['bottom onto the slide bottom', { x: 200, y: 487, w: 50, h: 50 }, [], 6, { dx: 0, dy: 3, v: [], h: [540] }],
    ['nothing in reach', { x: 100, y: 100, w: 50, h: 50 }, [], 6, { dx: 0, dy: 0, v: [], h: [] }],
    ['another box right edge, nearest wins', { x: 304, y: 100, w: 40, h: 40 }, [{ x: 200, y: 400, w: 100, h: 20 }], 6, { dx: -4, dy: 0, v: [300], h: [] }],
    ['at exactly the threshold', { x: 6, y: 100, w: 50, h: 50 }, [], 6, { dx: -6, dy: 0, v: [0], h: [] }],
    ['middle onto a box middle', { x: 700, y: 147, w: 30, h: 30 }, [{ x: 10, y: 150, w: 20, h: 20 }], 6, { dx: 0, dy: -2, v: [], h: [160] }],
  ];
  it.each(cases)('%s', (_name, box, others, threshold, expected) => {
    const snap = snapGuides(box, others, threshold);
    expect(snap.dx).toBeCloseTo(expected.dx, 9);
    expect(snap.dy).toBeCloseTo(expected.dy, 9);
    expect({ v: snap.v, h: snap.h }).toEqual({ v: expected.v, h: expected.h });
  });

  it('keeps the earlier candidate on a tie', () => {
    // Left edge 2 pt right of 0 and right edge 2 pt left of a box at 52: the slide edge comes first.
    expect(snapGuides({ x: 2, y: 100, w: 48, h: 10 }, [{ x: 52, y: 300, w: 10, h: 10 }], 6).v).toEqual([0]);
  });

  it.each([
    [1280, 4.5],
    [640, 9],
  ])('snap distance at a %i px stage is %f pt', (width, pt) => {
    expect(snapThreshold(width)).toBeCloseTo(pt, 9);
  });
});

describe('moveStep', () => {
  const base = (over: Partial<MoveInput>): MoveInput => ({
    start: { x: 100, y: 100 },
    point: { x: 100, y: 100 },
    moved: false,
    shift: false,
    alt: false,
    origin: new Map([['a', { x: 100, y: 100, w: 50, h: 40, rot: 0 }]]),
    parts: new Map(),
    others: [],
    threshold: 4.5,
    ...over,
  });

  it('ignores travel under 1.5 pt until the drag has moved', () => {
    expect(moveStep(base({ point: { x: 101, y: 101 } }))).toBeNull();
    expect(moveStep(base({ point: { x: 101, y: 101 }, moved: true }))?.elements).toEqual([{ id: 'a', x: 101, y: 101 }]);
  });

  it.each([
    ['horizontal wins', { x: 130, y: 110 }, { x: 130, y: 100 }],
    ['vertical wins', { x: 110, y: 150 }, { x: 100, y: 150 }],
    ['equal travel keeps vertical only', { x: 120, y: 120 }, { x: 100, y: 120 }],
  ])('Shift keeps one axis: %s', (_name, point, expected) => {
    expect(moveStep(base({ point, shift: true, alt: true }))?.elements[0]).toEqual({ id: 'a', ...expected });
  });

  it('snaps the group centre to the slide centre and shows the guide, not with Alt', () => {
    const input = base({ start: { x: 0, y: 0 }, point: { x: 353, y: 17.3 } });
    // Box centre would land at 478; the 480 line is 2 pt away.
    const snapped = moveStep(input)!;
    expect(snapped.elements[0]).toEqual({ id: 'a', x: 455, y: 117.3 });
    expect(snapped.guides).toEqual({ v: [480], h: [] });
    const free = moveStep({ ...input, alt: true })!;
    expect(free.elements[0]).toEqual({ id: 'a', x: 453, y: 117.3 });
    expect(free.guides).toEqual({ v: [], h: [] });
  });

  it('moves elements and parts together by the same snapped travel', () => {
    const result = moveStep(
      base({
        alt: true,
        point: { x: 110.04, y: 95 },
        origin: new Map([
          ['a', { x: 10, y: 10, w: 10, h: 10, rot: 30 }],
          ['b', { x: 50, y: 60, w: 10, h: 10, rot: 0 }],
        ]),
        parts: new Map([['title', { box: { x: 100, y: 50, w: 300, h: 60 }, dx: 5, dy: -3 }]]),
      }),
    )!;
    expect(result.elements).toEqual([
      { id: 'a', x: 20, y: 5 },
      { id: 'b', x: 60, y: 55 },
    ]);
    expect(result.parts[0].name).toBe('title');
    expect(result.parts[0].dx).toBeCloseTo(15.04, 9);
    expect(result.parts[0].dy).toBeCloseTo(-8, 9);
  });

  it('does nothing with an empty group', () => {
    expect(moveStep(base({ origin: new Map(), point: { x: 200, y: 200 } }))).toBeNull();
  });
});

describe('resizeElementBox', () => {
  const box: RotatedBox = { x: 100, y: 100, w: 200, h: 100, rot: 0 };
  const travel = { x: 20, y: 10 };
  const expected: Record<HandleName, { x: number; y: number; w: number; h: number }> = {
    nw: { x: 120, y: 110, w: 180, h: 90 },
    n: { x: 100, y: 110, w: 200, h: 90 },
    ne: { x: 100, y: 110, w: 220, h: 90 },
    e: { x: 100, y: 100, w: 220, h: 100 },
    se: { x: 100, y: 100, w: 220, h: 110 },
    s: { x: 100, y: 100, w: 200, h: 110 },
    sw: { x: 120, y: 100, w: 180, h: 110 },
    w: { x: 120, y: 100, w: 180, h: 100 },
  };
  it.each(HANDLES.map((handle) => handle.name))('handle %s without Shift', (name) => {
    expect(resizeElementBox(box, name, travel, false)).toEqual(expected[name]);
  });

  // With the ratio kept (2:1), corners grow to the larger proportional size; edges ignore it.
  const withRatio: Record<HandleName, { x: number; y: number; w: number; h: number }> = {
    nw: { x: 120, y: 110, w: 180, h: 90 },
    n: expected.n,
    ne: { x: 100, y: 90, w: 220, h: 110 },
    e: expected.e,
    se: { x: 100, y: 100, w: 220, h: 110 },
    s: expected.s,
    sw: { x: 80, y: 100, w: 220, h: 110 },
    w: expected.w,
  };
  it.each(HANDLES.map((handle) => handle.name))('handle %s keeping the ratio', (name) => {
    expect(resizeElementBox(box, name, travel, true)).toEqual(withRatio[name]);
  });

  it('keeps the west edge on screen when a 90-degree element is widened from the east', () => {
    const rotated: RotatedBox = { x: 100, y: 100, w: 200, h: 100, rot: 90 };
    // The east handle of a 90-degree box points down the screen.
    const out = resizeElementBox(rotated, 'e', { x: 0, y: 40 }, false);
    expect(out.w).toBe(240);
    expect(out.h).toBe(100);
    // West edge's screen position: centre minus half the width along the turned x axis (pointing up).
    const westY = (o: { y: number; h: number; w: number }) => o.y + o.h / 2 - o.w / 2;
    expect(westY(out)).toBeCloseTo(westY(rotated), 6);
  });

  it.each([
    ['shrinks no smaller than 2 x 2', { x: 10, y: 10, w: 20, h: 20, rot: 0 }, 'se', { x: -100, y: -100 }, { w: 2, h: 2 }],
    ['a line of height 0 may get a height', { x: 10, y: 10, w: 100, h: 0, rot: 0 }, 's', { x: 0, y: 15 }, { w: 100, h: 15 }],
    ['a line of height 0 stays at 0', { x: 10, y: 10, w: 100, h: 0, rot: 0 }, 'n', { x: 0, y: 15 }, { w: 100, h: 0 }],
  ] as const)('%s', (_name, origin, handle, move, size) => {
    const out = resizeElementBox(origin, handle, move, false);
    expect({ w: out.w, h: out.h }).toEqual(size);
  });

  it('rounds to one decimal', () => {
    const out = resizeElementBox({ x: 0.26, y: 0, w: 10, h: 10, rot: 0 }, 'e', { x: 1.234, y: 0 }, false);
    expect(out).toEqual({ x: 0.3, y: 0, w: 11.2, h: 10 });
  });
});

describe('rotationAt', () => {
  const c = { x: 100, y: 100 };
  it.each([
    ['straight up', { x: 100, y: 0 }, false, 0],
    ['right', { x: 200, y: 100 }, false, 90],
    ['straight below', { x: 100, y: 200 }, false, 180],
    ['left', { x: 0, y: 100 }, false, -90],
    ['just left of up', { x: 99, y: 0 }, false, -1],
    ['22 degrees snaps to 15 with Shift', { x: 100 + Math.sin((22 * Math.PI) / 180) * 50, y: 100 - Math.cos((22 * Math.PI) / 180) * 50 }, true, 15],
    ['23 degrees snaps to 30 with Shift', { x: 100 + Math.sin((23 * Math.PI) / 180) * 50, y: 100 - Math.cos((23 * Math.PI) / 180) * 50 }, true, 30],
    ['-170 snaps to -165 with Shift', { x: 100 - Math.sin((10 * Math.PI) / 180) * 50, y: 100 + Math.cos((10 * Math.PI) / 180) * 50 }, true, -165],
    ['just right of below snaps to 180', { x: 101, y: 200 }, true, 180],
  ])('%s', (_name, point, shift, rot) => {
    expect(rotationAt(c, point, shift)).toBe(rot);
  });

  it('gives only multiples of 15 with Shift', () => {
    for (let deg = 0; deg < 360; deg += 7) {
      const a = (deg * Math.PI) / 180;
      const rot = rotationAt(c, { x: 100 + Math.sin(a) * 80, y: 100 - Math.cos(a) * 80 }, true);
      expect(Math.abs(rot % 15)).toBe(0);
      expect(rot).toBeGreaterThan(-180);
      expect(rot).toBeLessThanOrEqual(180);
    }
  });
});

describe('resizePartBox', () => {
  const box = { x: 100, y: 100, w: 300, h: 60 };
  it.each([
    ['east widens, left stays', 'e', { x: 50, y: 99 }, { x: 100, y: 100, w: 350, h: 60 }],
    ['west widens, right stays', 'w', { x: -50, y: 0 }, { x: 50, y: 100, w: 350, h: 60 }],
    ['north-west shrinks to the minimum', 'nw', { x: 1000, y: 1000 }, { x: 388, y: 152, w: 12, h: 8 }],
    ['south grows', 's', { x: 0, y: 20 }, { x: 100, y: 100, w: 300, h: 80 }],
  ] as const)('%s', (_name, handle, travel, expected) => {
    expect(resizePartBox(box, handle, travel)).toEqual(expected);
  });
});

describe('marqueeKeys', () => {
  const parts: [string, { x: number; y: number; w: number; h: number }][] = [['part:title', { x: 0, y: 0, w: 100, h: 50 }]];
  const elements = [
    { id: 'a', x: 200, y: 200, w: 10, h: 10 },
    { id: 'locked', x: 200, y: 200, w: 10, h: 10, locked: true },
    { id: 'far', x: 800, y: 400, w: 10, h: 10 },
  ];
  it('selects overlapped parts then unlocked elements', () => {
    expect(marqueeKeys(rectBetween({ x: 250, y: 250 }, { x: 50, y: 20 }), parts, elements)).toEqual(['part:title', 'a']);
  });
  it('counts nothing of 2 x 2 pt or less', () => {
    expect(marqueeKeys(rectBetween({ x: 199, y: 199 }, { x: 201, y: 201 }), parts, elements)).toBeNull();
  });
  it('needs strict overlap', () => {
    expect(marqueeKeys({ x: 100, y: 50, w: 99.9, h: 100 }, parts, elements)).toEqual([]);
  });
});
