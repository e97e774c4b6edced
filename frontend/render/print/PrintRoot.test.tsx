// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import type { Deck, Slide } from '../../deck/types';
import { usePrintMode } from './printMode';
import { PrintRoot } from './PrintRoot';
import { setPrinting } from './printStore';

// Records what each page asks the slide view to draw.
vi.mock('../SlideView', () => ({
  SlideView: (props: { slide: Slide; index?: number; thumb?: boolean; position?: number }) => (
    <div
      className="stub-view"
      data-id={props.slide.id}
      data-index={props.index}
      data-thumb={String(Boolean(props.thumb))}
      data-print={String(usePrintMode())}
    />
  ),
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let host: HTMLDivElement;
let root: Root;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root.render(<PrintRoot />));
});
afterEach(() => {
  act(() => {
    root.unmount();
    setPrinting(false);
    useDocumentStore.getState().close();
  });
  host.remove();
});

function deckOf(hidden: number[], count = 10): Deck {
  const slides = Array.from({ length: count }, (_, i) => ({
    id: `s${i + 1}`,
    layout: 'free',
    elements: [],
    ...(hidden.includes(i + 1) ? { hidden: true } : {}),
  })) as Slide[];
  return { version: '2.0', theme: { preset: 'minimal' }, meta: { language: 'en' }, slides } as unknown as Deck;
}

const openDeck = (deck: Deck) =>
  act(() => useDocumentStore.getState().open({ title: 'Deck', content: deck, filePath: null, cloud: null }));

describe('PrintRoot', () => {
  it('draws nothing unless printing with an open document', () => {
    act(() => setPrinting(true));
    expect(host.innerHTML).toBe('');
    act(() => setPrinting(false));
    openDeck(deckOf([]));
    expect(host.innerHTML).toBe('');
  });

  it('draws one full page per visible slide, numbered by its place in the deck', () => {
    openDeck(deckOf([3, 7]));
    act(() => setPrinting(true));
    const printRoot = host.querySelector('.print-root')!;
    expect(printRoot.getAttribute('aria-hidden')).toBe('true');
    const views = [...printRoot.querySelectorAll(':scope > .print-page > .stub-view')] as HTMLElement[];
    expect(views.map((v) => v.dataset.id)).toEqual(['s1', 's2', 's4', 's5', 's6', 's8', 's9', 's10']);
    expect(views.map((v) => Number(v.dataset.index))).toEqual([1, 2, 4, 5, 6, 8, 9, 10]);
    expect(views.every((v) => v.dataset.thumb === 'false' && v.dataset.print === 'true')).toBe(true);

    act(() => setPrinting(false));
    expect(host.querySelector('.print-root')).toBeNull();
  });

  it('a deck without a visible slide prints no page', () => {
    openDeck(deckOf([1, 2], 2));
    act(() => setPrinting(true));
    expect(host.querySelectorAll('.print-page')).toHaveLength(0);
  });
});
