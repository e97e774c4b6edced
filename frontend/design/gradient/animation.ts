// The clock of a live gradient view: when its picture time advances and when it redraws.
import { gradientNeedsAnimation, type GradientSettings } from './settings';
import type { GradientRenderer } from './renderer';

export const START_TIME = 3;
/** Device pixels of a live canvas at most. */
export const LIVE_PIXEL_BUDGET = 1_600_000;
export const MAX_PIXEL_RATIO = 1.5;

/** Pixel size of a live canvas whose parent is w x h CSS pixels. */
export function gradientCanvasSize(w: number, h: number, devicePixelRatio?: number): [number, number] {
  const width = Math.max(1, w);
  const height = Math.max(1, h);
  const ratio = devicePixelRatio && devicePixelRatio > 0 ? devicePixelRatio : 1;
  const scale = Math.min(ratio, MAX_PIXEL_RATIO, Math.sqrt(LIVE_PIXEL_BUDGET / (width * height)));
  return [Math.max(1, Math.round(width * scale)), Math.max(1, Math.round(height * scale))];
}

export interface AnimationClock {
  requestFrame(callback: (time: number) => void): number;
  cancelFrame(handle: number): void;
  now(): number;
  pageHidden(): boolean;
}

export interface GradientAnimation {
  setSettings(settings: GradientSettings): void;
  setVisible(visible: boolean): void;
  /** Sets the canvas to its pixel size for a parent of w x h CSS pixels. */
  resize(w: number, h: number, devicePixelRatio?: number): void;
  time(): number;
  running(): boolean;
  stop(): void;
}

export interface GradientAnimationOptions {
  renderer: GradientRenderer;
  canvas: { width: number; height: number; style: { opacity: string } };
  settings: GradientSettings;
  /** Reduced motion: the picture stays at its first frame. */
  frozen: boolean;
  clock: AnimationClock;
  /** Called once when the renderer turns out never to draw; the loop has stopped by then. */
  onFailed?: () => void;
}

export function startGradientAnimation(options: GradientAnimationOptions): GradientAnimation {
  const { renderer, canvas, frozen, clock } = options;
  let settings = options.settings;
  let time = START_TIME;
  let last = clock.now();
  let visible = true;
  let dirty = true;
  let handle: number | null = null;

  function frame(stamp: number): void {
    handle = null;
    if (!frozen && visible && !clock.pageHidden() && gradientNeedsAnimation(settings)) {
      time += ((stamp - last) / 1000) * settings.speed;
      dirty = true;
    }
    last = stamp;
    if (dirty) {
      if (renderer.ready(settings)) {
        renderer.render(settings, time);
        canvas.style.opacity = '1';
        dirty = false;
      } else if (renderer.failed()) {
        // The program will never link: leave the fallback showing and stop polling.
        options.onFailed?.();
        return;
      }
    }
    handle = clock.requestFrame(frame);
  }

  handle = clock.requestFrame(frame);

  return {
    setSettings(next) {
      settings = next;
      dirty = true;
    },
    setVisible(next) {
      visible = next;
      last = clock.now();
    },
    resize(w, h, devicePixelRatio) {
      const [width, height] = gradientCanvasSize(w, h, devicePixelRatio);
      canvas.width = width;
      canvas.height = height;
      dirty = true;
    },
    time: () => time,
    running: () => handle !== null,
    stop() {
      if (handle !== null) clock.cancelFrame(handle);
      handle = null;
    },
  };
}
