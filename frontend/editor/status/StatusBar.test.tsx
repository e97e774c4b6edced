// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { useAuthStore } from '../../account/authStore';
import { useDocumentStore } from '../../deck/store';
import { deckOf } from '../../deck/testDecks.test-util';
import { deckLanguageNames, type Slide } from '../../deck/types';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { useUiStore } from '../../kit/state/uiStore';
import { StatusBar } from './StatusBar';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function openDeck(count: number, language = 'en') {
  const slides: Slide[] = Array.from({ length: count }, (_, i) => ({ id: 's' + (i + 1), layout: 'bullets' }));
  const content = deckOf(slides);
  content.meta = { ...content.meta, language: language as never };
  useDocumentStore.getState().open({ title: 'Deck', filePath: null, cloud: null, content } as never);
}

let view: Mounted;
const q = (selector: string) => view.container.querySelector(selector) as HTMLElement;
const byName = (name: string) => view.container.querySelector(`[aria-label="${name}"]`) as HTMLButtonElement;
const press = (el: HTMLElement) => act(() => el.click());

beforeEach(async () => {
  useUiStore.setState({ zoom: null, fitPercent: 63, view: 'normal', railOpen: true });
  openDeck(12);
  act(() => useDocumentStore.getState().goTo('s5'));
  view = await renderInLocale(<StatusBar />);
});
afterEach(() => view.unmount());

describe('status bar', () => {
  it('counts the current slide and names the deck language', () => {
    expect(q('[data-testid="status-slide"]').textContent).toBe('Slide 5 of 12');
    expect(view.container.textContent).toContain(deckLanguageNames.en);
    expect(view.container.textContent).toContain('Working on this PC');
  });

  it('names the signed-in account, and this PC again once signed out', () => {
    const account = () => q('[data-testid="status-account"]').textContent;
    act(() => useAuthStore.setState({ user: { id: 'u', email: 'kim@example.com', name: 'Kim', profileImageThumbnail: null } }));
    expect(account()).toBe('Signed in as kim@example.com');
    act(() => useAuthStore.setState({ user: null }));
    expect(account()).toBe('Working on this PC');
  });

  it.each([
    { code: 'vi', shown: deckLanguageNames.vi },
    { code: 'xx', shown: 'xx' },
  ])('shows the deck language $code as $shown', async ({ code, shown }) => {
    view.unmount();
    openDeck(2, code);
    view = await renderInLocale(<StatusBar />);
    expect(view.container.textContent).toContain(shown);
  });

  it('zooms from the fit percentage and back', () => {
    const zoomShown = () => q('[data-testid="status-zoom"]').textContent;
    const slider = () => byName('Zoom') as unknown as HTMLInputElement;
    expect(zoomShown()).toBe('63%');
    expect(byName('Fit to window').getAttribute('aria-pressed')).toBe('true');
    press(byName('Zoom in'));
    expect(zoomShown()).toBe('73%');
    expect(slider().value).toBe('73');
    expect(byName('Fit to window').getAttribute('aria-pressed')).toBe('false');
    press(byName('Fit to window'));
    expect(zoomShown()).toBe('63%');
    act(() => useUiStore.getState().setZoom(15));
    press(byName('Zoom out'));
    expect(zoomShown()).toBe('10%');
    press(byName('Zoom out'));
    expect(zoomShown()).toBe('10%');
  });

  it('switches views and starts the show at the current slide', () => {
    const normal = q('[data-testid="status-normal"]');
    press(byName('Slide sorter'));
    expect(useUiStore.getState().view).toBe('sorter');
    expect(normal.getAttribute('aria-pressed')).toBe('false');
    press(normal);
    expect(useUiStore.getState()).toMatchObject({ view: 'normal', railOpen: true });
    press(normal);
    expect(useUiStore.getState().railOpen).toBe(false);
    expect(normal.getAttribute('aria-pressed')).toBe('false');
    press(byName('From current slide'));
    expect(useUiStore.getState().show).toBe(4);
    act(() => useUiStore.getState().endShow());
  });
});
