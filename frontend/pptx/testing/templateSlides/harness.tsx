// Test page: the sample slides of every curated template as the editing stage draws them, with the
// skins' faces loaded as in the editor, so their text can be checked against the written file.
import { createRoot } from 'react-dom/client';
import '../../../editor/index.css';
import '../../../render/structured/install';
import { setCatalogPort } from '../../../deck/catalogPort';
import { sampleDeckById, templateById, templateSampleSlides } from '../../../design/catalog';
import { curatedTemplates } from '../../../design/data/curated';
import { newTemplateDeck } from '../../../design/gallery/templateActions';
import { skinFontUrls } from '../../../design/stylesheet/skinFonts';
import { SlideView } from '../../../render/SlideView';
import { injectStylesheets } from '../../../render/structured/stylesheetLinks';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
injectStylesheets(skinFontUrls());

const width = Number(new URLSearchParams(location.search).get('width') ?? 960);
const decks = curatedTemplates.map((t) => ({ id: t.id, deck: newTemplateDeck(templateById(t.id)!, true, (k) => k, 'en') }));

createRoot(document.getElementById('root')!).render(
  <div style={{ display: 'grid', gap: 8, padding: 8 }}>
    {decks.flatMap(({ id, deck }) =>
      deck.slides.map((slide, i) => (
        <div key={`${id}-${slide.id}`} data-template={id} data-layout={slide.layout} data-position={i + 1} style={{ width }}>
          <SlideView slide={slide} content={deck} index={i + 1} />
        </div>
      )),
    )}
  </div>,
);
void document.fonts.ready.then(() => (document.body.dataset.ready = '1'));
