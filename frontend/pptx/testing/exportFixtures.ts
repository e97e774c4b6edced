// Decks for export tests and benches, built with the deck model's own factories, and the media
// their references point at.
import { createHash } from 'node:crypto';
import { setCatalogPort } from '../../deck/catalogPort';
import { newChart, newImage, newShape, newTable, newTextBox, newVideo, textBody } from '../../deck/factories';
import { newSlideId } from '../../deck/ids';
import { slideForLayout } from '../../deck/layouts';
import { normalizeDeck } from '../../deck/normalize';
import {
  DECK_VERSION,
  shapeGeometries,
  structuredLayouts,
  themePresets,
  type Deck,
  type Element,
  type Slide,
  type SlideBackground,
  type StructuredLayout,
  type ThemePreset,
} from '../../deck/types';
import { sampleDeckById, templateById, templateCatalog, templateSampleSlides } from '../../design/catalog';
import { companyRulesToStyle, type CompanyTemplateRules } from '../../design/company';
import { newTemplateDeck } from '../../design/gallery/templateActions';
import { parsedDesigns } from '../../design/sourceTables';
import { encodePng } from '../../../tools/png/png.mjs';

// ---- media -------------------------------------------------------------------------------------

/**
 * An RGB PNG of the given size. `noise` fills it with pseudo-random pixels so that it does not
 * compress (pictures of a real deck are already compressed).
 */
export function pngBytes(width: number, height: number, rgb: [number, number, number], noise = false): Uint8Array {
  const pixels = Buffer.alloc(width * height * 3);
  let seed = (rgb[0] * 65536 + rgb[1] * 256 + rgb[2] + 1) >>> 0;
  for (let i = 0; i < pixels.length; i++) {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    pixels[i] = noise ? seed >>> 24 : rgb[i % 3];
  }
  return new Uint8Array(encodePng({ width, height, pixels, level: noise ? 0 : 6 }));
}

const photoBytes = pngBytes(40, 30, [200, 80, 40]);
const wideBytes = pngBytes(80, 20, [40, 120, 200]);
const videoBytes = new Uint8Array([0, 0, 0, 24, 102, 116, 121, 112, 109, 112, 52, 50, 0, 0, 0, 0, 109, 112, 52, 50, 105, 115, 111, 109]);
const posterBytes = pngBytes(16, 9, [10, 10, 10]);

/** The reference the asset store gives these bytes. */
export const assetRef = (bytes: Uint8Array, ext: string): string =>
  'asset:' + createHash('sha256').update(bytes).digest('hex').slice(0, 32) + '.' + ext;

export const PHOTO_REF = assetRef(photoBytes, 'png');
export const WIDE_REF = assetRef(wideBytes, 'png');
export const VIDEO_REF = assetRef(videoBytes, 'm4v');
export const POSTER_REF = assetRef(posterBytes, 'png');
export const MISSING_REF = 'asset:ffffffffffffffffffffffffffffffff.png';

/** Media behind the fixture references; anything else cannot be read. */
export function fixtureMedia(): Map<string, Uint8Array> {
  return new Map([
    [PHOTO_REF, photoBytes],
    [WIDE_REF, wideBytes],
    [VIDEO_REF, videoBytes],
    [POSTER_REF, posterBytes],
  ]);
}

export function mediaReader(media: ReadonlyMap<string, Uint8Array> = fixtureMedia()) {
  return async (ref: string): Promise<Uint8Array | null> => media.get(ref) ?? null;
}

// ---- decks --------------------------------------------------------------------------------------

export function deckWith(slides: Slide[], theme: Deck['theme'] = { preset: 'minimal' }, language: Deck['meta']['language'] = 'en'): Deck {
  const deck: Deck = {
    version: DECK_VERSION,
    theme,
    meta: { purpose: 'general', language, audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
    slides,
  };
  // Exports are handed normalised decks; comparing after a round trip needs the same form.
  return normalizeDeck(deck)!;
}

/** A free slide with no elements, on `background` or on none of its own. */
export const freeSlide = (background: SlideBackground | null): Slide => ({ id: newSlideId(), layout: 'free', elements: [], ...(background ? { background } : {}) });

/** A new deck of the catalog template `id`, as the gallery makes it; `slides` in place of its samples when given. */
export function templateDeckWith(id: string, slides?: Slide[]): Deck {
  setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
  const deck = newTemplateDeck(templateById(id)!, true, 'en');
  return slides ? { ...deck, slides } : deck;
}

/** A slide of every structured layout with every field it draws, its texts marked by `tag`. */
export function layoutShowcase(tag: string): Slide[] {
  return structuredLayouts.map((layout: StructuredLayout, i) => {
    const title = `${tag}${i + 1} ${layout}`;
    const slide: Slide = { ...slideForLayout(layout, { title, point: `Point${i + 1}` }) };
    slide.eyebrow = `Kicker ${i + 1}`;
    slide.subtitle = `Sub${tag}${i + 1}`;
    slide.notes = `Notes for ${title}`;
    if (['cover', 'closing', 'statement', 'bullets', 'image-text'].includes(layout)) slide.body = `Body${tag}${i + 1}`;
    if (layout === 'agenda') slide.bullets = ['Agenda one', 'Agenda two', 'Agenda three', 'Agenda four'];
    if (layout === 'bullets' || layout === 'image-text') slide.bullets = [`Item${tag}${i + 1}`, 'Second item'];
    if (layout === 'timeline') slide.steps = [{ label: 'Plan', detail: 'Scope' }, { label: 'Build', detail: null }, { label: 'Ship', detail: 'Launch' }];
    if (layout === 'stats') slide.stats = [1, 2, 3, 4, 5].map((n) => ({ value: `${n}0%`, label: `Stat${n}` }));
    if (layout === 'quote') slide.quote = { text: `Quote${tag}${i + 1} said`, attribution: 'Ada Lovelace' };
    if (layout === 'table') slide.table = { headers: ['Region', 'Q1', 'Q2'], rows: [['North', '10', '12'], ['South', '8', '9'], ['East', '5', '7']], caption: 'Figures in units' };
    if (layout === 'chart') slide.chart = { type: 'bar', categories: ['Q1', 'Q2', 'Q3'], series: [{ name: 'Sales', values: [3, 5, 4] }, { name: 'Cost', values: [2, 2, 3] }], unit: 'kUSD', caption: 'Chart caption' };
    if (layout === 'image-text') slide.image = { url: PHOTO_REF, alt: 'A <photo> & "alt"' };
    if (layout === 'columns') slide.columns = [1, 2, 3].map((n) => ({ heading: `Col${n}`, body: `Column body ${n}`, bullets: ['one', 'two'] }));
    return slide;
  });
}

export const presetDecks = (): Deck[] => themePresets.map((preset: ThemePreset, i) => deckWith(layoutShowcase(`P${i}L`), { preset }));

export const companyRules: CompanyTemplateRules = {
  fileName: 'brand & co.pptx',
  slide: { widthPt: 960, heightPt: 540 },
  fonts: { heading: 'Noto Sans KR', body: 'Noto Sans KR' },
  sizes: { title: 28, subtitle: 18, body: 16, small: 12 },
  colors: { text: '#222222', background: '#FFFFFF', accents: ['#0B5FFF', '#FFC300'], palette: [] },
  titleAlign: 'left',
  titleColor: '#0B5FFF',
  bullet: '▶',
  table: { headerBg: '#0B5FFF', headerFg: '#FFFFFF', bodyBg: '#FFFFFF', bandBg: '#EEF3FF', border: '#C8D3E6', borderPt: 0.75, headerBold: true, fontPt: 14, banded: true },
  shapes: [{ x: 0, y: 0, w: 100, h: 4, fill: '#0B5FFF', layer: 'all' }],
  logo: null,
  card: { bg: '#F4F6FA', fg: '#101828', muted: '#475467', radiusPt: 8, border: '#D0D5DD' },
  eyebrow: { sizePt: 12, case: 'upper', prefix: '//' },
  bulletRows: true,
  headingWeight: 700,
  coverTitlePt: 40,
  source: 'pptx',
};

export const companyDeck = (): Deck =>
  deckWith(layoutShowcase('Co'), { preset: 'minimal', style: companyRulesToStyle(companyRules) as unknown as Record<string, unknown> });

// The catalog lists the 24 curated templates, then the designs, then the generated templates.
const CURATED = 24;
const firstGenerated = CURATED + parsedDesigns.length;

/** Decks of catalog templates with their sample slides: every curated one, two designs, every `step`-th generated. */
export function templateDecks(step = 200): Deck[] {
  const middleDesign = CURATED + Math.floor(parsedDesigns.length / 2);
  const picked = templateCatalog.filter(
    (_, i) => i < CURATED || i === CURATED || i === middleDesign || (i >= firstGenerated && (i - firstGenerated) % step === 0),
  );
  return picked.map((template) => {
    const slides = templateSampleSlides(template).map((sample) => ({ ...structuredClone(sample), id: newSlideId() }));
    const purpose = sampleDeckById(template.category)?.purpose ?? 'general';
    const deck = deckWith(slides, { preset: 'editorial', style: structuredClone(template.style) as unknown as Record<string, unknown>, templateId: template.id });
    return { ...deck, meta: { ...deck.meta, purpose, category: template.category } };
  });
}

function text(content: string, x: number, y: number, extra: Partial<Extract<Element, { kind: 'text' }>> = {}): Element {
  return { ...newTextBox(content, { x, y }), ...extra };
}

/** Free slides with every element kind, every shape, every dash and the edge cases of each. */
export function freeDeck(): Deck {
  const richText = text('', 40, 30, {
    w: 400,
    h: 120,
    fill: '#FFF4CC',
    opacity: 0.5,
    line: { color: '#333333', width: 1, dash: 'dot' },
    text: {
      ...textBody({ size: 20, color: '#111111' }),
      paragraphs: [
        { runs: [{ text: 'FreeTitle ', bold: true }, { text: 'rich', italic: true, underline: true, color: '#C00000' }, { text: ' <run> & "more"', strike: true, font: 'Georgia' }] },
        { runs: [{ text: 'Bullet one' }], bullet: 'bullet', level: 1 },
        { runs: [{ text: 'Numbered' }], bullet: 'number', align: 'center' },
        { runs: [] },
      ],
      lineHeight: 1.3,
      autoGrow: true,
    },
  });
  const shapes: Element[] = shapeGeometries.map((geom, i) => ({
    ...newShape(geom, '#2563EB'),
    x: 20 + (i % 6) * 150,
    y: 30 + Math.floor(i / 6) * 150,
    w: 120,
    h: 100,
    rot: i === 3 ? 30 : 0,
    flipH: i === 4,
    line: { color: '#111111', width: 2, dash: (['solid', 'dash', 'dot'] as const)[i % 3] },
    text: i === 0 ? textBody({ text: 'InShape', size: 14, color: '#FFFFFF' }) : i === 1 ? textBody({ text: '', size: 14, color: '#FFFFFF' }) : null,
  }));
  const lines: Element[] = (['solid', 'dash', 'dot'] as const).map((dash, i) => ({
    ...newShape('line', '#111111'),
    x: 40,
    y: 480 + i * 16,
    w: 300,
    h: 0,
    line: { color: '#C00000', width: 2, dash },
  }));
  shapes.push(...lines);
  const picture = (src: string, x: number, fit: 'cover' | 'contain' | 'fill', radius: number): Element => ({
    ...newImage(src, { width: 200, height: 100 }, `Alt ${fit}`),
    x,
    y: 40,
    w: 200,
    h: 100,
    fit,
    radius,
  });
  const table = newTable(4, 3, '#1F4E79');
  table.rows[0] = [{ text: 'Head A' }, { text: 'Head B', align: 'center' }, { text: 'Head C' }];
  table.rows[1] = [{ text: 'TableCell1', bold: true }, { text: 'x', fill: '#FFEEEE' }, { text: '3', align: 'right', color: '#C00000' }];
  // A label over empty neighbours, as tables imitate merged cells.
  table.rows[2] = [{ text: 'Spanning label', bold: true }, { text: '' }, { text: '' }];
  table.banded = true;
  const unbanded = { ...newTable(3, 2), x: 500, y: 300, header: false, banded: true };
  const charts: Element[] = (['bar', 'line', 'pie'] as const).map((type, i) => {
    const chart = newChart('Cat', 'Series');
    return { ...chart, x: 20 + i * 310, y: 300, w: 290, h: 200, chart: { ...chart.chart, type } };
  });
  const badChart: Element = { ...newChart('Cat', 'Series'), chart: { type: 'bar', categories: [], series: [], unit: null, caption: null } };
  const slides: Slide[] = [
    { id: newSlideId(), layout: 'free', title: 'FreeOne', notes: 'Free notes', background: { color: '#F8FAFC', image: null }, elements: [richText, text('Plain note', 500, 40)] },
    { id: newSlideId(), layout: 'free', title: 'FreeShapes', elements: shapes },
    {
      id: newSlideId(),
      layout: 'free',
      title: 'FreeMedia',
      background: { color: null, image: WIDE_REF },
      elements: [
        picture(PHOTO_REF, 20, 'cover', 49.5),
        picture(WIDE_REF, 240, 'contain', 49),
        picture(PHOTO_REF, 460, 'fill', 0),
        { ...newVideo(VIDEO_REF, { width: 160, height: 90 }), x: 680, y: 40, poster: POSTER_REF },
        { ...newVideo(VIDEO_REF, { width: 160, height: 90 }), x: 680, y: 200, poster: MISSING_REF },
        { ...text('MediaCaption', 20, 400), w: 0, h: 0 },
      ],
    },
    { id: newSlideId(), layout: 'free', title: 'FreeData', elements: [{ ...table, x: 20, y: 20, w: 460, h: 200 }, unbanded, ...charts, badChart] },
  ];
  return deckWith(slides);
}

/** Texts in Korean, Japanese, Chinese, Thai, Hindi and Arabic, structured and free. */
export function scriptsDeck(): Deck {
  const lines: [string, string][] = [
    ['ko', '한국어 제목'],
    ['ja', 'ひらがなの題名'],
    ['zh', '中文标题'],
    ['th', 'ภาษาไทย'],
    ['hi', 'हिन्दी शीर्षक'],
    ['ar', 'عنوان عربي'],
  ];
  const slides: Slide[] = lines.map(([code, title]) => ({
    id: newSlideId(),
    layout: 'bullets',
    title,
    bullets: [`${code} ${title}`],
  }));
  slides.push({ id: newSlideId(), layout: 'free', title: 'Scripts', elements: lines.map(([, t], i) => text(t, 40, 30 + i * 70)) });
  return deckWith(slides, { preset: 'editorial' }, 'ko');
}

/** Footers, slide numbers, hidden slides and notes. */
export function footerDeck(): Deck {
  const slides: Slide[] = [
    { id: newSlideId(), layout: 'cover', title: 'FooterCover', notes: 'Cover notes' },
    { id: newSlideId(), layout: 'bullets', title: 'FooterBullets', bullets: ['a', 'b'], notes: 'Speak & <listen>' },
    { id: newSlideId(), layout: 'section', title: 'HiddenSection', hidden: true },
    { id: newSlideId(), layout: 'free', title: 'FooterFree', elements: [text('FreeFooterBody', 40, 40)] },
    { id: newSlideId(), layout: 'statement', title: 'OwnFooter', footer: { slideNumber: true, footer: true, text: 'Slide own' } },
    { id: newSlideId(), layout: 'image-text', title: 'NoPicture', image: { url: MISSING_REF, alt: null } },
  ];
  const deck = deckWith(slides, { preset: 'midnight' });
  return { ...deck, footer: { slideNumber: true, footer: true, text: 'Confidential & <draft>', hideOnTitle: true } };
}

/** A deck of `count` structured slides cycling through the layouts. */
export function largeStructuredDeck(count: number): Deck {
  const showcase = layoutShowcase('B');
  const slides = Array.from({ length: count }, (_, i) => ({ ...structuredClone(showcase[i % showcase.length]), id: newSlideId() }));
  return deckWith(slides, { preset: 'riso' });
}
