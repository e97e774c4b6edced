import { describe, expect, it } from 'vitest';
import { applyOps } from './operations';
import { deckFooterOps, defaultFooter, resolveSlideFooter, slideFooterOps, slideFooterParts, slideNumberText } from './footers';
import type { Deck, DeckFooter, Slide, SlideFooter, SlideLayout } from './types';

const slide = (id: string, layout: SlideLayout, footer?: SlideFooter): Slide => (footer ? { id, layout, footer } : { id, layout });
const deckOf = (slides: Slide[], footer?: DeckFooter): Deck => ({
  version: '2.0',
  theme: { preset: 'minimal' },
  meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
  slides,
  ...(footer ? { footer } : {}),
});
const on = (extra: Partial<DeckFooter> = {}): DeckFooter => ({ slideNumber: true, footer: true, text: 'ACME', hideOnTitle: false, ...extra });
const own = (slideNumber: boolean, footer: boolean, text = 'own'): SlideFooter => ({ slideNumber, footer, text });

describe('slideNumberText', () => {
  it.each([
    [5, 9, '05 / 09'],
    [3, 12, '03 / 12'],
    [120, 150, '120 / 150'],
  ])('%i of %i', (position, count, expected) => {
    expect(slideNumberText(position, count)).toBe(expected);
  });
});

describe('which footer applies', () => {
  it.each([
    ['hideOnTitle hides it on a cover slide', on({ hideOnTitle: true }), slide('a', 'cover'), null],
    ['hideOnTitle leaves a section slide alone', on({ hideOnTitle: true }), slide('a', 'section'), { slideNumber: true, footer: true, text: 'ACME' }],
    ['a cover slide with its own footer shows it', on({ hideOnTitle: true }), slide('a', 'cover', own(false, true)), own(false, true)],
    ['a slide footer with both flags off still applies', on(), slide('a', 'bullets', own(false, false)), own(false, false)],
    ['no deck footer', undefined, slide('a', 'bullets'), null],
  ])('%s', (_, footer, s, expected) => {
    expect(resolveSlideFooter(deckOf([s], footer), s)).toEqual(expected);
  });
});

describe('slideFooterParts', () => {
  const nine = (footer: DeckFooter, layout: SlideLayout = 'bullets') =>
    deckOf(Array.from({ length: 9 }, (_, i) => slide(`s${i}`, layout)), footer);

  it.each([
    ['both on', on(), 'bullets', { text: 'ACME', number: '05 / 09' }],
    ['blank text and number off', on({ slideNumber: false, text: '  ' }), 'bullets', null],
    ['blank text and number on', on({ text: ' ' }), 'bullets', { text: null, number: '05 / 09' }],
    ['text off keeps the text stored but hidden', on({ footer: false }), 'bullets', { text: null, number: '05 / 09' }],
    ['image-text slides never have one', on(), 'image-text', null],
    ['all off', on({ slideNumber: false, footer: false }), 'bullets', null],
  ])('%s', (_, footer, layout, expected) => {
    const deck = nine(footer, layout as SlideLayout);
    expect(slideFooterParts(deck, deck.slides[4], 5)).toEqual(expected);
  });

  it('a slide footer with both flags off hides the deck footer', () => {
    const deck = deckOf([slide('a', 'bullets', own(false, false))], on());
    expect(slideFooterParts(deck, deck.slides[0], 1)).toBeNull();
  });
});

describe('dialog operations', () => {
  const long = 'x'.repeat(250);

  it('"Apply" gives the slide its own footer, even with both flags off', () => {
    const deck = deckOf([slide('a', 'bullets')], on());
    const after = applyOps(deck, slideFooterOps('a', { slideNumber: false, footer: false, text: long }));
    expect(after.slides[0].footer).toEqual({ slideNumber: false, footer: false, text: 'x'.repeat(200) });
    expect(after.footer).toEqual(on());
  });

  it('"Apply to All" with everything off removes the deck footer and every slide footer', () => {
    const deck = deckOf([slide('a', 'cover', own(true, true)), slide('b', 'bullets'), slide('c', 'closing', own(false, false))], on());
    const ops = deckFooterOps(deck, { ...defaultFooter });
    expect(ops.map((op) => op.type)).toEqual(['setFooter', 'updateSlide', 'updateSlide']);
    const after = applyOps(deck, ops);
    expect(after.footer ?? null).toBeNull();
    expect(after.slides.map((s) => s.footer ?? null)).toEqual([null, null, null]);
  });

  it('"Apply to All" with only hideOnTitle stores it, with the text cut to 200', () => {
    const deck = deckOf([slide('a', 'cover')]);
    expect(applyOps(deck, deckFooterOps(deck, { ...defaultFooter, hideOnTitle: true })).footer).toEqual({
      ...defaultFooter,
      hideOnTitle: true,
    });
    expect(applyOps(deck, deckFooterOps(deck, on({ text: long }))).footer?.text).toHaveLength(200);
  });
});
