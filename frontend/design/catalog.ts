// The template catalog: curated templates, designs and generated templates in one
// ordered list, with the sample decks, groups and families they are browsed by.
import {
  designPhotoSets,
  generatedPhotoSets,
  topicPhotoSets,
} from './photos';
import { fontClassOf, type FontClass } from './fonts';
import { typographyTypes, type TypographyType } from './typography';
import { curatedTemplates } from './data/curated';
import { generatedRows } from './data/generated';
import { sampleDecks, type SampleDeck, type SampleSlide } from './data/sampleDecks';
import {
  parsePalette,
  parseRecipe,
  parsedDesigns,
  templateFamilies,
  type CuratedTemplate,
  type Design,
  type SourceRow,
  type TemplatePalette,
} from './sourceTables';
import type { DeckPurpose, Slide } from '../deck/types';

export { sampleDecks, templateFamilies, type SampleDeck, type SampleSlide };

export const templateGroups = Object.freeze([
  'business', 'startup', 'marketing', 'education', 'science', 'creative', 'events', 'community', 'industry',
] as const);
export type TemplateGroup = (typeof templateGroups)[number];

export type StyleFontClass =
  | 'inter' | 'grotesk' | 'humanist' | 'geometric' | 'rounded' | 'condensed' | 'heavy'
  | 'display-serif' | 'book-serif' | 'old-style' | 'didone' | 'slab' | 'mono' | 'typewriter';

export interface TemplatePhotoSet {
  ids: string[];
  cards: string[];
  treatment: 'editorial';
}

export interface PatternRef {
  id: string;
  type: string;
  recipe: string;
}

export interface TemplateStyle extends TemplatePalette {
  background: 'solid' | 'linear' | 'radial';
  bg2: string | null;
  angle: number;
  font: string;
  weight: number;
  tracking: number;
  caps: boolean;
  italic: boolean;
  motif: string;
  card: string;
  cover: string;
  photos: TemplatePhotoSet | null;
  skin: string | null;
  pattern?: PatternRef;
}

export type ComposeLayout = 'fullPhoto' | 'split' | 'framed' | 'stacked' | 'bigType' | 'shaped';
export type ComposeMood = 'sans' | 'serif' | 'mono' | 'hand';

export interface TemplateCompose {
  motif: string;
  layout: ComposeLayout;
  mood: ComposeMood;
}

export interface CatalogTemplate {
  id: string;
  name: string;
  category: string;
  family: string;
  origin: string[];
  tags: string[];
  fonts: string[];
  style: TemplateStyle;
  photoBy: string[];
  compose?: TemplateCompose;
}

/** A photo set as the photo tables hold it; only topic sets carry card photos. */
export interface SourcePhotoSet {
  readonly ids: readonly string[];
  readonly cards?: readonly string[];
  readonly by: readonly string[];
}
export type PhotoSetTable = ReadonlyMap<string, SourcePhotoSet> | Readonly<Record<string, SourcePhotoSet>>;

function photoSetIn(table: PhotoSetTable, key: string): SourcePhotoSet | undefined {
  if (table instanceof Map) return table.get(key);
  const record = table as Readonly<Record<string, SourcePhotoSet>>;
  return Object.hasOwn(record, key) ? record[key] : undefined;
}

// ---- derived words ------------------------------------------------------------------

const fontClassLists: readonly [StyleFontClass, readonly string[]][] = [
  ['condensed', ['Bebas Neue', 'Anton', 'Oswald', 'Big Shoulders Display', 'Barlow Condensed', 'Rajdhani', 'League Gothic', 'Antonio']],
  ['didone', ['Bodoni Moda', 'Playfair Display', 'Playfair Display SC', 'Abril Fatface', 'DM Serif Display', 'Rozha One', 'Gravitas One', 'Ultra']],
  ['heavy', ['Rye', 'Russo One', 'Archivo Black', 'Black Han Sans', 'Dela Gothic One', 'Bowlby One', 'Rubik Mono One', 'Alfa Slab One']],
  ['rounded', ['Fredoka', 'Baloo 2', 'Quicksand', 'Zen Maru Gothic', 'Jua', 'ZCOOL KuaiLe', 'Mitr', 'Righteous', 'Lilita One', 'Bagel Fat One', 'Titan One', 'Chewy', 'Sniglet', 'Grandstander', 'Luckiest Guy', 'Chango']],
];
const styleFontByFamily = new Map(fontClassLists.flatMap(([cls, families]) => families.map((f) => [f, cls] as const)));
const styleFontByRegistryClass: Readonly<Record<FontClass, StyleFontClass>> = {
  mono: 'mono', hand: 'humanist', serif: 'display-serif', script: 'display-serif', sans: 'grotesk',
};

/** Heading face class of a typography type, from its display family. */
export function styleFontClassOf(type: Pick<TypographyType, 'display'>): StyleFontClass {
  return styleFontByFamily.get(type.display) ?? styleFontByRegistryClass[fontClassOf(type.display)];
}

/** Cover layout word of a generated template, by the recipe's cover word. */
export const composeLayouts: ReadonlyMap<string, ComposeLayout> = new Map(
  (
    [
      ['fullPhoto', 'bleed-center bleed-bottom hero-l glass label'],
      ['split', 'split-r split-l diagonal strip vertical ring pixel'],
      ['framed', 'inset-r frame quiet window'],
      ['stacked', 'band-b tri wave-top masthead news block-top'],
      ['bigType', 'poster type overlap'],
      ['shaped', 'arch circle moon'],
    ] as const
  ).flatMap(([layout, covers]) => covers.split(' ').map((c) => [c, layout] as const)),
);

export function composeLayoutOf(cover: string): ComposeLayout {
  return composeLayouts.get(cover) ?? 'split';
}

/** Mood word of a typography type, by the registry class of its display family. */
export const composeMoods: Readonly<Record<FontClass, ComposeMood>> = {
  sans: 'sans', serif: 'serif', mono: 'mono', hand: 'hand', script: 'serif',
};

// ---- building ---------------------------------------------------------------------

export interface CatalogSources {
  curated: readonly CuratedTemplate[];
  designs: readonly Design[];
  generated: readonly SourceRow[];
  topicPhotoSets: PhotoSetTable;
  designPhotoSets: PhotoSetTable;
  generatedPhotoSets: PhotoSetTable;
  types: Readonly<Record<string, TypographyType>>;
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

function typeFonts(type: TypographyType): string[] {
  return type.display === type.body ? [type.display] : [type.display, type.body];
}

function typeStyle(palette: TemplatePalette, type: TypographyType) {
  return {
    background: 'solid' as const,
    bg2: null,
    angle: 0,
    ...palette,
    font: styleFontClassOf(type),
    weight: type.hw,
    tracking: clamp(type.track ?? 0, -0.08, 0.2),
    caps: type.caps ?? false,
    italic: type.italic ?? false,
    motif: 'plain',
    card: 'sharp',
    cover: 'bottom',
  };
}

/** Photos and credits of a curated template: its topic set with the row's swaps applied. */
export function curatedPhotos(row: CuratedTemplate, topics: PhotoSetTable): { ids: string[]; cards: string[]; by: string[] } {
  const category = row.tags[0];
  const base = photoSetIn(topics, category);
  if (!base) throw new Error(`no curated photos for ${category}`);
  const ids = [...base.ids];
  let cards = [...(base.cards ?? [])];
  const credits = new Set(base.by);
  const swaps = Object.entries(row.swap ?? {})
    .map(([position, swap]) => [Number(position), swap!] as const)
    .sort((a, b) => a[0] - b[0]);
  for (const [position, { from, index }] of swaps) {
    const source = photoSetIn(topics, from);
    if (!source) throw new Error(`no curated photos for ${from}`);
    const old = ids[position];
    const next = source.ids[index];
    ids[position] = next;
    cards = cards.map((c) => (c === old ? next : c));
    for (const name of source.by) credits.add(name);
  }
  return { ids, cards, by: [...credits].sort() };
}

function curatedTemplate(row: CuratedTemplate, src: CatalogSources): CatalogTemplate {
  const photos = curatedPhotos(row, src.topicPhotoSets);
  const t = row.tokens;
  return {
    id: row.id,
    name: row.name,
    category: row.tags[0],
    family: row.family,
    origin: ['en'],
    tags: [...row.tags],
    fonts: [...row.fonts],
    style: {
      background: 'solid',
      bg2: null,
      angle: 0,
      bg: t.bg, fg: t.fg, muted: t.muted, accent: t.accent, accentText: t.accentText,
      accent2: t.accent2, surface: t.surface, sectionBg: t.sectionBg, sectionFg: t.sectionFg,
      font: t.font,
      weight: t.weight,
      tracking: t.tracking ?? 0,
      caps: t.caps ?? false,
      italic: t.italic ?? false,
      motif: 'plain',
      card: 'sharp',
      cover: 'bottom',
      photos: { ids: photos.ids, cards: photos.cards, treatment: 'editorial' },
      skin: row.id,
    },
    photoBy: photos.by,
  };
}

function designTemplate(design: Design, src: CatalogSources): CatalogTemplate {
  const set = photoSetIn(src.designPhotoSets, design.id);
  if (!set) throw new Error(`no pattern photos for ${design.id}`);
  const type = src.types[design.type];
  return {
    id: design.id,
    name: design.name,
    category: design.tags[0],
    family: design.family,
    origin: [...design.origin],
    tags: [...design.tags],
    fonts: typeFonts(type),
    style: {
      ...typeStyle(design.palette, type),
      photos: { ids: [...set.ids], cards: [], treatment: 'editorial' },
      skin: design.id,
    },
    photoBy: [...set.by],
  };
}

function generatedTemplate(row: SourceRow, src: CatalogSources): CatalogTemplate {
  const [id, name, family, motif, tagText, typeKey, paletteText, recipeText] = row;
  const palette = parsePalette(id, paletteText);
  const recipe = parseRecipe(id, recipeText);
  const tags = tagText.split(' ');
  // Rows always name a known type; the fallback only keeps a faulty row drawable.
  const type = Object.hasOwn(src.types, typeKey) ? src.types[typeKey] : src.types.jakarta;
  const set = photoSetIn(src.generatedPhotoSets, id) ?? photoSetIn(src.topicPhotoSets, tags[0]);
  return {
    id,
    name,
    category: tags[0],
    family,
    origin: ['en'],
    tags,
    fonts: typeFonts(type),
    style: {
      ...typeStyle(palette, type),
      photos: set ? { ids: [...set.ids], cards: [], treatment: 'editorial' } : null,
      skin: 'pattern-v2',
      pattern: { id, type: typeKey, recipe: recipeText },
    },
    photoBy: set ? [...set.by] : [],
    compose: { motif, layout: composeLayoutOf(recipe.cover), mood: composeMoods[fontClassOf(type.display)] },
  };
}

export function buildCatalog(src: CatalogSources): CatalogTemplate[] {
  return [
    ...src.curated.map((row) => curatedTemplate(row, src)),
    ...src.designs.map((design) => designTemplate(design, src)),
    ...src.generated.map((row) => generatedTemplate(row, src)),
  ];
}

export const templateCatalog: readonly CatalogTemplate[] = buildCatalog({
  curated: curatedTemplates,
  designs: parsedDesigns,
  generated: generatedRows,
  topicPhotoSets,
  designPhotoSets,
  generatedPhotoSets,
  types: typographyTypes,
});

const templateIndex = new Map(templateCatalog.map((t) => [t.id, t]));

// ---- look-ups -------------------------------------------------------------------------

export function templateById(id: string | null | undefined): CatalogTemplate | null {
  if (!id) return null;
  return templateIndex.get(id) ?? null;
}

export function sampleDeckById(id: string): SampleDeck | null {
  return sampleDecks.find((deck) => deck.id === id) ?? null;
}

export function templateInGroup(template: Pick<CatalogTemplate, 'tags'>, group: string): boolean {
  return template.tags.some((tag) => sampleDeckById(tag)?.group === group);
}

/** The category deck's six slides as fresh copies with ids "t1" to "t6". */
export function templateSampleSlides(template: Pick<CatalogTemplate, 'category'>): Slide[] {
  const deck = sampleDeckById(template.category);
  if (!deck) return [];
  return deck.sample.map((slide, i) => ({ ...structuredClone(slide), id: `t${i + 1}` }) as Slide);
}

const purposeTemplates: ReadonlyMap<string, string> = new Map<DeckPurpose, string>([
  ['marketing', 'sunlit'],
  ['strategy', 'boardroom'],
  ['project', 'blueprint'],
  ['sales', 'boardroom'],
  ['report', 'grid'],
  ['pitch', 'launchpad'],
  ['education', 'folio'],
  ['general', 'horizon'],
]);

export function defaultTemplateForPurpose(purpose: string | null | undefined): CatalogTemplate | null {
  return templateById(purposeTemplates.get(purpose ?? '') ?? 'horizon');
}

export type Translate = (key: string) => string;

/** One line describing a template in the interface language. */
export function templateDescription(translate: Translate, template: Pick<CatalogTemplate, 'id' | 'compose'>): string {
  const c = template.compose;
  if (!c) return translate(`templates.items.${template.id}`);
  return [
    translate(`templates.compose.motifs.${c.motif}`),
    translate(`templates.compose.layouts.${c.layout}`),
    translate(`templates.compose.moods.${c.mood}`),
  ].join(' ');
}
