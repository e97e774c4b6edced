import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import type { CatalogPort, CatalogTemplateRef } from './catalogPort';
import {
  applyTemplate,
  applyThemePreset,
  blankDeck,
  deckFromTemplate,
  deepCopy,
  duplicateElement,
  duplicateSlide,
  emptyDeck,
  fitSize,
  newChart,
  newImage,
  newShape,
  newTable,
  newTextBox,
  newVideo,
  textBody,
} from './factories';
import { newDocumentId, newElementId, newSlideId, randomHex } from './ids';
import type { Deck, Slide } from './types';

// ---- a small catalog ------------------------------------------------------------------------

const sunlitStyle = { bg: '#FFFFFF', photos: { ids: ['p1', 'p2'] } };
const sunlit: CatalogTemplateRef = { id: 'sunlit', category: 'quarterly-review', style: sunlitStyle };
const orphan: CatalogTemplateRef = { id: 'orphan', category: 'no-such-deck', style: { bg: '#000000' } };
const samples: Slide[] = [
  { id: 't1', layout: 'cover', title: 'Q3 Business Review' },
  { id: 't2', layout: 'stats', title: 'Numbers', stats: [{ value: '$4.2M', label: 'Revenue' }] },
];
const fixtureCatalog: CatalogPort = {
  templateById: (id) => [sunlit, orphan].find((t) => t.id === id) ?? null,
  sampleDeckById: (id) => (id === 'quarterly-review' ? { id, purpose: 'report' } : null),
  templateSampleSlides: (t) => (t.category === 'quarterly-review' ? samples.map((s) => deepCopy(s)) : []),
};

const SLIDE_ID = /^s_[0-9a-f]{16}$/;
const ELEMENT_ID = /^e_[0-9a-f]{12}$/;

describe('identifiers', () => {
  it.each([
    { make: newSlideId, pattern: SLIDE_ID },
    { make: newElementId, pattern: ELEMENT_ID },
    { make: newDocumentId, pattern: /^doc_[0-9a-f]{16}$/ },
  ])('$make.name has its form and differs each call', ({ make, pattern }) => {
    const many = Array.from({ length: 200 }, make);
    for (const id of many) expect(id).toMatch(pattern);
    expect(new Set(many).size).toBe(many.length);
  });

  it('randomHex writes two lower-case digits per byte', () => {
    expect(randomHex(0)).toBe('');
    expect(randomHex(5)).toMatch(/^[0-9a-f]{10}$/);
  });
});

describe('decks', () => {
  it('emptyDeck and blankDeck', () => {
    expect(emptyDeck({ language: 'ko' })).toEqual({
      version: '2.0',
      theme: { preset: 'minimal' },
      meta: { purpose: 'general', language: 'ko', audience: null, prompt: '', sources: [], outline: null, slideCount: 0 },
      slides: [],
    });
    const blank = blankDeck({ language: 'en', theme: 'riso', title: 'T', subtitle: 'S' });
    expect(blank.theme).toEqual({ preset: 'riso' });
    expect(blank.slides).toEqual([{ id: expect.stringMatching(SLIDE_ID), layout: 'cover', title: 'T', subtitle: 'S' }]);
    expect(blank.meta.slideCount).toBe(0);
    // Without texts the cover's title and subtitle are empty: the editing stage prompts for them.
    expect(blankDeck({ language: 'en' }).slides).toEqual([{ id: expect.stringMatching(SLIDE_ID), layout: 'cover', title: '', subtitle: '' }]);
  });

  it('deckFromTemplate with samples copies them deeply under new ids and takes the sample deck purpose', () => {
    const deck = deckFromTemplate(sunlit, { language: 'en', purpose: 'pitch' }, { withSamples: true, text: { title: '', subtitle: '' } }, fixtureCatalog);
    expect(deck.meta.purpose).toBe('report');
    expect(deck.meta.category).toBe('quarterly-review');
    expect(deck.theme).toEqual({ preset: 'editorial', style: sunlit.style, templateId: 'sunlit' });
    expect(deck.theme.style).not.toBe(sunlit.style);
    expect((deck.theme.style as { photos: unknown }).photos).not.toBe(sunlitStyle.photos);
    expect(deck.slides.map((s) => s.id)).toEqual([expect.stringMatching(SLIDE_ID), expect.stringMatching(SLIDE_ID)]);
    expect(deck.slides[1].stats).toEqual(samples[1].stats);
  });

  it.each([
    { name: 'no sample deck: option purpose, no slides', purpose: 'sales' as const, expected: 'sales' },
    { name: 'no sample deck, no option: general', purpose: undefined, expected: 'general' },
  ])('deckFromTemplate $name', ({ purpose, expected }) => {
    const deck = deckFromTemplate(orphan, { language: 'en', purpose }, { withSamples: true, text: { title: '', subtitle: '' } }, fixtureCatalog);
    expect(deck.meta.purpose).toBe(expected);
    expect(deck.slides).toEqual([]);
  });

  it('deckFromTemplate without samples makes one cover slide', () => {
    const deck = deckFromTemplate(sunlit, { language: 'en' }, { withSamples: false, text: { title: 'T', subtitle: 'S' } }, fixtureCatalog);
    expect(deck.slides).toEqual([{ id: expect.stringMatching(SLIDE_ID), layout: 'cover', title: 'T', subtitle: 'S' }]);
  });

  const branded: Deck = {
    ...emptyDeck({ language: 'en' }),
    theme: {
      preset: 'sunset',
      style: { bg: '#111111' },
      templateId: 'old',
      background: 'abc',
      brand: { logoUrl: null, accent: '#FF0000', accent2: null, font: 'serif' },
    },
  };

  it('applyTemplate swaps style and template id, keeps the rest; unknown ids give the same deck', () => {
    const next = applyTemplate(branded, 'sunlit', fixtureCatalog);
    expect(next.theme).toEqual({ ...branded.theme, style: sunlit.style, templateId: 'sunlit' });
    expect(next.theme.style).not.toBe(sunlit.style);
    expect(applyTemplate(branded, 'nope', fixtureCatalog)).toBe(branded);
  });

  it('applyThemePreset keeps only the preset and the brand', () => {
    expect(applyThemePreset(branded, 'riso').theme).toEqual({ preset: 'riso', brand: branded.theme.brand });
    expect(applyThemePreset(emptyDeck({ language: 'en' }), 'riso').theme).toEqual({ preset: 'riso', brand: null });
  });
});

describe('sizes', () => {
  it.each([
    { size: { width: 4000, height: 3000 }, out: { width: 504, height: 378 } },
    { size: { width: 100, height: 50 }, out: { width: 672, height: 336 } },
    { size: null, out: { width: 672, height: 378 } },
    { size: { width: 0, height: 50 }, out: { width: 672, height: 378 } },
    { size: { width: Number.NaN, height: 50 }, out: { width: 672, height: 378 } },
    { size: { width: 3, height: 2 }, out: { width: 567, height: 378 } },
  ])('fitSize($size)', ({ size, out }) => {
    expect(fitSize(size, 672, 378)).toEqual(out);
  });

  it('fitSize always fits the box and keeps one side on it', () => {
    fc.assert(
      fc.property(fc.integer({ min: 1, max: 20000 }), fc.integer({ min: 1, max: 20000 }), (width, height) => {
        const out = fitSize({ width, height }, 672, 378);
        expect(out.width).toBeLessThanOrEqual(672);
        expect(out.height).toBeLessThanOrEqual(378);
        expect(out.width === 672 || out.height === 378).toBe(true);
      }),
    );
  });
});

describe('element factories', () => {
  it.each([
    { name: '4000x3000 picture', el: newImage('asset:x', { width: 4000, height: 3000 }), box: [228, 81, 504, 378] },
    { name: 'small picture is enlarged', el: newImage('asset:x', { width: 100, height: 50 }), box: [144, 102, 672, 336] },
    { name: 'picture of unknown size', el: newImage('asset:x'), box: [144, 81, 672, 378] },
    { name: 'video of unknown size', el: newVideo('asset:v'), box: [144, 81, 672, 378] },
  ])('$name', ({ el, box }) => {
    expect([el.x, el.y, el.w, el.h]).toEqual(box);
    expect(el.id).toMatch(ELEMENT_ID);
  });

  it('newImage and newVideo defaults', () => {
    expect(newImage('asset:x', null, 'Alt')).toMatchObject({ kind: 'image', src: 'asset:x', fit: 'cover', alt: 'Alt' });
    expect(newVideo('asset:v')).toMatchObject({ kind: 'video', muted: false, loop: false, autoplay: false });
  });

  it('textBody splits lines into one-run paragraphs and lets options override', () => {
    expect(textBody({ text: 'a\nb' }).paragraphs).toEqual([{ runs: [{ text: 'a' }] }, { runs: [{ text: 'b' }] }]);
    expect(textBody()).toEqual({
      paragraphs: [{ runs: [{ text: '' }] }],
      valign: 'top',
      size: 24,
      color: '#1F2328',
      font: null,
      inset: 7,
    });
    expect(textBody({ text: 'x', size: 10, bold: true })).toMatchObject({ size: 10, bold: true });
    expect(textBody({ text: 'x' })).not.toHaveProperty('text');
  });

  it('newTextBox', () => {
    const box = newTextBox('Hi', { x: 10 });
    expect(box).toMatchObject({ kind: 'text', x: 10, y: 210, w: 600, h: 60 });
    expect(newTextBox('', { x: 1, y: 2 })).toMatchObject({ x: 1, y: 2 });
    expect(newTextBox('')).toMatchObject({ x: 180, y: 210 });
    expect(box.text).toMatchObject({ size: 24, autoGrow: true, paragraphs: [{ runs: [{ text: 'Hi' }] }] });
  });

  it.each([
    { geom: 'line' as const, expected: { y: 270, h: 0, fill: null, text: null, line: { color: '#2563EB', width: 3 } } },
    { geom: 'ellipse' as const, expected: { y: 170, h: 200, fill: '#2563EB', line: null } },
  ])('newShape $geom', ({ geom, expected }) => {
    const shape = newShape(geom);
    expect(shape).toMatchObject({ kind: 'shape', geom, x: 330, w: 300, ...expected });
    if (geom === 'ellipse') {
      expect(shape.text).toMatchObject({ size: 20, color: '#FFFFFF', valign: 'middle' });
      expect(shape.text!.paragraphs).toEqual([{ runs: [{ text: '' }], align: 'center' }]);
    }
  });

  it.each([
    { rows: 0, cols: 30, r: 1, c: 10, h: 40 },
    { rows: 12, cols: 3, r: 12, c: 3, h: 380 },
    { rows: 99, cols: -1, r: 20, c: 1, h: 380 },
  ])('newTable($rows, $cols)', ({ rows, cols, r, c, h }) => {
    const table = newTable(rows, cols, '#AA0000');
    expect(table.rows).toHaveLength(r);
    expect(table.rows.every((row) => row.length === c)).toBe(true);
    expect(table.cols).toHaveLength(c);
    expect(table.cols.reduce((a, b) => a + b, 0)).toBeCloseTo(1);
    expect(table.h).toBe(h);
    expect(table.style.headerFill).toBe('#AA0000');
    expect(new Set(table.rows.flat()).size).toBe(r * c);
  });

  it('newChart', () => {
    const chart = newChart('Category', 'Series 1', '#123456');
    expect(chart.chart.categories).toEqual(['Category 1', 'Category 2', 'Category 3', 'Category 4']);
    expect(chart.chart.series).toEqual([{ name: 'Series 1', values: [12, 19, 15, 24] }]);
    expect(chart.style.colors[0]).toBe('#123456');
    expect(chart.style.colors).toHaveLength(6);
  });
});

describe('copies', () => {
  it('duplicateElement moves a deep copy under a new id and leaves the source alone', () => {
    const source = newShape('rect');
    source.x = 100;
    source.y = 50;
    const copy = duplicateElement(source);
    expect([copy.x, copy.y]).toEqual([112, 62]);
    expect(copy.id).not.toBe(source.id);
    expect(copy.text).not.toBe(source.text);
    expect([source.x, source.y]).toEqual([100, 50]);
    expect(duplicateElement(source, 0)).toMatchObject({ x: 100, y: 50 });
  });

  it('duplicateSlide renews slide and element ids and shares nothing', () => {
    const source: Slide = { id: 'a', layout: 'free', elements: [newTextBox('x'), newShape('rect')], bullets: ['b'] };
    const copy = duplicateSlide(source);
    expect(copy.id).toMatch(SLIDE_ID);
    expect(copy.elements!.map((e) => e.id)).not.toEqual(source.elements!.map((e) => e.id));
    expect(copy.elements![0].x).toBe(source.elements![0].x);
    expect(copy.bullets).not.toBe(source.bullets);
    expect(source.id).toBe('a');
  });

  it('deepCopy keeps a "__proto__" key as data', () => {
    const raw = JSON.parse('{"a": {"__proto__": {"x": 1}}, "list": [1, {"b": 2}]}');
    const copy = deepCopy(raw);
    expect(copy).toEqual(raw);
    expect(Object.getPrototypeOf(copy.a)).toBe(Object.prototype);
    expect(Object.keys(copy.a)).toEqual(['__proto__']);
    expect(copy.list[1]).not.toBe(raw.list[1]);
  });
});
