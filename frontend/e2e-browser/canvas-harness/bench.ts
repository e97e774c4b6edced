// In-page measurements for the canvas bench: pointer move to the next painted frame while dragging,
// and switching slides in a large deck.
import { useDocumentStore } from '../../deck/store';
import type { Deck, Element, Slide } from '../../deck/types';

const nextPaint = () =>
  new Promise<void>((resolve) =>
    requestAnimationFrame(() => {
      // The frame's paint follows the animation frame callbacks; a message lands after it.
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    }),
  );

function deckOf(slides: Slide[]): Deck {
  return {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
    slides,
  };
}

function busyElements(count: number): Element[] {
  const list: Element[] = [];
  for (let i = 0; i < count; i++) {
    const x = (i % 20) * 46 + 10;
    const y = Math.floor(i / 20) * 26 + 10;
    list.push(
      i % 2 === 0
        ? { id: 'e' + i, kind: 'shape', geom: i % 4 === 0 ? 'ellipse' : 'rect', x, y, w: 40, h: 20, fill: '#2563EB', line: null, text: null }
        : {
            id: 'e' + i,
            kind: 'text',
            x,
            y,
            w: 40,
            h: 20,
            fill: null,
            line: null,
            text: { paragraphs: [{ runs: [{ text: 'Item ' + i }] }], valign: 'top', size: 8, color: '#111111', font: null, inset: 2 },
          },
    );
  }
  return list;
}

const percentile = (values: number[], p: number) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};

export interface Timing {
  median: number;
  p95: number;
  count: number;
}

const summarise = (values: number[]): Timing => ({ median: percentile(values, 50), p95: percentile(values, 95), count: values.length });

/** Frames with nothing to do: what the engine's frame cadence alone costs. */
export async function idleTiming(frames: number): Promise<Timing> {
  const times: number[] = [];
  for (let i = 0; i < frames; i++) {
    const t0 = performance.now();
    await nextPaint();
    times.push(performance.now() - t0);
  }
  return summarise(times);
}

/** Drags one element of a slide holding `count` elements (1 = the element alone) by `moves` pointer moves. */
export async function dragTiming(count: number, moves: number): Promise<Timing> {
  const elements = count > 1 ? busyElements(count) : [];
  const target: Element = { id: 'drag', kind: 'shape', geom: 'rect', x: 400, y: 400, w: 80, h: 60, fill: '#F59E0B', line: null, text: null };
  useDocumentStore.getState().open({ title: 'Bench', content: deckOf([{ id: 's', layout: 'free', elements: [...elements, target] }]), filePath: null, cloud: null });
  await nextPaint();
  await nextPaint();
  const hit = document.querySelector('[data-element-id="drag"]') as HTMLElement;
  const r = hit.getBoundingClientRect();
  const x0 = r.left + r.width / 2;
  const y0 = r.top + r.height / 2;
  const init = { bubbles: true, cancelable: true, pointerId: 1, isPrimary: true, button: 0 };
  hit.dispatchEvent(new PointerEvent('pointerdown', { ...init, clientX: x0, clientY: y0 }));
  await nextPaint();
  const times: number[] = [];
  for (let i = 1; i <= moves; i++) {
    const t0 = performance.now();
    window.dispatchEvent(new PointerEvent('pointermove', { ...init, clientX: x0 + (i % 40) * 3 + 10, clientY: y0 + (i % 17) }));
    await nextPaint();
    times.push(performance.now() - t0);
  }
  window.dispatchEvent(new PointerEvent('pointerup', { ...init, clientX: x0, clientY: y0 }));
  await nextPaint();
  return summarise(times);
}

/** Moves through `switches` slides of a deck of `count` free slides of 20 elements each. */
export async function slideSwitchTiming(count: number, switches: number): Promise<Timing> {
  const slides: Slide[] = Array.from({ length: count }, (_, i) => ({ id: 's' + i, layout: 'free', elements: busyElements(20).map((e) => ({ ...e, id: e.id + '-' + i })) }));
  useDocumentStore.getState().open({ title: 'Bench', content: deckOf(slides), filePath: null, cloud: null });
  await nextPaint();
  const times: number[] = [];
  for (let i = 1; i <= switches; i++) {
    const t0 = performance.now();
    useDocumentStore.getState().goTo('s' + ((i * 7) % count));
    await nextPaint();
    times.push(performance.now() - t0);
  }
  return summarise(times);
}
