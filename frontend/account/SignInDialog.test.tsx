// @vitest-environment jsdom
// The sign-in dialog over a stand-in host: its states, where the focus goes, and the action that
// resumes after a sign-in.
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../editor/controls/renderInLocale.test-util';
import { useUiStore } from '../kit/state/uiStore';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const host = vi.hoisted(() => ({
  handlers: new Map<string, (args: Record<string, unknown>) => unknown>(),
  calls: [] as { name: string; args: Record<string, unknown> }[],
  toasts: [] as string[],
}));

vi.mock('../host/commands', async (importOriginal) => {
  const real = await importOriginal<typeof import('../host/commands')>();
  return {
    ...real,
    openExternal: vi.fn((url: string) => host.calls.push({ name: 'open', args: { url } })),
    invokeCommand: vi.fn(async (name: string, args: Record<string, unknown> = {}) => {
      host.calls.push({ name, args });
      const handler = host.handlers.get(name);
      return handler ? handler(args) : null;
    }),
  };
});

vi.mock('../host/framework', async (importOriginal) => {
  const real = await importOriginal<typeof import('../host/framework')>();
  return {
    ...real,
    openUrl: vi.fn(async (url: string) => {
      host.calls.push({ name: 'open', args: { url } });
      return host.handlers.get('open')?.({ url });
    }),
  };
});

vi.mock('sonner', () => {
  const record = (text: string) => host.toasts.push(text);
  return { toast: Object.assign(record, { success: record, error: record, warning: record, loading: record, dismiss: () => {} }) };
});

import { SlidesApiError } from '../host/commands';
import { AccountMenu } from './AccountMenu';
import { onAuthExpired, requireSignIn, useAuthStore } from './authStore';
import { SignInDialog } from './SignInDialog';

const kim = { id: 'u1', email: 'kim@example.com', name: 'Kim', profileImageThumbnail: null };
let view: Mounted;
const q = (selector: string) => document.querySelector(selector) as HTMLElement | null;
const byTest = (id: string) => q(`[data-testid="${id}"]`) as HTMLInputElement | null;
const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

function type(input: HTMLInputElement, value: string) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  act(() => {
    setter.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

function press(key: string) {
  act(() => {
    document.activeElement!.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
  });
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

async function submitEmail(email: string, password: string) {
  type(byTest('signin-email')!, email);
  type(byTest('signin-password')!, password);
  act(() => byTest('signin-submit')!.click());
  await settle();
}

beforeEach(async () => {
  host.handlers.clear();
  host.calls.length = 0;
  host.toasts.length = 0;
  useAuthStore.setState({ user: null, status: 'ready' });
  act(() => useUiStore.getState().closeSignIn());
  view = await renderInLocale(
    <>
      <button type="button" data-testid="before">before</button>
      <AccountMenu />
      <SignInDialog />
    </>,
  );
});
afterEach(() => view.unmount());

describe('sign-in dialog', () => {
  it('opens from the sign-in button with the email focused and gives the focus back when closed', async () => {
    byTest('account-sign-in')!.focus();
    act(() => byTest('account-sign-in')!.click());
    expect(byTest('signin-dialog')).not.toBeNull();
    expect(document.activeElement).toBe(byTest('signin-email'));
    press('Escape');
    expect(byTest('signin-dialog')).toBeNull();
    expect(document.activeElement).toBe(byTest('account-sign-in'));
  });

  it.each([
    ['', 'secret', true],
    ['   ', 'secret', true],
    ['kim@example.com', '', true],
    ['kim@example.com', 'secret', false],
  ])('with email %j and password %j the submit button is disabled: %s', (email, password, disabled) => {
    act(() => useUiStore.getState().openSignIn());
    type(byTest('signin-email')!, email);
    type(byTest('signin-password')!, password);
    expect(byTest('signin-submit')!.disabled).toBe(disabled);
  });

  it('signs in with the trimmed email, then closes and runs the resume action once', async () => {
    host.handlers.set('auth_login', () => kim);
    const resume = vi.fn();
    expect(requireSignIn(resume)).toBe(false);
    await settle();
    await submitEmail('  kim@example.com ', 'secret');
    expect(host.calls.find((c) => c.name === 'auth_login')!.args).toEqual({ email: 'kim@example.com', password: 'secret' });
    expect(byTest('signin-dialog')).toBeNull();
    expect(resume).toHaveBeenCalledTimes(1);
    expect(host.toasts).toEqual(['Signed in as kim@example.com']);
    expect(byTest('account-menu')).not.toBeNull();
    // The password is emptied after a success; the email stays for the next time.
    act(() => useUiStore.getState().openSignIn());
    expect(byTest('signin-email')!.value).toBe('kim@example.com');
    expect(byTest('signin-password')!.value).toBe('');
  });

  it.each([
    ['email', 'auth_login', true],
    ['email', 'auth_login', false],
    ['browser', 'auth_provider_login', true],
    ['browser', 'auth_provider_login', false],
  ])('a sign-in by %s (%s) the keyring kept: %s, says whether it lasts past this run', async (way, command, kept) => {
    host.handlers.set(command as string, () => (kept ? kim : { ...kim, signInKept: false }));
    act(() => useUiStore.getState().openSignIn());
    if (way === 'email') await submitEmail('kim@example.com', 'secret');
    else {
      act(() => byTest('signin-google')!.click());
      await settle();
    }
    expect(byTest('signin-dialog')).toBeNull();
    const notKept = 'Your keyring did not save this sign-in, so you will need to sign in again the next time you open Tessaron Slides.';
    expect(host.toasts).toEqual(kept ? ['Signed in as kim@example.com'] : ['Signed in as kim@example.com', notKept]);
    expect(useAuthStore.getState().user).toEqual(kim);
  });

  it('shows a wrong password in the error line, keeps the password, and ignores Escape while it runs', async () => {
    const answer = deferred<unknown>();
    host.handlers.set('auth_login', () => answer.promise);
    act(() => useUiStore.getState().openSignIn());
    type(byTest('signin-email')!, 'kim@example.com');
    type(byTest('signin-password')!, 'wrong');
    act(() => byTest('signin-submit')!.click());
    expect(byTest('signin-submit')!.textContent).toBe('Signing in…');
    press('Escape');
    expect(byTest('signin-dialog')).not.toBeNull();
    answer.reject(new SlidesApiError('The email or password is incorrect.', { code: 'INVALID_CREDENTIALS', status: 401 }));
    await settle();
    expect(q('[role="alert"]')!.textContent).toBe('The email or password is incorrect.');
    expect(byTest('signin-password')!.value).toBe('wrong');
    expect(byTest('signin-submit')!.textContent).toBe('Sign in');
  });

  it.each([
    ['google', 'SIGN_IN_TIMEOUT', 'Sign-in took too long. Please try again.'],
    ['apple', 'EMAIL_ALREADY_EXISTS', 'mapped text'],
    ['google', 'SOCIAL_SIGN_IN_FAILED', 'Google sign-in failed.'],
    ['apple', 'NETWORK_ERROR', 'Apple sign-in failed.'],
    ['apple', 'SIGN_IN_CANCELLED', null],
  ])('a %s sign-in failing with %s shows %j', async (provider, code, line) => {
    host.handlers.set('auth_provider_login', () => Promise.reject(new SlidesApiError('mapped text', { code, status: 400 })));
    act(() => useUiStore.getState().openSignIn());
    act(() => byTest('signin-' + provider)!.click());
    await settle();
    expect(q('[role="alert"]')?.textContent ?? null).toBe(line);
    expect(byTest('signin-dialog')).not.toBeNull();
    expect(byTest('signin-waiting')).toBeNull();
  });

  it('tells why the browser did not open for a provider sign-in', async () => {
    host.handlers.set('auth_provider_login', () =>
      Promise.reject(new SlidesApiError('mapped text', { code: 'BROWSER_OPEN_FAILED', status: 500, hostMessage: 'Operation not supported' })),
    );
    act(() => useUiStore.getState().openSignIn());
    act(() => byTest('signin-google')!.click());
    await settle();
    expect(q('[role="alert"]')?.textContent).toBe('Your browser could not be opened: Operation not supported');
  });

  it.each([
    ['signin-create', 'https://slides.tessaron.kr/signup'],
    ['signin-forgot', 'https://slides.tessaron.kr/forgot-password'],
  ])('%s opens its page, or gives its address when no browser opens', async (button, url) => {
    act(() => useUiStore.getState().openSignIn());
    act(() => byTest(button)!.click());
    await settle();
    expect(host.calls.filter((c) => c.name === 'open').map((c) => c.args.url)).toEqual([url]);
    expect(q('[role="alert"]')).toBeNull();

    host.handlers.set('open', () => Promise.reject(new Error('Operation not supported')));
    act(() => byTest(button)!.click());
    await settle();
    expect(q('[role="alert"]')?.textContent).toBe(`Your browser could not be opened. Open this address yourself: ${url}`);
  });

  it('waits for the browser with the controls off, and Escape cancels and closes without a line or toast', async () => {
    const answer = deferred<unknown>();
    host.handlers.set('auth_provider_login', () => answer.promise);
    const resume = vi.fn();
    act(() => useUiStore.getState().openSignIn(resume));
    act(() => byTest('signin-google')!.click());
    const login = host.calls.find((c) => c.name === 'auth_provider_login')!;
    expect(login.args).toEqual({
      provider: 'google',
      page: {
        successTitle: "You're signed in",
        successBody: 'You can close this tab and go back to Tessaron Slides.',
        errorTitle: 'Sign-in failed',
        errorBody: 'Go back to Tessaron Slides and try again.',
      },
    });
    expect(byTest('signin-waiting')).not.toBeNull();
    expect([byTest('signin-google')!.disabled, byTest('signin-apple')!.disabled, byTest('signin-email')!.disabled]).toEqual([true, true, true]);
    press('Escape');
    expect(host.calls.filter((c) => c.name === 'auth_provider_cancel')).toHaveLength(1);
    expect(byTest('signin-dialog')).toBeNull();
    answer.reject(new SlidesApiError('cancelled', { code: 'SIGN_IN_CANCELLED', status: 499 }));
    await settle();
    expect(host.toasts).toEqual([]);
    expect(resume).not.toHaveBeenCalled();
    act(() => useUiStore.getState().openSignIn());
    expect(q('[role="alert"]')).toBeNull();
  });
});

describe('account menu', () => {
  it('shows the letter avatar, and a session ended by the host brings back the sign-in button with a notice', async () => {
    const listeners = new Set<(payload: unknown) => void>();
    window.__tessaronEvents = { listen: (_event, listener) => (listeners.add(listener), () => listeners.delete(listener)) };
    const stop = onAuthExpired(() => host.toasts.push('expired'));
    act(() => useAuthStore.setState({ user: { ...kim, name: null } }));
    const avatar = byTest('account-menu')!;
    expect(avatar.textContent).toBe('K');
    expect(avatar.style.backgroundColor).not.toBe('');
    act(() => listeners.forEach((listener) => listener(null)));
    expect(useAuthStore.getState().user).toBeNull();
    expect(byTest('account-sign-in')).not.toBeNull();
    expect(host.toasts).toEqual(['expired']);
    stop();
    delete window.__tessaronEvents;
  });

  it('signs out from its menu and says so', async () => {
    act(() => useAuthStore.setState({ user: kim }));
    act(() => byTest('account-menu')!.click());
    act(() => byTest('sign-out')!.click());
    await settle();
    expect(host.calls.map((c) => c.name)).toContain('auth_logout');
    expect(useAuthStore.getState().user).toBeNull();
    expect(host.toasts).toEqual(['Signed out. Your files on this PC are unchanged.']);
  });
});
