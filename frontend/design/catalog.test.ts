import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import {
  buildCatalog,
  composeLayoutOf,
  curatedPhotos,
  defaultTemplateForPurpose,
  sampleDeckById,
  sampleDecks,
  styleFontClassOf,
  templateById,
  templateCatalog,
  templateDescription,
  templateFamilies,
  templateGroups,
  templateInGroup,
  templateSampleSlides,
  type CatalogSources,
  type SourcePhotoSet,
} from './catalog';
import type { CuratedTemplate, SourceRow } from './sourceTables';
import type { TypographyType } from './typography';
import { englishDictionary as en } from '../kit/i18n/en';
import type { CatalogPort } from '../deck/catalogPort';
import { applyTemplate, deckFromTemplate, emptyDeck } from '../deck/factories';

const PALETTE = '#FFFFFF #111111 #4A4A4A #E30613 #C4000F #111111 #F2F2F2 #111111 #FFFFFF';
const TOKENS = {
  bg: '#FFFFFF', fg: '#111111', muted: '#4D4D4D', accent: '#E3241B', accentText: '#C81E16',
  accent2: '#111111', surface: '#F2F2F2', sectionBg: '#E3241B', sectionFg: '#FFFFFF', font: 'grotesk', weight: 800,
};
const set = (prefix: string, by: string[], cards: string[] = []): SourcePhotoSet => ({
  ids: [0, 1, 2, 3, 4, 5].map((i) => `${prefix}${i}`),
  cards,
  by,
});
const type = (over: Partial<TypographyType> = {}): TypographyType => ({
  display: 'Inter Tight', body: 'Inter', label: 'IBM Plex Mono', hw: 800, track: -0.035, lh: 0.98, ...over,
});

function sources(over: Partial<CatalogSources> = {}): CatalogSources {
  return {
    curated: [],
    designs: [],
    generated: [],
    topicPhotoSets: new Map([
      ['annual-report', set('a', ['Zoë Park', 'adam Reyes'], ['a4', 'x', 'a4', 'a1'])],
      ['team-building', set('t', ['Ángel Ruiz', 'Bo Li'])],
      ['lecture', set('l', ['Lena Fox'])],
    ]),
    designPhotoSets: new Map([['plain-one', set('d', ['Dee Cole'])]]),
    generatedPhotoSets: new Map([['gen-one', set('g', ['Gus Hale'])]]),
    types: { swiss: type(), jakarta: type({ display: 'Plus Jakarta Sans' }) },
    ...over,
  };
}

const curatedRow = (over: Partial<CuratedTemplate> = {}): CuratedTemplate => ({
  id: 'grid', family: 'minimal', name: 'Grid', tags: ['annual-report', 'lecture', 'team-building'],
  fonts: ['Inter Tight'], tokens: TOKENS, ...over,
});
const genRow = (over: Partial<Record<number, string>> = {}): SourceRow =>
  ['gen-one', 'Gen One', 'tech', 'neon', 'lecture annual-report team-building', 'swiss', PALETTE,
    'circle/side-r/split/grid/flat/plain/natural/bar/none/0/none/none/plain'].map((v, i) => over[i] ?? v) as unknown as SourceRow;

describe('curated photos', () => {
  it('replaces the photo at a position, every card showing it, and credits both sets in code-unit order', () => {
    const photos = curatedPhotos(curatedRow({ swap: { 4: { from: 'team-building', index: 0 } } }), sources().topicPhotoSets);
    expect(photos.ids).toEqual(['a0', 'a1', 'a2', 'a3', 't0', 'a5']);
    expect(photos.cards).toEqual(['t0', 'x', 't0', 'a1']);
    expect(photos.by).toEqual(['Bo Li', 'Zoë Park', 'adam Reyes', 'Ángel Ruiz']);
  });

  it('applies swaps in ascending position order whatever the record order', () => {
    const swap = { 5: { from: 'lecture', index: 2 }, 1: { from: 'team-building', index: 3 } };
    const photos = curatedPhotos(curatedRow({ swap }), sources().topicPhotoSets);
    expect(photos.ids).toEqual(['a0', 't3', 'a2', 'a3', 'a4', 'l2']);
    expect(photos.by).toEqual(['Bo Li', 'Lena Fox', 'Zoë Park', 'adam Reyes', 'Ángel Ruiz']);
  });

  it('keeps the cards untouched when the replaced photo is not among them', () => {
    const photos = curatedPhotos(curatedRow({ swap: { 0: { from: 'lecture', index: 0 } } }), sources().topicPhotoSets);
    expect(photos.cards).toEqual(['a4', 'x', 'a4', 'a1']);
  });

  it.each([
    ['a first tag without a topic set', curatedRow({ tags: ['board-meeting', 'lecture', 'x'] }), 'no curated photos for board-meeting'],
    ['a swap source without a topic set', curatedRow({ swap: { 2: { from: 'wedding', index: 0 } } }), 'no curated photos for wedding'],
  ])('stops the build on %s', (_, row, message) => {
    expect(() => buildCatalog(sources({ curated: [row] }))).toThrow(new Error(message));
  });
});

describe('building records', () => {
  it('makes a curated record from its tokens with the absent flags false', () => {
    const [t] = buildCatalog(sources({ curated: [curatedRow()] }));
    expect(t).toMatchObject({ id: 'grid', category: 'annual-report', origin: ['en'], fonts: ['Inter Tight'], photoBy: ['Zoë Park', 'adam Reyes'] });
    expect(t.style).toMatchObject({ tracking: 0, caps: false, italic: false, skin: 'grid', font: 'grotesk', weight: 800 });
    expect(t.style.pattern).toBeUndefined();
    expect(t.compose).toBeUndefined();
  });

  it('stops on a design without its photo set', () => {
    const design = {
      id: 'lonely', name: 'Lonely', family: 'minimal', origin: ['en'], tags: ['lecture', 'x', 'y'], type: 'swiss',
      palette: { bg: '#FFFFFF', fg: '#000000', muted: '#333333', accent: '#FF0000', accentText: '#CC0000', accent2: '#000000', surface: '#EEEEEE', sectionBg: '#000000', sectionFg: '#FFFFFF' },
      recipe: { cover: 'type', body: 'corner', section: 'split', deco: 'grid', card: 'line', head: 'plain', filter: 'mono', list: 'bar', frame: 'none', radius: 0, invert: false, center: false, dark: false, surface: 'none', chrome: 'none', title: 'plain' },
    };
    expect(() => buildCatalog(sources({ designs: [design] }))).toThrow(new Error('no pattern photos for lonely'));
    const [ok] = buildCatalog(sources({ designs: [{ ...design, id: 'plain-one' }] }));
    expect(ok.origin).toEqual(['en']);
    expect(ok.style.photos).toEqual({ ids: ['d0', 'd1', 'd2', 'd3', 'd4', 'd5'], cards: [], treatment: 'editorial' });
  });

  it.each([
    ['type tracking above the range', { track: 0.3 }, 0.2],
    ['type tracking below the range', { track: -0.12 }, -0.08],
    ['type tracking inside the range', { track: 0.05 }, 0.05],
  ])('clamps %s', (_, over, tracking) => {
    const [t] = buildCatalog(sources({ generated: [genRow()], types: { swiss: type(over) } }));
    expect(t.style.tracking).toBe(tracking);
  });

  it('lists one font when display and body are the same family', () => {
    const [t] = buildCatalog(sources({ generated: [genRow()], types: { swiss: type({ body: 'Inter Tight' }) } }));
    expect(t.fonts).toEqual(['Inter Tight']);
  });

  it('takes a type\'s capitals, italics and weight', () => {
    const [t] = buildCatalog(sources({ generated: [genRow()], types: { swiss: type({ caps: true, italic: true, hw: 300 }) } }));
    expect(t.style).toMatchObject({ caps: true, italic: true, weight: 300 });
  });

  it('makes a generated record with its pattern, composition and own photos', () => {
    const [t] = buildCatalog(sources({ generated: [genRow({ 7: 'poster/side-r/split/grid/flat/plain/natural/bar/none/8/none/none/plain+d' })] }));
    expect(t).toMatchObject({
      id: 'gen-one', category: 'lecture', origin: ['en'], tags: ['lecture', 'annual-report', 'team-building'],
      photoBy: ['Gus Hale'], compose: { motif: 'neon', layout: 'bigType', mood: 'sans' },
    });
    expect(t.style.skin).toBe('pattern-v2');
    expect(t.style.pattern).toEqual({ id: 'gen-one', type: 'swiss', recipe: 'poster/side-r/split/grid/flat/plain/natural/bar/none/8/none/none/plain+d' });
    expect(t.style.accent).toBe('#E30613');
  });

  it('falls back to the topic set of the first tag for photos and credits', () => {
    const [t] = buildCatalog(sources({ generated: [genRow({ 0: 'gen-two' })] }));
    expect(t.style.photos!.ids).toEqual(['l0', 'l1', 'l2', 'l3', 'l4', 'l5']);
    expect(t.photoBy).toEqual(['Lena Fox']);
  });

  it.each([
    ['palette', { 6: '#FFFFFF #000000' }, 'gen-one: palette needs 9 colors'],
    ['recipe', { 7: 'circle/side-r' }, 'gen-one: recipe needs 10 or 13 parts, got 2'],
    ['recipe word', { 7: 'circle/side-r/split/grid/flat/plain/natural/bar/none/0/none/none/shiny' }, 'gen-one: unknown title "shiny"'],
  ])('parses a generated row\'s %s strictly', (_, over, message) => {
    expect(() => buildCatalog(sources({ generated: [genRow(over)] }))).toThrow(new Error(message));
  });

  it('takes a generated row\'s family and motif as written', () => {
    const [t] = buildCatalog(sources({ generated: [genRow({ 2: 'vintage', 3: 'brand-new-motif' })] }));
    expect(t.family).toBe('vintage');
    expect(t.compose!.motif).toBe('brand-new-motif');
  });
});

describe('derived words', () => {
  it.each([
    ['Anton', 'condensed'], ['League Gothic', 'condensed'], ['Playfair Display SC', 'didone'], ['Ultra', 'didone'],
    ['Rye', 'heavy'], ['Alfa Slab One', 'heavy'], ['Fredoka', 'rounded'], ['Chango', 'rounded'],
    ['JetBrains Mono', 'mono'], ['Rock Salt', 'humanist'], ['Great Vibes', 'display-serif'],
    ['Lora', 'display-serif'], ['Inter', 'grotesk'], ['Space Grotesk', 'grotesk'], ['Not A Registered Family', 'grotesk'],
  ])('heading face class of %s is %s', (display, cls) => {
    expect(styleFontClassOf({ display })).toBe(cls);
  });

  it.each([
    ['bleed-center', 'fullPhoto'], ['label', 'fullPhoto'], ['split-l', 'split'], ['pixel', 'split'],
    ['quiet', 'framed'], ['window', 'framed'], ['news', 'stacked'], ['block-top', 'stacked'],
    ['overlap', 'bigType'], ['moon', 'shaped'], ['scallop-r', 'split'], ['cee-l', 'split'],
  ])('cover %s is laid out %s', (cover, layout) => {
    expect(composeLayoutOf(cover)).toBe(layout);
  });

  it.each([
    ['Great Vibes', 'serif'], ['Lora', 'serif'], ['Space Mono', 'mono'], ['Caveat', 'hand'], ['Syne', 'sans'], ['Unknown Face', 'sans'],
  ])('a generated template with display %s has the %s mood', (display, mood) => {
    const [t] = buildCatalog(sources({ generated: [genRow()], types: { swiss: type({ display }) } }));
    expect(t.compose!.mood).toBe(mood);
  });
});

describe('look-ups', () => {
  it.each([null, undefined, '', 'no-such-template', 'pattern-v2', '__proto__', 'constructor', 'SUNLIT'])('templateById(%s) is null', (id) => {
    expect(templateById(id)).toBeNull();
  });

  it('finds templates of all three origins by id', () => {
    for (const id of ['sunlit', 'swiss-grid', 'linen-veil']) expect(templateById(id)?.id).toBe(id);
    expect(templateById('sunlit')).toBe(templateCatalog[0]);
  });

  it.each([
    ['marketing', 'sunlit'], ['strategy', 'boardroom'], ['project', 'blueprint'], ['sales', 'boardroom'],
    ['report', 'grid'], ['pitch', 'launchpad'], ['education', 'folio'], ['general', 'horizon'],
    ['gardening', 'horizon'], ['', 'horizon'], [null, 'horizon'], ['constructor', 'horizon'], ['toString', 'horizon'],
  ])('the default template of purpose %s is %s', (purpose, id) => {
    expect(defaultTemplateForPurpose(purpose)?.id).toBe(id);
  });

  it('finds sample decks by id and nothing else', () => {
    expect(sampleDeckById('quarterly-review')?.group).toBe('business');
    expect(sampleDeckById('nope')).toBeNull();
    expect(sampleDeckById('')).toBeNull();
  });

  it('orders the groups and families', () => {
    expect(templateGroups).toEqual(['business', 'startup', 'marketing', 'education', 'science', 'creative', 'events', 'community', 'industry']);
    expect(templateFamilies).toEqual(['minimal', 'corporate', 'editorial', 'tech', 'retro', 'art', 'playful', 'handmade', 'elegant', 'nature', 'heritage', 'festive', 'academic']);
    expect(new Set(sampleDecks.map((d) => d.group))).toEqual(new Set(templateGroups));
  });
});

describe('templateInGroup', () => {
  const spanning = { tags: ['wedding', 'lecture', 'pitch-deck'] };
  it.each([
    ['events', true], ['education', true], ['startup', true], ['business', false], ['industry', false], ['nope', false],
  ])('a template tagged wedding, lecture and pitch-deck is in %s: %s', (group, inside) => {
    expect(templateInGroup(spanning, group)).toBe(inside);
  });

  it('ignores tags that name no sample deck', () => {
    expect(templateInGroup({ tags: ['business', 'quarterly'] }, 'business')).toBe(false);
  });
});

describe('templateSampleSlides', () => {
  it('gives six slides with ids t1 to t6 in the category deck\'s order', () => {
    const t = templateById('boardroom')!;
    const slides = templateSampleSlides(t);
    expect(slides.map((s) => s.id)).toEqual(['t1', 't2', 't3', 't4', 't5', 't6']);
    expect(slides.map((s) => s.layout)).toEqual(sampleDeckById('quarterly-review')!.sample.map((s) => s.layout));
    expect(slides[0].layout).toBe('cover');
  });

  it('ends a marketing-plan template with a stats slide', () => {
    const t = templateCatalog.find((x) => x.category === 'marketing-plan')!;
    expect(templateSampleSlides(t)[5].layout).toBe('stats');
  });

  it('hands out copies that callers may change freely', () => {
    const first = templateSampleSlides({ category: 'quarterly-review' });
    const original = JSON.stringify(sampleDeckById('quarterly-review')!.sample);
    first[0].title = 'Changed';
    first.find((s) => s.bullets)?.bullets?.push('extra');
    first.find((s) => s.stats)?.stats?.splice(0);
    expect(JSON.stringify(sampleDeckById('quarterly-review')!.sample)).toBe(original);
    expect(templateSampleSlides({ category: 'quarterly-review' })[0].title).not.toBe('Changed');
  });

  it('gives an empty list for a category without a sample deck', () => {
    expect(templateSampleSlides({ category: 'not-a-deck' })).toEqual([]);
  });
});

describe('templateDescription', () => {
  const echo = (key: string) => `<${key}>`;

  it('reads a curated or design template\'s own sentence', () => {
    expect(templateDescription(echo, templateById('swiss-grid')!)).toBe('<templates.items.swiss-grid>');
  });

  it('joins the motif, layout and mood sentences of a generated template with single spaces', () => {
    const t = { id: 'x', compose: { motif: 'watercolor', layout: 'split', mood: 'serif' } as const };
    expect(templateDescription(echo, t)).toBe('<templates.compose.motifs.watercolor> <templates.compose.layouts.split> <templates.compose.moods.serif>');
  });

  it('describes every catalog template in English with the dictionary', () => {
    const dict = en as unknown as Record<string, unknown>;
    const translate = (key: string) => {
      const value = key.split('.').reduce<unknown>((node, part) => (node as Record<string, unknown> | undefined)?.[part], dict);
      if (typeof value !== 'string' || value === '') throw new Error(`missing ${key}`);
      return value;
    };
    for (const t of templateCatalog) expect(templateDescription(translate, t).length).toBeGreaterThan(10);
    expect(templateDescription(translate, templateById('linen-veil')!)).toBe(
      'Soft watercolor washes and gentle serif type. The cover splits the page between photo and title. Set in an expressive serif.',
    );
  });
});

describe('deck factories through the catalog port', () => {
  const port: CatalogPort = { templateById, sampleDeckById, templateSampleSlides };

  it('starts a deck from a template with its samples, purpose, style and id', () => {
    const t = templateById('boardroom')!;
    const deck = deckFromTemplate(t, { language: 'en' }, { withSamples: true, text: { title: 'T', subtitle: 'S' } }, port);
    expect(deck.slides).toHaveLength(6);
    expect(deck.slides.map((s) => s.id)).not.toContain('t1');
    expect(deck.meta.purpose).toBe('report');
    expect(deck.theme.templateId).toBe('boardroom');
    expect(deck.theme.style).toEqual(t.style);
    expect(deck.theme.style).not.toBe(t.style);
  });

  it('restyles a deck with a generated template and keeps it for an unknown id', () => {
    const deck = emptyDeck({ language: 'en' });
    const styled = applyTemplate(deck, 'linen-veil', port);
    expect(styled.theme.style).toMatchObject({ skin: 'pattern-v2', pattern: { id: 'linen-veil', type: 'washScript' } });
    expect(applyTemplate(deck, 'pattern-v2', port)).toBe(deck);
  });
});

describe('generator', () => {
  it('reproduces the committed design and generated tables', () => {
    const root = path.resolve(import.meta.dirname, '../..');
    expect(() => execFileSync('node', ['tools/catalog/generate.mjs', '--check'], { cwd: root, stdio: 'pipe' })).not.toThrow();
  });
});
