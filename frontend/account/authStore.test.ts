import { beforeEach, describe, expect, it, vi } from 'vitest';
import { SlidesApiError } from '../host/commands';
import type { User } from '../host/account';
import { useUiStore } from '../kit/state/uiStore';
import { createAuthStore, requireSignIn, useAuthStore, type AuthCommands } from './authStore';

const kim: User = { id: 'u1', email: 'kim@example.com', name: 'Kim', profileImageThumbnail: null };
const refused = () => Promise.reject(new SlidesApiError('Please sign in.', { code: 'INTERNAL', status: 500 }));

function commands(overrides: Partial<AuthCommands> = {}): AuthCommands {
  return {
    restore: async () => kim,
    login: async () => ({ user: kim, kept: true }),
    providerLogin: async () => ({ user: kim, kept: true }),
    providerCancel: async () => undefined,
    logout: async () => undefined,
    ...overrides,
  };
}

beforeEach(() => {
  useAuthStore.setState({ user: null, status: 'ready' });
  useUiStore.getState().closeSignIn();
});

describe('account store', () => {
  it.each([
    ['a restored account', commands(), kim],
    ['no account', commands({ restore: async () => null }), null],
    ['a failed restore', commands({ restore: refused }), null],
  ])('is ready after %s', async (_, host, user) => {
    const store = createAuthStore(host);
    expect(store.getState().status).toBe('booting');
    await store.getState().bootstrap();
    expect(store.getState()).toMatchObject({ status: 'ready', user });
  });

  it('keeps the account on a failed sign-in and drops it on sign-out even when the host fails', async () => {
    const store = createAuthStore(commands({ login: refused, logout: refused }));
    await store.getState().bootstrap();
    await expect(store.getState().login('a@b.c', 'x')).rejects.toBeInstanceOf(SlidesApiError);
    expect(store.getState().user).toEqual(kim);
    await store.getState().logout();
    expect(store.getState().user).toBeNull();
  });

  it('changes the profile image only while signed in', async () => {
    const store = createAuthStore(commands());
    store.getState().setProfileImage('https://img/a.webp');
    expect(store.getState().user).toBeNull();
    await store.getState().bootstrap();
    store.getState().setProfileImage('https://img/a.webp');
    expect(store.getState().user?.profileImageThumbnail).toBe('https://img/a.webp');
  });

  it('ignores a failed cancel of a browser sign-in', async () => {
    const cancel = vi.fn(refused);
    createAuthStore(commands({ providerCancel: cancel })).getState().cancelProviderLogin();
    await Promise.resolve();
    expect(cancel).toHaveBeenCalledTimes(1);
  });
});

describe('requireSignIn', () => {
  it('lets a signed-in action through and opens nothing', () => {
    useAuthStore.setState({ user: kim });
    expect(requireSignIn(() => {})).toBe(true);
    expect(useUiStore.getState().signIn).toBe(false);
  });

  it('signed out, opens the dialog and runs only the last resume action once, after it closed', () => {
    const runs: string[] = [];
    expect(requireSignIn(() => runs.push('first'))).toBe(false);
    expect(requireSignIn(() => runs.push(`second, dialog open: ${useUiStore.getState().signIn}`))).toBe(false);
    expect(useUiStore.getState().signIn).toBe(true);
    useUiStore.getState().finishSignIn();
    useUiStore.getState().finishSignIn();
    expect(runs).toEqual(['second, dialog open: false']);
  });

  it('closing the dialog drops the resume action', () => {
    const resume = vi.fn();
    requireSignIn(resume);
    useUiStore.getState().closeSignIn();
    useUiStore.getState().finishSignIn();
    expect(resume).not.toHaveBeenCalled();
  });
});
