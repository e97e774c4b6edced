// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { decideClose, displayPath, onCloseRequested } from './framework';

type Listener = (payload: unknown) => void;
let listeners: Map<string, Set<Listener>>;
let calls: Array<{ command: string; body: unknown }>;

beforeEach(() => {
  listeners = new Map();
  calls = [];
  Object.defineProperty(window, '__tessaronEvents', {
    configurable: true,
    value: {
      listen(event: string, fn: Listener) {
        const set = listeners.get(event) ?? new Set();
        listeners.set(event, set);
        set.add(fn);
        return () => set.delete(fn);
      },
    },
  });
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      calls.push({ command: decodeURIComponent(url.split('/').pop()!), body: init.body ? JSON.parse(init.body as string) : {} });
      return new Response('null', { status: 200, headers: { 'content-type': 'application/json' } });
    }),
  );
});
afterEach(() => {
  vi.unstubAllGlobals();
  delete (window as { __tessaronEvents?: unknown }).__tessaronEvents;
});

const hostAsksToClose = () => listeners.get('close-requested')?.forEach((fn) => fn(null));
const commands = () => calls.map((c) => c.command);
const tick = () => new Promise((r) => setTimeout(r, 0));

describe('close requests', () => {
  it('guards the window while someone listens, and lifts the guard when the last one stops', async () => {
    const stopA = onCloseRequested(() => {});
    const stopB = onCloseRequested(() => {});
    stopA();
    stopB();
    stopB();
    await tick();
    expect(calls).toEqual([
      { command: 'window:set_close_guard', body: { guarded: true } },
      { command: 'window:set_close_guard', body: { guarded: false } },
    ]);
  });

  const cases: Array<{ name: string; listener: (e: { preventDefault(): void }) => void | Promise<void>; destroys: boolean }> = [
    { name: 'no listener prevents', listener: () => {}, destroys: true },
    { name: 'a listener prevents', listener: (e) => e.preventDefault(), destroys: false },
    { name: 'a listener prevents after awaiting', listener: async (e) => { await tick(); e.preventDefault(); }, destroys: false },
    { name: 'a listener throws', listener: () => { throw new Error('broken'); }, destroys: false },
  ];
  for (const c of cases) {
    it(`${c.destroys ? 'closes' : 'keeps the window'} when ${c.name}`, async () => {
      const stop = onCloseRequested(c.listener);
      await decideClose();
      expect(commands().includes('window:destroy')).toBe(c.destroys);
      stop();
    });
  }

  it('asks once when a second close arrives while the first is being decided', async () => {
    let release!: () => void;
    const asked = vi.fn(() => new Promise<void>((r) => (release = r)));
    const stop = onCloseRequested(asked);
    hostAsksToClose();
    hostAsksToClose();
    const second = decideClose();
    await tick();
    expect(asked).toHaveBeenCalledTimes(1);
    release();
    await second;
    expect(commands().filter((c) => c === 'window:destroy')).toHaveLength(1);
    // Decided: the next request asks again.
    const third = decideClose();
    await tick();
    release();
    await third;
    expect(asked).toHaveBeenCalledTimes(2);
    stop();
  });
});

describe('displayPath', () => {
  const esc = (bytes: number[]) => bytes.map((b) => String.fromCodePoint(0x10ff00 + b)).join('');
  it.each([
    ['/home/a/Deck.pptx', '/home/a/Deck.pptx'],
    ['/home/ü/👋.pptx', '/home/ü/👋.pptx'],
    [`/mnt/usb/Caf${esc([0xe9])}.pptx`, '/mnt/usb/Café.pptx'],
    [`/x/${esc([0x80, 0x9f])}y`, '/x/€Ÿy'],
  ])('shows %j as %j', (path, shown) => {
    expect(displayPath(path)).toBe(shown);
  });
});
