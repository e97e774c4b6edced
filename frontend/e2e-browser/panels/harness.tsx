// Test page for the rail, status bar, ribbon and slide show, driven by the panels-*.spec.mjs files.
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import '../../render/structured/install';
import { setCatalogPort } from '../../deck/catalogPort';
import { useDocumentStore } from '../../deck/store';
import type { Deck, Slide } from '../../deck/types';
import { sampleDeckById, templateById, templateSampleSlides } from '../../design/catalog';
import { LocaleProvider } from '../../kit/i18n';
import { Ribbon } from '../../editor/ribbon/Ribbon';
import { SlideRail } from '../../editor/rail/SlideRail';
import { SlideShow } from '../../editor/show/SlideShow';
import { useUiStore } from '../../kit/state/uiStore';
import { StatusBar } from '../../editor/status/StatusBar';
import { setActiveTextEditor } from '../../editor/textEditing/activeEditor';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });

const count = Number(new URLSearchParams(location.search).get('slides') ?? 6);

function slide(n: number): Slide {
  return {
    id: 's' + n,
    layout: 'free',
    elements: [
      {
        id: 'e' + n,
        kind: 'text',
        x: 60,
        y: 60,
        w: 600,
        h: 120,
        fill: null,
        line: null,
        text: { paragraphs: [{ runs: [{ text: 'Slide text ' + n }] }], valign: 'top', size: 40, color: '#1F2328', font: null, inset: 7 },
      },
    ],
  };
}

const deck: Deck = {
  version: '2.0',
  theme: { preset: 'minimal' },
  meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: count },
  slides: Array.from({ length: count }, (_, i) => slide(i + 1)),
};
useDocumentStore.getState().open({ title: 'Panels', filePath: null, cloud: null, content: deck } as never);

function Screen() {
  const show = useUiStore((state) => state.show);
  const view = useUiStore((state) => state.view);
  return (
    <div style={{ display: 'flex', flexDirection: 'column', height: '100vh' }}>
      <Ribbon />
      <div style={{ display: 'flex', flex: '1 1 auto', minHeight: 0 }}>
        {view === 'sorter' ? <SlideRail grid /> : <SlideRail />}
        <div style={{ flex: '1 1 auto' }} data-testid="stage-stand-in">
          {/* Stands in for an in-place text editor: the ribbon must leave its focus and selection alone. */}
          <div contentEditable suppressContentEditableWarning data-testid="editor-stand-in" style={{ padding: 16, fontSize: 24 }}>
            Quarterly review
          </div>
        </div>
      </div>
      <StatusBar />
      {show !== null ? <SlideShow /> : null}
    </div>
  );
}

Object.assign(window, { __panels: { doc: useDocumentStore, ui: useUiStore, setActiveTextEditor } });
createRoot(document.getElementById('root')!).render(
  <LocaleProvider>
    <Screen />
  </LocaleProvider>,
);
