// Records of a presentation in deck format "2.0", with the vocabulary lists
// they are built from. Optional fields may also hold null: document
// operations clear a field by setting it to null.

export const DECK_VERSION = '2.0' as const;
export const SLIDE_WIDTH = 960;
export const SLIDE_HEIGHT = 540;
export const MAX_SLIDES = 500;
export const MAX_ELEMENTS = 400;

// ---- vocabulary ------------------------------------------------------------

export const deckLanguages = ['ko', 'en', 'ja', 'zh', 'es', 'fr', 'de', 'pt', 'id', 'vi', 'th', 'hi'] as const;
export type DeckLanguage = (typeof deckLanguages)[number];

export const deckLanguageNames: Readonly<Record<DeckLanguage, string>> = {
  ko: '한국어',
  en: 'English',
  ja: '日本語',
  zh: '中文',
  es: 'Español',
  fr: 'Français',
  de: 'Deutsch',
  pt: 'Português',
  id: 'Bahasa Indonesia',
  vi: 'Tiếng Việt',
  th: 'ไทย',
  hi: 'हिन्दी',
};

export const deckPurposes = [
  'marketing',
  'strategy',
  'project',
  'sales',
  'report',
  'pitch',
  'education',
  'general',
] as const;
export type DeckPurpose = (typeof deckPurposes)[number];

export const themePresets = ['editorial', 'modern-art', 'riso', 'midnight', 'minimal', 'sunset'] as const;
export type ThemePreset = (typeof themePresets)[number];

export const structuredLayouts = [
  'cover',
  'agenda',
  'section',
  'bullets',
  'columns',
  'comparison',
  'stats',
  'quote',
  'timeline',
  'statement',
  'table',
  'chart',
  'image-text',
  'closing',
] as const;
export type StructuredLayout = (typeof structuredLayouts)[number];
export type SlideLayout = StructuredLayout | 'free';

export const chartTypes = ['bar', 'line', 'pie'] as const;
export type ChartType = (typeof chartTypes)[number];

export const slidePartNames = ['eyebrow', 'title', 'subtitle', 'body', 'bullets', 'quote', 'attribution'] as const;
export type SlidePartName = (typeof slidePartNames)[number];

export const shapeGeometries = [
  'rect',
  'roundRect',
  'ellipse',
  'triangle',
  'rtTriangle',
  'diamond',
  'pentagon',
  'hexagon',
  'parallelogram',
  'trapezoid',
  'rightArrow',
  'leftArrow',
  'upArrow',
  'downArrow',
  'chevron',
  'star5',
  'heart',
  'line',
] as const;
export type ShapeGeometry = (typeof shapeGeometries)[number];

export const elementKinds = ['text', 'shape', 'image', 'video', 'table', 'chart'] as const;
export type ElementKind = (typeof elementKinds)[number];

export const brandFonts = ['sans', 'serif', 'mono', 'theme'] as const;
export type BrandFont = (typeof brandFonts)[number];

export const textAligns = ['left', 'center', 'right', 'justify'] as const;
export type TextAlign = (typeof textAligns)[number];

export type VerticalAlign = 'top' | 'middle' | 'bottom';
export type BulletKind = 'bullet' | 'number';
export type LineDash = 'solid' | 'dash' | 'dot';
export type ImageFit = 'cover' | 'contain' | 'fill';

// ---- value forms -------------------------------------------------------------

/** "#" and six upper-case hexadecimal digits. */
export type Color = string;
/** An asset reference, a built-in template photo path or an https address. */
export type MediaRef = string;
/** 1 to 64 of A-Z, a-z, 0-9, "_", "-". */
export type Id = string;

// ---- deck ----------------------------------------------------------------------

/** A template style record, kept as given and read only by the design system. */
export type TemplateStyleRecord = { [key: string]: unknown };

export interface ThemeBrand {
  logoUrl: string | null;
  accent: Color | null;
  accent2: Color | null;
  font: BrandFont;
}

export interface DeckTheme {
  preset: ThemePreset;
  style?: TemplateStyleRecord | null;
  templateId?: Id | null;
  /** Encoded animated gradient background id. */
  background?: string | null;
  brand?: ThemeBrand | null;
}

export interface DeckMeta {
  purpose: DeckPurpose;
  language: DeckLanguage;
  audience: string | null;
  prompt: string;
  sources: unknown[];
  outline: null;
  slideCount: number;
  category?: string | null;
}

export interface DeckFooter {
  slideNumber: boolean;
  footer: boolean;
  text: string;
  hideOnTitle: boolean;
}

export interface SlideFooter {
  slideNumber: boolean;
  footer: boolean;
  text: string;
}

/** The settings that apply to one slide once deck and slide footers are resolved. */
export type FooterSettings = SlideFooter;

/** What one slide's footer line shows; at least one of the two is set. */
export interface FooterParts {
  text: string | null;
  number: string | null;
}

export interface Deck {
  version: typeof DECK_VERSION;
  theme: DeckTheme;
  meta: DeckMeta;
  slides: Slide[];
  footer?: DeckFooter | null;
}

// ---- slide -------------------------------------------------------------------

export interface SlideColumn {
  heading: string;
  body: string | null;
  bullets: string[] | null;
}

export interface SlideStat {
  value: string;
  label: string;
}

export interface SlideQuote {
  text: string;
  attribution: string | null;
}

export interface SlideStep {
  label: string;
  detail: string | null;
}

export interface SlideImage {
  url: MediaRef;
  alt: string | null;
}

export interface SlideTable {
  headers: string[];
  rows: string[][];
  caption: string | null;
}

export interface ChartSeries {
  name: string;
  values: number[];
}

export interface ChartData {
  type: ChartType;
  categories: string[];
  series: ChartSeries[];
  unit: string | null;
  caption: string | null;
}

export interface SlideBackground {
  color: Color | null;
  image: MediaRef | null;
  /** Where the picture lies when it covers only part of the slide; the colour fills the rest. */
  frame?: BackgroundFrame | null;
}

/** A box on the 960 x 540 pt slide, in points. */
export interface BackgroundFrame {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Move and resize of one structured-slide part, in points. */
export interface PartOffset {
  dx: number;
  dy: number;
  w?: number;
  h?: number;
  lh?: number;
}

export type SlidePlace = Partial<Record<SlidePartName, PartOffset>>;

/** The plain-text content fields of a slide, shown on structured layouts. */
export interface SlideContent {
  eyebrow?: string | null;
  title?: string | null;
  subtitle?: string | null;
  body?: string | null;
  notes?: string | null;
  bullets?: string[] | null;
  columns?: SlideColumn[] | null;
  stats?: SlideStat[] | null;
  quote?: SlideQuote | null;
  steps?: SlideStep[] | null;
  image?: SlideImage | null;
  table?: SlideTable | null;
  chart?: ChartData | null;
}

export interface Slide extends SlideContent {
  id: Id;
  layout: SlideLayout;
  /** The notes with their bold, italic and raised runs; only while their text equals `notes`. */
  notesRich?: TextParagraph[] | null;
  elements?: Element[] | null;
  background?: SlideBackground | null;
  hidden?: boolean | null;
  footer?: SlideFooter | null;
  place?: SlidePlace | null;
}

/** Any subset of slide fields, merged by `updateSlide`. */
export type SlidePatch = Partial<Slide>;

// ---- elements ----------------------------------------------------------------

export interface LineStyle {
  color: Color;
  width: number;
  dash: LineDash;
}

export interface TextRun {
  text: string;
  bold?: boolean;
  italic?: boolean;
  underline?: boolean;
  strike?: boolean;
  color?: Color;
  size?: number;
  font?: string;
  /** Background colour behind the run's glyphs, as a highlighter marks text. */
  highlight?: Color;
  /** Address the run links to; kept as the file gives it and never opened by the editor itself. */
  link?: string;
  /** Raised (above 0) or lowered (below 0) by this percentage of the text size: super- and subscript. */
  baseline?: number;
}

export interface TextParagraph {
  runs: TextRun[];
  align?: TextAlign;
  bullet?: BulletKind;
  level?: number;
}

export interface TextBody {
  paragraphs: TextParagraph[];
  valign: VerticalAlign;
  size: number;
  color: Color;
  /** Null or "" use the deck's font. */
  font: string | null;
  /** The left inset, and the other sides' when `insets` is not given. */
  inset: number;
  /** Top, right and bottom insets of a box whose sides differ (imported boxes). */
  insets?: SideInsets;
  bold?: boolean;
  italic?: boolean;
  lineHeight?: number;
  autoGrow?: boolean;
}

/** Insets in points of the sides other than the left. */
export interface SideInsets {
  top: number;
  right: number;
  bottom: number;
}

export interface ElementBase {
  id: Id;
  x: number;
  y: number;
  w: number;
  h: number;
  rot?: number;
  opacity?: number;
  locked?: boolean;
}

export interface TextElement extends ElementBase {
  kind: 'text';
  text: TextBody;
  fill: Color | null;
  line: LineStyle | null;
}

export interface ShapeElement extends ElementBase {
  kind: 'shape';
  geom: ShapeGeometry;
  fill: Color | null;
  line: LineStyle | null;
  text: TextBody | null;
  flipH?: boolean;
  flipV?: boolean;
}

export interface ImageElement extends ElementBase {
  kind: 'image';
  src: MediaRef;
  fit: ImageFit;
  alt: string | null;
  radius: number;
  line: LineStyle | null;
}

export interface VideoElement extends ElementBase {
  kind: 'video';
  src: MediaRef;
  poster: MediaRef | null;
  autoplay: boolean;
  loop: boolean;
  muted: boolean;
}

export interface TableCell {
  text: string;
  bold?: boolean;
  color?: Color;
  fill?: Color;
  align?: TextAlign;
  /** The text with its runs' formatting; counts only while it says exactly `text`. */
  paragraphs?: TextParagraph[];
  /** The cell's own borders in place of the table's; a null side has no line. */
  borders?: CellBorders;
}

export interface CellBorders {
  top: LineStyle | null;
  right: LineStyle | null;
  bottom: LineStyle | null;
  left: LineStyle | null;
}

export interface TableStyle {
  size: number;
  color: Color;
  font: string | null;
  headerFill: Color;
  headerColor: Color;
  bandFill: Color;
  borderColor: Color;
}

export interface TableElement extends ElementBase {
  kind: 'table';
  rows: TableCell[][];
  /** Relative column widths, each above 0, summing to 1. */
  cols: number[];
  header: boolean;
  banded: boolean;
  style: TableStyle;
}

export interface ChartStyle {
  colors: Color[];
  color: Color;
  font: string | null;
}

export interface ChartElement extends ElementBase {
  kind: 'chart';
  chart: ChartData;
  style: ChartStyle;
}

export type Element = TextElement | ShapeElement | ImageElement | VideoElement | TableElement | ChartElement;
export type ElementOfKind<K extends ElementKind> = Extract<Element, { kind: K }>;

/** Any subset of one kind's fields, merged by `updateElements` (id and kind never change). */
export type ElementPatch = { [K in ElementKind]: Partial<ElementOfKind<K>> }[ElementKind];

// ---- document ----------------------------------------------------------------

export interface CloudRef {
  storagePath: string | null;
  deckId: Id | null;
}

/** The open presentation. */
export interface Document {
  id: string;
  title: string;
  content: Deck;
  filePath: string | null;
  cloud: CloudRef | null;
}
export type DeckDocument = Document;

/** What the store's clipboard holds. */
export type ClipboardEntry = { kind: 'elements'; elements: Element[] } | { kind: 'slides'; slides: Slide[] };

/** The record written as a recovery draft's content text. */
export interface DraftPayload {
  title: string;
  content: Deck;
  cloud: CloudRef | null;
}

// ---- small vocabulary helpers ---------------------------------------------------

/** Tells a deck of this format from older or foreign content; only `version` is looked at. */
export function isDeck(value: unknown): boolean {
  return (
    typeof value === 'object' &&
    value !== null &&
    !Array.isArray(value) &&
    (value as { version?: unknown }).version === DECK_VERSION
  );
}

/** Deck language for an interface locale ("jp" is the interface's code for Japanese). */
export function deckLanguageFor(locale: string): DeckLanguage {
  if (locale === 'jp') return 'ja';
  return (deckLanguages as readonly string[]).includes(locale) ? (locale as DeckLanguage) : 'en';
}

/** Display name of a deck language; an unknown code is shown as itself. */
export function deckLanguageName(code: string): string {
  return Object.hasOwn(deckLanguageNames, code) ? deckLanguageNames[code as DeckLanguage] : code;
}
