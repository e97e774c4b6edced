// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { THEME_KEY, createThemePreferenceStore, readThemePreference } from './themePreference';

// A stand-in for the system's colour-scheme query whose answer the test flips.
function fakeSystem(dark: boolean) {
  const listeners = new Set<() => void>();
  const query = {
    get matches() {
      return dark;
    },
    addEventListener: (_: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_: string, listener: () => void) => listeners.delete(listener),
  };
  window.matchMedia = (() => query) as unknown as typeof window.matchMedia;
  return {
    set(next: boolean) {
      dark = next;
      for (const listener of listeners) listener();
    },
    listenerCount: () => listeners.size,
  };
}

const rootIsDark = () => document.documentElement.classList.contains('dark');

beforeEach(() => {
  localStorage.clear();
  document.documentElement.className = '';
});
afterEach(() => {
  delete (window as { matchMedia?: unknown }).matchMedia;
});

describe('reading the stored preference', () => {
  it.each([
    ['light', 'light'],
    ['dark', 'dark'],
    ['system', 'system'],
    ['Dark', 'system'],
    ['blue', 'system'],
    [null, 'system'],
  ])('stored %s reads as %s', (stored, expected) => {
    if (stored !== null) localStorage.setItem(THEME_KEY, stored);
    expect(readThemePreference()).toBe(expected);
  });

  it('reads "system" when storage throws', () => {
    const original = Storage.prototype.getItem;
    Storage.prototype.getItem = () => {
      throw new Error('denied');
    };
    try {
      expect(readThemePreference()).toBe('system');
    } finally {
      Storage.prototype.getItem = original;
    }
  });
});

describe('applying and following the system', () => {
  it('a stored dark choice stays dark whatever the system does', () => {
    const system = fakeSystem(false);
    localStorage.setItem(THEME_KEY, 'dark');
    const store = createThemePreferenceStore();
    store.getState().init();
    expect(rootIsDark()).toBe(true);
    system.set(true);
    system.set(false);
    expect(rootIsDark()).toBe(true);
    expect(store.getState().isDark).toBe(true);
  });

  it('"system" follows a live change of the system setting', () => {
    const system = fakeSystem(true);
    const store = createThemePreferenceStore();
    store.getState().init();
    expect(store.getState()).toMatchObject({ preference: 'system', isDark: true });
    expect(rootIsDark()).toBe(true);
    system.set(false);
    expect(rootIsDark()).toBe(false);
    expect(store.getState().isDark).toBe(false);
  });

  it('choosing Light under a dark system clears the class and stores the choice', () => {
    fakeSystem(true);
    const store = createThemePreferenceStore();
    store.getState().init();
    store.getState().setPreference('light');
    expect(rootIsDark()).toBe(false);
    expect(localStorage.getItem(THEME_KEY)).toBe('light');
    expect(store.getState()).toMatchObject({ preference: 'light', isDark: false });
  });

  it('the stop function ends the listening', () => {
    const system = fakeSystem(false);
    const stop = createThemePreferenceStore().getState().init();
    expect(system.listenerCount()).toBe(1);
    stop();
    expect(system.listenerCount()).toBe(0);
  });

  it('without media-query support "system" means light', () => {
    const store = createThemePreferenceStore();
    store.getState().init();
    expect(rootIsDark()).toBe(false);
    store.getState().setPreference('dark');
    expect(rootIsDark()).toBe(true);
  });
});
