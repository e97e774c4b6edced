// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import { deckOf } from '../../deck/testDecks.test-util';
import type { Slide } from '../../deck/types';
import { fireDrag, renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { useUiStore } from '../../kit/state/uiStore';
import { SlideRail } from './SlideRail';

const drawn = vi.hoisted(() => new Map<string, number>());
const lastDrawnTitle = vi.hoisted(() => new Map<string, unknown>());
// Memoised like the real view, counting drawings per slide.
vi.mock('../../render/SlideView', async () => {
  const { memo } = await import('react');
  return {
    SlideView: memo(({ slide }: { slide: Slide }) => {
      drawn.set(slide.id, (drawn.get(slide.id) ?? 0) + 1);
      lastDrawnTitle.set(slide.id, slide.title);
      return <div className="sv" />;
    }),
  };
});

// Each row names its slide when it renders: counts the rows rendered per slide.
const named = vi.hoisted(() => new Map<string, number>());
vi.mock('./slideLabel', async (importOriginal) => {
  const real = await importOriginal<typeof import('./slideLabel')>();
  return {
    ...real,
    railItemName: (...args: Parameters<typeof real.railItemName>) => {
      named.set(args[0].id, (named.get(args[0].id) ?? 0) + 1);
      return real.railItemName(...args);
    },
  };
});

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const slide = (n: number, extra: Partial<Slide> = {}): Slide => ({ id: 's' + n, layout: 'bullets', title: 'T' + n, ...extra });

function openDeck(count: number, extra: Record<number, Partial<Slide>> = {}) {
  const slides = Array.from({ length: count }, (_, i) => slide(i + 1, extra[i + 1]));
  useDocumentStore.getState().open({ title: 'Deck', filePath: null, cloud: null, content: deckOf(slides) } as never);
}

const order = () => useDocumentStore.getState().doc!.content.slides.map((s) => s.id);
const selection = () => [...useDocumentStore.getState().slideSelection].sort();
const current = () => useDocumentStore.getState().slideId;

let view: Mounted;
const items = () => [...view.container.querySelectorAll('[data-testid="rail-item"]')] as HTMLElement[];
const rows = () => [...view.container.querySelectorAll('[data-slide-id]')] as HTMLElement[];
const rail = () => view.container.querySelector('[data-testid="slide-rail"]') as HTMLElement;

function click(n: number, mods: { shiftKey?: boolean; ctrlKey?: boolean } = {}) {
  act(() => {
    items()[n - 1].dispatchEvent(new MouseEvent('click', { bubbles: true, ...mods }));
  });
}

beforeEach(async () => {
  drawn.clear();
  openDeck(8);
  view = await renderInLocale(<SlideRail />);
});
afterEach(() => view.unmount());

describe('rail selection by pointer', () => {
  it.each([
    { name: 'click selects one', clicks: [[3, {}]], selected: ['s3'], current: 's3' },
    { name: 'Shift ranges from the previous current slide', clicks: [[2, {}], [5, { shiftKey: true }], [7, { shiftKey: true }]], selected: ['s5', 's6', 's7'], current: 's7' },
    { name: 'Ctrl adds and removes', clicks: [[2, {}], [4, { ctrlKey: true }], [2, { ctrlKey: true }]], selected: ['s4'], current: 's2' },
    { name: 'Ctrl on the only selected slide keeps it', clicks: [[3, {}], [3, { ctrlKey: true }]], selected: ['s3'], current: 's3' },
    { name: 'Shift wins over Ctrl', clicks: [[1, {}], [3, { shiftKey: true, ctrlKey: true }]], selected: ['s1', 's2', 's3'], current: 's3' },
  ] as const)('$name', ({ clicks, selected, current: at }) => {
    for (const [n, mods] of clicks) click(n, mods);
    expect(selection()).toEqual(selected);
    expect(current()).toBe(at);
    expect(items().map((item) => item.getAttribute('aria-current'))).toEqual(order().map((id) => (id === at ? 'true' : null)));
  });
});

describe('rail drag', () => {
  const dragTo = (from: number, over: number, second: boolean) => {
    fireDrag(rows()[from - 1], 'dragstart');
    fireDrag(rows()[over - 1], 'dragover', { clientY: second ? 1 : 0 });
    fireDrag(rail(), 'drop');
    fireDrag(rows()[from - 1], 'dragend');
  };

  it('moves the dragged slide in one undo step', () => {
    dragTo(2, 5, true);
    expect(order()).toEqual(['s1', 's3', 's4', 's5', 's2', 's6', 's7', 's8']);
    act(() => useDocumentStore.getState().undo());
    expect(order()).toEqual(['s1', 's2', 's3', 's4', 's5', 's6', 's7', 's8']);
  });

  it('moves a multi-selection in deck order to the end; an unselected dragged slide moves alone', () => {
    click(1);
    click(3, { ctrlKey: true });
    click(5, { ctrlKey: true });
    dragTo(3, 8, true);
    expect(order()).toEqual(['s2', 's4', 's6', 's7', 's8', 's1', 's3', 's5']);
    dragTo(4, 1, false);
    expect(order().slice(0, 2)).toEqual(['s7', 's2']);
    expect(selection()).toEqual(['s7']);
  });

  it('dropping a slide next to itself changes nothing', () => {
    dragTo(4, 4, false);
    dragTo(4, 4, true);
    expect(useDocumentStore.getState().past).toHaveLength(0);
  });

  it('shows the drop line while over an item and clears it after a cancelled drag', () => {
    fireDrag(rows()[0], 'dragstart');
    fireDrag(rows()[2], 'dragover', { clientY: 0 });
    expect(view.container.querySelectorAll('[data-testid="rail-drop-line"]')).toHaveLength(1);
    fireDrag(rows()[0], 'dragend');
    expect(view.container.querySelectorAll('[data-testid="rail-drop-line"]')).toHaveLength(0);
    // A later drop without a new drag of the rail's own moves nothing.
    fireDrag(rail(), 'drop');
    expect(useDocumentStore.getState().past).toHaveLength(0);
  });

  it('ignores a file dragged over it', () => {
    const over = fireDrag(rows()[2], 'dragover', { clientY: 1, types: ['Files'] });
    expect(over.defaultPrevented).toBe(false);
    const drop = fireDrag(rail(), 'drop', { types: ['Files'] });
    expect(drop.defaultPrevented).toBe(false);
    expect(view.container.querySelectorAll('[data-testid="rail-drop-line"]')).toHaveLength(0);
    expect(useDocumentStore.getState().past).toHaveLength(0);
  });
});

describe('rail keys and menu', () => {
  const press = (key: string, mods: { altKey?: boolean; shiftKey?: boolean } = {}) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...mods });
    act(() => {
      rail().dispatchEvent(event);
    });
    return event;
  };

  it('Shift+ArrowDown ranges over two slides at a time', () => {
    click(2);
    expect(press('ArrowDown', { shiftKey: true }).defaultPrevented).toBe(true);
    expect(selection()).toEqual(['s2', 's3']);
    press('ArrowDown', { shiftKey: true });
    expect(selection()).toEqual(['s3', 's4']);
    expect(current()).toBe('s4');
  });

  it('Alt+ArrowDown moves the selection one place', () => {
    click(2);
    press('ArrowDown', { altKey: true });
    expect(order().slice(0, 3)).toEqual(['s1', 's3', 's2']);
  });

  it('right-click keeps the current slide; Hide slide hides the current one', () => {
    click(2);
    act(() => {
      rows()[4].dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: 30, clientY: 40 }));
    });
    expect(current()).toBe('s2');
    const menu = document.querySelector('[data-testid="rail-menu"]') as HTMLElement;
    expect(menu.style.left).toBe('30px');
    const hide = [...menu.querySelectorAll('button')].find((b) => b.textContent === 'Hide slide')!;
    act(() => hide.click());
    expect(useDocumentStore.getState().doc!.content.slides[1].hidden).toBe(true);
    expect(document.querySelector('[data-testid="rail-menu"]')).toBeNull();
    expect(useDocumentStore.getState().doc!.content.slides).toHaveLength(8);
    expect(items()[1].getAttribute('aria-label')).toBe('Slide 2: T2 (hidden)');
    expect(items()[1].classList.contains('thumb-hidden')).toBe(true);
  });

  it('Enter on a menu item runs only that item, not the rail key', () => {
    act(() => {
      rail().dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
    });
    const item = document.querySelector('[data-testid="rail-menu"] button') as HTMLElement;
    act(() => {
      item.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
    });
    expect(useDocumentStore.getState().doc!.content.slides).toHaveLength(8);
  });

  it('a press outside the menu closes it', () => {
    act(() => {
      rail().dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
    });
    act(() => {
      document.body.dispatchEvent(new Event('pointerdown', { bubbles: true }));
    });
    expect(document.querySelector('[data-testid="rail-menu"]')).toBeNull();
  });
});

describe('rail thumbnails', () => {
  it('an edit of one slide re-renders only its row and redraws only its thumbnail', () => {
    drawn.clear();
    named.clear();
    act(() => useDocumentStore.getState().apply([{ type: 'updateSlide', id: 's3', patch: { title: 'New' } } as never]));
    expect([...drawn.keys()]).toEqual(['s3']);
    expect([...named.keys()]).toEqual(['s3']);
    expect(items()[2].getAttribute('aria-label')).toBe('Slide 3: New');
    drawn.clear();
    click(5);
    expect(drawn.size).toBe(0);
  });

  it('a run of quick edits (a drag) redraws the thumbnail once it rests, with the last edit', () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'performance'] });
    try {
      const retitle = (title: string) =>
        act(() => useDocumentStore.getState().apply([{ type: 'updateSlide', id: 's3', patch: { title } } as never]));
      drawn.clear();
      retitle('A');
      expect(drawn.get('s3')).toBe(1);
      for (const title of ['B', 'C', 'D']) {
        act(() => vi.advanceTimersByTime(16));
        retitle(title);
      }
      expect(drawn.get('s3')).toBe(1);
      act(() => vi.advanceTimersByTime(250));
      expect(drawn.get('s3')).toBe(2);
      expect(lastDrawnTitle.get('s3')).toBe('D');
    } finally {
      vi.useRealTimers();
    }
  });

  it('names an untitled slide by its number alone', async () => {
    view.unmount();
    openDeck(2, { 2: { title: null } });
    view = await renderInLocale(<SlideRail />);
    expect(items().map((i) => i.getAttribute('aria-label'))).toEqual(['Slide 1: T1', 'Slide 2']);
  });

  it('double-click in the grid opens the slide in the normal view', async () => {
    view.unmount();
    useUiStore.getState().setView('sorter');
    view = await renderInLocale(<SlideRail grid />);
    act(() => {
      items()[3].dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
    });
    expect(useUiStore.getState().view).toBe('normal');
    expect(current()).toBe('s4');
  });
});
