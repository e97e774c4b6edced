// Mounts a component inside the English interface for jsdom tests of the panels.
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { LocaleProvider, type UiLocale } from '../../kit/i18n';

export interface Mounted {
  container: HTMLElement;
  root: Root;
  unmount(): void;
}

/** Mounts `node` with `lang` (English unless given) as the stored interface language. */
export async function renderInLocale(node: ReactNode, lang: UiLocale = 'en'): Promise<Mounted> {
  localStorage.setItem('slides_lang', lang);
  const container = document.createElement('div');
  document.body.append(container);
  const root = createRoot(container);
  await act(async () => root.render(<LocaleProvider>{node}</LocaleProvider>));
  return {
    container,
    root,
    unmount() {
      act(() => root.unmount());
      container.remove();
    },
  };
}

/** Fires a drag event with a stand-in data transfer (jsdom has no DragEvent). */
export function fireDrag(target: Element, type: string, init: { clientX?: number; clientY?: number; types?: string[] } = {}) {
  const event = new Event(type, { bubbles: true, cancelable: true });
  const data = new Map<string, string>();
  Object.assign(event, { clientX: init.clientX ?? 0, clientY: init.clientY ?? 0 });
  Object.defineProperty(event, 'dataTransfer', {
    value: {
      effectAllowed: 'all',
      dropEffect: 'none',
      types: init.types ?? [],
      setData: (kind: string, value: string) => data.set(kind, value),
      getData: (kind: string) => data.get(kind) ?? '',
      files: [],
    },
  });
  act(() => {
    target.dispatchEvent(event);
  });
  return event;
}
