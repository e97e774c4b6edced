// The background a slide is written with is the one the slide view draws.
import JSZip from 'jszip';
import { describe, expect, it } from 'vitest';
import { newSlideId } from '../../deck/ids';
import type { Deck, Slide, SlideBackground } from '../../deck/types';
import { resolveTheme } from '../../design/themes';
import { freeSlideBackground } from '../../render/SlideView';
import { MISSING_REF, PHOTO_REF, WIDE_REF, assetRef, deckWith, fixtureMedia, freeSlide, mediaReader, pngBytes, templateDeckWith } from '../testing/exportFixtures';
import { exportPptx } from './index';

const EMU = 12700;
const wide169 = pngBytes(32, 18, [30, 140, 90]);
const WIDE169_REF = assetRef(wide169, 'png');
const media = new Map([...fixtureMedia(), [WIDE169_REF, wide169]]);

async function written(deck: Deck) {
  const { bytes } = await exportPptx('Backgrounds', deck, { readMedia: mediaReader(media) });
  const pkg = await JSZip.loadAsync(bytes);
  const xml = await pkg.file('ppt/slides/slide1.xml')!.async('string');
  const bg = /<p:bg>[\s\S]*?<\/p:bg>/.exec(xml)?.[0] ?? '';
  const color = /<a:srgbClr val="([0-9A-F]{6})"/.exec(bg)?.[1] ?? null;
  const pictures = [...xml.matchAll(/<p:pic>[\s\S]*?<\/p:pic>/g)].map(([pic]) => {
    const [x, y] = /<a:off x="(\d+)" y="(\d+)"/.exec(pic)!.slice(1).map(Number);
    const [w, h] = /<a:ext cx="(\d+)" cy="(\d+)"/.exec(pic)!.slice(1).map(Number);
    return { box: [x, y, w, h].map((n) => Math.round(n / EMU)), cropped: /<a:srcRect /.test(pic) };
  });
  const stops = [...bg.matchAll(/<a:gs pos="(\d+)"><a:srgbClr val="([0-9A-F]{6})"/g)].map(([, pos, val]) => `${val}@${pos}`);
  const shade = /<a:lin ang="(\d+)"|<a:fillToRect l="(\d+)" t="(\d+)"/.exec(bg);
  const gradient = stops.length > 0 ? { stops, shade: shade?.[1] ? `lin ${shade[1]}` : `path ${shade?.[2]} ${shade?.[3]}` } : null;
  return { color, picture: /<a:blip /.test(bg), pictures, gradient };
}

/** The colour the slide view fills a free slide with, as the file writes it. */
function drawnColor(deck: Deck, slide: Slide): string {
  const css = freeSlideBackground(slide, resolveTheme(deck.theme.preset, deck.theme.style).bgSolid) ?? '';
  return css.slice(1).toUpperCase();
}

describe('free slide backgrounds are written as the slide view draws them', () => {
  it.each([
    ['a Blank slide takes the template colour', () => templateDeckWith('gazette', [freeSlide(null)])],
    ['a Blank slide of a preset takes its colour', () => deckWith([freeSlide(null)], { preset: 'editorial' })],
    ['a colour of its own', () => deckWith([freeSlide({ color: '#112233', image: null })], { preset: 'editorial' })],
    ['a colour that is no colour falls back to the theme', () => deckWith([freeSlide({ color: 'red;x', image: null })], { preset: 'editorial' })],
  ])('%s', async (_name, make) => {
    const deck = make();
    const file = await written(deck);
    expect(file.picture).toBe(false);
    expect(file.color).toBe(drawnColor(deck, deck.slides[0]));
  });

  it.each([
    // [case, background, colour written, background picture, pictures placed on the slide]
    ['a 16:9 picture is the background', { color: '#112233', image: WIDE169_REF }, null, true, []],
    ['a 4:3 frame: the picture in its area, the bands in the colour', { color: '#112233', image: WIDE169_REF, frame: { x: 120, y: 0, w: 720, h: 540 } }, '112233', false, [{ box: [120, 0, 720, 540], cropped: false }]],
    ['a frame without a colour: bands of the template', { color: null, image: PHOTO_REF, frame: { x: 0, y: 67.5, w: 960, h: 405 } }, 'F6F2EA', false, [{ box: [0, 68, 960, 405], cropped: false }]],
    ['a picture of other proportions covers the slide, cropped', { color: '#112233', image: PHOTO_REF }, '112233', false, [{ box: [0, 0, 960, 540], cropped: true }]],
    ['a picture that cannot be read leaves the colour', { color: '#112233', image: MISSING_REF }, '112233', false, []],
    ['a frame that is no box covers the slide', { color: '#112233', image: WIDE_REF, frame: { x: 0, y: 0, w: 0, h: 540 } }, '112233', false, [{ box: [0, 0, 960, 540], cropped: true }]],
  ] as const)('%s', async (_name, background, color, picture, pictures) => {
    const file = await written(deckWith([freeSlide(background as SlideBackground)], { preset: 'editorial' }));
    expect(file).toEqual({ color, picture, pictures, gradient: null });
  });
});

describe('structured slide backgrounds', () => {
  it.each([
    ['a cover of a preset', 'cover', 'F6F2EA'],
    ['a section slide takes the section colour', 'section', '1C1A17'],
  ] as const)('%s', async (_name, layout, color) => {
    const deck = deckWith([{ id: newSlideId(), layout, title: 'T' } as Slide], { preset: 'editorial' });
    const file = await written(deck);
    expect(file.color).toBe(color);
  });

  it.each([
    ['a sunset preset slide: its linear gradient', { preset: 'sunset' }, 'bullets', { stops: ['FFF6EE@0', 'FFE4D6@55000', 'FBD3E4@100000'], shade: 'lin 2700000' }],
    ['a midnight preset slide: its radial gradient', { preset: 'midnight' }, 'cover', { stops: ['1B2550@0', '0B1020@55000'], shade: 'path 85000 0' }],
    ['a style with a second colour', { preset: 'editorial', style: { bg: '#102030', bg2: '#405060', background: 'linear', angle: 90 } }, 'stats', { stops: ['102030@0', '405060@100000'], shade: 'lin 0' }],
    ['a section slide of a gradient theme keeps its section colour', { preset: 'sunset' }, 'section', null],
  ] as const)('%s', async (_name, theme, layout, gradient) => {
    const deck = deckWith([{ id: newSlideId(), layout, title: 'T' } as Slide], theme as Deck['theme']);
    expect((await written(deck)).gradient).toEqual(gradient);
  });

  it.each([
    ['cover', 'C8A77C'],
    // The surface outranks the section colour on screen.
    ['section', 'C8A77C'],
  ] as const)('a %s slide on a kraft paper surface takes its colour', async (layout, color) => {
    const deck = templateDeckWith('fresh-bistro', [{ id: newSlideId(), layout, title: 'T' } as Slide]);
    expect((await written(deck)).color).toBe(color);
  });
});
