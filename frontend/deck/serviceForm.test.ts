import { describe, expect, it } from 'vitest';
import { isStructuredSlide, toServiceDeck, toServiceSlide } from './serviceForm';
import type { Deck, Slide } from './types';

const deckOf = (slides: Slide[]): Deck => ({
  version: '2.0',
  theme: { preset: 'riso', style: { a: 1 }, templateId: 't1', background: 'bg', brand: { logoUrl: null, accent: null, accent2: null, font: 'theme' } },
  meta: { purpose: 'pitch', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
  slides,
  footer: { slideNumber: true, footer: false, text: '', hideOnTitle: false },
});

describe('toServiceSlide', () => {
  it('drops local-only fields and keeps texts and notes', () => {
    const slide: Slide = {
      id: 's1',
      layout: 'bullets',
      title: 'T',
      notes: 'speaker notes',
      bullets: [' ', 'b'],
      elements: [],
      background: { color: '#000000', image: null },
      hidden: true,
      place: { title: { dx: 1, dy: 1 } },
      footer: { slideNumber: true, footer: true, text: '' },
    };
    expect(toServiceSlide(slide)).toEqual({
      id: 's1',
      layout: 'bullets',
      title: 'T',
      notes: 'speaker notes',
      bullets: ['b'],
      columns: null,
      stats: null,
      steps: null,
      quote: null,
      image: null,
      table: null,
      chart: null,
    });
  });

  it.each([
    [`asset:${'a'.repeat(32)}.png`, null],
    ['/templates/photos/photo-123456789-abcdef-480.webp', null],
    ['http://x.test/a.png', null],
    ['HTTPS://x.test/a.png', { url: 'HTTPS://x.test/a.png', alt: null }],
  ])('image %s', (url, expected) => {
    expect(toServiceSlide({ id: 's', layout: 'image-text', image: { url, alt: null } }).image).toEqual(expected);
  });

  it('does not change its argument', () => {
    const slide: Slide = { id: 's', layout: 'bullets', bullets: ['', 'x'], elements: [] };
    const before = structuredClone(slide);
    toServiceSlide(slide);
    expect(slide).toEqual(before);
  });
});

describe('toServiceDeck', () => {
  it('keeps structured slides only, counts them and drops the footer', () => {
    const deck = deckOf([{ id: 'a', layout: 'free', elements: [] }, { id: 'b', layout: 'cover', title: 'x' }]);
    const service = toServiceDeck(deck);
    expect(service.slides.map((s) => s.id)).toEqual(['b']);
    expect(service.meta.slideCount).toBe(1);
    expect(service).not.toHaveProperty('footer');
    expect(service.theme).toEqual(deck.theme);
    expect(deck.meta.slideCount).toBe(2);
  });

  it('a deck of free slides gives no slides', () => {
    const service = toServiceDeck(deckOf([{ id: 'a', layout: 'free' }]));
    expect([service.slides, service.meta.slideCount]).toEqual([[], 0]);
    expect(isStructuredSlide({ id: 'a', layout: 'free' })).toBe(false);
  });
});
