// Test page for the editing canvas: the canvas, the window key map and paste handler, and a strip of
// formatting buttons standing in for the ribbon (marked to keep the editor open, as the ribbon is).
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import '../../render/structured/install';
import { useDocumentStore } from '../../deck/store';
import type { Deck, Element, TextBody } from '../../deck/types';
import { SlideCanvas } from '../../editor/canvas/SlideCanvas';
import { LocaleProvider } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { useShortcuts } from '../../editor/shortcuts/useShortcuts';
import { formatParagraph, formatText } from '../../editor/textEditing/formatting';
import { setClipboardWriter } from '../../editor/commands/clipboard';
import { dragTiming, idleTiming, slideSwitchTiming } from './bench';

const body = (text: string, extra: Partial<TextBody> = {}): TextBody => ({
  paragraphs: [{ runs: [{ text }] }],
  valign: 'top',
  size: 24,
  color: '#1F2328',
  font: null,
  inset: 7,
  ...extra,
});

const elements: Element[] = [
  { id: 'txt', kind: 'text', x: 100, y: 80, w: 400, h: 60, fill: null, line: null, text: body('Hello', { autoGrow: true }) },
  { id: 'rect', kind: 'shape', x: 600, y: 300, w: 200, h: 120, geom: 'rect', fill: '#2563EB', line: null, text: null },
];

function freshDeck(): Deck {
  return {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 2 },
    slides: [
      { id: 's1', layout: 'free', elements: structuredClone(elements) },
      { id: 's2', layout: 'bullets', title: 'Agenda', bullets: ['One', 'Two'], elements: [] },
    ],
  };
}

declare global {
  interface Window {
    __store: typeof useDocumentStore;
    __ui: typeof useUiStore;
    __reset: () => void;
    __clipboardWrites: string[];
    __bench: { dragTiming: typeof dragTiming; idleTiming: typeof idleTiming; slideSwitchTiming: typeof slideSwitchTiming };
  }
}

window.__store = useDocumentStore;
window.__ui = useUiStore;
window.__clipboardWrites = [];
window.__bench = { dragTiming, idleTiming, slideSwitchTiming };
// Headless chromium has no user clipboard permission; the writes are recorded instead.
setClipboardWriter(async (text) => {
  window.__clipboardWrites.push(text);
});
window.__reset = () => {
  useDocumentStore.getState().open({ title: 'Canvas', content: freshDeck(), filePath: null, cloud: null });
  window.__clipboardWrites = [];
};
window.__reset();

const keep = (event: React.PointerEvent | React.MouseEvent) => event.preventDefault();

function Harness() {
  useShortcuts();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', height: '100vh' }}>
      <div data-keep-editing="" style={{ display: 'flex', gap: 4, padding: 4 }}>
        <button data-testid="rb-bold" onMouseDown={keep} onClick={() => formatText({ bold: true })}>B</button>
        <button data-testid="rb-bullets" onMouseDown={keep} onClick={() => formatParagraph({ bullet: 'bullet' })}>•</button>
        <button data-testid="rb-numbering" onMouseDown={keep} onClick={() => formatParagraph({ bullet: 'number' })}>1.</button>
        <button data-testid="rb-center" onMouseDown={keep} onClick={() => formatParagraph({ align: 'center' })}>C</button>
      </div>
      <div style={{ flex: 1, minHeight: 0 }}>
        <SlideCanvas />
      </div>
    </div>
  );
}

createRoot(document.getElementById('root')!).render(
  <LocaleProvider>
    <Harness />
  </LocaleProvider>,
);
