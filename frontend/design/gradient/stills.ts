// Still pictures of gradients: one shared renderer serves every thumbnail, two per animation
// frame, and the same renderer draws pictures for printing.
import { decodeGradient, type GradientSettings } from './settings';
import { createGradientRenderer, type GradientRenderer } from './renderer';

/** Picture time of every still: the first frame of the animation. */
export const STILL_TIME = 3;
/** Stills drawn per animation frame, so a rail full of thumbnails never stalls the page. */
export const STILLS_PER_FRAME = 2;

export interface StillTarget {
  width: number;
  height: number;
  isConnected: boolean;
  style: { opacity: string };
  getContext(kind: '2d'): { drawImage(source: CanvasImageSource, x: number, y: number): void } | null;
}

export interface StillQueueDeps {
  requestFrame(step: () => void): void;
  /** A renderer on an off-screen canvas of its own, or null without WebGL. */
  createRenderer(): GradientRenderer | null;
}

export interface StillQueue {
  queue(target: StillTarget, settings: GradientSettings): void;
  /** Draws one picture now with the shared renderer; null without a working renderer. */
  drawNow(settings: GradientSettings, width: number, height: number): GradientRenderer['canvas'] | null;
  pending(): number;
}

export function createStillQueue(deps: StillQueueDeps): StillQueue {
  const entries: { target: StillTarget; settings: GradientSettings }[] = [];
  let booked = false;
  let shared: GradientRenderer | null | undefined;
  let missing = false;

  // A renderer whose program failed to link never draws: it counts as missing for good
  // rather than being polled on every frame.
  function retire(): void {
    shared?.dispose();
    shared = null;
    missing = true;
  }

  function renderer(): GradientRenderer | null {
    if (missing) return null;
    if (shared === undefined) shared = deps.createRenderer();
    if (!shared || shared.failed()) retire();
    return shared ?? null;
  }

  function book(): void {
    if (booked) return;
    booked = true;
    deps.requestFrame(step);
  }

  function step(): void {
    booked = false;
    const r = renderer();
    if (!r) {
      entries.length = 0;
      return;
    }
    // Stills whose look has not linked yet wait (their programs link meanwhile) while others go ahead.
    let drawn = 0;
    const linking = new Set<string>();
    for (let i = 0; i < entries.length && drawn < STILLS_PER_FRAME; ) {
      const { target, settings } = entries[i];
      if (!target.isConnected) {
        entries.splice(i, 1);
        continue;
      }
      if (linking.has(settings.look) || !r.ready(settings)) {
        if (r.failed()) {
          retire();
          entries.length = 0;
          return;
        }
        linking.add(settings.look);
        i++;
        continue;
      }
      entries.splice(i, 1);
      r.canvas.width = target.width;
      r.canvas.height = target.height;
      r.render(settings, STILL_TIME);
      target.getContext('2d')?.drawImage(r.canvas as CanvasImageSource, 0, 0);
      target.style.opacity = '1';
      drawn++;
    }
    if (entries.length > 0) book();
  }

  return {
    queue(target, settings) {
      const waiting = entries.find((entry) => entry.target === target);
      if (waiting) waiting.settings = settings;
      else entries.push({ target, settings });
      book();
    },
    drawNow(settings, width, height) {
      const r = renderer();
      if (!r) return null;
      r.canvas.width = width;
      r.canvas.height = height;
      r.render(settings, STILL_TIME);
      if (r.failed()) {
        retire();
        return null;
      }
      return r.canvas;
    },
    pending: () => entries.length,
  };
}

let pageQueue: StillQueue | null = null;

function stillQueue(): StillQueue {
  pageQueue ??= createStillQueue({
    requestFrame: (step) => requestAnimationFrame(() => step()),
    createRenderer: () => (typeof document === 'undefined' ? null : createGradientRenderer(document.createElement('canvas'))),
  });
  return pageQueue;
}

/** Queues one still of the settings into the canvas (width and height set); returns at once. */
export function queueStillGradient(target: HTMLCanvasElement, settings: GradientSettings): void {
  stillQueue().queue(target, settings);
}

const pictureCache = new Map<string, string | null>();
const PICTURE_CACHE_SIZE = 8;

/**
 * A still picture of a gradient as a JPEG data URL, drawn at once with the shared renderer.
 * Printing uses it: a live canvas can print blank and engines cap the number of live contexts.
 */
export function gradientStillDataUrl(
  value: GradientSettings | string,
  width = 1920,
  height = 1080,
): string | null {
  const key = typeof value === 'string' ? `${value}|${width}x${height}` : null;
  if (key !== null && pictureCache.has(key)) return pictureCache.get(key) ?? null;
  const settings = typeof value === 'string' ? decodeGradient(value) : value;
  let url: string | null = null;
  if (settings && typeof document !== 'undefined') {
    try {
      const source = stillQueue().drawNow(settings, width, height);
      if (source) {
        const copy = document.createElement('canvas');
        copy.width = width;
        copy.height = height;
        copy.getContext('2d')?.drawImage(source as CanvasImageSource, 0, 0);
        const data = copy.toDataURL('image/jpeg', 0.9);
        url = data.startsWith('data:image/jpeg') ? data : null;
      }
    } catch {
      url = null;
    }
  }
  if (key !== null) {
    if (pictureCache.size >= PICTURE_CACHE_SIZE) pictureCache.delete(pictureCache.keys().next().value as string);
    pictureCache.set(key, url);
  }
  return url;
}
