// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { useThemePreferenceStore } from '../theme';
import { PreferencesMenu } from './PreferencesMenu';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let view: Mounted;
const q = (selector: string) => document.querySelector(selector) as HTMLElement | null;
const trigger = () => q('[data-testid="prefs-button"]')!;
const open = () => act(() => trigger().click());

beforeEach(async () => {
  act(() => useThemePreferenceStore.getState().setPreference('system'));
  view = await renderInLocale(<PreferencesMenu />);
});
afterEach(() => view.unmount());

describe('preferences menu', () => {
  it('switches the theme at once and stays open', () => {
    expect(trigger().title).toBe('English · System');
    open();
    act(() => q('[data-testid="prefs-theme-dark"]')!.click());
    expect(useThemePreferenceStore.getState().preference).toBe('dark');
    expect(q('[data-testid="prefs-menu"]')).not.toBeNull();
    expect(q('[data-testid="prefs-theme-dark"]')!.getAttribute('aria-pressed')).toBe('true');
    expect(trigger().title).toBe('English · Dark');
  });

  it('lists the 13 languages in their own names, the current one marked', () => {
    open();
    const items = [...document.querySelectorAll('[data-testid^="prefs-lang-"]')];
    expect(items).toHaveLength(13);
    expect(q('[data-testid="prefs-lang-en"]')!.getAttribute('aria-current')).toBe('true');
    expect(q('[data-testid="prefs-lang-jp"] span')!.getAttribute('lang')).toBe('ja');
  });

  it('choosing the current language closes and returns the focus; another language switches the texts', async () => {
    open();
    act(() => q('[data-testid="prefs-lang-en"]')!.click());
    expect(q('[data-testid="prefs-menu"]')).toBeNull();
    expect(document.activeElement).toBe(trigger());
    open();
    act(() => q('[data-testid="prefs-lang-fr"]')!.click());
    expect(q('[data-testid="prefs-menu"]')).toBeNull();
    await vi.waitFor(async () => {
      await act(async () => {});
      expect(trigger().getAttribute('aria-label')).toBe('Langue et thème');
    });
    expect(localStorage.getItem('slides_lang')).toBe('fr');
  });
});
