import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import * as arb from './deckArbitraries.test-util';
import {
  normalizeChart,
  normalizeCloudRef,
  normalizeDeck,
  normalizeDeckFooter,
  normalizeSlide,
  normalizeSlideFooter,
} from './normalize';
import { graphemes } from './textRules';
import type { Deck, Slide } from './types';

const base = (slides: unknown[], extra: Record<string, unknown> = {}) => ({
  theme: {},
  meta: {},
  slides,
  ...extra,
});
const must = (value: unknown): Deck => {
  const deck = normalizeDeck(value);
  if (!deck) throw new Error('refused');
  return deck;
};

// ---- invariants every normalised deck holds --------------------------------------------

const COLOR = /^#[0-9A-F]{6}$/;
const ID = /^[A-Za-z0-9_-]{1,64}$/;
const LONE = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;
const XML_BAD = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/;
const COLOR_KEYS = new Set(['color', 'fill', 'accent', 'accent2', 'headerFill', 'headerColor', 'bandFill', 'borderColor']);

function walk(value: unknown, visit: (v: unknown, key: string) => void, key = ''): void {
  visit(value, key);
  if (Array.isArray(value)) value.forEach((v) => walk(v, visit, key));
  else if (value && typeof value === 'object') for (const [k, v] of Object.entries(value)) walk(v, visit, k);
}

function expectDeckInvariants(deck: Deck): void {
  expect(deck.version).toBe('2.0');
  expect(deck.slides.length).toBeLessThanOrEqual(500);
  expect(deck.meta.slideCount).toBe(deck.slides.length);
  expect(new Set(deck.slides.map((s) => s.id)).size).toBe(deck.slides.length);
  walk(deck, (v, key) => {
    if (typeof v === 'string') {
      expect(LONE.test(v), `lone surrogate in ${key}`).toBe(false);
      expect(XML_BAD.test(v), `XML-forbidden character in ${key}`).toBe(false);
    }
  });
  const { style: _style, ...theme } = deck.theme;
  walk([theme, deck.slides], (v, key) => {
    if (COLOR_KEYS.has(key) && v !== null && v !== undefined) expect(v).toMatch(COLOR);
  });
  for (const slide of deck.slides) {
    expect(slide.id).toMatch(ID);
    if (slide.layout === 'free') expect(slide.place).toBeUndefined();
    expect(slide.bullets?.length ?? 0).toBeLessThanOrEqual(30);
    expect(slide.columns?.length ?? 0).toBeLessThanOrEqual(6);
    expect(slide.steps?.length ?? 0).toBeLessThanOrEqual(8);
    if (slide.table) {
      expect(slide.table.headers.length).toBeLessThanOrEqual(6);
      expect(slide.table.rows.length).toBeLessThanOrEqual(12);
      for (const row of slide.table.rows) expect(row.length).toBe(slide.table.headers.length);
    }
    const charts = [slide.chart, ...(slide.elements ?? []).map((e) => (e.kind === 'chart' ? e.chart : null))];
    for (const chart of charts) {
      if (!chart) continue;
      expect(chart.categories.length).toBeGreaterThanOrEqual(1);
      expect(chart.categories.length).toBeLessThanOrEqual(12);
      expect(chart.series.length).toBeGreaterThanOrEqual(1);
      expect(chart.series.length).toBeLessThanOrEqual(chart.type === 'pie' ? 1 : 4);
      for (const label of [...chart.categories, ...chart.series.map((s) => s.name)]) {
        expect(label.length).toBeLessThanOrEqual(60);
      }
      for (const s of chart.series) {
        expect(s.values.length).toBe(chart.categories.length);
        for (const v of s.values) expect(Number.isFinite(v)).toBe(true);
      }
    }
    expect(slide.elements?.length ?? 0).toBeLessThanOrEqual(400);
    for (const el of slide.elements ?? []) {
      expect(el.id).toMatch(ID);
      if (el.kind === 'table') {
        expect(el.rows.length).toBeGreaterThanOrEqual(1);
        expect(el.rows.length).toBeLessThanOrEqual(40);
        expect(el.cols.length).toBeGreaterThanOrEqual(1);
        expect(el.cols.length).toBeLessThanOrEqual(10);
        for (const row of el.rows) expect(row.length).toBe(el.cols.length);
        for (const w of el.cols) expect(w).toBeGreaterThanOrEqual(0.0001);
        expect(Math.abs(el.cols.reduce((a, b) => a + b, 0) - 1)).toBeLessThan(1e-9);
      }
    }
  }
}

function objectsOf(value: unknown, into = new Set<object>()): Set<object> {
  walk(value, (v) => {
    if (v && typeof v === 'object') into.add(v);
  });
  return into;
}

// ---- properties ---------------------------------------------------------------------------

describe('normalizeDeck properties', () => {
  const anyInput = fc.oneof(arb.deck, fc.jsonValue({ maxDepth: 4 }));

  it('never throws and refuses only values without slides, theme and meta', () => {
    fc.assert(
      fc.property(anyInput, (input) => {
        const deck = normalizeDeck(input);
        const shaped =
          typeof input === 'object' && input !== null && !Array.isArray(input) &&
          Array.isArray((input as Record<string, unknown>).slides) &&
          [(input as Record<string, unknown>).theme, (input as Record<string, unknown>).meta].every(
            (r) => typeof r === 'object' && r !== null && !Array.isArray(r),
          );
        expect(deck !== null).toBe(shaped);
      }),
      { numRuns: 400 },
    );
  });

  it('holds the deck invariants, is idempotent, does not mutate and shares nothing', () => {
    fc.assert(
      fc.property(arb.deck, (input) => {
        const before = structuredClone(input);
        const deck = normalizeDeck(input);
        expect(input).toEqual(before);
        if (!deck) return;
        expectDeckInvariants(deck);
        expect(normalizeDeck(deck)).toEqual(deck);
        const inputObjects = objectsOf(input);
        for (const o of objectsOf(deck)) expect(inputObjects.has(o)).toBe(false);
      }),
      { numRuns: 400 },
    );
  });

  it('is idempotent on table widths of any size', () => {
    const widths = fc.array(fc.oneof(fc.double({ min: 1e-6, max: 20000, noNaN: true }), fc.constant(0.0001)), {
      minLength: 1,
      maxLength: 10,
    });
    fc.assert(
      fc.property(widths, (cols) => {
        const input = base([
          { id: 's', layout: 'free', elements: [{ id: 'e', kind: 'table', rows: [cols.map(() => 'x')], cols }] },
        ]);
        const deck = must(input);
        expectDeckInvariants(deck);
        expect(normalizeDeck(deck)).toEqual(deck);
      }),
    );
  });
});

// ---- deck, theme, meta ------------------------------------------------------------------

describe('normalizeDeck', () => {
  it.each([
    ['a list', []],
    ['null', null],
    ['only a version', { version: '2.0' }],
    ['no slides list', { theme: {}, meta: {}, slides: {} }],
    ['a theme that is a list', { theme: [], meta: {}, slides: [] }],
    ['no meta', { theme: {}, slides: [] }],
  ])('refuses %s', (_, value) => {
    expect(normalizeDeck(value)).toBeNull();
  });

  it('writes version "2.0" and the defaults of theme and meta', () => {
    expect(must({ version: '1.0', theme: { preset: 'Minimal' }, meta: { slideCount: 9 }, slides: [] })).toEqual({
      version: '2.0',
      theme: { preset: 'minimal' },
      meta: {
        purpose: 'general',
        language: 'en',
        audience: null,
        prompt: '',
        sources: [],
        outline: null,
        slideCount: 0,
      },
      slides: [],
    });
  });

  it('keeps valid theme and meta fields in their stored form', () => {
    const deck = must({
      theme: {
        preset: 'riso',
        style: { name: 'x', nested: [{ a: 1 }] },
        templateId: 'tpl-1',
        background: 'g_1-A',
        brand: { logoUrl: ' https://x.test/l.png', accent: '#abcdef', accent2: 'blue', font: 'serif' },
        extra: 1,
      },
      meta: { purpose: 'pitch', language: 'ko', audience: 'a'.repeat(250), prompt: null, sources: ['x'], outline: 'o', category: 'c'.repeat(90) },
      slides: [],
    });
    expect(deck.theme).toEqual({
      preset: 'riso',
      style: { name: 'x', nested: [{ a: 1 }] },
      templateId: 'tpl-1',
      background: 'g_1-A',
      brand: { logoUrl: null, accent: '#ABCDEF', accent2: null, font: 'serif' },
    });
    expect(deck.meta).toMatchObject({ purpose: 'pitch', language: 'ko', prompt: '', sources: [], outline: null });
    expect(graphemes(deck.meta.audience!).length).toBe(200);
    expect(deck.meta.category).toHaveLength(80);
  });

  it('copies the theme style by own keys only', () => {
    const style = JSON.parse('{"__proto__": {"polluted": true}, "font": "A\\u0000B"}');
    const deck = must({ theme: { style }, meta: {}, slides: [] });
    expect(Object.getPrototypeOf(deck.theme.style)).toBe(Object.prototype);
    expect(Object.keys(deck.theme.style!)).toEqual(['__proto__', 'font']);
    expect(deck.theme.style!.font).toBe('A B');
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  it('reads fields by own keys only', () => {
    const inherited = Object.create({ title: 'from prototype' });
    Object.assign(inherited, { id: 's1', layout: 'cover' });
    const theme = Object.create({ preset: 'riso' });
    const deck = must({ theme, meta: {}, slides: [inherited] });
    expect(deck.theme.preset).toBe('minimal');
    expect(deck.slides[0].title).toBeUndefined();
  });

  it('survives a deeply nested style', () => {
    let nested: unknown = 1;
    for (let i = 0; i < 100000; i++) nested = [nested];
    expect(must({ theme: { style: { nested } }, meta: {}, slides: [] }).theme.style).toBeDefined();
  });

  it('cuts the slide list before dropping invalid entries and duplicates', () => {
    const slides = [
      ...Array.from({ length: 150 }, () => 7),
      ...Array.from({ length: 450 }, (_, i) => ({ id: `s${i}` })),
    ];
    expect(must(base(slides)).slides).toHaveLength(350);
    const dup = must(base([{ id: 'a', title: '1' }, { id: 'a', title: '2' }, { id: 'a' }]));
    expect(dup.slides.map((s) => s.title)).toEqual(['1']);
    expect(dup.meta.slideCount).toBe(1);
  });

  it.each([
    ['a tab as text', { text: '\t' }, { slideNumber: false, footer: false, text: ' ', hideOnTitle: false }],
    ['only hideOnTitle', { hideOnTitle: true }, { slideNumber: false, footer: false, text: '', hideOnTitle: true }],
    ['flags given as texts', { slideNumber: 'true', footer: 1 }, undefined],
    ['everything off', { slideNumber: false, text: '' }, undefined],
  ])('deck footer with %s', (_, footer, expected) => {
    expect(must(base([], { footer })).footer).toEqual(expected);
    expect(normalizeDeckFooter(footer)).toEqual(expected ?? null);
  });
});

// ---- slides -----------------------------------------------------------------------------------

describe('normalizeSlide', () => {
  it.each([
    ['not a record', 'x'],
    ['no id', { layout: 'cover' }],
    ['an id with a dot', { id: 'a.b' }],
  ])('refuses %s', (_, value) => {
    expect(normalizeSlide(value)).toBeNull();
  });

  it('makes an unknown layout free, keeps its texts and drops its place', () => {
    expect(normalizeSlide({ id: 's', layout: 'Cover', title: 'T', place: { title: { dx: 5, dy: 0 } } })).toEqual({
      id: 's',
      layout: 'free',
      title: 'T',
    });
  });

  it('keeps place on structured slides through the part rules', () => {
    const slide = normalizeSlide({ id: 's', layout: 'cover', place: { title: { dx: 1.25, dy: 0 }, logo: { dx: 3, dy: 3 } } });
    expect(slide?.place).toEqual({ title: { dx: 1.3, dy: 0 } });
  });

  it('writes content fields in their stored order and form', () => {
    const slide = normalizeSlide({
      place: null,
      chart: { categories: ['a'], series: [{ values: [1] }] },
      hidden: 'yes',
      footer: { slideNumber: true },
      background: { color: '#zzzzzz', image: 'nope' },
      title: '',
      bullets: ['a', 3, 'b'],
      columns: [7, { heading: null, bullets: 'x' }],
      stats: [{ value: 5 }],
      quote: { attribution: 'A' },
      steps: [{ label: 'L', detail: 4 }],
      image: { url: ' https://x.test/p.png ', alt: 1 },
      layout: 'bullets',
      id: 's1',
    });
    expect(slide).toEqual({
      id: 's1',
      layout: 'bullets',
      title: '',
      bullets: ['a', 'b'],
      columns: [{ heading: '', body: null, bullets: null }],
      stats: [{ value: '', label: '' }],
      quote: { text: '', attribution: 'A' },
      steps: [{ label: 'L', detail: null }],
      image: { url: 'https://x.test/p.png', alt: null },
      chart: { type: 'bar', categories: ['a'], series: [{ name: '', values: [1] }], unit: null, caption: null },
    });
    expect(Object.keys(slide!)).toEqual(['id', 'layout', 'title', 'bullets', 'columns', 'stats', 'quote', 'steps', 'image', 'chart']);
  });

  it.each([
    ['fits rows to the header count', { headers: ['a', 'b'], rows: [['1', '2', '3', '4'], ['x'], 5] }, [['1', '2'], ['x', ''], ['', '']]],
    ['drops non-text headers before the cut of 6', { headers: [1, 'a', 'b', 'c', 'd', 'e', 'f', 'g'], rows: [] }, []],
    ['keeps 12 rows of any kind', { headers: ['a'], rows: Array.from({ length: 15 }, () => null) }, Array.from({ length: 12 }, () => [''])],
    ['gives empty rows without headers', { headers: [], rows: [['x']] }, [[]]],
  ])('slide table %s', (_, table, rows) => {
    expect(normalizeSlide({ id: 's', table })?.table?.rows).toEqual(rows);
  });

  it('drops a table without a headers list and an image without a valid reference', () => {
    const slide = normalizeSlide({ id: 's', table: { rows: [] }, image: { url: 'ftp://x' } });
    expect(slide).toEqual({ id: 's', layout: 'free' });
  });

  it.each([
    ['a valid one', { slideNumber: false, footer: false, text: 'x\ny' }, { slideNumber: false, footer: false, text: 'x y' }],
    ['one without footer', { slideNumber: true }, null],
    ['one with a text flag', { slideNumber: true, footer: 'true' }, null],
  ])('slide footer: %s', (_, footer, expected) => {
    expect(normalizeSlideFooter(footer)).toEqual(expected);
    expect(normalizeSlide({ id: 's', footer })?.footer).toEqual(expected ?? undefined);
  });

  it('cuts the element list before dropping refused elements', () => {
    const valid = (i: number) => ({ id: `e${i}`, kind: 'shape' });
    const many = Array.from({ length: 401 }, (_, i) => valid(i));
    expect(normalizeSlide({ id: 's', elements: many })?.elements).toHaveLength(400);
    expect(normalizeSlide({ id: 's', elements: [{ id: 'bad' }, ...many.slice(1)] })?.elements).toHaveLength(399);
    expect(normalizeSlide({ id: 's', elements: [] })?.elements).toEqual([]);
  });

  it('applies text limits in user-perceived characters', () => {
    const family = '👨\u200d👩\u200d👧';
    const slide = normalizeSlide({ id: 's', title: family.repeat(4001), notes: 'n'.repeat(20001), bullets: ['b'.repeat(1001)] }) as Slide;
    expect(graphemes(slide.title!)).toHaveLength(4000);
    expect(slide.notes).toHaveLength(20000);
    expect(slide.bullets![0]).toHaveLength(1000);
  });
});

// ---- charts ---------------------------------------------------------------------------------

describe('normalizeChart', () => {
  const chart = (extra: Record<string, unknown>) => ({ categories: ['a'], series: [{ values: [1] }], ...extra });

  it.each([
    ['no categories list', { series: [{ values: [] }] }],
    ['empty categories', { categories: [], series: [{ values: [] }] }],
    ['series without values', { categories: ['a'], series: [{ name: 'x' }, 5] }],
    ['not a record', 'chart'],
  ])('refuses %s', (_, value) => {
    expect(normalizeChart(value)).toBeNull();
  });

  it('reads category labels from numbers, booleans and null', () => {
    expect(normalizeChart({ categories: [2024, null, true, 1.5e21, ' a\n b '], series: [{ values: [] }] })?.categories).toEqual([
      '2024',
      '',
      'true',
      '1.5e+21',
      'a b',
    ]);
  });

  it.each([
    ['12.5', 12.5],
    [' 1e3 ', 1000],
    ['0x1F', 31],
    ['0b101', 5],
    ['-0x1F', 0],
    ['12%', 0],
    ['', 0],
    ['Infinity', 0],
    [true, 1],
    [null, 0],
    [{}, 0],
    [1e400, 0],
  ])('reads the value %j as %d', (value, expected) => {
    expect(normalizeChart(chart({ series: [{ values: [value] }] }))?.series[0].values).toEqual([expected]);
  });

  it('fits values to the categories and keeps one series for a pie', () => {
    const result = normalizeChart({
      type: 'pie',
      categories: ['a', 'b', 'c'],
      series: [{ name: 'x', values: [1, 2, 3, 4] }, { values: [9] }],
    });
    expect(result?.series).toEqual([{ name: 'x', values: [1, 2, 3] }]);
    expect(normalizeChart({ categories: ['a', 'b'], series: [{ values: [1] }] })?.series[0].values).toEqual([1, 0]);
  });

  it.each([
    ['blank unit', { unit: '   ' }, null, null],
    ['unit of control characters', { unit: '\u0001\u0002' }, null, null],
    ['long unit and caption', { unit: 'u'.repeat(30), caption: ' c  d ' }, 'u'.repeat(20), 'c d'],
    ['emoji at the unit limit', { unit: 'u'.repeat(19) + '😀' }, 'u'.repeat(19), null],
  ])('%s', (_, extra, unit, caption) => {
    const result = normalizeChart(chart(extra));
    expect([result?.unit, result?.caption]).toEqual([unit, caption]);
    expect(normalizeChart(result)).toEqual(result);
  });

  it('cuts a 70-letter label to 60 code units without leaving half a pair', () => {
    const result = normalizeChart({ categories: ['x'.repeat(70), 'x'.repeat(59) + '😀'], series: [{ values: [] }] });
    expect(result?.categories).toEqual(['x'.repeat(60), 'x'.repeat(59)]);
  });
});

// ---- cloud reference -----------------------------------------------------------------------------

describe('normalizeCloudRef', () => {
  it.each([
    [{ storagePath: 'Slides/a.pptx', deckId: 'd1' }, { storagePath: 'Slides/a.pptx', deckId: 'd1' }],
    [{ storagePath: 'a/../b', deckId: 'd1' }, { storagePath: null, deckId: 'd1' }],
    [{ storagePath: 'a/../b', deckId: 'bad id' }, null],
    [{ storagePath: 'x'.repeat(1025) }, null],
    [{ storagePath: 'x'.repeat(1024) }, { storagePath: 'x'.repeat(1024), deckId: null }],
    ['Slides/a.pptx', null],
  ])('%j', (value, expected) => {
    expect(normalizeCloudRef(value)).toEqual(expected);
  });
});

// ---- decks from strangers ------------------------------------------------------------------------

describe('normalizeDeck: hostile theme styles', () => {
  const styleOf = (style: Record<string, unknown>) => must({ theme: { preset: 'riso', style }, meta: {}, slides: [] }).theme.style!;

  it.each([
    ['a remote image as background', 'bg', 'url(https://tracker.example/opened.png)'],
    ['an image set', 'accent', 'image-set("https://t.example/a.png" 1x)'],
    ['a declaration break', 'fg', '#111111; background: url(//t.example/x)'],
    ['a named colour', 'muted', 'red'],
    ['a colour with blanks', 'surface', ' #FFFFFF'],
    ['a number', 'sectionBg', 0xffffff],
  ])('drops %s in a colour field', (_, field, value) => {
    const style = styleOf({ [field]: value, accent2: '#abcdef' });
    expect(style).toEqual({ accent2: '#ABCDEF' });
  });

  it.each([
    ['weight', 1e300, undefined],
    ['weight', 50, undefined],
    ['weight', 650, 650],
    ['tracking', 1e300, undefined],
    ['tracking', -0.03, -0.03],
    ['angle', Number.MAX_VALUE, undefined],
    ['angle', 135, 135],
    ['background', 'url(x)', undefined],
    ['background', 'linear', 'linear'],
    ['caps', 'yes', undefined],
    ['bg2', 'url(x)', null],
  ])('%s %s is kept as %s', (field, value, expected) => {
    expect(styleOf({ [field]: value })[field]).toBe(expected);
  });

  it('caps words, photo lists and the pattern recipe', () => {
    const ids = Array.from({ length: 250000 }, (_, i) => `photo-${String(100000000 + i)}-abcdef`);
    const style = styleOf({
      font: 'x'.repeat(2_000_000),
      skin: 'y'.repeat(500),
      photos: { ids, cards: ids, treatment: 'z'.repeat(300) },
      pattern: { id: 'p', type: 't', recipe: 'r '.repeat(100000) },
      compose: { motif: 'm'.repeat(5000), list: Array.from({ length: 1000 }, () => 1) },
    }) as Record<string, any>;
    expect(style.font).toHaveLength(64);
    expect(style.skin).toHaveLength(64);
    expect(style.photos.ids).toHaveLength(64);
    expect(style.photos.ids[0]).toBe(ids[0]);
    expect(style.photos.cards).toHaveLength(64);
    expect(style.photos.treatment).toHaveLength(64);
    expect(style.pattern.recipe.length).toBeLessThanOrEqual(1024);
    expect(style.compose.motif).toHaveLength(1000);
    expect(style.compose.list).toHaveLength(64);
  });

  it('bounds unknown fields however wide they are', () => {
    const wide = Object.fromEntries(Array.from({ length: 5000 }, (_, i) => [`k${i}`, [[[['x'.repeat(10)]]]]]));
    const style = styleOf({ ...wide });
    expect(JSON.stringify(style).length).toBeLessThan(100_000);
  });

  it('runs company rules through their limits', () => {
    const style = styleOf({
      corporate: {
        fileName: 'f'.repeat(500),
        slide: { widthPt: 1e9, heightPt: -4 },
        fonts: { heading: 'Evil"; } * { background: url(//t.example) } x {', body: 'Noto Sans KR' },
        sizes: { title: 1e300, subtitle: 2, body: 18, small: 'x' },
        colors: { text: 'url(x)', background: '#ffffff', accents: ['red', '#00ff00', ...Array(20).fill('#123456')], palette: Array(40).fill('#ABCDEF') },
        titleAlign: 'justify',
        titleColor: 'var(--x)',
        bullet: '•'.repeat(2_000_000),
        table: { headerBg: 'url(x)', borderPt: 1e9, fontPt: 0 },
        shapes: Array.from({ length: 1000 }, () => ({ x: 0, y: 0, w: 100, h: 10, fill: '#000000', layer: 'all' })),
        logo: { dataUrl: 'https://t.example/logo.png', x: 1, y: 1, w: 5, h: 5 },
        card: { bg: '#FFFFFF', fg: '#000000', radiusPt: 1e9 },
        eyebrow: { sizePt: 12, case: 'upper', prefix: 'N'.repeat(2_000_000) },
        headingWeight: 1e300,
        coverTitlePt: 1e300,
        notes: Array(100).fill('n'.repeat(1000)),
      },
    }) as Record<string, any>;
    const rules = style.corporate;
    expect(rules.fileName).toHaveLength(120);
    expect(rules.slide).toEqual({ widthPt: 2000, heightPt: 100 });
    expect(rules.fonts).toEqual({ heading: 'Arial', body: 'Noto Sans KR' });
    expect(rules.sizes).toEqual({ title: 120, subtitle: 6, body: 18, small: null });
    expect(rules.colors).toEqual({ text: '#111111', background: '#FFFFFF', accents: ['#00FF00', '#123456'], palette: ['#ABCDEF'] });
    expect(rules.titleAlign).toBe('left');
    expect(rules.titleColor).toBeNull();
    expect(rules.bullet).toBe('•');
    expect(rules.table).toMatchObject({ headerBg: null, borderPt: 6, fontPt: 6 });
    expect(rules.shapes).toHaveLength(12);
    expect(rules.logo).toBeNull();
    expect(rules.card).toMatchObject({ radiusPt: 60 });
    expect(rules.eyebrow.prefix).toHaveLength(40);
    expect(rules.headingWeight).toBeNull();
    expect(rules.coverTitlePt).toBe(120);
    expect(rules.notes).toHaveLength(16);
    expect(rules.notes[0]).toHaveLength(200);
  });

  it('keeps a catalog-like style as it is', () => {
    const style = {
      background: 'solid', bg: '#F6F2EA', bg2: null, angle: 0, fg: '#1C1A17', muted: '#5F5851', accent: '#B4432B',
      accentText: '#B0412A', accent2: '#1C1A17', surface: '#EDE6D8', sectionBg: '#1C1A17', sectionFg: '#F6F2EA',
      font: 'didone', weight: 700, tracking: -0.02, caps: false, italic: false, motif: 'plain', card: 'sharp',
      cover: 'bottom', photos: { ids: ['photo-123456789-abcdef'], cards: [], treatment: 'editorial' }, skin: 'folio',
      pattern: { id: 'g-1', type: 'serif-a', recipe: 'split-r side-r split none none none none none none none none 24 plain' },
    };
    expect(styleOf(style)).toEqual(style);
  });
});

describe('normalizeSlide: decks from strangers', () => {
  it('gives an element whose id repeats on its slide a new id and keeps every element', () => {
    const text = (t: string) => ({ id: 'e1', kind: 'text', text: { paragraphs: [{ runs: [{ text: t }] }] } });
    const slide = normalizeSlide({ id: 's1', elements: [text('a'), text('b'), { ...text('c'), id: 'e2' }, text('d')] })!;
    const ids = slide.elements!.map((e) => e.id);
    expect(ids).toHaveLength(4);
    expect(new Set(ids).size).toBe(4);
    expect(ids[0]).toBe('e1');
    expect(ids[2]).toBe('e2');
    expect(ids[1]).toMatch(/^e_[0-9a-f]{12}$/);
    expect(slide.elements!.map((e) => (e as any).text.paragraphs[0].runs[0].text)).toEqual(['a', 'b', 'c', 'd']);
  });

  it.each([
    ['the largest double', 1e308, 1e15],
    ['the most negative double', -1e308, -1e15],
    ['a denormal', 5e-324, 0],
    ['a text beyond the double range', '1e400', 0],
    ['a text of a huge number', '-9e99', -1e15],
    ['an ordinary value', 12.5, 12.5],
  ])('keeps a chart value of %s finite and bounded', (_, value, expected) => {
    const slide = normalizeSlide({ id: 's1', chart: { type: 'pie', categories: ['a', 'b'], series: [{ values: [value, 1e308] }] } })!;
    expect(slide.chart!.series[0].values).toEqual([expected, 1e15]);
  });
});

describe('slide background frame', () => {
  const bg = (frame: unknown, image: string | null = 'asset:0123456789abcdef0123456789abcdef.png') =>
    normalizeSlide({ id: 's1', layout: 'free', elements: [], background: { color: '#FFFFFF', image, frame } })?.background;
  it.each([
    ['kept inside the slide', { x: 120, y: 0, w: 720, h: 540 }, { x: 120, y: 0, w: 720, h: 540 }],
    ['cut at the slide edges', { x: 900, y: -5, w: 200, h: 600 }, { x: 900, y: 0, w: 60, h: 540 }],
    ['dropped when empty', { x: 0, y: 0, w: 0, h: 540 }, undefined],
    ['dropped when not numbers', { x: '1', y: 0, w: 10, h: 10 }, undefined],
  ])('%s', (_name, frame, expected) => {
    expect(bg(frame)?.frame).toEqual(expected);
  });
  it('is dropped without a picture', () => {
    expect(bg({ x: 120, y: 0, w: 720, h: 540 }, null)).toEqual({ color: '#FFFFFF', image: null });
  });
});
