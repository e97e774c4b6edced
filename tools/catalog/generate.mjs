// Writes the design and generated template tables from seeded choices.
// `node tools/catalog/generate.mjs` reproduces the committed files byte for byte;
// with `--check` it only compares and exits with 1 when a file differs.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { designTable } from './designTable.mjs';
import { motifs } from './motifs.mjs';
import { derivePalette, hsl, isDark } from './color.mjs';
import { mulberry32, randomDraws } from '../lib/seededRandom.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const dataDir = path.join(root, 'frontend/design/data');

// ---- seeded randomness ------------------------------------------------------
const rnd = mulberry32(0x7e55a40);
const { between, int: intBetween, pick, shuffle: shuffleInPlace } = randomDraws(rnd);
const shuffle = (list) => shuffleInPlace([...list]);

// ---- shared vocabulary, read from the parser module ---------------------------
const sourceTables = fs.readFileSync(path.join(root, 'frontend/design/sourceTables.ts'), 'utf8');
const vocab = {};
for (const m of sourceTables.matchAll(/(\w+): words\('([^']*)'\)/g)) vocab[m[1]] = m[2].split(' ');

const groups = {
  business: 'quarterly-review annual-report board-meeting business-plan strategy-offsite okr-planning project-kickoff project-status consulting-proposal case-study',
  startup: 'pitch-deck investor-update demo-day product-launch product-roadmap saas-product accelerator-application market-analysis',
  marketing: 'marketing-plan brand-guidelines social-media-strategy campaign-report content-calendar sales-deck customer-onboarding webinar',
  education: 'lecture lesson-plan workshop thesis-defense research-findings book-report language-lesson kids-class study-guide history-lesson',
  science: 'science-fair lab-report tech-talk ai-ml-overview cybersecurity-briefing engineering-design-review data-analysis climate-sustainability',
  creative: 'portfolio photography-showcase architecture-proposal fashion-lookbook music-artist-epk film-pitch game-pitch art-exhibition',
  events: 'wedding birthday memorial-tribute travel-itinerary event-plan conference-talk award-ceremony team-building',
  community: 'nonprofit-impact fundraising-gala mosque-community buddhist-temple hindu-temple church-sermon city-proposal public-health volunteer-recruitment',
  industry: 'real-estate-listing restaurant-menu-launch healthcare-case fitness-program hr-onboarding recruitment-employer-brand retail-merchandising logistics-ops ecommerce-growth finance-budget legal-briefing hotel-hospitality',
};
const deckIds = new Set(Object.values(groups).flatMap((g) => g.split(' ')));
const businessIds = new Set(groups.business.split(' '));
const BUSINESS_TEMPLATES = 329;

function fail(message) {
  throw new Error(message);
}

// ---- designs ------------------------------------------------------------------
const nameOverrides = {
  'startup-ir': 'Startup IR', 'y2k-chrome': 'Y2K Chrome', 'tech-lt': 'Tech LT', 'blue-band-kr': 'Blue Band KR',
  'invitation-kr': 'Invitation KR', 'thesis-kr': 'Thesis KR', 'ud-municipal': 'UD Municipal', 'mnml-grid': 'MNML Grid',
  'espanol-clase': 'Español Clase', 'op-swiss-poster': 'Op Swiss Poster',
};
const titleCase = (id) => id.split('-').map((w) => w[0].toUpperCase() + w.slice(1)).join(' ');

const familyRecipes = {
  minimal: { cover: 'type quiet split-r split-l inset-r col-top frame', deco: 'none grid', card: 'flat line outline', head: 'plain rule underline', filter: 'natural mono', list: 'bar dash square', frame: 'none' },
  corporate: { cover: 'split-r band-b panel-l block-l inset-r col-bar hero-l', deco: 'none header sideband grid', card: 'flat topbar shadow line', head: 'bar rule numbered', filter: 'natural cool', list: 'bar check num', frame: 'none shadow' },
  editorial: { cover: 'magazine masthead poster type bleed-center', deco: 'none double ruler', card: 'line news flat', head: 'rule news plain', filter: 'mono natural hicon', list: 'square dash num', frame: 'none border' },
  tech: { cover: 'glass bleed-center split-r circle blob ring', deco: 'glow grid scanlines none', card: 'glass round neon', head: 'glow plain pill', filter: 'cool vivid neon', list: 'dot ring diamond', frame: 'none shadow neon' },
  retro: { cover: 'arch circle poster ticket wave-top sunburst', deco: 'sunburst halftone stripes rainbow', card: 'round hard paper', head: 'wavy script marker', filter: 'warm aged sepia', list: 'star diamond', frame: 'mat hard' },
  art: { cover: 'poster diagonal mosaic shard tri overlap', deco: 'shapes halftone stripes checker', card: 'hard tile outline', head: 'box slash marker', filter: 'duo riso vivid hicon', list: 'square arrow', frame: 'hard border' },
  playful: { cover: 'blob pills capsules circle bubbles-r', deco: 'confetti dots blobs', card: 'round sticker', head: 'pill marker wavy', filter: 'vivid natural', list: 'heart star sparkle', frame: 'sticker' },
  handmade: { cover: 'scrap polaroid paper postcard', deco: 'paper notebook cork', card: 'paper polaroid', head: 'tape marker underline', filter: 'warm aged faded', list: 'check arrow', frame: 'sticker mat' },
  elegant: { cover: 'arch frame inset-r window quiet', deco: 'double frame marble', card: 'line outline', head: 'ornament rule script', filter: 'warm natural sepia', list: 'diamond dash', frame: 'mat border' },
  nature: { cover: 'arch blob wash split-r bleed-bottom', deco: 'none wave blobs', card: 'round flat', head: 'plain underline', filter: 'natural warm faded', list: 'leaf dot', frame: 'none mat' },
  heritage: { cover: 'arch frame window vertical moon', deco: 'seigaiha lattice seal double', card: 'paper line', head: 'ornament rule plain', filter: 'warm aged natural', list: 'diamond dot', frame: 'mat border' },
  festive: { cover: 'circle arch blob ring window', deco: 'confetti ribbon sunburst', card: 'round sticker', head: 'script pill', filter: 'vivid warm', list: 'star sparkle', frame: 'sticker mat' },
  academic: { cover: 'split-r inset-r band-b frame', deco: 'grid notebook ruler none', card: 'outline flat', head: 'numbered underline rule', filter: 'natural cool', list: 'num check', frame: 'border none' },
};

// Designs always keep their family's words; generated rows stray now and then.
function recipeWord(prefs, part, list, strict) {
  const preferred = prefs[part]?.split(' ').filter((w) => vocab[list].includes(w));
  if (preferred?.length && (rnd() < 0.8 || strict)) return pick(preferred);
  return pick(vocab[list]);
}

function recipeParts(prefs, thirteen) {
  const strict = !thirteen;
  const parts = [
    recipeWord(prefs, 'cover', 'covers', strict),
    recipeWord(prefs, 'body', 'bodies', strict),
    recipeWord(prefs, 'section', 'sections', strict),
    recipeWord(prefs, 'deco', 'decos', strict),
    recipeWord(prefs, 'card', 'cards', strict),
    recipeWord(prefs, 'head', 'heads', strict),
    recipeWord(prefs, 'filter', 'filters', strict),
    recipeWord(prefs, 'list', 'lists', strict),
    recipeWord(prefs, 'frame', 'frames', strict),
    '0',
  ];
  if (thirteen) parts.push(recipeWord(prefs, 'surface', 'surfaces', strict), recipeWord(prefs, 'chrome', 'chromes', strict), recipeWord(prefs, 'title', 'titles', strict));
  return parts;
}

/** Spreads a radius over a flat share of rows: exactly `zeros` zeros, the rest in [lo, hi] with both ends present. */
function radiusList(count, zeros, lo, hi, fixed) {
  const free = [...Array(count).keys()].filter((i) => !fixed.has(i));
  const flat = new Set(shuffle(free).slice(0, zeros - [...fixed.values()].filter((r) => r === 0).length));
  const out = [];
  for (let i = 0; i < count; i++) {
    if (fixed.has(i)) out.push(fixed.get(i));
    else out.push(flat.has(i) ? 0 : lo + 2 * intBetween(0, (hi - lo) / 2));
  }
  const round = free.filter((i) => !flat.has(i));
  out[round[0]] = lo;
  out[round[1]] = hi;
  return out;
}

const designLines = designTable.trim().split('\n').map((line) => line.split('|'));
const SWISS = {
  palette: '#FFFFFF #111111 #4A4A4A #E30613 #C4000F #111111 #F2F2F2 #111111 #FFFFFF',
  recipe: 'type/corner/split/grid/line/underline/mono/square/none/0',
};
const designRadius = radiusList(designLines.length, 125, 4, 120, new Map([[0, 0]]));
const flagOrder = shuffle([...Array(designLines.length).keys()].slice(1));
const designFlags = new Map([...flagOrder.slice(0, 36).map((i) => [i, '+c']), ...flagOrder.slice(36, 44).map((i) => [i, '+i'])]);

const designRows = designLines.map(([id, origin, type, tags, colors], i) => {
  if (i === 0) return [id, titleCase(id), 'minimal', origin, tags, type, SWISS.palette, SWISS.recipe];
  const family = designFamilyOf(i);
  const [bg, accent, accent2] = colors.split(' ');
  const palette = derivePalette(bg, accent, accent2, intBetween(0, 2)).join(' ');
  const parts = recipeParts(familyRecipes[family], false);
  parts[9] = String(designRadius[i]);
  return [id, nameOverrides[id] ?? titleCase(id), family, origin, tags, type, palette, parts.join('/') + (designFlags.get(i) ?? '')];
});

function designFamilyOf(index) {
  const counts = [['minimal', 12], ['corporate', 22], ['editorial', 13], ['tech', 20], ['retro', 13], ['art', 14], ['playful', 16], ['handmade', 8], ['elegant', 11], ['nature', 10], ['heritage', 27], ['festive', 12], ['academic', 10]];
  let n = index;
  for (const [family, count] of counts) {
    if (n < count) return family;
    n -= count;
  }
  return fail('design index out of range');
}

// ---- generated templates ---------------------------------------------------------
const TOTAL = 2000;
const FIXED = [
  ['linen-veil', 'Linen Veil', 'nature', 'watercolor', 'church-sermon wedding public-health buddhist-temple', 'washScript', '#FBF7F1 #2E3A36 #55625D #7FA99B #3F7263 #E6B8A2 #F2ECE2 #3F5F55 #FBF7F1', 'scallop-r/blob-r/center/paper/line/ornament/faded/leaf/none/24/grain/none/plain'],
  ['bold-grid', 'Bold Grid', 'art', 'memphis', 'science-fair workshop lecture kids-class team-building', 'memphisBold', '#FFFBF0 #1B1B3A #44446A #FF5D73 #C8233F #2AC3B8 #FFEFD6 #1B1B3A #FFFBF0', 'arrow-l/shard-r/band/none/tile/bar/natural/arrow/hard/16/graph/memphis/marker'],
];
const BOLD_GRID_AT = 7;

/** Largest-remainder shares of `total` over motifs, each capped at its row count. */
function apportion(weightOf, total) {
  const names = Object.keys(motifs);
  let scale = 1;
  for (let round = 0; round < 50; round++) {
    const sum = names.reduce((s, n) => s + Math.min(motifs[n].rows, weightOf(n) * scale), 0);
    scale *= total / sum;
  }
  const raw = names.map((n) => Math.min(motifs[n].rows, weightOf(n) * scale));
  const out = raw.map(Math.floor);
  let left = total - out.reduce((a, b) => a + b, 0);
  const order = names.map((_, i) => i).sort((a, b) => raw[b] - Math.floor(raw[b]) - (raw[a] - Math.floor(raw[a])) || a - b);
  for (const i of order) {
    if (left === 0) break;
    if (out[i] < motifs[names[i]].rows) {
      out[i]++;
      left--;
    }
  }
  return Object.fromEntries(names.map((n, i) => [n, out[i]]));
}

const darkCount = apportion((n) => motifs[n].dark * motifs[n].rows, 645);
const flatCount = apportion((n) => motifs[n].flat * motifs[n].rows, 991);

// Row order: motifs interleaved; the telling rows keep their places.
let motifOrder = shuffle(Object.entries(motifs).flatMap(([name, m]) => Array(m.rows).fill(name)));
function moveMotifTo(name, at) {
  const from = motifOrder.indexOf(name, at === 0 ? 0 : 0);
  const j = motifOrder.findIndex((m, k) => m === name && k !== 0);
  const src = at === 0 ? from : j;
  [motifOrder[at], motifOrder[src]] = [motifOrder[src], motifOrder[at]];
}
moveMotifTo('watercolor', 0);
moveMotifTo('memphis', BOLD_GRID_AT);
const fixedAt = new Map([[0, FIXED[0]], [BOLD_GRID_AT, FIXED[1]]]);

const tagCounts = shuffle([...Array(665).fill(3), ...Array(666).fill(4), ...Array(669).fill(5)]);
function placeCount(at, count) {
  const j = tagCounts.findIndex((c, k) => c === count && !fixedAt.has(k));
  [tagCounts[at], tagCounts[j]] = [tagCounts[j], tagCounts[at]];
}
placeCount(0, 4);
placeCount(BOLD_GRID_AT, 5);

const takenIds = new Set([...designRows.map((r) => r[0]), ...curatedIds(), ...FIXED.map((r) => r[0])]);
function uniqueName(m) {
  const adj = m.adj.split(' ');
  const noun = m.noun.split(' ');
  for (let tries = 0; tries < 500; tries++) {
    const name = `${pick(adj)} ${pick(noun)}`;
    const id = name.toLowerCase().replace(/[^a-z0-9]+/g, '-');
    if (name.length <= 21 && id.length <= 21 && !takenIds.has(id) && !name.split(' ').every((w, _, ws) => w === ws[0])) {
      takenIds.add(id);
      return [id, name];
    }
  }
  return fail('names exhausted');
}

function pickTags(m, count) {
  const pool = shuffle(m.tags.split(' '));
  if (pool.length < count) fail('tag pool too small');
  return pool.slice(0, count);
}

function generatedPalette(m, dark) {
  const bgHue = pick(m.bg) + between(-10, 10);
  const accHue = pick(m.acc) + between(-12, 12);
  const bg = dark ? hsl(bgHue, between(0.2, 0.5), between(0.05, 0.12)) : hsl(bgHue, between(0.2, 0.7), between(0.93, 0.975));
  const accent = dark ? hsl(accHue, between(0.65, 0.95), between(0.55, 0.65)) : hsl(accHue, between(0.55, 0.85), between(0.4, 0.55));
  const accent2 = hsl(accHue + between(120, 220), between(0.5, 0.8), dark ? between(0.55, 0.7) : between(0.4, 0.6));
  return derivePalette(bg, accent, accent2, intBetween(0, 2));
}

const motifRows = {};
motifOrder.forEach((name, i) => (motifRows[name] ??= []).push(i));
const darkRows = new Set();
const flatRows = new Set();
for (const [name, rows] of Object.entries(motifRows)) {
  const free = shuffle(rows.filter((i) => !fixedAt.has(i)));
  free.slice(0, darkCount[name]).forEach((i) => darkRows.add(i));
  shuffle(free).slice(0, flatCount[name]).forEach((i) => flatRows.add(i));
}
const typeTurn = {};

const generatedRows = motifOrder.map((name, i) => {
  if (fixedAt.has(i)) return [...fixedAt.get(i)];
  const m = motifs[name];
  const [id, displayName] = uniqueName(m);
  const types = m.types.split(' ');
  const turn = (typeTurn[name] = (typeTurn[name] ?? -1) + 1);
  const type = turn < types.length ? types[turn] : pick(types);
  const dark = darkRows.has(i);
  const palette = generatedPalette(m, dark);
  if (isDark(palette[0]) !== dark) fail(`${id}: palette brightness does not match`);
  const parts = recipeParts(m.recipe, true);
  parts[9] = flatRows.has(i) ? '0' : String(4 + 2 * intBetween(0, 20));
  return [id, displayName, m.family, name, pickTags(m, tagCounts[i]).join(' '), type, palette.join(' '), parts.join('/') + (dark ? '+d' : '')];
});

// Radius ends present in the generated table.
{
  const round = generatedRows.map((r, i) => [r, i]).filter(([r, i]) => !fixedAt.has(i) && !r[7].split('/')[9].startsWith('0'));
  for (const [row, value] of [[round[0][0], '4'], [round[1][0], '44']]) {
    const parts = row[7].split('/');
    parts[9] = value + (parts[9].includes('+') ? parts[9].slice(parts[9].indexOf('+')) : '');
    row[7] = parts.join('/');
  }
}

// ---- business group size -------------------------------------------------------------
function curatedIds() {
  const text = fs.readFileSync(path.join(dataDir, 'curated.ts'), 'utf8');
  return [...text.matchAll(/id: '([^']+)'/g)].map((m) => m[1]);
}
function curatedTagLists() {
  const text = fs.readFileSync(path.join(dataDir, 'curated.ts'), 'utf8');
  return [...text.matchAll(/tags: \[([^\]]*)\]/g)].map((m) => [...m[1].matchAll(/'([^']+)'/g)].map((t) => t[1]));
}
const inBusiness = (tags) => tags.some((t) => businessIds.has(t));
{
  const fixedCount =
    curatedTagLists().filter(inBusiness).length + designRows.filter((r) => inBusiness(r[4].split(' '))).length;
  let count = fixedCount + generatedRows.filter((r) => inBusiness(r[4].split(' '))).length;
  const playful = new Set(Object.entries(motifs).filter(([, m]) => m.family === 'playful').map(([n]) => n));
  const order = shuffle(generatedRows.map((_, i) => i).filter((i) => !fixedAt.has(i)));
  for (const i of order) {
    if (count === BUSINESS_TEMPLATES) break;
    const row = generatedRows[i];
    const tags = row[4].split(' ');
    if (count > BUSINESS_TEMPLATES && inBusiness(tags)) {
      const spare = shuffle(motifs[row[3]].tags.split(' ').filter((t) => !businessIds.has(t) && !tags.includes(t)));
      const next = tags.map((t) => (businessIds.has(t) ? spare.shift() : t));
      if (next.includes(undefined)) continue;
      row[4] = next.join(' ');
      count--;
    } else if (count < BUSINESS_TEMPLATES && !inBusiness(tags) && !playful.has(row[3])) {
      const fit = motifs[row[3]].tags.split(' ').filter((t) => businessIds.has(t));
      tags[tags.length - 1] = fit.length ? pick(fit) : pick([...businessIds]);
      row[4] = tags.join(' ');
      count++;
    }
  }
  if (count !== BUSINESS_TEMPLATES) fail(`business group holds ${count} templates`);
}

// ---- checks and output ---------------------------------------------------------------
for (const row of [...designRows, ...generatedRows]) {
  for (const tag of row[4].split(' ')) if (!deckIds.has(tag)) fail(`${row[0]}: unknown tag ${tag}`);
  if (new Set(row[4].split(' ')).size !== row[4].split(' ').length) fail(`${row[0]}: repeated tag`);
}
if (generatedRows.length !== TOTAL) fail('generated row count');

function writeTable(file, constName, header, rows) {
  const body = rows.map((r) => '  [' + r.map((t) => JSON.stringify(t)).join(', ') + '],').join('\n');
  const text = `// ${header}\n// Written by tools/catalog/generate.mjs; change the generator, not this file.\nimport type { SourceRow } from '../sourceTables';\n\nexport const ${constName}: readonly SourceRow[] = [\n${body}\n];\n`;
  const target = path.join(dataDir, file);
  if (!checkOnly) return fs.writeFileSync(target, text);
  if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== text) {
    console.error(`${file} differs from the generator's output`);
    process.exitCode = 1;
  }
}
const checkOnly = process.argv.includes('--check');
writeTable('designs.ts', 'designRows', 'Design rows: id, name, family, origins, tags, type, palette, recipe.', designRows);
writeTable('generated.ts', 'generatedRows', 'Generated template rows: id, name, family, motif, tags, type, palette, recipe.', generatedRows);
if (!checkOnly) console.log(`wrote ${designRows.length} designs and ${generatedRows.length} generated templates`);
