import { describe, expect, it } from 'vitest';
import { DEFAULT_INK } from '../deck/factories';
import type { Deck, Slide } from '../deck/types';
import { templateById } from './catalog';
import { contrastRatio } from './colors';
import { defaultInkColor, slideBackdrop, slideInk } from './creationInk';

const presetDeck = (preset: 'minimal' | 'editorial'): Pick<Deck, 'theme'> => ({ theme: { preset } });
function templateDeck(id: string): Pick<Deck, 'theme'> {
  const template = templateById(id)!;
  return { theme: { preset: 'editorial', style: structuredClone(template.style) as never, templateId: id } };
}
const free = (color: string | null = null): Slide => ({ id: 's', layout: 'free', elements: [], background: { color, image: null } });
const structured = (layout: Slide['layout']): Slide => ({ id: 's', layout, title: 'T' }) as Slide;

describe('defaultInkColor', () => {
  it.each([
    ['keeps the default where it reads', '#1F2328', '#FFFFFF', '#000000', '#1F2328'],
    ['takes the foreground on a dark background', '#1F2328', '#24332B', '#FEFCF7', '#FEFCF7'],
    ['falls back to the most legible when the foreground does not read either', '#1F2328', '#202020', '#303030', '#FFFFFF'],
    ['keeps the default on an unknown background', '#1F2328', null, '#FFFFFF', '#1F2328'],
    ['keeps the default on a background that is no plain colour', '#1F2328', 'linear-gradient(red, blue)', '#FFFFFF', '#1F2328'],
  ])('%s', (_name, preferred, background, foreground, expected) => {
    expect(defaultInkColor(preferred, background, foreground)).toBe(expected);
  });
});

describe('slideInk', () => {
  it('is the usual default on a light theme', () => {
    expect(slideInk(presetDeck('minimal'), free())).toEqual(DEFAULT_INK);
    expect(slideInk(presetDeck('minimal'), structured('bullets'))).toEqual(DEFAULT_INK);
  });

  it('is the Chalkboard foreground with a dark band on every kind of Chalkboard slide', () => {
    const deck = templateDeck('chalkboard');
    for (const slide of [free(), structured('bullets'), structured('cover')]) {
      const ink = slideInk(deck, slide);
      const { background } = slideBackdrop(deck, slide);
      expect(ink.text).toBe('#FEFCF7');
      expect(contrastRatio(ink.text, background!)).toBeGreaterThanOrEqual(3);
      expect(contrastRatio(ink.text, ink.bandFill)).toBeGreaterThanOrEqual(3);
    }
  });

  it("follows the slide's own background and the section colours", () => {
    expect(slideInk(templateDeck('chalkboard'), free('#FFFFFF'))).toEqual(DEFAULT_INK);
    expect(slideInk(presetDeck('minimal'), free('#101010')).text).toBe('#FFFFFF');
    // The editorial preset draws section slides dark on a light theme.
    expect(slideInk(presetDeck('editorial'), structured('section')).text).toBe('#F6F2EA');
    expect(slideInk(presetDeck('editorial'), structured('bullets'))).toEqual(DEFAULT_INK);
  });
});
