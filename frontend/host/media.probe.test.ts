import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { probeMediaSize } from './media';

// Stand-ins for picture and video elements: the URL decides what each one does once its src is set.
type Outcome = { load: [number, number] } | 'error' | 'silent';
const outcomes = new Map<string, Outcome>();
const created: FakeMedia[] = [];

class FakeMedia {
  onload: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onloadedmetadata: (() => void) | null = null;
  preload = '';
  naturalWidth = 0;
  naturalHeight = 0;
  videoWidth = 0;
  videoHeight = 0;
  constructor(readonly kind: 'img' | 'video') {
    created.push(this);
  }
  set src(url: string) {
    const outcome = outcomes.get(url) ?? 'silent';
    if (outcome === 'silent') return;
    queueMicrotask(() => {
      if (outcome === 'error') return this.onerror?.();
      [this.naturalWidth, this.naturalHeight] = [this.videoWidth, this.videoHeight] = outcome.load;
      (this.kind === 'img' ? this.onload : this.onloadedmetadata)?.();
    });
  }
  /** Fires a load long after the fact. */
  lateLoad(width: number, height: number) {
    [this.naturalWidth, this.naturalHeight] = [width, height];
    this.onload?.();
  }
}

beforeEach(() => {
  vi.useFakeTimers();
  created.length = 0;
  outcomes.clear();
  vi.stubGlobal('Image', class extends FakeMedia { constructor() { super('img'); } });
  vi.stubGlobal('document', { createElement: (tag: string) => new FakeMedia(tag as 'video') });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('probeMediaSize', () => {
  it.each([
    ['a picture that loads', 'image', { load: [640, 480] }, { width: 640, height: 480 }],
    ['a picture that fails', 'image', 'error', null],
    ['a video whose metadata loads', 'video', { load: [1920, 1080] }, { width: 1920, height: 1080 }],
    ['a video that fails', 'video', 'error', null],
  ] as const)('answers %s at once', async (_what, kind, outcome, expected) => {
    outcomes.set('asset://localhost/x', outcome as Outcome);
    const answer = probeMediaSize('asset://localhost/x', kind);
    await vi.advanceTimersByTimeAsync(0);
    await expect(answer).resolves.toEqual(expected);
  });

  it('reads only the metadata of a video', async () => {
    void probeMediaSize('asset://localhost/v', 'video');
    expect(created[0].preload).toBe('metadata');
  });

  it('gives up after 8 seconds and ignores a late answer', async () => {
    let result: unknown = 'pending';
    void probeMediaSize('https://slow.example.org/p.png', 'image').then((r) => (result = r));
    await vi.advanceTimersByTimeAsync(7999);
    expect(result).toBe('pending');
    await vi.advanceTimersByTimeAsync(1);
    expect(result).toBeNull();
    created[0].lateLoad(10, 10);
    await vi.advanceTimersByTimeAsync(0);
    expect(result).toBeNull();
  });
});
