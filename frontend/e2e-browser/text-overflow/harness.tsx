// Test page for text that does not fit its box, driven by render-text-overflow.spec.mjs: boxes
// too small for their text, as imported files often have, anchored at the top, middle and bottom.
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import type { Deck, Element, Slide, TextBody } from '../../deck/types';
import { SlideView } from '../../render/SlideView';

const box = (id: string, x: number, y: number, w: number, h: number, text: string, extra: Partial<TextBody>): Element => ({
  id,
  kind: 'text',
  x,
  y,
  w,
  h,
  fill: null,
  line: null,
  text: { paragraphs: [{ runs: [{ text }] }], valign: 'top', size: 32, color: '#000000', font: null, inset: 7, ...extra },
});

const long = 'Do Programmers Usually Floss Their Teeth After Every Single Commit';
const elements: Element[] = [
  box('top', 40, 40, 380, 40, long, { valign: 'top' }),
  box('middle', 500, 200, 380, 40, long, { valign: 'middle' }),
  box('bottom', 40, 440, 380, 40, long, { valign: 'bottom' }),
  // Far more text than the box holds: what reaches below the box is drawn, not cut.
  box('many', 500, 300, 380, 24, Array.from({ length: 200 }, (_, i) => 'word' + i).join(' '), { size: 14 }),
];

const slide: Slide = { id: 'overflow1', layout: 'free', elements, background: { color: '#FFFFFF', image: null } };
const deck: Deck = {
  version: '2.0',
  theme: { preset: 'minimal' },
  meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 1 },
  slides: [slide],
};

createRoot(document.getElementById('root')!).render(
  <div data-testid="stage" style={{ width: 960, padding: 0 }}>
    <SlideView slide={slide} content={deck} index={1} />
  </div>,
);
