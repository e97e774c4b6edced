// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import { deckOf, rectShape } from '../../deck/testDecks.test-util';
import type { Slide } from '../../deck/types';
import { templateCatalog } from '../../design/catalog';
import { loadCatalog } from '../../design/catalogLoader';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { useAuthStore } from '../../account/authStore';
import { clearAiStore, useAiStore } from '../../ai/aiStore';
import { useUiStore } from '../../kit/state/uiStore';
import { Ribbon } from './Ribbon';
import { sizeOptions } from './ribbonTables';

vi.mock('../../render/structured/DeckSlide', () => ({ DeckSlide: () => null }));
// Service requests of the AI tab stay unanswered here: the tab shows the request in flight.
vi.mock('../../host/account', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../host/account')>()),
  apiRequest: vi.fn(() => new Promise(() => {})),
}));
(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
// jsdom has no CSS namespace; the tab strip escapes ids with it when moving the focus.
(globalThis as { CSS?: unknown }).CSS ??= { escape: (text: string) => text };

const textBox = (size: number) => ({
  id: 't1',
  kind: 'text' as const,
  x: 0,
  y: 0,
  w: 100,
  h: 40,
  fill: null,
  line: null,
  text: { paragraphs: [{ runs: [{ text: 'Hi', size }] }], valign: 'top' as const, size: 18, color: '#000000', font: null, inset: 4 },
});

function openDeck(slides: Slide[]) {
  useDocumentStore.getState().open({ title: 'Deck', filePath: null, cloud: null, content: deckOf(slides) } as never);
}

let view: Mounted;
const q = (selector: string) => document.querySelector(selector) as HTMLElement | null;
const byName = (name: string) =>
  (q(`[aria-label="${name}"]`) ?? [...document.querySelectorAll('button')].find((b) => b.textContent === name) ?? null) as HTMLButtonElement | null;
const click = (el: Element | null) => act(() => (el as HTMLElement).click());

beforeEach(async () => {
  useUiStore.setState({ tab: 'home', zoom: null, fitPercent: 60, signIn: false, afterSignIn: null, aiOpen: false });
  openDeck([{ id: 's1', layout: 'free', elements: [textBox(13), rectShape('r1')] }, { id: 's2', layout: 'cover', title: 'C' }]);
  view = await renderInLocale(<Ribbon />);
});
afterEach(() => {
  view.unmount();
  useAuthStore.setState({ user: null });
  clearAiStore();
});

describe('ribbon tab strip', () => {
  it.each([
    { from: 'home', key: 'ArrowLeft', to: 'ai' },
    { from: 'ai', key: 'ArrowRight', to: 'home' },
    { from: 'insert', key: 'End', to: 'ai' },
    { from: 'view', key: 'Home', to: 'home' },
  ])('$key on $from selects $to', ({ from, key, to }) => {
    act(() => useUiStore.getState().setTab(from as never));
    const tab = q(`[data-testid="tab-${from}"]`)!;
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    act(() => {
      tab.dispatchEvent(event);
    });
    expect(event.defaultPrevented).toBe(true);
    expect(useUiStore.getState().tab).toBe(to);
    expect(q(`[data-testid="tab-${to}"]`)!.getAttribute('tabindex')).toBe('0');
    expect(q('[data-testid="tab-file"]')!.getAttribute('role')).toBeNull();
  });

  it('File opens the Backstage home', () => {
    click(q('[data-testid="tab-file"]'));
    expect(useUiStore.getState().backstage).toBe('home');
    act(() => useUiStore.getState().openBackstage(null));
  });
});

describe('home tab', () => {
  it('enables Paste only with something copied and formats with a selection', () => {
    expect((q('[data-testid="rb-paste"]') as HTMLButtonElement).disabled).toBe(true);
    expect((q('[data-testid="rb-bold"]') as HTMLButtonElement).disabled).toBe(true);
    act(() => useDocumentStore.getState().select(['t1']));
    expect((q('[data-testid="rb-bold"]') as HTMLButtonElement).disabled).toBe(false);
    const size = q('[data-testid="rb-size"]') as HTMLSelectElement;
    expect(size.value).toBe('13');
    expect(size.options[0].value).toBe('13');
    click(q('[data-testid="rb-bold"]'));
    const run = (useDocumentStore.getState().doc!.content.slides[0].elements![0] as ReturnType<typeof textBox>).text.paragraphs[0].runs[0];
    expect(run).toMatchObject({ bold: true });
    expect(q('[data-testid="rb-bold"]')!.getAttribute('aria-pressed')).toBe('true');
  });

  it.each([
    { name: 'a selected part', editing: null, enabled: false },
    { name: 'an edited part', editing: 'part:title', enabled: false },
  ])('the font and paragraph controls with $name of a structured slide', ({ editing, enabled }) => {
    act(() => {
      const store = useDocumentStore.getState();
      store.goTo('s2');
      store.select(['part:title']);
      if (editing) store.setEditing(editing);
    });
    const controls = [
      ...document.querySelectorAll('[aria-label="Font"] button, [aria-label="Font"] select, [aria-label="Paragraph"] button'),
    ] as (HTMLButtonElement | HTMLSelectElement)[];
    expect(controls).toHaveLength(13);
    expect(controls.map((control) => !control.disabled)).toEqual(controls.map(() => enabled));
  });

  it.each([
    { shown: 13, first: 13, count: 18 },
    { shown: 13.6, first: 8, count: 17 },
    { shown: null, first: 8, count: 17 },
  ])('size list for $shown starts at $first', ({ shown, first, count }) => {
    const sizes = sizeOptions(shown);
    expect(sizes[0]).toBe(first);
    expect(sizes).toHaveLength(count);
  });

  it('adds a slide of the chosen layout from the New Slide menu', () => {
    click(q('[data-testid="rb-new-slide"]'));
    click(q('[data-testid="layout-chart"]'));
    const slides = useDocumentStore.getState().doc!.content.slides;
    expect(slides.map((s) => s.layout)).toEqual(['free', 'chart', 'cover']);
    expect(q('[data-testid="layout-chart"]')).toBeNull();
  });
});

describe('other tabs', () => {
  it('zooms from the fit percentage and fits again', () => {
    act(() => useUiStore.getState().setTab('view'));
    click(byName('Zoom in'));
    expect(useUiStore.getState().zoom).toBe(70);
    click(byName('Fit to window'));
    expect(useUiStore.getState().zoom).toBeNull();
    expect(byName('Fit to window')!.getAttribute('aria-pressed')).toBe('true');
  });

  it('a preset after a template drops the template and presses the preset', async () => {
    act(() => useUiStore.getState().setTab('design'));
    // The template strip shows once the catalog has arrived.
    expect(q('[data-testid="design-templates"] [role="status"]')).not.toBeNull();
    await act(() => loadCatalog());
    const first = templateCatalog[0];
    click(q(`[data-testid="design-template-${first.id}"]`));
    expect(q(`[data-testid="design-template-${first.id}"]`)!.getAttribute('aria-pressed')).toBe('true');
    click(q('[data-testid="preset-midnight"]'));
    expect(q(`[data-testid="design-template-${first.id}"]`)!.getAttribute('aria-pressed')).toBe('false');
    expect(q('[data-testid="preset-midnight"]')!.getAttribute('aria-pressed')).toBe('true');
    expect(useDocumentStore.getState().past).toHaveLength(2);
  });

  it('sets a free slide background colour and removes its picture; a structured slide cannot', () => {
    act(() => useUiStore.getState().setTab('design'));
    click(q('[data-testid="rb-background"]'));
    click(byName('#FF0000'));
    expect(useDocumentStore.getState().doc!.content.slides[0].background).toEqual({ color: '#FF0000', image: null });
    act(() => useDocumentStore.getState().goTo('s2'));
    expect((q('[data-testid="rb-background"]') as HTMLButtonElement).disabled).toBe(true);
  });

  it('the slide show tab starts from the current slide and hides it', () => {
    act(() => useUiStore.getState().setTab('show'));
    act(() => useDocumentStore.getState().goTo('s2'));
    click(q('[data-testid="rb-show-current"]'));
    expect(useUiStore.getState().show).toBe(1);
    act(() => useUiStore.getState().endShow());
    click(byName('Hide slide'));
    expect(useDocumentStore.getState().doc!.content.slides[1].hidden).toBe(true);
    expect([...document.querySelectorAll('.rb-btn')].some((b) => b.textContent === 'Show slide')).toBe(true);
  });

  it('signed out, a rewrite opens the sign-in and then only the AI panel', () => {
    act(() => useUiStore.getState().setTab('ai'));
    click(q('[data-testid="rb-ai-simplify"]'));
    expect(useUiStore.getState().signIn).toBe(true);
    // The sign-in dialog opens over the editor; the File screen stays closed.
    expect(useUiStore.getState().backstage).toBeNull();
    act(() => useUiStore.getState().finishSignIn());
    expect(useUiStore.getState().aiOpen).toBe(true);
  });

  it('signed in, rewrites only a structured slide, one request at a time, with the panel open', () => {
    act(() => useAuthStore.setState({ user: { id: 'u1', email: 'a@example.com', name: null, profileImageThumbnail: null } }));
    act(() => useUiStore.getState().setTab('ai'));
    const button = (action: string) => q(`[data-testid="rb-ai-${action}"]`) as HTMLButtonElement;
    expect(button('simplify').disabled).toBe(true);
    act(() => useDocumentStore.getState().goTo('s2'));
    expect(button('simplify').disabled).toBe(false);
    click(button('emphasize'));
    expect(useUiStore.getState().aiOpen).toBe(true);
    expect(useAiStore.getState()).toMatchObject({ busy: 'edit', editingAction: 'emphasize' });
    expect(button('emphasize').getAttribute('aria-busy')).toBe('true');
    expect(['simplify', 'emphasize', 'expand', 'visualize'].map((a) => button(a).disabled)).toEqual([true, true, true, true]);
  });
});
