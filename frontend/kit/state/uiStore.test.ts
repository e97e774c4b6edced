// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createUiStore, RAIL_KEY } from './uiStore';
import { createUnsavedPromptStore } from './unsavedPromptStore';

beforeEach(() => window.localStorage.clear());

describe('UiStore', () => {
  it.each([
    [3, 10],
    [1000, 400],
    [99.5, 100],
    [99.4, 99],
    [null, null],
  ])('setZoom(%s) gives %s', (input, expected) => {
    const store = createUiStore();
    store.getState().setZoom(input);
    expect(store.getState().zoom).toBe(expected);
  });

  it.each([
    ['0', false],
    ['1', true],
    ['true', false],
    [null, true],
  ])('stored rail flag %s reads as %s', (stored, expected) => {
    if (stored !== null) window.localStorage.setItem(RAIL_KEY, stored);
    expect(createUiStore().getState().railOpen).toBe(expected);
  });

  it('returns from the sorter with the rail open and toggles it in the normal view', () => {
    window.localStorage.setItem(RAIL_KEY, '0');
    const store = createUiStore();
    store.getState().setView('sorter');
    store.getState().toggleNormalView();
    expect(store.getState()).toMatchObject({ view: 'normal', railOpen: true });
    expect(window.localStorage.getItem(RAIL_KEY)).toBe('1');
    store.getState().toggleNormalView();
    expect(store.getState().railOpen).toBe(false);
    expect(window.localStorage.getItem(RAIL_KEY)).toBe('0');
  });

  it('runs the resume action once after sign-in and never after a closed dialog', () => {
    const store = createUiStore();
    const dropped = vi.fn();
    store.getState().openSignIn(dropped);
    store.getState().closeSignIn();
    const resumed = vi.fn(() => expect(store.getState().signIn).toBe(false));
    store.getState().openSignIn(resumed);
    store.getState().finishSignIn();
    store.getState().finishSignIn();
    expect(dropped).not.toHaveBeenCalled();
    expect(resumed).toHaveBeenCalledTimes(1);
  });
});

describe('UnsavedPromptStore', () => {
  it('cancels an older question when a newer one is asked', async () => {
    const store = createUnsavedPromptStore();
    const first = store.getState().askUnsaved('One');
    const second = store.getState().askUnsaved('Two');
    expect(await first).toBe('cancel');
    expect(store.getState().unsaved?.title).toBe('Two');
    store.getState().answer('save');
    expect(await second).toBe('save');
    expect(store.getState().unsaved).toBeNull();
  });
});
