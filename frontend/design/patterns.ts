// Pattern looks: the classes and variables that the shared pattern stylesheet reads, taken
// from a design's recipe (found by its skin id) or from a generated template's PatternRef.
import { designById, recipeVocabulary, type PatternRecipe, type RecipeList } from './sourceTables';
import { glyphWidthsOf, patternType, typographyTypeByKey, fallbackTypeKey, type PatternRefLike } from './typography';
import { fontStackFor } from './fonts';
import type { LayoutPhotoModes, PhotoMode } from './skins';

export type { PatternRecipe, PatternRefLike };

/** Words the lenient reader puts in place of missing parts. */
export const recipeDefaults = Object.freeze({
  cover: 'split-r',
  body: 'side-r',
  section: 'split',
  deco: 'none',
  card: 'flat',
  head: 'plain',
  filter: 'natural',
  list: 'bar',
  frame: 'none',
  radius: 0,
  surface: 'none',
  chrome: 'none',
  title: 'plain',
});

const wordParts = ['cover', 'body', 'section', 'deco', 'card', 'head', 'filter', 'list', 'frame'] as const;
const lateParts = ['surface', 'chrome', 'title'] as const;

const recipeCache = new Map<string, PatternRecipe>();
const recipeCacheLimit = 256;

function radiusOf(piece: string | undefined): number {
  if (piece === undefined || piece === '') return 0;
  const n = Number(piece);
  return Number.isFinite(n) && n > 0 ? n : 0;
}

/** Reads a recipe text without checking its words; results are shared, so they are frozen. */
export function readRecipe(text: string): PatternRecipe {
  const hit = recipeCache.get(text);
  if (hit) return hit;
  const [partList, ...flags] = text.split('+');
  const parts = partList.split('/');
  const word = (index: number, fallback: string) => {
    const piece = parts[index];
    return piece !== undefined && piece !== '' ? piece : fallback;
  };
  const recipe: PatternRecipe = Object.freeze({
    cover: word(0, recipeDefaults.cover),
    body: word(1, recipeDefaults.body),
    section: word(2, recipeDefaults.section),
    deco: word(3, recipeDefaults.deco),
    card: word(4, recipeDefaults.card),
    head: word(5, recipeDefaults.head),
    filter: word(6, recipeDefaults.filter),
    list: word(7, recipeDefaults.list),
    frame: word(8, recipeDefaults.frame),
    radius: radiusOf(parts[9]),
    invert: flags.includes('i'),
    center: flags.includes('c'),
    dark: flags.includes('d'),
    surface: word(10, recipeDefaults.surface),
    chrome: word(11, recipeDefaults.chrome),
    title: word(12, recipeDefaults.title),
  });
  if (recipeCache.size > recipeCacheLimit) recipeCache.clear();
  recipeCache.set(text, recipe);
  return recipe;
}

/** A PatternRef as a deck carries it; anything that is not a record counts as none. */
export function asPatternRef(value: unknown): PatternRefLike | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as PatternRefLike) : null;
}

export function patternRecipe(skinId: string | null | undefined, pattern: PatternRefLike | null | undefined): PatternRecipe | null {
  const ref = asPatternRef(pattern);
  // A recipe that is not text (a deck written elsewhere) leaves the look without a recipe.
  if (ref) return typeof ref.recipe === 'string' ? readRecipe(ref.recipe) : null;
  if (typeof skinId !== 'string' || skinId === '') return null;
  return designById.get(skinId)?.recipe ?? null;
}

const vocabularySets = new Map<RecipeList, ReadonlySet<string>>(
  (Object.keys(recipeVocabulary) as RecipeList[]).map((list) => [list, new Set(recipeVocabulary[list])]),
);

const listOfPart: Readonly<Record<(typeof wordParts)[number] | (typeof lateParts)[number], RecipeList>> = {
  cover: 'covers',
  body: 'bodies',
  section: 'sections',
  deco: 'decos',
  card: 'cards',
  head: 'heads',
  filter: 'filters',
  list: 'lists',
  frame: 'frames',
  surface: 'surfaces',
  chrome: 'chromes',
  title: 'titles',
};

/** True when the word belongs to the vocabulary list of that recipe part. */
export function isRecipeWord(part: keyof typeof listOfPart, word: string): boolean {
  return vocabularySets.get(listOfPart[part])!.has(word);
}

const classPrefixes = {
  cover: 'pat-c-',
  body: 'pat-b-',
  section: 'pat-s-',
  deco: 'pat-d-',
  card: 'pat-k-',
  head: 'pat-h-',
  filter: 'pat-f-',
  list: 'pat-l-',
  frame: 'pat-p-',
} as const;

const chromeVariantCounts: ReadonlyMap<string, number> = new Map([
  ...'scraps clippings y2kit overprint memphis botanical sparkle doodles crayon streamers orbs postal lace ornate shards'
    .split(' ')
    .map((chrome) => [chrome, 4] as const),
  ...'ridge skyline vinyl tableware medical speedbars'.split(' ').map((chrome) => [chrome, 2] as const),
]);

/** Which mirrored form of its chrome a template's covers use: FNV-1a of the id modulo the variant count. */
export function chromeVariant(templateId: string, chrome: string): number {
  const count = chromeVariantCounts.get(chrome);
  if (!count) return 0;
  let hash = 2166136261;
  for (let i = 0; i < templateId.length; i++) {
    hash ^= templateId.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash % count;
}

/**
 * The look's classes. Words outside the recipe vocabulary (possible in decks written elsewhere)
 * give no class: no rule would match them, and data never reaches the class list unchecked.
 */
export function patternClasses(skinId: string | null | undefined, pattern: PatternRefLike | null | undefined): string {
  const recipe = patternRecipe(skinId, pattern);
  if (!recipe) return '';
  const ref = asPatternRef(pattern);
  const classes = ['deck-pat'];
  if (ref) classes.push('pat-v2');
  for (const part of wordParts) {
    if (isRecipeWord(part, recipe[part])) classes.push(classPrefixes[part] + recipe[part]);
  }
  if (recipe.surface !== 'none' && isRecipeWord('surface', recipe.surface)) classes.push(`pat-u-${recipe.surface}`);
  const chromeKnown = recipe.chrome !== 'none' && isRecipeWord('chrome', recipe.chrome);
  if (chromeKnown) classes.push(`pat-x-${recipe.chrome}`);
  if (ref && chromeKnown) {
    const variant = chromeVariant(typeof ref.id === 'string' ? ref.id : '', recipe.chrome);
    if (variant !== 0) classes.push(`pat-xv-${variant}`);
  }
  if (recipe.title !== 'plain' && isRecipeWord('title', recipe.title)) classes.push(`pat-t-${recipe.title}`);
  if (recipe.invert) classes.push('pat-inv');
  if (recipe.center) classes.push('pat-center');
  if (recipe.dark) classes.push('pat-dark');
  return classes.join(' ');
}

/** The chrome ornament of a generated look, or null; designs never have one. */
export function patternChrome(pattern: PatternRefLike | null | undefined): string | null {
  const ref = asPatternRef(pattern);
  if (!ref || typeof ref.recipe !== 'string') return null;
  const { chrome } = readRecipe(ref.recipe);
  return chrome !== 'none' && isRecipeWord('chrome', chrome) ? chrome : null;
}

/** CSS variables of the look's typography and photo radius; empty without a recipe or a type. */
export function patternCssVars(
  skinId: string | null | undefined,
  pattern: PatternRefLike | null | undefined,
): Record<string, string> {
  const recipe = patternRecipe(skinId, pattern);
  const ref = asPatternRef(pattern);
  const type = recipe ? patternType(typeof skinId === 'string' ? skinId : null, ref) : null;
  if (!recipe || !type) return {};
  const vars: Record<string, string> = {
    '--p-display': fontStackFor(type.display),
    '--p-body': fontStackFor(type.body),
    '--p-label': fontStackFor(type.label),
    '--p-script': fontStackFor(type.script || type.display),
    '--p-hw': String(type.hw),
    '--p-case': type.caps ? 'uppercase' : 'none',
    '--p-hstyle': type.italic ? 'italic' : 'normal',
    '--p-track': `${type.track ?? 0}em`,
    '--p-lh': String(type.lh ?? 1.05),
    '--p-scale': String(type.scale ?? 1),
    '--p-lcase': type.labelCaps === false ? 'none' : 'uppercase',
    '--p-ltrack': `${type.labelTrack ?? 0.16}em`,
    '--p-r': `calc(var(--u) * ${recipe.radius})`,
  };
  if (ref) {
    // The widths follow the type actually drawn, which is the fallback type when the key names none.
    const key = typographyTypeByKey(ref.type) ? ref.type : fallbackTypeKey;
    const widths = glyphWidthsOf(key);
    vars['--p-gw'] = String(widths.display);
    vars['--p-lw'] = String(widths.word);
  }
  return vars;
}

const coverModeWords: Readonly<Record<PhotoMode, string>> = {
  bleed:
    'bleed-center bleed-bottom label glass paper hero-l magazine ticket panel-l panel-r panel-t panel-b flush-tl flush-tr flush-br flush-bl panel-c band-mid band-low band-high disc-c arch-panel slope-l slope-r block-card',
  side: 'split-r inset-r arch diagonal vertical mosaic type quiet window ring overlap capsules pixel shard postcard col-top col-foot col-hug col-bar col-gap corner-tr corner-br hang-r rise-r arch-down-r arches-r wedge-tr wedge-br slant-band slants arrow-r stair-r zig-r scallop-r cut-tr pair-r step-r diag-pair diag-pair2 triple-r quad-r slats-r blinds-r dots-r checker-r block-l block-up block-dn block-side thumb-br thumb-tr slitv-r slitv-rr el-tr el-br cee-r',
  'side-left':
    'split-l strip pills tall col-l-top col-l-foot col-l-ra corner-tl corner-bl hang-l rise-l arch-l arch-down-l wedge-tl wedge-bl arrow-l stair-l zig-l scallop-l cut-bl pair-l step-l triple-l quad-l slats-l block-r thumb-bl thumb-tl slitv-l el-tl el-bl cee-l',
  band: 'band-b masthead news tri block-top wave-top stack-c stack-r base-l base-c base-r mid-band mid-up sandwich sandwich-l pill-t pill-b pill-r pill-l arch-c trap-t trap-b zig-t zig-b scallop-t scallop-b pair-t pair-b triple-b row-t row-b blinds-t slit-b slit-t slit-m tilt-t tilt-b ribbon ribbon-up',
  circle:
    'circle moon blob wash qdisc-tr qdisc-tl qdisc-br qdisc-bl semi-r semi-l semi-t semi-b oval-r oval-t bubbles-r hex-r hex-l diamond-r chips dot-tl dot-tr dot-bc',
  block: 'poster',
  frame: 'polaroid frame scrap duo fan tilt-r tilt-l',
  fade: '',
  cards: '',
};

/** Photo mode of each cover word, also used for closing slides. */
export const coverPhotoModes: ReadonlyMap<string, PhotoMode> = new Map(
  (Object.entries(coverModeWords) as [PhotoMode, string][]).flatMap(([mode, text]) =>
    text === '' ? [] : text.split(' ').map((word) => [word, mode] as const),
  ),
);

export const bodyPhotoModes: ReadonlyMap<string, PhotoMode> = new Map<string, PhotoMode>([
  ['side-r', 'side'], ['side-l', 'side-left'], ['inset-r', 'side'], ['strip-l', 'side-left'], ['top', 'band'],
  ['circle-r', 'circle'], ['arch-r', 'side'], ['tilt-r', 'frame'], ['panel', 'side'], ['corner', 'side'],
  ['bleed-box', 'bleed'], ['paper-r', 'frame'], ['window-r', 'side'], ['blob-r', 'circle'], ['wash-r', 'circle'],
  ['capsules-r', 'side'], ['pixel-r', 'side'], ['duo-r', 'frame'], ['news-r', 'side'], ['shard-r', 'side'],
  ['stamp-r', 'frame'], ['tall-r', 'side'],
]);

export const sectionPhotoModes: ReadonlyMap<string, PhotoMode> = new Map<string, PhotoMode>([
  ['bleed', 'bleed'], ['split', 'side'], ['numeral', 'circle'], ['band', 'band'], ['block', 'block'],
  ['center', 'circle'], ['paper', 'bleed'], ['giant', 'side'], ['capsules', 'side'], ['window', 'side'],
  ['ticket', 'bleed'], ['shard', 'side'],
]);

/** Photo mode of each layout that the look's recipe implies; empty without a recipe. */
export function patternPhotoModes(
  skinId: string | null | undefined,
  pattern: PatternRefLike | null | undefined,
): LayoutPhotoModes {
  const recipe = patternRecipe(skinId, pattern);
  if (!recipe) return {};
  const cover = coverPhotoModes.get(recipe.cover) ?? 'side';
  const body = bodyPhotoModes.get(recipe.body) ?? 'side';
  const dataMode: PhotoMode = recipe.body === 'side-l' || recipe.body === 'strip-l' ? 'side-left' : 'band';
  return {
    cover,
    closing: cover,
    section: sectionPhotoModes.get(recipe.section) ?? 'side',
    statement: body,
    quote: body,
    agenda: body,
    bullets: body,
    columns: 'cards',
    comparison: 'cards',
    stats: dataMode,
    timeline: dataMode,
  };
}
