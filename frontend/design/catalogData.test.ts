import { wcagContrast } from 'culori';
import { describe, expect, it } from 'vitest';
import { templateCatalog, templateFamilies, templateInGroup, sampleDecks, templateById } from './catalog';
import { curatedTemplates } from './data/curated';
import { designRows } from './data/designs';
import { generatedRows } from './data/generated';
import { parsedDesigns, parseRecipe } from './sourceTables';
import { designPhotoSets, generatedPhotoSets, topicPhotoSets } from './photos';
import { typographyTypes } from './typography';
import { templateItemsEn } from '../kit/i18n/templateItems.en';

const curated = templateCatalog.slice(0, 24);
const designs = templateCatalog.slice(24, 212);
const generated = templateCatalog.slice(212);

function countBy<T>(items: readonly T[], key: (item: T) => string | readonly string[]): Record<string, number> {
  const out: Record<string, number> = {};
  for (const item of items) {
    const k = key(item);
    for (const one of typeof k === 'string' ? [k] : k) out[one] = (out[one] ?? 0) + 1;
  }
  return out;
}
const sorted = (r: Record<string, number>) => Object.fromEntries(Object.entries(r).sort(([a], [b]) => (a < b ? -1 : 1)));
const radiusOf = (recipe: string) => Number(recipe.split('+')[0].split('/')[9]);
const flagsOf = (recipe: string) => recipe.split('+').slice(1).join('+');

describe('catalog shape', () => {
  it('holds 24 curated, 188 design and 2,000 generated templates in that order', () => {
    expect(templateCatalog).toHaveLength(2212);
    expect(curated.map((t) => t.id)).toEqual(curatedTemplates.map((c) => c.id));
    expect(designs.map((t) => t.id)).toEqual(designRows.map((r) => r[0]));
    expect(generated.map((t) => t.id)).toEqual(generatedRows.map((r) => r[0]));
    expect(generated.every((t) => t.compose)).toBe(true);
    expect(templateCatalog.slice(0, 212).some((t) => t.compose)).toBe(false);
  });

  it('starts with the home row and shows curated then designs in the first 40', () => {
    expect(templateCatalog.slice(0, 7).map((t) => t.id)).toEqual(['sunlit', 'folio', 'greenhouse', 'gazette', 'horizon', 'cobalt', 'overprint']);
    expect(templateCatalog.slice(24, 40).map((t) => t.id)).toEqual(designRows.slice(0, 16).map((r) => r[0]));
  });

  it('has unique ids of lower-case words, 4 to 21 characters, and names of at most 21', () => {
    expect(new Set(templateCatalog.map((t) => t.id)).size).toBe(2212);
    for (const t of templateCatalog) {
      expect(t.id).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
      expect(t.id.length).toBeGreaterThanOrEqual(4);
      expect(t.id.length).toBeLessThanOrEqual(21);
      expect(t.name.length).toBeGreaterThan(0);
      expect(t.name.length).toBeLessThanOrEqual(21);
    }
  });

  it('tags every template with 3 to 12 distinct sample deck ids, the first being the category', () => {
    const deckIds = new Set(sampleDecks.map((d) => d.id));
    for (const t of templateCatalog) {
      expect(t.tags.length).toBeGreaterThanOrEqual(3);
      expect(t.tags.length).toBeLessThanOrEqual(12);
      expect(new Set(t.tags).size).toBe(t.tags.length);
      for (const tag of t.tags) expect(deckIds.has(tag), `${t.id}: ${tag}`).toBe(true);
      expect(t.category).toBe(t.tags[0]);
    }
  });

  it('keeps every template in one of the 13 families', () => {
    for (const t of templateCatalog) expect(templateFamilies).toContain(t.family);
  });

  it('gives every style upper-case six-digit colours and the fixed catalog values', () => {
    const keys = ['bg', 'fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg'] as const;
    for (const t of templateCatalog) {
      for (const k of keys) expect(t.style[k], `${t.id}.${k}`).toMatch(/^#[0-9A-F]{6}$/);
      expect(t.style).toMatchObject({ background: 'solid', bg2: null, angle: 0, motif: 'plain', card: 'sharp', cover: 'bottom' });
      expect(t.style.weight).toBeGreaterThanOrEqual(300);
      expect(t.style.weight).toBeLessThanOrEqual(900);
      expect(t.style.photos?.treatment).toBe('editorial');
      expect(t.style.photos?.ids).toHaveLength(6);
      expect(new Set(t.style.photos?.ids).size).toBe(6);
    }
  });

  it('names one of the fourteen heading face classes in every style', () => {
    const classes = ['inter', 'grotesk', 'humanist', 'geometric', 'rounded', 'condensed', 'heavy', 'display-serif', 'book-serif', 'old-style', 'didone', 'slab', 'mono', 'typewriter'];
    for (const t of templateCatalog) expect(classes, t.id).toContain(t.style.font);
  });

  it('passes the legibility checks on every palette', () => {
    for (const t of templateCatalog) {
      const s = t.style;
      for (const k of ['fg', 'muted', 'accentText'] as const) {
        expect(wcagContrast(s[k], s.bg), `${t.id}: ${k} on bg`).toBeGreaterThanOrEqual(4.5);
      }
      expect(wcagContrast(s.sectionFg, s.sectionBg), `${t.id}: section`).toBeGreaterThanOrEqual(3);
    }
  });
});

describe('curated templates', () => {
  // id | name | family | tag count, first tag | fonts | font | weight | tracking | flags | swap
  const rows = `sunlit|Sunlit|nature|9 restaurant-menu-launch|Fraunces, Inter|book-serif|400|-0.02||
folio|Folio|academic|9 book-report|Anton, Source Serif 4, IBM Plex Mono|condensed|400|0|caps|
greenhouse|Greenhouse|nature|9 brand-guidelines|Fraunces, Instrument Sans|book-serif|800|-0.025||
gazette|Gazette|editorial|9 history-lesson|Playfair Display, Libre Baskerville|didone|800|-0.01||
horizon|Horizon|tech|9 ai-ml-overview|Space Grotesk, JetBrains Mono|grotesk|300|0.12|caps|
cobalt|Cobalt|corporate|9 art-exhibition|Archivo Expanded, IBM Plex Mono|heavy|900|-0.03|caps|
overprint|Overprint|retro|9 music-artist-epk|Abril Fatface, Space Mono|didone|400|0|caps|
grid|Grid|minimal|10 annual-report|Inter Tight|grotesk|800|-0.04||4 team-building 0
noir|Noir|elegant|7 film-pitch|Bebas Neue, Cormorant Garamond|condensed|400|0.04|caps|
blueprint|Blueprint|tech|9 engineering-design-review|IBM Plex Sans Condensed, IBM Plex Mono|condensed|600|0.02|caps|
field-notes|Field Notes|handmade|8 climate-sustainability|Cormorant Garamond, Instrument Sans|old-style|500|-0.01|italic|
launchpad|Launchpad|tech|8 pitch-deck|Syne, Inter|geometric|800|-0.03||
terracotta|Terracotta|nature|7 travel-itinerary|DM Serif Display, Instrument Sans|display-serif|400|-0.01||
atelier|Atelier|elegant|7 fashion-lookbook|Bodoni Moda, Manrope|didone|500|-0.02|italic|
crayon|Crayon|playful|9 kids-class|Fredoka, Caveat|rounded|700|-0.01||
terminal|Terminal|tech|8 cybersecurity-briefing|JetBrains Mono, Space Grotesk|mono|700|-0.02||
boardroom|Boardroom|corporate|12 quarterly-review|Plus Jakarta Sans|humanist|800|-0.025||
zine|Zine|art|8 campaign-report|Archivo Black, Special Elite|heavy|900|-0.02|caps|
gallery|Gallery|minimal|7 photography-showcase|Instrument Serif, Inter|display-serif|400|-0.01||4 architecture-proposal 3
gilded|Gilded|elegant|7 award-ceremony|Cinzel, Cormorant Garamond|old-style|600|0.06|caps|5 fundraising-gala 0
emerald-editorial|Emerald Editorial|editorial|7 marketing-plan|Bodoni Moda, Manrope|didone|900|-0.015||
bold-poster|Bold Poster|art|7 event-plan|Shrikhand, Libre Baskerville, Space Grotesk|slab|700|||
editorial-forest|Editorial Forest|editorial|8 nonprofit-impact|Source Serif 4, JetBrains Mono|book-serif|500|-0.02||
blue-professional|Blue Professional|corporate|9 project-kickoff|Space Grotesk, Manrope|grotesk|700|-0.02||`.split('\n');

  const colours = `sunlit #F4EEE5 #2A2420 #5E544B #C8643B #9C4521 #8FA58C #EAE1D3 #2A2420 #F4EEE5
folio #ECE7DC #163A30 #3F544C #163A30 #163A30 #B8A47A #E2DBCB #163A30 #ECE7DC
greenhouse #F1ECDF #1F3D30 #4A5A50 #EBA9A7 #1F3D30 #1F3D30 #E7DFCC #1F3D30 #F1ECDF
gazette #F2EFE6 #1A1A1A #4A4740 #A3271C #A3271C #1A1A1A #E8E3D6 #1A1A1A #F2EFE6
horizon #05060A #F2F4FA #A7AEC2 #9DB8FF #B9CCFF #4C6FFF #11141D #05060A #F2F4FA
cobalt #EEEDE8 #111111 #45454A #1B3FD8 #1B3FD8 #111111 #E2E1DB #1B3FD8 #FFFFFF
overprint #F4F0E6 #2F49D1 #3A4794 #FF4F7B #C2184A #2F49D1 #ECE5D6 #FF4F7B #1C2777
grid #FFFFFF #111111 #4D4D4D #E3241B #C81E16 #111111 #F2F2F2 #E3241B #FFFFFF
noir #0B0B0B #F1EDE4 #B5AFA3 #D9A441 #E0B25A #F1EDE4 #1A1A1A #0B0B0B #F1EDE4
blueprint #0F2A4A #EAF4FF #A9C3DE #7FD3FF #9FDEFF #EAF4FF #16375E #0B1F38 #EAF4FF
field-notes #F3F1E8 #2F3B2A #56604F #B5683F #8F4C27 #8C9C7C #E4E8D9 #2F3B2A #F3F1E8
launchpad #F4F1FF #1B0F3B #4B3F6B #FF6A3D #C2410C #7B4DFF #FFFFFF #1B0F3B #FFFFFF
terracotta #EFE2CF #3B2418 #6A4C3C #B5532E #9A4322 #E8B04B #E6D4BB #B5532E #FBF3E8
atelier #FAFAF7 #0E0E0E #555555 #0E0E0E #0E0E0E #B79A6A #EFEDE7 #0E0E0E #FAFAF7
crayon #FFF4D6 #2B2A4C #4E4C70 #FF6B4A #C2391A #2F80ED #FFFFFF #2F80ED #FFFFFF
terminal #0B0F0C #D7FFE4 #8FB89B #39FF88 #39FF88 #FFB020 #111A14 #0B0F0C #39FF88
boardroom #FFFFFF #0E2A47 #4A5B6E #1F9E89 #147A69 #0E2A47 #F1F4F7 #0E2A47 #FFFFFF
zine #F1EEE6 #111111 #3B3B3B #FFE14D #B3261E #E5332A #FFFFFF #111111 #FFE14D
gallery #FFFFFF #161616 #5C5C5C #161616 #161616 #D8D4CC #F4F3F0 #F4F3F0 #161616
gilded #0D0D0D #F3E9D2 #C2B697 #C9A45C #D9B872 #F3E9D2 #171512 #0D0D0D #F3E9D2
emerald-editorial #3CD896 #0F1A5C #0F1A5C #0F1A5C #0F1A5C #F1E9D6 #F1E9D6 #0F1A5C #3CD896
bold-poster #FFFFFF #1C1410 #1C1410 #D8000F #D8000F #1C1410 #F5F2EF #D8000F #FFFFFF
editorial-forest #EFE7D4 #1A1A17 #2E4A2A #E89CB1 #2E4A2A #2E4A2A #E6DCC4 #2E4A2A #EFE7D4
blue-professional #FDFAE7 #111111 #5F5F5F #1E2BFA #1E2BFA #1E2BFA #F2F0E6 #1E2BFA #FFFFFF`.split('\n');

  it.each(rows.map((r, i) => [i, r] as const))('row %i: %s', (i, row) => {
    const [id, name, family, tagSpec, fonts, font, weight, tracking, flags] = row.split('|');
    const [tagCount, firstTag] = tagSpec.split(' ');
    const t = templateCatalog[i];
    expect([t.id, t.name, t.family, t.category, t.tags.length]).toEqual([id, name, family, firstTag, Number(tagCount)]);
    expect(t.fonts).toEqual(fonts.split(', '));
    expect(t.style.font).toBe(font);
    expect(t.style.weight).toBe(Number(weight));
    expect(t.style.tracking).toBe(tracking === '' ? 0 : Number(tracking));
    expect(t.style.caps).toBe(flags === 'caps');
    expect(t.style.italic).toBe(flags === 'italic');
    expect(t.origin).toEqual(['en']);
    expect(t.style.skin).toBe(id);
    const c = colours[i].split(' ');
    expect(c[0]).toBe(id);
    expect([t.style.bg, t.style.fg, t.style.muted, t.style.accent, t.style.accentText, t.style.accent2, t.style.surface, t.style.sectionBg, t.style.sectionFg]).toEqual(c.slice(1));
  });

  it('lists each curated source swap as written', () => {
    const swaps = Object.fromEntries(curatedTemplates.filter((c) => c.swap).map((c) => [c.id, c.swap]));
    expect(swaps).toEqual({
      grid: { 4: { from: 'team-building', index: 0 } },
      gallery: { 4: { from: 'architecture-proposal', index: 3 } },
      gilded: { 5: { from: 'fundraising-gala', index: 0 } },
    });
    for (const c of curatedTemplates) expect(c.tags.length).toBeGreaterThanOrEqual(7);
  });

  it.each([
    ['grid', 4, 'team-building', 0],
    ['gallery', 4, 'architecture-proposal', 3],
    ['gilded', 5, 'fundraising-gala', 0],
  ] as const)('%s puts photo %i from %s and credits both sets', (id, position, from, index) => {
    const t = templateById(id)!;
    const base = topicPhotoSets.get(t.category)!;
    const source = topicPhotoSets.get(from)!;
    const old = base.ids[position];
    const next = source.ids[index];
    expect(t.style.photos!.ids[position]).toBe(next);
    expect(t.style.photos!.ids.filter((_, p) => p !== position)).toEqual(base.ids.filter((_, p) => p !== position));
    expect(t.style.photos!.cards).toEqual(base.cards.map((c) => (c === old ? next : c)));
    expect(t.photoBy).toEqual([...new Set([...base.by, ...source.by])].sort());
  });
});

describe('design table', () => {
  const ids = `swiss-grid, japandi, yohaku, gamsung, nordic-light, rive-gauche, jianyue, seed-pitch, product-stage, mnml-grid, sabai-minimal, white-studio, public-report, policy-briefing, proposal-charcoal, startup-ir, zukai, kaisha, shangwu-blue, shuzhi, mittelstand, action-title, dashboard, kurumsal, delovoy, company-profile, vision-green, infographic-report, data-brief, split-feature, hero-contrast, cinematic, western-overlay, blue-band-kr, cover-story, dark-academia, daily-extra, mincho-editorial, trend-report, data-weekly, zazhi, wenyi, broken-grid, giant-type, typographic-hero, formosa-spring, folio-review, dark-saas, frosted-glass, aurora, neural, keji-blue, neon-district, esports-arena, tech-lt, retro-os, y2k-chrome, acid-graphic, fluid-gradient, diffuse, soft-volume, flat-two, origami, layered-depth, bento, vivid-gradient, code-review, groovy, mid-century, newtro, showa-retro, shanghai-1930, art-deco, nouveau, bistro, synthwave, old-parchment, constructivist, dinner-club, riso-duo, bauhaus, memphis-pop, neo-brutal, raw-web, shape-theory, collage-max, comic-pop, duotone-agency, sticker-grid, woodblock, hangul-poster, kanji-hero, op-swiss-poster, pop-art, sticker-play, pastel-aesthetic, classroom-doodle, kawaii-pop, narak, cartoon-cloud, school-project, rangoli, water-splash, holi-colors, tropical, papel-picado, lantern-night, chalkboard, doodle-notebook, party-pop, torn-paper, cottagecore, note-study, shouhui, folk-line, kraft-menu, cork-board, field-journal, black-gold, estate, garden-vows, invitation-kr, marigold-royal, songket, grand-hotel, ebru, xin-zhongshi, parfum, velvet-noir, restorative, leaf-shadow, fresh-mint, clinic-clean, health-mint, soft-care, boho-arch, serene-light, forest-trail, ocean-calm, wafu, wa-modern, fude-brush, oshinagaki, hanok, ink-wash, guochao, gongbi, paper-cut, red-ribbon, batik-indigo, batik-sogan, merah-putih, tiranga, mughal, bronze-drum, lacquer-lotus, kanok-gold, thai-mural, iznik, khokhloma, gzhel, mihrab, ramadan-night, arabesque, girih, khatt, year-end-gala, tet-blossom, diya-glow, holiday-lights, festival-moon, award-night, autumn-harvest, spring-bloom, winter-frost, summer-beach, oktoberfest, halloween-night, skripsi-blue, almamater, thesis-kr, dabian, ud-municipal, resume-sidebar, green-board, lab-notes, lecture-hall, espanol-clase`.split(', ');

  it('lists the 188 designs in their order', () => {
    expect(parsedDesigns.map((d) => d.id)).toEqual(ids);
  });

  it('keeps the swiss-grid row as written', () => {
    expect(designRows[0]).toEqual([
      'swiss-grid', 'Swiss Grid', 'minimal', 'de en',
      'consulting-proposal strategy-offsite annual-report case-study data-analysis', 'swiss',
      '#FFFFFF #111111 #4A4A4A #E30613 #C4000F #111111 #F2F2F2 #111111 #FFFFFF',
      'type/corner/split/grid/line/underline/mono/square/none/0',
    ]);
  });

  it('has the family, origin and type counts of the table', () => {
    expect(sorted(countBy(parsedDesigns, (d) => d.family))).toEqual(sorted({
      minimal: 12, corporate: 22, editorial: 13, tech: 20, retro: 13, art: 14, playful: 16,
      handmade: 8, elegant: 11, nature: 10, heritage: 27, festive: 12, academic: 10,
    }));
    expect(sorted(countBy(parsedDesigns, (d) => d.origin))).toEqual(sorted({
      en: 78, zh: 35, ja: 16, ko: 15, id: 15, de: 12, fr: 11, ar: 8, hi: 8, vi: 7, ru: 6,
      th: 5, es: 5, pt: 5, tr: 4, sv: 1, da: 1, ms: 1, ur: 1,
    }));
    expect(new Set(parsedDesigns.map((d) => d.type)).size).toBe(93);
  });

  it('has ten-part recipes with 36 centred, 8 inverted and no other flags', () => {
    for (const r of designRows) expect(r[7].split('+')[0].split('/')).toHaveLength(10);
    expect(countBy(designRows, (r) => flagsOf(r[7]))).toEqual({ '': 144, c: 36, i: 8 });
  });

  it('has square photos in 125 rows and radii of 4 to 120 elsewhere', () => {
    const radii = designRows.map((r) => radiusOf(r[7]));
    expect(radii.filter((r) => r === 0)).toHaveLength(125);
    const round = radii.filter((r) => r !== 0);
    expect(Math.min(...round)).toBe(4);
    expect(Math.max(...round)).toBe(120);
  });

  it('tags each design with 3 to 5 topics', () => {
    for (const d of parsedDesigns) expect(d.tags.length).toBeGreaterThanOrEqual(3);
    for (const d of parsedDesigns) expect(d.tags.length).toBeLessThanOrEqual(5);
  });

  it('gives each design its own photo set and the fonts of its type', () => {
    for (const t of designs) {
      const set = designPhotoSets.get(t.id)!;
      expect(t.style.photos!.ids).toEqual(set.ids);
      expect(t.style.photos!.cards).toEqual([]);
      expect(t.photoBy).toEqual(set.by);
      const type = typographyTypes[parsedDesigns.find((d) => d.id === t.id)!.type];
      expect(t.fonts).toEqual(type.display === type.body ? [type.display] : [type.display, type.body]);
      expect(t.style.skin).toBe(t.id);
      expect(t.style.pattern).toBeUndefined();
    }
  });
});

describe('generated table', () => {
  const rows = generatedRows;

  it('keeps the telling rows as written, the first in first place', () => {
    expect(rows[0]).toEqual([
      'linen-veil', 'Linen Veil', 'nature', 'watercolor', 'church-sermon wedding public-health buddhist-temple', 'washScript',
      '#FBF7F1 #2E3A36 #55625D #7FA99B #3F7263 #E6B8A2 #F2ECE2 #3F5F55 #FBF7F1',
      'scallop-r/blob-r/center/paper/line/ornament/faded/leaf/none/24/grain/none/plain',
    ]);
    expect(rows.find((r) => r[0] === 'bold-grid')).toEqual([
      'bold-grid', 'Bold Grid', 'art', 'memphis', 'science-fair workshop lecture kids-class team-building', 'memphisBold',
      '#FFFBF0 #1B1B3A #44446A #FF5D73 #C8233F #2AC3B8 #FFEFD6 #1B1B3A #FFFBF0',
      'arrow-l/shard-r/band/none/tile/bar/natural/arrow/hard/16/graph/memphis/marker',
    ]);
  });

  it('has the family counts of the table', () => {
    expect(sorted(countBy(rows, (r) => r[2]))).toEqual(sorted({
      tech: 368, nature: 221, editorial: 190, academic: 176, corporate: 170, art: 158, heritage: 150,
      playful: 147, handmade: 110, elegant: 109, retro: 87, minimal: 63, festive: 51,
    }));
  });

  it('has the forty motifs with their row counts', () => {
    expect(sorted(countBy(rows, (r) => r[3]))).toEqual(sorted({
      scrapbook: 36, y2k: 14, watercolor: 58, memphis: 42, holo: 58, acid: 50, neon: 64, chalkboard: 63,
      newspaper: 64, luxury: 57, aurora: 57, boldtype: 63, groovy: 40, pixel: 63, botanical: 34, riso: 25,
      collage: 31, blueprint: 58, minimal: 63, cute: 58, corporate: 63, festive: 51, wedding: 52, food: 61,
      travel: 46, sports: 44, esports: 63, healthcare: 59, realestate: 63, clay: 28, kids: 55, history: 44,
      concert: 33, fashion: 63, doodle: 43, korean: 61, japanese: 45, colorblock: 41, grainy: 63, landscape: 24,
    }));
  });

  it('has 665 rows of three tags, 666 of four and 669 of five', () => {
    expect(countBy(rows, (r) => String(r[4].split(' ').length))).toEqual({ 3: 665, 4: 666, 5: 669 });
  });

  it('uses 142 typography types, 41 of them shared with designs, and leaves two unused', () => {
    const used = new Set(rows.map((r) => r[5]));
    const byDesigns = new Set(parsedDesigns.map((d) => d.type));
    expect(used.size).toBe(142);
    expect([...used].filter((k) => byDesigns.has(k))).toHaveLength(41);
    for (const key of used) expect(Object.hasOwn(typographyTypes, key), key).toBe(true);
    const unused = Object.keys(typographyTypes).filter((k) => !used.has(k) && !byDesigns.has(k));
    expect(unused.sort()).toEqual(['jpImpact', 'viet']);
  });

  it('has thirteen-part recipes, 645 dark ones and no other flag', () => {
    for (const r of rows) expect(r[7].split('+')[0].split('/')).toHaveLength(13);
    expect(countBy(rows, (r) => flagsOf(r[7]))).toEqual({ '': 1355, d: 645 });
  });

  it('marks dark exactly the rows on a dark background', () => {
    for (const r of rows) {
      const dark = parseRecipe(r[0], r[7]).dark;
      const bg = r[6].split(' ')[0];
      expect(wcagContrast(bg, '#000000') < wcagContrast(bg, '#FFFFFF'), r[0]).toBe(dark);
    }
  });

  it('has square photos in 991 rows and radii of 4 to 44 elsewhere', () => {
    const radii = rows.map((r) => radiusOf(r[7]));
    expect(radii.filter((r) => r === 0)).toHaveLength(991);
    const round = radii.filter((r) => r !== 0);
    expect(Math.min(...round)).toBe(4);
    expect(Math.max(...round)).toBe(44);
  });

  it('composes each generated template from its motif, cover and type', () => {
    const layouts = ['fullPhoto', 'split', 'framed', 'stacked', 'bigType', 'shaped'];
    const moods = ['sans', 'serif', 'mono', 'hand'];
    generated.forEach((t, i) => {
      expect(t.compose!.motif).toBe(rows[i][3]);
      expect(layouts).toContain(t.compose!.layout);
      expect(moods).toContain(t.compose!.mood);
      expect(t.origin).toEqual(['en']);
      expect(t.style.skin).toBe('pattern-v2');
      expect(t.style.pattern).toEqual({ id: t.id, type: rows[i][5], recipe: rows[i][7] });
    });
  });

  it('takes each generated template\'s photos from its own set', () => {
    for (const t of generated) {
      const set = generatedPhotoSets.get(t.id)!;
      expect(t.style.photos!.ids).toEqual(set.ids);
      expect(t.photoBy).toEqual(set.by);
    }
  });
});

describe('gallery counts', () => {
  it.each([
    ['group business', (t: (typeof templateCatalog)[number]) => templateInGroup(t, 'business'), 329],
    ['family festive', (t: (typeof templateCatalog)[number]) => t.family === 'festive', 63],
    ['business and playful', (t: (typeof templateCatalog)[number]) => templateInGroup(t, 'business') && t.family === 'playful', 0],
  ])('%s', (_, keep, count) => {
    expect(templateCatalog.filter(keep)).toHaveLength(count);
  });
});

describe('English template descriptions', () => {
  const described = templateCatalog.filter((t) => !t.compose);

  it('describes the 212 curated templates and designs in catalog order', () => {
    expect(Object.keys(templateItemsEn)).toEqual(described.map((t) => t.id));
  });

  it('gives each one or two plain sentences', () => {
    for (const [id, text] of Object.entries(templateItemsEn)) {
      expect(text, id).toMatch(/^[A-Z0-9"][^\n]*\.$/);
      expect(text.trim()).toBe(text);
      const sentences = text.split(/(?<=\.)\s+(?=[A-Z])/);
      expect(sentences.length, id).toBeGreaterThanOrEqual(1);
      expect(sentences.length, id).toBeLessThanOrEqual(2);
      expect(text).not.toMatch(/[{}<>]/);
    }
    expect(templateItemsEn.sunlit).toBe('Warm cream pages and a soft serif. Photos fill a whole column and fade into the page.');
    expect(templateItemsEn.gazette).toBe('A newspaper front page with double rules, centered headlines, halftone photos and column dividers.');
  });
});
