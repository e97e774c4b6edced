// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { expect, it, vi } from 'vitest';
import type { Deck, Element, Slide } from '../../deck/types';
import { SlideView } from '../SlideView';

const drawnTexts: string[] = [];
vi.mock('./TextBodyView', () => ({
  TextBodyView: ({ body }: { body: { paragraphs: { runs: { text: string }[] }[] } }) => {
    drawnTexts.push(body.paragraphs[0].runs[0].text);
    return null;
  },
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const textBox = (id: string, x: number): Element =>
  ({
    id,
    kind: 'text',
    x,
    y: 10,
    w: 100,
    h: 40,
    text: { paragraphs: [{ runs: [{ text: id }] }] },
  }) as Element;

it('dragging one element of a busy slide redraws only that element', () => {
  const elements = Array.from({ length: 50 }, (_, i) => textBox(`e${i}`, i));
  const slide: Slide = { id: 's', layout: 'free', elements };
  const deck = { format: '2.0', theme: { preset: 'minimal' }, meta: {}, slides: [slide] } as unknown as Deck;
  const root = createRoot(document.createElement('div'));
  act(() => root.render(<SlideView slide={slide} content={deck} position={0} />));
  drawnTexts.length = 0;
  const moved: Slide = { ...slide, elements: elements.map((e, i) => (i === 7 ? { ...e, x: e.x + 5 } : e)) };
  act(() => root.render(<SlideView slide={moved} content={{ ...deck, slides: [moved] }} position={0} />));
  expect(drawnTexts).toEqual(['e7']);
  act(() => root.unmount());
});
