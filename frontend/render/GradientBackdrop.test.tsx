// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, StrictMode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { encodeGradient } from '../design/gradient/encode';
import { normalizeGradient } from '../design/gradient/settings';
import type { GradientRenderer } from '../design/gradient/renderer';
import { gradientFallbackCss } from './gradientFallback';

const stills = vi.hoisted(() => ({
  queueStillGradient: vi.fn(),
  gradientStillDataUrl: vi.fn((): string | null => 'data:image/jpeg;base64,AAAA'),
}));
vi.mock('../design/gradient/stills', () => stills);

const renderers = vi.hoisted(() => ({
  made: [] as { canvas: HTMLCanvasElement; dispose: ReturnType<typeof vi.fn>; state: { ready: boolean; failed: boolean } }[],
  available: true,
}));
vi.mock('../design/gradient/renderer', () => ({
  createGradientRenderer: (canvas: HTMLCanvasElement): GradientRenderer | null => {
    if (!renderers.available) return null;
    const state = { ready: true, failed: false };
    const dispose = vi.fn();
    renderers.made.push({ canvas, dispose, state });
    return { canvas, ready: () => state.ready, failed: () => state.failed, render: vi.fn(), dispose };
  },
}));

import { GradientBackdrop, GradientPictureScope } from './GradientBackdrop';
import { AnimatedGradient } from './AnimatedGradient';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let host: HTMLDivElement;
let root: Root;
let frames: ((t: number) => void)[] = [];

beforeEach(() => {
  host = document.createElement('div');
  document.body.appendChild(host);
  root = createRoot(host);
  frames = [];
  renderers.made = [];
  renderers.available = true;
  stills.queueStillGradient.mockClear();
  stills.gradientStillDataUrl.mockClear();
  vi.stubGlobal('requestAnimationFrame', (cb: (t: number) => void) => frames.push(cb));
  vi.stubGlobal('cancelAnimationFrame', () => {});
});

afterEach(() => {
  act(() => root.unmount());
  host.remove();
  vi.unstubAllGlobals();
});

function runFrame(t = 16) {
  const now = frames;
  frames = [];
  act(() => now.forEach((cb) => cb(t)));
}

const twoStops = { stops: [{ color: '#102030', pos: 0 }, { color: '#a0b0c0', pos: 1 }], angle: 35, look: 'silk' };
const id = encodeGradient(twoStops);

describe('gradientFallbackCss', () => {
  it.each([
    ['two stops', { stops: [{ color: '#000000', pos: 0 }, { color: '#ffffff', pos: 1 }], angle: 20, bg: '#05060f' }, 'linear-gradient(20deg, #000000 0%, #ffffff 100%)'],
    ['stops out of order, rounded positions', { stops: [{ color: '#ffffff', pos: 0.666 }, { color: '#000000', pos: 0.125 }], angle: -90, bg: '#05060f' }, 'linear-gradient(-90deg, #000000 13%, #ffffff 67%)'],
    ['one stop', { stops: [{ color: '#ffffff', pos: 0 }], angle: 20, bg: '#05060f' }, '#05060f'],
    ['no stops', { stops: [], angle: 20, bg: '#123456' }, '#123456'],
  ])('%s', (_name, settings, css) => {
    const withIds = { ...settings, stops: settings.stops.map((s) => ({ ...s, id: 'x' })) };
    expect(gradientFallbackCss(withIds)).toBe(css);
  });
});

describe('GradientBackdrop', () => {
  it('queues a 384 x 216 still for previews and draws it again when the id changes', () => {
    act(() => root.render(<GradientBackdrop value={id} still />));
    const div = host.querySelector('div.deck-gradient')!;
    expect(div.getAttribute('aria-hidden')).toBe('true');
    const canvas = div.querySelector('canvas')!;
    expect([canvas.width, canvas.height]).toEqual([384, 216]);
    expect(canvas.style.opacity).toBe('0');
    expect(stills.queueStillGradient).toHaveBeenCalledTimes(1);
    const [target, settings] = stills.queueStillGradient.mock.calls[0];
    expect(target).toBe(canvas);
    expect(settings).toMatchObject({ look: 'silk', angle: 35 });
    act(() => root.render(<GradientBackdrop value={encodeGradient({ look: 'rings' })} still />));
    expect(stills.queueStillGradient).toHaveBeenCalledTimes(2);
    expect(stills.queueStillGradient.mock.calls[1][1]).toMatchObject({ look: 'rings' });
    expect(renderers.made).toEqual([]);
  });

  it('queues nothing for an id that does not decode', () => {
    act(() => root.render(<GradientBackdrop value="%%" still />));
    expect(stills.queueStillGradient).not.toHaveBeenCalled();
  });

  it('prints a still picture and no canvas', () => {
    act(() => root.render(<GradientBackdrop value={id} picture />));
    const img = host.querySelector('div.deck-gradient img') as HTMLImageElement;
    expect(img.getAttribute('src')).toBe('data:image/jpeg;base64,AAAA');
    expect(host.querySelector('canvas')).toBeNull();
    expect(renderers.made).toEqual([]);
    expect(stills.gradientStillDataUrl).toHaveBeenCalledWith(id, 1920, 1080);
  });

  it('draws pictures for every backdrop inside a picture scope, live or still', () => {
    act(() =>
      root.render(
        <GradientPictureScope>
          <GradientBackdrop value={id} />
          <GradientBackdrop value={id} still />
        </GradientPictureScope>,
      ),
    );
    expect(host.querySelectorAll('div.deck-gradient img')).toHaveLength(2);
    expect(host.querySelector('canvas')).toBeNull();
    expect(renderers.made).toEqual([]);
    expect(stills.queueStillGradient).not.toHaveBeenCalled();
  });

  it('prints the CSS fallback when no picture can be drawn', () => {
    stills.gradientStillDataUrl.mockReturnValueOnce(null);
    act(() => root.render(<GradientBackdrop value={id} picture />));
    const div = host.querySelector('div.deck-gradient') as HTMLDivElement;
    expect(div.querySelector('img')).toBeNull();
    expect(div.style.background).toContain('linear-gradient');
  });

  it('puts a live gradient under the stage', () => {
    act(() => root.render(<GradientBackdrop value={id} />));
    const div = host.querySelector('div.deck-gradient') as HTMLDivElement;
    expect(div.style.zIndex).toBe('-1');
    expect(div.querySelector('canvas')).not.toBeNull();
    expect(renderers.made).toHaveLength(1);
  });
});

describe('AnimatedGradient', () => {
  it('shows the CSS fallback under a transparent canvas until the first frame', () => {
    act(() => root.render(<AnimatedGradient value={id} className="x" />));
    const div = host.querySelector('div.x') as HTMLDivElement;
    expect(div.style.background).toContain('linear-gradient(35deg');
    expect(div.style.position).toBe('absolute');
    const canvas = div.querySelector('canvas')!;
    expect(canvas.style.opacity).toBe('0');
    runFrame();
    expect(canvas.style.opacity).toBe('1');
  });

  it('draws the default gradient for an id that does not decode', () => {
    act(() => root.render(<AnimatedGradient value="%%" />));
    const div = host.firstElementChild as HTMLDivElement;
    const probe = document.createElement('div');
    probe.style.background = gradientFallbackCss(normalizeGradient(null));
    expect(div.style.background).not.toBe('');
    expect(div.style.background).toBe(probe.style.background);
    expect(renderers.made).toHaveLength(1);
  });

  it('keeps only the fallback without WebGL', () => {
    renderers.available = false;
    act(() => root.render(<AnimatedGradient value={id} />));
    expect(host.querySelector('canvas')).toBeNull();
    expect(frames).toEqual([]);
  });

  it('releases its WebGL context and canvas when it leaves, also across a strict-mode remount', () => {
    act(() => root.render(<StrictMode><AnimatedGradient value={id} /></StrictMode>));
    expect(renderers.made).toHaveLength(2);
    const [first, second] = renderers.made;
    expect(first.dispose).toHaveBeenCalledWith(true);
    expect(first.canvas.isConnected).toBe(false);
    expect(second.canvas).not.toBe(first.canvas);
    expect(second.canvas.isConnected).toBe(true);
    act(() => root.render(<></>));
    expect(second.dispose).toHaveBeenCalledWith(true);
    expect(second.canvas.isConnected).toBe(false);
  });

  it('keeps its renderer when the settings change, and starts over when animation is switched', () => {
    act(() => root.render(<AnimatedGradient value={encodeGradient({ look: 'silk' })} />));
    act(() => root.render(<AnimatedGradient value={encodeGradient({ look: 'rings' })} />));
    expect(renderers.made).toHaveLength(1);
    act(() => root.render(<AnimatedGradient value={encodeGradient({ look: 'rings', animate: false })} />));
    expect(renderers.made).toHaveLength(2);
    expect(renderers.made[0].dispose).toHaveBeenCalledWith(true);
  });

  it('removes its canvas and stops its frames once the program fails to link', () => {
    act(() => root.render(<AnimatedGradient value={id} />));
    const made = renderers.made[0];
    made.state.ready = false;
    made.state.failed = true;
    runFrame();
    expect(frames).toEqual([]);
    expect(made.canvas.isConnected).toBe(false);
    expect(made.dispose).toHaveBeenCalledTimes(1);
    expect((host.firstElementChild as HTMLDivElement).style.background).toContain('linear-gradient');
  });
});
