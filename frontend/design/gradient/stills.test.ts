import { describe, expect, it, vi } from 'vitest';
import { createStillQueue, STILL_TIME, type StillTarget } from './stills';
import { normalizeGradient, type GradientSettings } from './settings';
import type { GradientRenderer } from './renderer';

// An injected frame source: steps run only when the test advances a frame.
function frames() {
  let booked: (() => void)[] = [];
  return {
    requestFrame: (step: () => void) => booked.push(step),
    booked: () => booked.length,
    advance() {
      const now = booked;
      booked = [];
      now.forEach((step) => step());
    },
  };
}

function fakeRenderer(state: { ready?: boolean; failed?: boolean } = {}) {
  const drawn: { settings: GradientSettings; time: number; size: [number, number] }[] = [];
  const canvas = { width: 0, height: 0 } as unknown as HTMLCanvasElement;
  const renderer: GradientRenderer = {
    canvas,
    ready: () => state.ready ?? true,
    failed: () => state.failed ?? false,
    render: (settings, time) => drawn.push({ settings, time, size: [canvas.width, canvas.height] }),
    dispose: vi.fn(),
  };
  return { renderer, drawn, state };
}

function target(name: string, connected = true) {
  const copies: unknown[] = [];
  const t: StillTarget & { name: string; copies: unknown[] } = {
    name,
    width: 384,
    height: 216,
    isConnected: connected,
    style: { opacity: '0' },
    copies,
    getContext: () => ({ drawImage: (source) => copies.push(source) }),
  };
  return t;
}

const silk = normalizeGradient({ look: 'silk' });
const rings = normalizeGradient({ look: 'rings' });

describe('still queue', () => {
  it('draws a canvas queued twice before the next frame once, with the later settings', () => {
    const f = frames();
    const fake = fakeRenderer();
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer: () => fake.renderer });
    const a = target('a');
    q.queue(a, silk);
    q.queue(a, rings);
    expect(f.booked()).toBe(1);
    f.advance();
    expect(fake.drawn).toEqual([{ settings: rings, time: STILL_TIME, size: [384, 216] }]);
    expect(a.copies).toEqual([fake.renderer.canvas]);
    expect(a.style.opacity).toBe('1');
    expect(f.booked()).toBe(0);
  });

  it('draws at most two stills per frame and skips canvases that left the page', () => {
    const f = frames();
    const fake = fakeRenderer();
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer: () => fake.renderer });
    const targets = ['a', 'b', 'c', 'd', 'e'].map((n) => target(n));
    targets.forEach((t) => q.queue(t, silk));
    const perFrame: number[] = [];
    while (f.booked() > 0) {
      const before = fake.drawn.length;
      f.advance();
      perFrame.push(fake.drawn.length - before);
    }
    expect(perFrame).toEqual([2, 2, 1]);
    expect(targets.every((t) => t.style.opacity === '1')).toBe(true);

    const gone = target('gone', false);
    const kept = target('kept');
    q.queue(gone, silk);
    q.queue(kept, silk);
    f.advance();
    expect(gone.copies).toEqual([]);
    expect(gone.style.opacity).toBe('0');
    expect(kept.copies).toHaveLength(1);
  });

  it('draws each still at its own canvas size', () => {
    const f = frames();
    const fake = fakeRenderer();
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer: () => fake.renderer });
    const small = target('small');
    small.width = 160;
    small.height = 90;
    q.queue(target('big'), silk);
    q.queue(small, silk);
    f.advance();
    expect(fake.drawn.map((d) => d.size)).toEqual([[384, 216], [160, 90]]);
  });

  it('without WebGL drops the queue at the first step and never tries again', () => {
    const f = frames();
    const createRenderer = vi.fn(() => null);
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer });
    q.queue(target('a'), silk);
    q.queue(target('b'), silk);
    f.advance();
    expect(q.pending()).toBe(0);
    q.queue(target('c'), silk);
    f.advance();
    expect(createRenderer).toHaveBeenCalledTimes(1);
    expect(q.pending()).toBe(0);
    expect(q.drawNow(silk, 10, 10)).toBeNull();
  });

  it('waits for a program that is still linking, without drawing', () => {
    const f = frames();
    const fake = fakeRenderer({ ready: false });
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer: () => fake.renderer });
    const a = target('a');
    q.queue(a, silk);
    f.advance();
    f.advance();
    expect(fake.drawn).toEqual([]);
    expect(q.pending()).toBe(1);
    expect(f.booked()).toBe(1);
    fake.state.ready = true;
    f.advance();
    expect(fake.drawn).toHaveLength(1);
    expect(f.booked()).toBe(0);
  });

  it('lets stills of a linked look go ahead of one whose program still links', () => {
    const f = frames();
    const linked = new Set(['silk']);
    const fake = fakeRenderer();
    fake.renderer.ready = (settings) => linked.has(settings?.look ?? 'silk');
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer: () => fake.renderer });
    const waiting = target('rings');
    q.queue(waiting, rings);
    q.queue(target('silk'), silk);
    f.advance();
    expect(fake.drawn.map((d) => d.settings.look)).toEqual(['silk']);
    expect(waiting.style.opacity).toBe('0');
    expect(f.booked()).toBe(1);
    linked.add('rings');
    f.advance();
    expect(fake.drawn.map((d) => d.settings.look)).toEqual(['silk', 'rings']);
  });

  it('after a failed link drops the queue and books no more frames', () => {
    const f = frames();
    const fake = fakeRenderer({ ready: false });
    const createRenderer = vi.fn(() => fake.renderer);
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer });
    q.queue(target('a'), silk);
    f.advance();
    fake.state.failed = true;
    f.advance();
    expect(q.pending()).toBe(0);
    expect(f.booked()).toBe(0);
    expect(fake.renderer.dispose).toHaveBeenCalled();
    q.queue(target('b'), silk);
    f.advance();
    expect(f.booked()).toBe(0);
    expect(createRenderer).toHaveBeenCalledTimes(1);
  });

  it('draws a picture at once with the shared renderer for printing', () => {
    const f = frames();
    const fake = fakeRenderer();
    const createRenderer = vi.fn(() => fake.renderer);
    const q = createStillQueue({ requestFrame: f.requestFrame, createRenderer });
    expect(q.drawNow(rings, 1920, 1080)).toBe(fake.renderer.canvas);
    q.queue(target('a'), silk);
    f.advance();
    expect(fake.drawn.map((d) => d.size)).toEqual([[1920, 1080], [384, 216]]);
    expect(createRenderer).toHaveBeenCalledTimes(1);
  });
});
