// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../editor/controls/renderInLocale.test-util';
import type { AvatarFetcher, AvatarInfo } from './avatarApi';
import { ProfileImageEditor } from './ProfileImageEditor';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let view: Mounted | undefined;
const q = (selector: string) => document.querySelector(selector) as HTMLButtonElement | null;
const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
const info = (patch: Partial<AvatarInfo> = {}): AvatarInfo => ({ spec: 'fox.c07.happy', source: 'avatar', photoUrl: null, imageUrl: 'https://img/fox.webp', ...patch });

function fetcher(reply: AvatarInfo | Error) {
  const calls: unknown[] = [];
  const api: AvatarFetcher = {
    get: vi.fn(async () => {
      if (reply instanceof Error) throw reply;
      return reply;
    }),
    update: vi.fn(async (body) => {
      calls.push(body);
      return info({ ...('spec' in body ? { spec: body.spec } : {}), source: body.source, imageUrl: 'https://img/new.webp' });
    }),
  };
  return { api, calls };
}

async function mount(api: AvatarFetcher, onChange = vi.fn(), random?: () => number) {
  if (random) vi.spyOn(Math, 'random').mockImplementation(random);
  view = await renderInLocale(<ProfileImageEditor fetcher={api} locale="en-US" onChange={onChange} />);
  await settle();
}

afterEach(() => {
  view?.unmount();
  vi.restoreAllMocks();
});

describe('profile image editor', () => {
  it('saves a new expression and reports the reply', async () => {
    const { api, calls } = fetcher(info());
    const onChange = vi.fn();
    await mount(api, onChange);
    expect(q('[data-testid="avatar-save"]')!.disabled).toBe(true);
    act(() => q('[aria-label="Looking left"]')!.click());
    act(() => q('[data-testid="avatar-save"]')!.click());
    await settle();
    expect(calls).toEqual([{ spec: 'fox.c07.left', source: 'avatar' }]);
    expect(onChange).toHaveBeenCalledWith(expect.objectContaining({ imageUrl: 'https://img/new.webp' }));
  });

  it('a random draw of the saved avatar leaves the save button off', async () => {
    // Index 24 of 60 shapes is fox, 7 of 24 colours is c07, 1 of 4 expressions is happy.
    const draws = [24.5 / 60, 7.5 / 24, 1.5 / 4];
    const { api } = fetcher(info());
    await mount(api, undefined, () => draws.shift() ?? 0);
    act(() => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Surprise me')!.click());
    expect(q('[data-testid="avatar-save"]')!.disabled).toBe(true);
  });

  it('choosing the photo without one sends nothing and offers the upload', async () => {
    const { api, calls } = fetcher(info());
    await mount(api);
    act(() => q('[data-testid="avatar-mode-photo"]')!.click());
    await settle();
    expect(calls).toEqual([]);
    expect(document.body.textContent).toContain('You have not uploaded a photo yet.');
    expect(document.body.textContent).toContain('Upload photo');
  });

  it.each([
    ['an invalid spec keeps the busy area', info({ spec: 'fox.c24.happy' }), '[aria-busy="true"]'],
    ['a failed load offers a retry', new Error('down'), '[data-testid="avatar-load-error"]'],
  ])('%s', async (_, reply, selector) => {
    await mount(fetcher(reply).api);
    expect(q(selector)).not.toBeNull();
  });
});
