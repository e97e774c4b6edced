// Shared set-up of the pane tests: a deck in the real document store and real input events.
import { act, type ReactNode } from 'react';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { htmlLangs, type UiLocale } from '../../kit/i18n';
import { useDocumentStore } from '../../deck/store';
import { newChart, newShape, newTable, newTextBox } from '../../deck/factories';
import type { Deck, Element as DeckElement, Slide } from '../../deck/types';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export function deckWith(slides: Slide[]): Deck {
  return {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
    slides,
  };
}

export const fixedIds = <E extends DeckElement>(element: E, id: string): E => ({ ...element, id });

/** A free slide with a text box, a shape, a table and a chart, and two structured slides. */
export function openSampleDeck(): void {
  const chart = fixedIds(newChart('Category', 'Series 1', '#F08C00'), 'e-chart');
  const slides: Slide[] = [
    {
      id: 's-free',
      layout: 'free',
      elements: [
        fixedIds(newTextBox('Hello'), 'e-text'),
        fixedIds(newShape('rect', '#F08C00'), 'e-shape'),
        fixedIds(newTable(3, 3, '#F08C00'), 'e-table'),
        { ...chart, chart: { type: 'bar', categories: ['A', 'B'], series: [{ name: 'S1', values: [1, 2] }], unit: null, caption: null } },
      ],
    },
    { id: 's-title', layout: 'bullets', title: 'Agenda', subtitle: 'Today', bullets: ['One', 'Two'], notes: 'first' },
    {
      id: 's-chart',
      layout: 'chart',
      title: 'Sales',
      chart: { type: 'bar', categories: ['North', 'South'], series: [{ name: 'Units', values: [10, 20] }], unit: null, caption: null },
    },
  ];
  useDocumentStore.getState().open({ title: 'Panes', filePath: null, cloud: null, content: deckWith(slides) });
}

export const store = () => useDocumentStore.getState();
export const slideById = (id: string) => store().doc!.content.slides.find((slide) => slide.id === id)!;
export const elementById = (slideId: string, id: string) => slideById(slideId).elements!.find((element) => element.id === id)!;

/** Types `text` as the new whole value of the field, as one input event. */
export function typeInto(field: HTMLInputElement | HTMLTextAreaElement, text: string): void {
  const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), 'value')!.set!;
  act(() => {
    field.focus();
    setter.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

export function leave(field: HTMLElement): void {
  act(() => field.blur());
}

export function click(target: Element): void {
  act(() => {
    (target as HTMLElement).click();
  });
}

/** The input whose label text (wrapping label) or accessible name is `name`. */
export function fieldNamed<E extends HTMLElement = HTMLInputElement>(name: string, root: ParentNode = document): E {
  const byAria = [...root.querySelectorAll("[aria-label]")].find((entry) => entry.getAttribute("aria-label") === name && entry.matches("input, textarea, select"));
  if (byAria) return byAria as E;
  const label = [...root.querySelectorAll('label')].find((entry) => entry.querySelector('.pane-label')?.textContent === name);
  const control = label?.querySelector('input, textarea, select');
  if (!control) throw new Error('no field named ' + name);
  return control as E;
}

export const buttonNamed = (name: string, root: ParentNode = document) => {
  const button = [...root.querySelectorAll('button')].find(
    (entry) => entry.getAttribute('aria-label') === name || entry.textContent?.trim() === name,
  );
  if (!button) throw new Error('no button ' + name);
  return button as HTMLButtonElement;
};

/** Mounts `node` in the interface language `lang`, once its dictionary has loaded. */
export async function renderInLanguage(node: ReactNode, lang: UiLocale): Promise<Mounted> {
  const mounted = await renderInLocale(node, lang);
  for (let i = 0; i < 100 && mounted.container.childElementCount === 0; i++) {
    await act(async () => new Promise((resolve) => setTimeout(resolve, 10)));
  }
  if (document.documentElement.lang !== htmlLangs[lang]) throw new Error('interface language not switched to ' + lang);
  return mounted;
}
