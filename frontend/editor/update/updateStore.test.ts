// The update store against a stand-in host: the phases, the progress percentage, the prompts and
// the timer of silent checks (fake timers; nothing waits in real time).
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const host = vi.hoisted(() => ({
  answers: new Map<string, () => unknown>(),
  calls: [] as string[],
  listeners: new Map<string, (payload: unknown) => void>(),
  toasts: [] as { kind: string; text: string }[],
  confirm: true,
}));

vi.mock('../../host/commands', () => ({
  invokeCommand: vi.fn(async (name: string) => {
    host.calls.push(name);
    const answer = host.answers.get(name);
    return answer ? answer() : null;
  }),
}));
vi.mock('../../host/transport', () => ({
  listenHost: vi.fn((event: string, listener: (payload: unknown) => void) => {
    host.listeners.set(event, listener);
    return () => {};
  }),
}));
vi.mock('../workflow/unsaved', () => ({
  confirmUnsavedChanges: vi.fn(async () => host.confirm),
  settleDiscardedChanges: vi.fn(async () => void host.calls.push('settle')),
}));
vi.mock('sonner', () => ({
  toast: {
    error: (text: string) => host.toasts.push({ kind: 'error', text }),
    success: (text: string) => host.toasts.push({ kind: 'success', text }),
  },
}));

type StoreModule = typeof import('./updateStore');
let store: StoreModule;

const info = (overrides: Partial<import('./updateStore').UpdateInfo> = {}) => ({
  current: '0.1.10',
  latest: '0.2.0',
  available: true,
  automatic: true,
  ready: false,
  ...overrides,
});
const fail = () => {
  throw new Error('host failed');
};

beforeEach(async () => {
  vi.resetModules();
  host.answers.clear();
  host.calls = [];
  host.listeners.clear();
  host.toasts = [];
  host.confirm = true;
  const { setGlobalLocale } = await import('../../kit/i18n/globalLocale');
  const { englishDictionary } = await import('../../kit/i18n/en');
  setGlobalLocale('en', englishDictionary);
  store = await import('./updateStore');
});
afterEach(() => {
  vi.useRealTimers();
});

describe('check', () => {
  it.each([
    ['check fails', { check: fail }, 'idle', 0, null, ['update_check']],
    ['check gives no answer', { check: () => null }, 'idle', 0, null, ['update_check']],
    ['up to date', { check: () => info({ available: false }) }, 'idle', 0, 'update.upToDate', ['update_check']],
    ['not automatic', { check: () => info({ automatic: false }) }, 'idle', 0, null, ['update_check']],
    ['installer ready', { check: () => info({ ready: true }) }, 'ready', 100, null, ['update_check']],
    ['downloads', { check: () => info() }, 'ready', 100, null, ['update_check', 'update_download']],
    ['download fails', { check: () => info(), download: fail }, 'idle', 0, null, ['update_check', 'update_download']],
  ])('%s', async (_name, answers, phase, percent, _toast, calls) => {
    host.answers.set('update_check', answers.check);
    if ('download' in answers) host.answers.set('update_download', answers.download as () => unknown);
    await store.useUpdateStore.getState().check({ silent: true });
    const state = store.useUpdateStore.getState();
    expect([state.phase, state.percent]).toEqual([phase, percent]);
    expect(host.calls).toEqual(calls);
    expect(host.toasts).toEqual([]);
  });

  it('reports a pressed check by toast, and keeps the last answer when a check fails', async () => {
    host.answers.set('update_check', () => info({ available: false }));
    await store.useUpdateStore.getState().check();
    expect(host.toasts).toEqual([{ kind: 'success', text: "You're on the latest version." }]);
    host.answers.set('update_check', fail);
    expect(await store.useUpdateStore.getState().check()).toBeNull();
    expect(host.toasts[1]).toEqual({ kind: 'error', text: "Couldn't check for updates." });
    expect(store.useUpdateStore.getState().info?.available).toBe(false);
  });

  it('follows the progress events while it downloads, and never checks twice at once', async () => {
    let finish!: () => void;
    host.answers.set('update_check', () => info());
    host.answers.set('update_download', () => new Promise<void>((resolve) => (finish = resolve)));
    const running = store.useUpdateStore.getState().check({ silent: true });
    await vi.waitFor(() => expect(store.useUpdateStore.getState().phase).toBe('downloading'));
    const progress = host.listeners.get('update-progress')!;
    for (const [payload, percent] of [
      [{ received: 420, total: 1000 }, 42],
      [{ received: 5, total: 0 }, 0],
      [{ received: 2000, total: 1000 }, 100],
      [{ received: 999, total: 1000 }, 99],
    ] as const) {
      progress(payload);
      expect(store.useUpdateStore.getState().percent).toBe(percent);
    }
    expect(await store.useUpdateStore.getState().check()).toEqual(info());
    finish();
    await running;
    expect(store.useUpdateStore.getState().phase).toBe('ready');
    expect(host.calls).toEqual(['update_check', 'update_download']);
  });
});

describe('install', () => {
  async function readyUpdate() {
    host.answers.set('update_check', () => info({ ready: true }));
    await store.useUpdateStore.getState().check({ silent: true });
  }

  it('asks about unsaved work first; Cancel starts nothing', async () => {
    await readyUpdate();
    host.confirm = false;
    await store.useUpdateStore.getState().install();
    expect(store.useUpdateStore.getState().phase).toBe('ready');
    expect(host.calls).not.toContain('update_install');
  });

  it('installs, and after a failure is ready again with a toast', async () => {
    await readyUpdate();
    let phaseDuringInstall = '';
    host.answers.set('update_install', () => {
      phaseDuringInstall = store.useUpdateStore.getState().phase;
      throw new Error('no');
    });
    await store.useUpdateStore.getState().install();
    expect(phaseDuringInstall).toBe('installing');
    expect(host.calls.slice(-2)).toEqual(['settle', 'update_install']);
    expect(store.useUpdateStore.getState().phase).toBe('ready');
    expect(host.toasts).toEqual([{ kind: 'error', text: "Couldn't install the update. Try again later." }]);
  });

  it('does nothing before the download is done', async () => {
    host.answers.set('update_check', () => info());
    host.answers.set('update_download', fail);
    await store.useUpdateStore.getState().check({ silent: true });
    await store.useUpdateStore.getState().install();
    expect(host.calls).not.toContain('update_install');
  });
});

describe('startUpdateChecks', () => {
  it('checks 5 s after start and every 6 hours, once however often it is called', async () => {
    vi.useFakeTimers();
    host.answers.set('update_check', () => info({ available: false }));
    store.startUpdateChecks();
    store.startUpdateChecks();
    await vi.advanceTimersByTimeAsync(4_999);
    expect(host.calls).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(host.calls).toEqual(['update_check']);
    await vi.advanceTimersByTimeAsync(store.CHECK_INTERVAL_MS - 5_000);
    expect(host.calls).toEqual(['update_check', 'update_check']);
    await vi.advanceTimersByTimeAsync(store.CHECK_INTERVAL_MS);
    expect(host.calls).toHaveLength(3);
    expect(host.toasts).toEqual([]);
  });
});
