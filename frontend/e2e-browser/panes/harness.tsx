// Test page for the format pane, notes pane, chart data editor and header and footer dialog,
// driven by the panes-*.spec.mjs files: the ribbon, the current slide drawn, and the panes.
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import '../../render/structured/install';
import { setCatalogPort } from '../../deck/catalogPort';
import { newChart, newShape } from '../../deck/factories';
import { currentSlide, useDocumentStore } from '../../deck/store';
import type { Deck } from '../../deck/types';
import { sampleDeckById, templateById, templateSampleSlides } from '../../design/catalog';
import { LocaleProvider } from '../../kit/i18n';
import { FormatPane } from '../../editor/panes/format/FormatPane';
import { NotesPane } from '../../editor/panes/NotesPane';
import { Ribbon } from '../../editor/ribbon/Ribbon';
import { SlideView } from '../../render/SlideView';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });

const deck: Deck = {
  version: '2.0',
  theme: { preset: 'minimal' },
  meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 3 },
  slides: [
    { id: 's-cover', layout: 'cover', title: 'Panes', subtitle: 'In chromium' },
    {
      id: 's-free',
      layout: 'free',
      elements: [{ ...newShape('rect', '#F08C00'), id: 'e-shape' }, { ...newChart('Category', 'Series 1', '#F08C00'), id: 'e-chart', x: 500 }],
    },
    { id: 's-points', layout: 'bullets', title: 'Points', bullets: ['One', 'Two'] },
  ],
};
useDocumentStore.getState().open({ title: 'Panes', filePath: null, cloud: null, content: deck });

function Stage() {
  const slide = useDocumentStore(currentSlide);
  const content = useDocumentStore((s) => s.doc?.content);
  return slide && content ? (
    <div data-testid="stage" style={{ width: 640 }}>
      <SlideView slide={slide} content={content} />
    </div>
  ) : null;
}

function Screen() {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', height: '100vh' }}>
      <Ribbon />
      <div style={{ display: 'flex', flex: '1 1 auto', minHeight: 0 }}>
        <main style={{ display: 'flex', flexDirection: 'column', flex: '1 1 auto', minWidth: 0 }}>
          <div style={{ flex: '1 1 auto', padding: 16 }}>
            <Stage />
          </div>
          <NotesPane />
        </main>
        <FormatPane />
      </div>
    </div>
  );
}

Object.assign(window, { __panes: { doc: useDocumentStore } });
createRoot(document.getElementById('root')!).render(
  <LocaleProvider>
    <Screen />
  </LocaleProvider>,
);
