import { describe, expect, it, vi } from 'vitest';
import { gradientCanvasSize, startGradientAnimation, START_TIME, type AnimationClock } from './animation';
import { normalizeGradient, type GradientSettings } from './settings';
import type { GradientRenderer } from './renderer';

describe('gradientCanvasSize', () => {
  it.each<[number, number, number | undefined, [number, number]]>([
    [1920, 1080, 2, [1687, 949]],
    [800, 450, 2, [1200, 675]],
    [960, 540, 2, [1440, 810]],
    [960, 540, undefined, [960, 540]],
    [960, 540, 0, [960, 540]],
    [0, 0, 1, [1, 1]],
    [3000, 3000, 1, [1265, 1265]],
  ])('a parent of %d x %d at ratio %s gives %j', (w, h, dpr, size) => {
    expect(gradientCanvasSize(w, h, dpr)).toEqual(size);
  });

  it('never exceeds the pixel budget', () => {
    for (const [w, h] of [[4000, 1000], [1921, 1081], [2560, 1440]]) {
      const [cw, ch] = gradientCanvasSize(w, h, 3);
      expect(cw * ch).toBeLessThanOrEqual(1_602_000);
    }
  });
});

// Frames run only when the test says so, at the time stamp it gives.
function fakeClock() {
  let now = 1000;
  let next: ((t: number) => void) | null = null;
  let hidden = false;
  const clock: AnimationClock = {
    requestFrame: (cb) => {
      next = cb;
      return 1;
    },
    cancelFrame: () => {
      next = null;
    },
    now: () => now,
    pageHidden: () => hidden,
  };
  return {
    clock,
    frame(ms: number) {
      now += ms;
      const cb = next;
      next = null;
      cb?.(now);
    },
    pass(ms: number) {
      now += ms;
    },
    hide(h: boolean) {
      hidden = h;
    },
    booked: () => next !== null,
  };
}

function fakeRenderer(state = { ready: true, failed: false }) {
  const times: number[] = [];
  const renderer: GradientRenderer = {
    canvas: { width: 0, height: 0 } as HTMLCanvasElement,
    ready: () => state.ready,
    failed: () => state.failed,
    render: (_s, t) => times.push(t),
    dispose: vi.fn(),
  };
  return { renderer, times, state };
}

function start(settings: GradientSettings, frozen = false, renderer = fakeRenderer()) {
  const c = fakeClock();
  const canvas = { width: 0, height: 0, style: { opacity: '0' } };
  const onFailed = vi.fn();
  const anim = startGradientAnimation({ renderer: renderer.renderer, canvas, settings, frozen, clock: c.clock, onFailed });
  return { c, canvas, anim, times: renderer.times, renderer, onFailed };
}

describe('live gradient clock', () => {
  it('advances a silk gradient by speed seconds per second and fades the canvas in at the first frame', () => {
    const { c, canvas, anim, times } = start(normalizeGradient({ look: 'silk', speed: 2 }));
    expect(canvas.style.opacity).toBe('0');
    c.frame(16);
    expect(canvas.style.opacity).toBe('1');
    for (let i = 0; i < 10; i++) c.frame(100);
    expect(anim.time()).toBeCloseTo(START_TIME + 2 * (1.016), 6);
    expect(times).toHaveLength(11);
  });

  it('with reduced motion draws the frame at time 3 once and stays there', () => {
    const { c, anim, times } = start(normalizeGradient({ look: 'silk' }), true);
    for (let i = 0; i < 5; i++) c.frame(100);
    expect(times).toEqual([START_TIME]);
    anim.resize(800, 450, 1);
    c.frame(100);
    expect(times).toEqual([START_TIME, START_TIME]);
  });

  it('draws a still look once, then only on resize or new settings', () => {
    const linear = normalizeGradient({ look: 'linear', animate: true, cycle: 0, warp: 0 });
    const { c, anim, canvas, times } = start(linear);
    for (let i = 0; i < 5; i++) c.frame(16);
    expect(times).toHaveLength(1);
    anim.resize(960, 540, 2);
    expect([canvas.width, canvas.height]).toEqual([1440, 810]);
    c.frame(16);
    anim.setSettings(normalizeGradient({ look: 'linear', angle: 45 }));
    c.frame(16);
    c.frame(16);
    expect(times).toEqual([START_TIME, START_TIME, START_TIME]);
  });

  it('animates a still look once it warps', () => {
    const { c, times } = start(normalizeGradient({ look: 'radial', warp: 0.2 }));
    for (let i = 0; i < 4; i++) c.frame(50);
    expect(times).toHaveLength(4);
  });

  it('does not jump ahead after time spent off screen or on a hidden page', () => {
    const { c, anim } = start(normalizeGradient({ look: 'silk' }));
    c.frame(100);
    const before = anim.time();
    anim.setVisible(false);
    c.frame(100);
    c.pass(60_000);
    c.frame(100);
    anim.setVisible(true);
    c.frame(100);
    expect(anim.time()).toBeCloseTo(before + 0.1, 6);
    c.hide(true);
    c.frame(5000);
    c.hide(false);
    c.frame(100);
    expect(anim.time()).toBeCloseTo(before + 0.2, 6);
  });

  it('skips frames while the program links and draws once it is ready', () => {
    const r = fakeRenderer({ ready: false, failed: false });
    const { c, times } = start(normalizeGradient({ look: 'linear' }), false, r);
    c.frame(16);
    c.frame(16);
    expect(times).toEqual([]);
    r.state.ready = true;
    c.frame(16);
    expect(times).toHaveLength(1);
  });

  it('stops polling a renderer whose program failed, leaving the fallback', () => {
    const r = fakeRenderer({ ready: false, failed: true });
    const { c, canvas, anim, onFailed, times } = start(normalizeGradient({ look: 'silk' }), false, r);
    c.frame(16);
    expect(onFailed).toHaveBeenCalledTimes(1);
    expect(c.booked()).toBe(false);
    expect(anim.running()).toBe(false);
    expect(times).toEqual([]);
    expect(canvas.style.opacity).toBe('0');
  });

  it('stops booking frames when stopped', () => {
    const { c, anim } = start(normalizeGradient({ look: 'silk' }));
    c.frame(16);
    anim.stop();
    expect(c.booked()).toBe(false);
  });
});
