// New decks, themes, elements and copies with their starting values. Factories only build values;
// nothing changes until a caller applies document operations.
import { catalogPort } from './catalogPort';
import type { CatalogPort, CatalogTemplateRef } from './catalogPort';
import { newElementId, newSlideId } from './ids';
import { DECK_VERSION, SLIDE_HEIGHT, SLIDE_WIDTH } from './types';
import type {
  ChartElement,
  Color,
  Deck,
  DeckLanguage,
  DeckPurpose,
  Element,
  ImageElement,
  MediaRef,
  ShapeElement,
  ShapeGeometry,
  Slide,
  TableElement,
  TextBody,
  TemplateStyleRecord,
  TextElement,
  ThemePreset,
  VideoElement,
} from './types';

export const DEFAULT_ACCENT: Color = '#2563EB';
const TEXT_COLOR: Color = '#1F2328';

/** The text colours a new element starts with; callers pick them for the slide it goes on. */
export interface ElementInk {
  /** Text of text boxes, table body rows and charts. */
  text: Color;
  /** Fill of a table's banded rows. */
  bandFill: Color;
}

export const DEFAULT_INK: Readonly<ElementInk> = Object.freeze({ text: TEXT_COLOR, bandFill: '#F3F4F6' });

// ---- copies -----------------------------------------------------------------------------------

/**
 * A copy that shares no record or list with its source. Keys are copied as own data properties,
 * so a "__proto__" key stays data.
 */
export function deepCopy<T>(value: T): T {
  if (Array.isArray(value)) return value.map((item) => deepCopy(item)) as T;
  if (value === null || typeof value !== 'object') return value;
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(value)) {
    Object.defineProperty(out, key, {
      value: deepCopy((value as Record<string, unknown>)[key]),
      enumerable: true,
      writable: true,
      configurable: true,
    });
  }
  return out as T;
}

export function duplicateSlide(slide: Slide): Slide {
  const copy = deepCopy(slide);
  copy.id = newSlideId();
  if (Array.isArray(copy.elements)) {
    for (const element of copy.elements) element.id = newElementId();
  }
  return copy;
}

export function duplicateElement<E extends Element>(element: E, offset = 12): E {
  const copy = deepCopy(element);
  copy.id = newElementId();
  copy.x = element.x + offset;
  copy.y = element.y + offset;
  return copy;
}

const styleCopy = (style: object) => deepCopy(style) as TemplateStyleRecord;

// ---- decks ------------------------------------------------------------------------------------

export interface DeckOptions {
  language: DeckLanguage;
  purpose?: DeckPurpose;
  theme?: ThemePreset;
}

/** Texts of a new cover. A new deck's cover has none: the editing stage prompts for them instead. */
export interface CoverText {
  title?: string;
  subtitle?: string;
}

export function emptyDeck({ language, purpose = 'general', theme = 'minimal' }: DeckOptions): Deck {
  return {
    version: DECK_VERSION,
    theme: { preset: theme },
    meta: { purpose, language, audience: null, prompt: '', sources: [], outline: null, slideCount: 0 },
    slides: [],
  };
}

function coverSlide(text: CoverText = {}): Slide {
  return { id: newSlideId(), layout: 'cover', title: text.title ?? '', subtitle: text.subtitle ?? '' };
}

export function blankDeck(options: DeckOptions & CoverText): Deck {
  return { ...emptyDeck(options), slides: [coverSlide(options)] };
}

export interface TemplateDeckChoices {
  withSamples: boolean;
  text?: CoverText;
}

export function deckFromTemplate(
  template: CatalogTemplateRef,
  options: DeckOptions,
  choices: TemplateDeckChoices,
  catalog: CatalogPort = catalogPort(),
): Deck {
  const purpose = catalog.sampleDeckById(template.category)?.purpose ?? options.purpose ?? 'general';
  const base = emptyDeck({ language: options.language, purpose });
  const slides = choices.withSamples
    ? catalog.templateSampleSlides(template).map((sample) => ({ ...deepCopy(sample), id: newSlideId() }))
    : [coverSlide(choices.text)];
  return {
    ...base,
    theme: { preset: 'editorial', style: styleCopy(template.style), templateId: template.id },
    meta: { ...base.meta, category: template.category },
    slides,
  };
}

/** The deck with the template's look; an unknown template id gives back the deck itself. */
export function applyTemplate(deck: Deck, templateId: string, catalog: CatalogPort = catalogPort()): Deck {
  const template = catalog.templateById(templateId);
  if (!template) return deck;
  return { ...deck, theme: { ...deck.theme, style: styleCopy(template.style), templateId: template.id } };
}

/** The deck with a plain preset look: the template style and background go, the brand stays. */
export function applyThemePreset(deck: Deck, preset: ThemePreset): Deck {
  return { ...deck, theme: { preset, brand: deck.theme.brand ?? null } };
}

// ---- sizes ------------------------------------------------------------------------------------

export interface Size {
  width: number;
  height: number;
}

const roundHalfUp = (value: number) => Math.floor(value + 0.5);

/** Scales a size to fit the box (enlarging small ones); no usable size gives the box itself. */
export function fitSize(size: Size | null | undefined, boxWidth: number, boxHeight: number): Size {
  if (!size || !(size.width > 0) || !(size.height > 0) || !Number.isFinite(size.width) || !Number.isFinite(size.height)) {
    return { width: boxWidth, height: boxHeight };
  }
  const scale = Math.min(boxWidth / size.width, boxHeight / size.height);
  return { width: roundHalfUp(size.width * scale), height: roundHalfUp(size.height * scale) };
}

// New media fill at most 70 % of the slide, centred.
const MEDIA_BOX = { width: 672, height: 378 };

function centredBox(size: Size) {
  return { x: (SLIDE_WIDTH - size.width) / 2, y: (SLIDE_HEIGHT - size.height) / 2, w: size.width, h: size.height };
}

// ---- elements ---------------------------------------------------------------------------------

export type TextBodyOptions = Partial<TextBody> & { text?: string };

export function textBody(options: TextBodyOptions = {}): TextBody {
  const { text = '', ...overrides } = options;
  return {
    paragraphs: text.split('\n').map((line) => ({ runs: [{ text: line }] })),
    valign: 'top',
    size: 24,
    color: TEXT_COLOR,
    font: null,
    inset: 7,
    ...overrides,
  };
}

export function newTextBox(text: string, at: { x?: number; y?: number } = {}, ink: ElementInk = DEFAULT_INK): TextElement {
  return {
    id: newElementId(),
    x: at.x ?? 180,
    y: at.y ?? 210,
    w: 600,
    h: 60,
    kind: 'text',
    text: textBody({ text, size: 24, autoGrow: true, color: ink.text }),
  } as TextElement;
}

export function newShape(geom: ShapeGeometry, color: Color = DEFAULT_ACCENT): ShapeElement {
  const base = { id: newElementId(), x: 330 };
  if (geom === 'line') {
    return {
      ...base,
      y: 270,
      w: 300,
      h: 0,
      kind: 'shape',
      geom,
      fill: null,
      line: { color, width: 3, dash: 'solid' },
      text: null,
    };
  }
  return {
    ...base,
    y: 170,
    w: 300,
    h: 200,
    kind: 'shape',
    geom,
    fill: color,
    line: null,
    text: textBody({
      size: 20,
      color: '#FFFFFF',
      valign: 'middle',
      paragraphs: [{ runs: [{ text: '' }], align: 'center' }],
    }),
  };
}

export function newImage(src: MediaRef, pixelSize?: Size | null, alt: string | null = null): ImageElement {
  return {
    id: newElementId(),
    ...centredBox(fitSize(pixelSize, MEDIA_BOX.width, MEDIA_BOX.height)),
    kind: 'image',
    src,
    fit: 'cover',
    alt,
  } as ImageElement;
}

export function newVideo(src: MediaRef, pixelSize?: Size | null): VideoElement {
  return {
    id: newElementId(),
    ...centredBox(fitSize(pixelSize ?? { width: 16, height: 9 }, MEDIA_BOX.width, MEDIA_BOX.height)),
    kind: 'video',
    src,
    muted: false,
    loop: false,
    autoplay: false,
  } as VideoElement;
}

const countIn = (value: number, max: number) => (Number.isFinite(value) ? Math.trunc(Math.min(max, Math.max(1, value))) : 1);

export function newTable(
  rowCount: number,
  columnCount: number,
  headerFill: Color = DEFAULT_ACCENT,
  ink: ElementInk = DEFAULT_INK,
): TableElement {
  const rows = countIn(rowCount, 20);
  const cols = countIn(columnCount, 10);
  return {
    id: newElementId(),
    x: 80,
    y: 120,
    w: 800,
    h: Math.min(40 * rows, 380),
    kind: 'table',
    rows: Array.from({ length: rows }, () => Array.from({ length: cols }, () => ({ text: '' }))),
    cols: Array.from({ length: cols }, () => 1 / cols),
    header: true,
    banded: true,
    style: {
      size: 14,
      color: ink.text,
      font: null,
      headerFill,
      headerColor: '#FFFFFF',
      bandFill: ink.bandFill,
      borderColor: '#D0D7DE',
    },
  };
}

export function newChart(
  categoryLabel: string,
  seriesLabel: string,
  accent: Color = DEFAULT_ACCENT,
  ink: ElementInk = DEFAULT_INK,
): ChartElement {
  return {
    id: newElementId(),
    x: 120,
    y: 110,
    w: 720,
    h: 360,
    kind: 'chart',
    chart: {
      type: 'bar',
      categories: [1, 2, 3, 4].map((n) => `${categoryLabel} ${n}`),
      series: [{ name: seriesLabel, values: [12, 19, 15, 24] }],
      unit: null,
      caption: null,
    },
    style: { colors: [accent, '#94A3B8', '#0F766E', '#F59E0B', '#7C3AED', '#64748B'], color: ink.text, font: null },
  };
}
