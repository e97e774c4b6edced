// Test page: the sample slides of every curated template as the editing stage draws them, with the
// skins' faces loaded as in the editor, so their text can be checked against the written file.
import { createRoot } from 'react-dom/client';
import '../../../editor/index.css';
import '../../../render/structured/install';
import { setCatalogPort } from '../../../deck/catalogPort';
import { sampleDeckById, templateById, templateSampleSlides } from '../../../design/catalog';
import { curatedTemplates } from '../../../design/data/curated';
import { newTemplateDeck } from '../../../design/gallery/templateActions';
import { placeSlidePhoto } from '../../../design/photoPlacement';
import { skinFontUrls } from '../../../design/stylesheet/skinFonts';
import { resolveTheme } from '../../../design/themes';
import { SlideView } from '../../../render/SlideView';
import { injectStylesheets } from '../../../render/structured/stylesheetLinks';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
injectStylesheets(skinFontUrls());

const width = Number(new URLSearchParams(location.search).get('width') ?? 960);
const decks = curatedTemplates.map((t) => {
  const deck = newTemplateDeck(templateById(t.id)!, true, 'en');
  return { id: t.id, deck, theme: resolveTheme(deck.theme.preset, deck.theme.style) };
});
// The photo mode each slide's skin gives it, as the renderer and the export place it.
const modeOf = (theme: ReturnType<typeof resolveTheme>, layout: string, position: number) =>
  placeSlidePhoto(theme.photos, layout, position, theme.skin, theme.pattern)?.mode;

createRoot(document.getElementById('root')!).render(
  <div style={{ display: 'grid', gap: 8, padding: 8 }}>
    {decks.flatMap(({ id, deck, theme }) =>
      deck.slides.map((slide, i) => (
        <div
          key={`${id}-${slide.id}`}
          data-template={id}
          data-layout={slide.layout}
          data-position={i + 1}
          data-mode={modeOf(theme, slide.layout, i)}
          style={{ width }}
        >
          <SlideView slide={slide} content={deck} index={i + 1} />
        </div>
      )),
    )}
  </div>,
);
void document.fonts.ready.then(() => (document.body.dataset.ready = '1'));
