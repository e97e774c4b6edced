// Turns any JSON value into a valid deck, or refuses it (null). Pure: the
// input is never changed and the result shares nothing with it.

import {
  DECK_VERSION,
  MAX_ELEMENTS,
  MAX_SLIDES,
  SLIDE_HEIGHT,
  SLIDE_WIDTH,
  deckLanguages,
  deckPurposes,
  structuredLayouts,
  themePresets,
  type BackgroundFrame,
  type CloudRef,
  type Deck,
  type DeckFooter,
  type DeckMeta,
  type DeckTheme,
  type Element,
  type Slide,
  type SlideColumn,
  type SlideContent,
  type SlideFooter,
  type SlideLayout,
  type SlideStat,
  type SlideStep,
  type SlideTable,
  type TemplateStyleRecord,
  type ThemeBrand,
} from './types';
import { normalizeChart } from './chartData';
import { normalizeElement } from './elements';
import { normalizeNotesRich } from './notes';
import { normalizePlace } from './parts';
import { normalizeTemplateStyle } from './themeStyle';
import { newElementId } from './ids';
import {
  footerText,
  isRecord,
  isThemeBackgroundId,
  isValidId,
  isWebAddress,
  keptText,
  clampNumber,
  normalizeColor,
  normalizeMediaRef,
  optionalText,
  own,
  textList,
  type JsonRecord,
} from './textRules';

export { normalizeChart } from './chartData';
export {
  normalizeElement,
  normalizeLineStyle,
  normalizeTableCell,
  normalizeTextBody,
  normalizeTextParagraph,
  normalizeTextRun,
} from './elements';

/** A background picture's box within the slide, or null when it is missing, empty or not numbers. */
function normalizeBackgroundFrame(value: unknown): BackgroundFrame | null {
  if (!isRecord(value)) return null;
  const x = clampNumber(own(value, 'x'), 0, SLIDE_WIDTH, Number.NaN);
  const y = clampNumber(own(value, 'y'), 0, SLIDE_HEIGHT, Number.NaN);
  const w = clampNumber(own(value, 'w'), 0, SLIDE_WIDTH - x, Number.NaN);
  const h = clampNumber(own(value, 'h'), 0, SLIDE_HEIGHT - y, Number.NaN);
  return [x, y, w, h].every(Number.isFinite) && w > 0 && h > 0 ? { x, y, w, h } : null;
}

const LAYOUTS: ReadonlySet<string> = new Set<string>([...structuredLayouts, 'free']);
const PRESETS: ReadonlySet<string> = new Set(themePresets);
const PURPOSES: ReadonlySet<string> = new Set(deckPurposes);
const LANGUAGES: ReadonlySet<string> = new Set(deckLanguages);

function oneOf<T extends string>(set: ReadonlySet<string>, value: unknown, fallback: T): T {
  return typeof value === 'string' && set.has(value) ? (value as T) : fallback;
}

// ---- theme ----------------------------------------------------------------------

function normalizeBrand(value: JsonRecord): ThemeBrand {
  const logoUrl = own(value, 'logoUrl');
  const font = own(value, 'font');
  return {
    logoUrl: isWebAddress(logoUrl) ? logoUrl : null,
    accent: normalizeColor(own(value, 'accent')),
    accent2: normalizeColor(own(value, 'accent2')),
    font: font === 'sans' || font === 'serif' || font === 'mono' ? font : 'theme',
  };
}

export function normalizeTheme(value: JsonRecord): DeckTheme {
  const theme: DeckTheme = { preset: oneOf(PRESETS, own(value, 'preset'), 'minimal') };
  const style = own(value, 'style');
  if (isRecord(style)) theme.style = normalizeTemplateStyle(style) as TemplateStyleRecord;
  const templateId = own(value, 'templateId');
  if (isValidId(templateId)) theme.templateId = templateId;
  const background = own(value, 'background');
  if (isThemeBackgroundId(background)) theme.background = background;
  const brand = own(value, 'brand');
  if (isRecord(brand)) theme.brand = normalizeBrand(brand);
  return theme;
}

function normalizeMeta(value: JsonRecord, slideCount: number): DeckMeta {
  const meta: DeckMeta = {
    purpose: oneOf(PURPOSES, own(value, 'purpose'), 'general'),
    language: oneOf(LANGUAGES, own(value, 'language'), 'en'),
    audience: optionalText(own(value, 'audience'), 200),
    prompt: optionalText(own(value, 'prompt'), 4000) ?? '',
    sources: [],
    outline: null,
    slideCount,
  };
  const category = own(value, 'category');
  if (typeof category === 'string') meta.category = keptText(category, 80);
  return meta;
}

// ---- footers and cloud reference ------------------------------------------------------

export function normalizeSlideFooter(value: unknown): SlideFooter | null {
  if (!isRecord(value)) return null;
  const slideNumber = own(value, 'slideNumber');
  const footer = own(value, 'footer');
  if (typeof slideNumber !== 'boolean' || typeof footer !== 'boolean') return null;
  return { slideNumber, footer, text: footerText(own(value, 'text')) };
}

export function normalizeDeckFooter(value: unknown): DeckFooter | null {
  if (!isRecord(value)) return null;
  const footer: DeckFooter = {
    slideNumber: own(value, 'slideNumber') === true,
    footer: own(value, 'footer') === true,
    text: footerText(own(value, 'text')),
    hideOnTitle: own(value, 'hideOnTitle') === true,
  };
  if (!footer.slideNumber && !footer.footer && !footer.hideOnTitle && footer.text === '') return null;
  return footer;
}

export function normalizeCloudRef(value: unknown): CloudRef | null {
  if (!isRecord(value)) return null;
  const path = own(value, 'storagePath');
  const deckId = own(value, 'deckId');
  const ref: CloudRef = {
    storagePath: typeof path === 'string' && path.length <= 1024 && !path.includes('..') ? path : null,
    deckId: isValidId(deckId) ? deckId : null,
  };
  return ref.storagePath === null && ref.deckId === null ? null : ref;
}

// ---- slide content ------------------------------------------------------------------------

function recordEntries(value: unknown[], limit: number): JsonRecord[] {
  const out: JsonRecord[] = [];
  for (const entry of value) {
    if (out.length >= limit) break;
    if (isRecord(entry)) out.push(entry);
  }
  return out;
}

function normalizeSlideTable(value: JsonRecord): SlideTable {
  const headers = textList(own(value, 'headers'), 6, 400) ?? [];
  const rawRows = own(value, 'rows');
  const rows: string[][] = [];
  if (Array.isArray(rawRows)) {
    const count = Math.min(rawRows.length, 12);
    for (let r = 0; r < count; r++) {
      const entry: unknown = rawRows[r];
      rows.push(
        headers.map((_, j) => {
          const item: unknown = Array.isArray(entry) ? entry[j] : undefined;
          return typeof item === 'string' ? keptText(item, 400) : '';
        }),
      );
    }
  }
  return { headers, rows, caption: optionalText(own(value, 'caption'), 400) };
}

const TEXT_FIELDS = [
  ['eyebrow', 4000],
  ['title', 4000],
  ['subtitle', 4000],
  ['body', 4000],
  ['notes', 20000],
] as const;

/** The content fields of a slide, each kept only when given in a usable form. */
export function normalizeSlideContent(value: unknown): SlideContent {
  const src = isRecord(value) ? value : {};
  const content: SlideContent = {};
  for (const [key, limit] of TEXT_FIELDS) {
    const text = optionalText(own(src, key), limit);
    if (text !== null) content[key] = text;
  }
  const bullets = textList(own(src, 'bullets'), 30, 1000);
  if (bullets) content.bullets = bullets;

  const columns = own(src, 'columns');
  if (Array.isArray(columns)) {
    content.columns = recordEntries(columns, 6).map(
      (c): SlideColumn => ({
        heading: optionalText(own(c, 'heading'), 400) ?? '',
        body: optionalText(own(c, 'body'), 2000),
        bullets: textList(own(c, 'bullets'), 12, 500),
      }),
    );
  }
  const stats = own(src, 'stats');
  if (Array.isArray(stats)) {
    content.stats = recordEntries(stats, 6).map(
      (s): SlideStat => ({
        value: optionalText(own(s, 'value'), 60) ?? '',
        label: optionalText(own(s, 'label'), 400) ?? '',
      }),
    );
  }
  const quote = own(src, 'quote');
  if (isRecord(quote)) {
    content.quote = {
      text: optionalText(own(quote, 'text'), 2000) ?? '',
      attribution: optionalText(own(quote, 'attribution'), 400),
    };
  }
  const steps = own(src, 'steps');
  if (Array.isArray(steps)) {
    content.steps = recordEntries(steps, 8).map(
      (s): SlideStep => ({
        label: optionalText(own(s, 'label'), 400) ?? '',
        detail: optionalText(own(s, 'detail'), 1000),
      }),
    );
  }
  const image = own(src, 'image');
  if (isRecord(image)) {
    const url = normalizeMediaRef(own(image, 'url'));
    if (url) content.image = { url, alt: optionalText(own(image, 'alt'), 500) };
  }
  const table = own(src, 'table');
  if (isRecord(table) && Array.isArray(own(table, 'headers'))) content.table = normalizeSlideTable(table);
  const chart = own(src, 'chart');
  if (isRecord(chart)) {
    const normalized = normalizeChart(chart);
    if (normalized) content.chart = normalized;
  }
  return content;
}

// ---- slides -------------------------------------------------------------------------------

export function normalizeSlide(value: unknown): Slide | null {
  if (!isRecord(value)) return null;
  const id = own(value, 'id');
  if (!isValidId(id)) return null;
  const layout = oneOf<SlideLayout>(LAYOUTS, own(value, 'layout'), 'free');
  const slide: Slide = { id, layout, ...normalizeSlideContent(value) };

  const rawElements = own(value, 'elements');
  if (Array.isArray(rawElements)) {
    const elements: Element[] = [];
    const ids = new Set<string>();
    const count = Math.min(rawElements.length, MAX_ELEMENTS);
    for (let i = 0; i < count; i++) {
      const el = normalizeElement(rawElements[i]);
      if (!el) continue;
      // Operations find elements by id: a repeated id would hit several at once and leave
      // views that disagree with the slide, so the later element gets an id of its own.
      while (ids.has(el.id)) el.id = newElementId();
      ids.add(el.id);
      elements.push(el);
    }
    slide.elements = elements;
  }
  const notesRich = normalizeNotesRich(own(value, 'notesRich'), slide.notes);
  if (notesRich) slide.notesRich = notesRich;
  const background = own(value, 'background');
  if (isRecord(background)) {
    const color = normalizeColor(own(background, 'color'));
    const image = normalizeMediaRef(own(background, 'image'));
    if (color || image) slide.background = { color, image };
    const frame = image ? normalizeBackgroundFrame(own(background, 'frame')) : null;
    if (frame && slide.background) slide.background.frame = frame;
  }
  if (own(value, 'hidden') === true) slide.hidden = true;
  const footer = normalizeSlideFooter(own(value, 'footer'));
  if (footer) slide.footer = footer;
  if (layout !== 'free') {
    const place = normalizePlace(own(value, 'place'));
    if (place) slide.place = place;
  }
  return slide;
}

// ---- deck ----------------------------------------------------------------------------------

export function normalizeDeck(value: unknown): Deck | null {
  if (!isRecord(value)) return null;
  const rawSlides = own(value, 'slides');
  const rawTheme = own(value, 'theme');
  const rawMeta = own(value, 'meta');
  if (!Array.isArray(rawSlides) || !isRecord(rawTheme) || !isRecord(rawMeta)) return null;

  const slides: Slide[] = [];
  const seen = new Set<string>();
  const count = Math.min(rawSlides.length, MAX_SLIDES);
  for (let i = 0; i < count; i++) {
    const slide = normalizeSlide(rawSlides[i]);
    if (slide && !seen.has(slide.id)) {
      seen.add(slide.id);
      slides.push(slide);
    }
  }

  const deck: Deck = {
    version: DECK_VERSION,
    theme: normalizeTheme(rawTheme),
    meta: normalizeMeta(rawMeta, slides.length),
    slides,
  };
  const footer = normalizeDeckFooter(own(value, 'footer'));
  if (footer) deck.footer = footer;
  return deck;
}
