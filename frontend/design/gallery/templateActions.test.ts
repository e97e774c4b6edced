import { beforeAll, describe, expect, it } from 'vitest';
import { setCatalogPort } from '../../deck/catalogPort';
import { createDocumentStore } from '../../deck/store';
import type { Deck } from '../../deck/types';
import { sampleDeckById, templateById, templateSampleSlides } from '../catalog';
import { applyTemplateToOpenDocument, newTemplateDeck, templateApplyOps } from './templateActions';

beforeAll(() => setCatalogPort({ templateById, sampleDeckById, templateSampleSlides }));

function styledDeck(): Deck {
  const deck = newTemplateDeck(templateById('sunlit')!, true, 'en');
  return {
    ...deck,
    theme: { ...deck.theme, preset: 'midnight', brand: { primary: '#112233' } as never, background: 'some-background-id' },
  };
}

describe('Apply to this presentation', () => {
  it('replaces style and template id, keeps preset, brand and background, and undoes in one step', () => {
    const store = createDocumentStore();
    const deck = styledDeck();
    store.getState().open({ title: 'Deck', content: deck, filePath: null, cloud: null });
    const slidesBefore = store.getState().doc!.content.slides;

    applyTemplateToOpenDocument(store, templateById('gazette')!);
    const after = store.getState().doc!.content;
    expect(after.theme).toEqual({ ...deck.theme, style: templateById('gazette')!.style, templateId: 'gazette' });
    expect(after.theme.style).not.toBe(templateById('gazette')!.style);
    expect(after.slides).toBe(slidesBefore);
    expect(store.getState().dirty).toBe(true);

    store.getState().undo();
    expect(store.getState().doc!.content.theme).toEqual(deck.theme);
  });

  it('does nothing without an open document or for an unknown template', () => {
    const store = createDocumentStore();
    expect(() => applyTemplateToOpenDocument(store, templateById('gazette')!)).not.toThrow();
    expect(store.getState().doc).toBeNull();
    expect(templateApplyOps(styledDeck(), 'no-such-template')).toEqual([]);
  });
});

describe('a new presentation from a template', () => {
  it.each([
    ['with the samples', true, 'en', 6, 'en'],
    ['design only: one cover slide', false, 'jp', 1, 'ja'],
    ['an interface language without a deck language', false, 'bn', 1, 'en'],
  ])('%s', (_name, withSamples, locale, slides, language) => {
    const template = templateById('folio')!;
    const deck = newTemplateDeck(template, withSamples, locale);
    expect(deck.slides).toHaveLength(slides);
    expect(deck.meta.language).toBe(language);
    expect(deck.theme).toMatchObject({ preset: 'editorial', templateId: 'folio' });
    if (!withSamples) expect(deck.slides[0]).toMatchObject({ layout: 'cover', title: '', subtitle: '' });
    else expect(deck.slides.map((s) => s.layout)).toEqual(templateSampleSlides(template).map((s) => s.layout));
    expect(new Set(deck.slides.map((s) => s.id)).size).toBe(slides);
  });
});
