// Test page for slide backgrounds, driven by render-backgrounds.spec.mjs: slides of every layout
// in decks of every kind of background, each beside the background the written file takes.
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import '../../render/structured/install';
import { setCatalogPort } from '../../deck/catalogPort';
import { slideForLayout } from '../../deck/layouts';
import { structuredLayouts, type Deck, type Slide } from '../../deck/types';
import { companyRulesToStyle, type CompanyTemplateRules } from '../../design/company';
import { sampleDeckById, templateById, templateSampleSlides } from '../../design/catalog';
import { newTemplateDeck } from '../../design/gallery/templateActions';
import { resolveTheme } from '../../design/themes';
import { structuredTheme } from '../../pptx/export/buildPresentation';
import { SlideView } from '../../render/SlideView';
import { freeBackgroundLook, structuredBackground } from '../../render/slideBackground';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });

const slides: Slide[] = [
  ...structuredLayouts.map((layout, i) => ({ ...slideForLayout(layout, { title: 'T', point: 'P' }), id: `s_bg${String(i).padStart(13, '0')}` })),
  { id: 's_bgfree000000000', layout: 'free', elements: [] },
];
const fromTemplate = (id: string): Deck => ({ ...newTemplateDeck(templateById(id)!, true, 'en'), slides });
const withTheme = (theme: Deck['theme']): Deck => ({ ...fromTemplate('gazette'), theme });

// A company template with a card, which frames cover, closing, section and quote slides.
const companyRules: CompanyTemplateRules = {
  fileName: 'brand.pptx',
  slide: { widthPt: 960, heightPt: 540 },
  fonts: { heading: 'Noto Sans KR', body: 'Noto Sans KR' },
  sizes: { title: 28, subtitle: 18, body: 16, small: 12 },
  colors: { text: '#222222', background: '#FAFAF5', accents: ['#0B5FFF', '#FFC300'], palette: [] },
  titleAlign: 'left',
  titleColor: '#0B5FFF',
  bullet: '-',
  table: null,
  shapes: [],
  logo: null,
  card: { bg: '#F4F6FA', fg: '#101828', muted: '#475467', radiusPt: 8, border: '#D0D5DD' },
  eyebrow: null,
  bulletRows: false,
  headingWeight: 700,
  coverTitlePt: 40,
  source: 'pptx',
} as unknown as CompanyTemplateRules;

const decks: [string, Deck][] = [
  ['editorial', withTheme({ preset: 'editorial' })],
  ['midnight', withTheme({ preset: 'midnight' })],
  ['sunset', withTheme({ preset: 'sunset' })],
  ['style gradient', withTheme({ preset: 'editorial', style: { bg: '#102030', bg2: '#405060', background: 'linear', angle: 90 } })],
  ['company', withTheme({ preset: 'minimal', style: companyRulesToStyle(companyRules) as unknown as Record<string, unknown> })],
  ['curated skin', fromTemplate('gazette')],
  ['kraft surface', fromTemplate('fresh-bistro')],
];

/** What the file writes for a slide: the colour, and the gradient when there is one. */
function written(deck: Deck, slide: Slide): string {
  if (slide.layout === 'free') return freeBackgroundLook(slide, resolveTheme(deck.theme.preset, deck.theme.style).bgSolid).color ?? '';
  const theme = structuredTheme(deck);
  const look = structuredBackground(theme, slide.layout);
  return look.gradient ? look.gradient.stops.map((s) => s.color).join(' ') : look.color;
}

createRoot(document.getElementById('root')!).render(
  <div>
    {decks.flatMap(([name, deck]) =>
      deck.slides.map((slide, i) => (
        <div key={`${name}-${i}`} data-deck={name} data-layout={slide.layout} data-written={written(deck, slide)} style={{ width: 192 }}>
          <SlideView slide={slide} content={deck} index={i + 1} />
        </div>
      )),
    )}
  </div>,
);
