// Row formats of the template source tables and their strict parsers.
// A malformed row throws while the code loads, so a loaded catalog is well formed.
import { typographyTypes } from './typography';
import { designRows } from './data/designs';

const words = (text: string): readonly string[] => Object.freeze(text.split(' '));

export const templateFamilies = words(
  'minimal corporate editorial tech retro art playful handmade elegant nature heritage festive academic',
);
export type TemplateFamily = (typeof templateFamilies)[number];

export const recipeVocabulary = Object.freeze({
  covers: words('bleed-center bleed-bottom split-r split-l band-b inset-r arch circle poster label diagonal vertical mosaic glass masthead strip polaroid frame type moon quiet paper scrap window pills ring overlap news hero-l blob wash duo tri capsules block-top pixel wave-top shard magazine postcard ticket tall fan col-top col-foot col-l-top col-l-foot col-l-ra col-hug col-bar col-gap stack-c stack-r base-l base-c base-r mid-band mid-up sandwich sandwich-l corner-tr corner-tl corner-br corner-bl hang-r rise-r hang-l rise-l qdisc-tr qdisc-tl qdisc-br qdisc-bl semi-r semi-l semi-t semi-b oval-r oval-t pill-t pill-b pill-r pill-l bubbles-r arch-l arch-c arch-down-r arch-down-l arches-r wedge-tr wedge-br wedge-tl wedge-bl slant-band slants arrow-r arrow-l hex-r hex-l diamond-r trap-t trap-b stair-r stair-l zig-t zig-b zig-r zig-l scallop-t scallop-b scallop-r scallop-l cut-tr cut-bl pair-t pair-b pair-r pair-l step-r step-l diag-pair diag-pair2 triple-b triple-r triple-l quad-r quad-l row-t row-b slats-r slats-l blinds-r blinds-t dots-r checker-r panel-l panel-r panel-t panel-b flush-tl flush-tr flush-br flush-bl panel-c band-mid band-low band-high disc-c arch-panel slope-l slope-r block-l block-r block-up block-dn block-side block-card thumb-br thumb-bl thumb-tr thumb-tl slit-b slit-t slit-m slitv-r slitv-l slitv-rr chips dot-tl dot-tr dot-bc tilt-r tilt-l tilt-t tilt-b ribbon ribbon-up el-tr el-tl el-br el-bl cee-r cee-l'),
  bodies: words('side-r side-l inset-r strip-l top circle-r arch-r tilt-r panel corner bleed-box paper-r window-r blob-r wash-r capsules-r pixel-r duo-r news-r shard-r stamp-r tall-r'),
  sections: words('bleed split numeral band block center paper giant capsules window ticket shard'),
  decos: words('none grid dots brackets header sideband stripes blobs frame double wave halftone sunburst seigaiha lattice confetti glow scanlines ruler paper notebook checker seal rainbow ribbon chevron rings shapes bands letterbox marble cork'),
  cards: words('flat outline shadow hard topbar round glass line tile polaroid window paper neon chalk news sticker'),
  heads: words('plain bar marker box rule slash ornament numbered underline script pill tape hazard glow wavy news'),
  filters: words('natural mono duo warm cool faded vivid sepia dark hicon aged riso neon'),
  lists: words('bar dot square check arrow ring num diamond star heart sparkle leaf pixel dash'),
  frames: words('none border hard shadow mat sticker neon'),
  surfaces: words('none grain kraft crumple marble newsprint denim checker sky mesh holo chalk greenboard graph night neongrid gingham ruled parchment hanji blocks bokeh speed plus clay blur'),
  chromes: words('none nav ticker hazard hud tape clip wood memphis botanical sparkle goldline squiggle scraps clippings y2kit overprint streamers lace postal speedbars shards medical skyline orbs crayon ornate vinyl doodles dancheong ridge tableware cropmarks'),
  titles: words('plain outline neon block pill shadow holo wavy marker initial mix'),
});
export type RecipeList = keyof typeof recipeVocabulary;

export interface TemplatePalette {
  bg: string;
  fg: string;
  muted: string;
  accent: string;
  accentText: string;
  accent2: string;
  surface: string;
  sectionBg: string;
  sectionFg: string;
}

export const paletteKeys = Object.freeze([
  'bg', 'fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg',
] as const satisfies readonly (keyof TemplatePalette)[]);

export interface PatternRecipe {
  cover: string;
  body: string;
  section: string;
  deco: string;
  card: string;
  head: string;
  filter: string;
  list: string;
  frame: string;
  radius: number;
  invert: boolean;
  center: boolean;
  dark: boolean;
  surface: string;
  chrome: string;
  title: string;
}

export interface CuratedTokens {
  bg: string;
  fg: string;
  muted: string;
  accent: string;
  accentText: string;
  accent2: string;
  surface: string;
  sectionBg: string;
  sectionFg: string;
  font: string;
  weight: number;
  tracking?: number;
  caps?: boolean;
  italic?: boolean;
}

export interface PhotoSwap {
  from: string;
  index: number;
}

export interface CuratedTemplate {
  id: string;
  family: string;
  name: string;
  tags: readonly string[];
  fonts: readonly string[];
  tokens: CuratedTokens;
  swap?: Readonly<Partial<Record<number, PhotoSwap>>>;
}

/** Eight texts: id, name, family, origins (designs) or motif (generated), tags, type, palette, recipe. */
export type SourceRow = readonly [string, string, string, string, string, string, string, string];

export interface Design {
  id: string;
  name: string;
  family: string;
  origin: string[];
  tags: string[];
  type: string;
  palette: TemplatePalette;
  recipe: PatternRecipe;
}

const wordSets = new Map<readonly string[], ReadonlySet<string>>();
function setOf(list: readonly string[]): ReadonlySet<string> {
  let set = wordSets.get(list);
  if (!set) {
    set = new Set(list);
    wordSets.set(list, set);
  }
  return set;
}

export function requireWord(id: string, part: string, word: string, list: readonly string[]): string {
  if (!setOf(list).has(word)) throw new Error(`${id}: unknown ${part} "${word}"`);
  return word;
}

export function parsePalette(id: string, text: string): TemplatePalette {
  const pieces = text.trim().split(/\s+/);
  if (pieces.length !== 9) throw new Error(`${id}: palette needs 9 colors`);
  const [bg, fg, muted, accent, accentText, accent2, surface, sectionBg, sectionFg] = pieces.map((p) => p.toUpperCase());
  return { bg, fg, muted, accent, accentText, accent2, surface, sectionBg, sectionFg };
}

export function parseRecipe(id: string, text: string): PatternRecipe {
  const [partList, ...flags] = text.split('+');
  const parts = partList.split('/');
  if (parts.length !== 10 && parts.length !== 13) {
    throw new Error(`${id}: recipe needs 10 or 13 parts, got ${parts.length}`);
  }
  const v = recipeVocabulary;
  const cover = requireWord(id, 'cover', parts[0], v.covers);
  const body = requireWord(id, 'body', parts[1], v.bodies);
  const section = requireWord(id, 'section', parts[2], v.sections);
  const deco = requireWord(id, 'deco', parts[3], v.decos);
  const card = requireWord(id, 'card', parts[4], v.cards);
  const head = requireWord(id, 'head', parts[5], v.heads);
  const filter = requireWord(id, 'filter', parts[6], v.filters);
  const list = requireWord(id, 'list', parts[7], v.lists);
  const frame = requireWord(id, 'frame', parts[8], v.frames);
  const radius = Number(parts[9]);
  const surface = requireWord(id, 'surface', parts[10] ?? 'none', v.surfaces);
  const chrome = requireWord(id, 'chrome', parts[11] ?? 'none', v.chromes);
  const title = requireWord(id, 'title', parts[12] ?? 'plain', v.titles);
  return {
    cover, body, section, deco, card, head, filter, list, frame, radius,
    invert: flags.includes('i'),
    center: flags.includes('c'),
    dark: flags.includes('d'),
    surface, chrome, title,
  };
}

export function isTypographyTypeKey(key: string): boolean {
  return Object.hasOwn(typographyTypes, key);
}

export function parseDesign(row: SourceRow): Design {
  const [id, name, familyText, originText, tagText, typeText, paletteText, recipeText] = row;
  const family = requireWord(id, 'family', familyText, templateFamilies);
  if (!isTypographyTypeKey(typeText)) throw new Error(`${id}: unknown type "${typeText}"`);
  return {
    id,
    name,
    family,
    origin: originText.split(' '),
    tags: tagText.split(' '),
    type: typeText,
    palette: parsePalette(id, paletteText),
    recipe: parseRecipe(id, recipeText),
  };
}

export const parsedDesigns: readonly Design[] = designRows.map(parseDesign);

export const designById: ReadonlyMap<string, Design> = new Map(parsedDesigns.map((d) => [d.id, d]));
