import { describe, expect, it } from 'vitest';
import { newChart, newImage, newShape, newTable, newTextBox, newVideo, textBody } from '../../deck/factories';
import type { Element } from '../../deck/types';
import { POSTER_REF, VIDEO_REF, WIDE_REF, MISSING_REF, mediaReader } from '../testing/exportFixtures';
import { recordingSlide } from '../testing/slideRecorder';
import { drawFreeElement, freeElementBox, freeLineStyle, freeTextRuns } from './freeElements';
import type { Presentation } from './library';

const pptx = {} as Presentation;
async function draw(element: Element) {
  const rec = recordingSlide();
  const drawn = await drawFreeElement(pptx, rec.slide, element, mediaReader());
  return { drawn, ...rec };
}

describe('free element geometry and styles', () => {
  it('keeps boxes in points, with a floor for empty sizes and the rotation when set', () => {
    const box = freeElementBox({ ...newTextBox('x'), x: 72, y: 36, w: 0, h: 0, rot: 15 });
    expect(box).toEqual({ x: 1, y: 0.5, w: 0.5 / 72, h: 0.01 / 72, rotate: 15 });
    expect(freeElementBox({ ...newTextBox('x'), rot: 0 })).not.toHaveProperty('rotate');
  });

  it.each([
    ['solid', 'solid'],
    ['dash', 'dash'],
    // "dot" is the preset that reads back as dotted; the system dot preset reads back as dashed.
    ['dot', 'dot'],
  ] as const)('writes a %s line as %s', (dash, preset) => {
    expect(freeLineStyle({ color: '#abcdef', width: 2, dash })).toEqual({ color: 'ABCDEF', width: 2, dashType: preset });
  });

  it('turns paragraphs into runs with inherited and own options and breaks between paragraphs', () => {
    const body = {
      ...textBody({ size: 18, color: '#111111', bold: true }),
      font: 'Body "Face"',
      lineHeight: 1.5,
      paragraphs: [
        { runs: [{ text: 'a', italic: true }, { text: 'b', underline: true, strike: true, color: '#FF0000', size: 30, font: 'Georgia' }], align: 'center' as const },
        { runs: [], bullet: 'number' as const, level: 2 },
        { runs: [{ text: 'c' }], bullet: 'bullet' as const },
      ],
    };
    const runs = freeTextRuns(body);
    expect(runs.map((r) => r.text)).toEqual(['a', 'b', '', 'c']);
    expect(runs[0].options).toMatchObject({ bold: true, italic: true, color: '111111', fontSize: 18, align: 'center', fontFace: 'Body Face', lineSpacingMultiple: 1.5 });
    expect(runs[0].options.breakLine).toBeUndefined();
    expect(runs[1].options).toMatchObject({ color: 'FF0000', fontSize: 30, fontFace: 'Georgia', underline: { style: 'sng' }, strike: 'sngStrike', breakLine: true });
    expect(runs[2].options).toMatchObject({ bullet: { type: 'number' }, indentLevel: 2, align: 'left', breakLine: true });
    expect(runs[3].options).toMatchObject({ bullet: true });
    expect(runs[3].options.breakLine).toBeUndefined();
  });
});

describe('drawFreeElement', () => {
  it('fills a text box at the opacity while its text stays opaque', async () => {
    const box = newTextBox('hi');
    const { drawn, calls } = await draw({ ...box, fill: '#00ff00', opacity: 0.5 });
    expect(drawn).toBe(true);
    expect(calls[0].options).toMatchObject({ fill: { color: '00FF00', transparency: 50 }, fit: 'resize', margin: box.text.inset });
    expect(calls[0].what[0].options).not.toHaveProperty('transparency');
  });

  it('writes a shape with only empty runs as a plain shape, and one with text as a text box', async () => {
    const plain = await draw({ ...newShape('roundRect'), text: textBody({ text: '' }) });
    expect(plain.of('shape')).toHaveLength(1);
    expect(plain.of('shape')[0].options).toMatchObject({ rectRadius: 0.12 });
    const worded = await draw({ ...newShape('star5'), text: textBody({ text: 'Go' }), flipH: true });
    expect(worded.of('text')[0].options).toMatchObject({ shape: 'star5', flipH: true });
  });

  it.each([
    [49.5, true],
    [49, false],
  ])('crops a 200 x 100 picture with radius %s to an ellipse: %s', async (radius, round) => {
    const { calls } = await draw({ ...newImage(WIDE_REF, null, 'Alt'), w: 200, h: 100, radius, fit: 'cover' });
    expect(calls[0].options.rounding).toBe(round);
    expect(calls[0].options.altText).toBe('Alt');
  });

  it.each([
    [0, 'rect'],
    [50, 'ellipse'],
  ])('draws the outline of a picture with radius %s as an unfilled %s over it', async (radius, outline) => {
    const line = { color: '#112233', width: 2, dash: 'solid' as const };
    const { calls, of } = await draw({ ...newImage(WIDE_REF, null, null), w: 100, h: 100, radius, line, rot: 10 });
    expect(calls.map((c) => c.kind)).toEqual(['image', 'shape']);
    expect(of('shape')[0].what).toBe(outline);
    expect(of('shape')[0].options).toEqual({ ...freeElementBox({ ...newImage(WIDE_REF, null, null), w: 100, h: 100, rot: 10 }), line: freeLineStyle(line) });
  });

  it('crops a cover picture to its own proportions', async () => {
    // The wide fixture is 80 x 20 pixels: the writer learns that ratio from w and h.
    const { calls } = await draw({ ...newImage(WIDE_REF), x: 0, y: 0, w: 144, h: 144, fit: 'cover' });
    expect(calls[0].options).toMatchObject({ w: 2, h: 0.5, sizing: { type: 'cover', w: 2, h: 2 } });
    const fill = await draw({ ...newImage(WIDE_REF), w: 144, h: 144, fit: 'fill' });
    expect(fill.calls[0].options.sizing).toBeUndefined();
  });

  it('reports a picture or video it cannot read, and writes m4v as mp4 without an unreadable poster', async () => {
    expect((await draw(newImage(MISSING_REF))).drawn).toBe(false);
    expect((await draw(newVideo(MISSING_REF))).drawn).toBe(false);
    const video = await draw({ ...newVideo(VIDEO_REF), poster: MISSING_REF });
    expect(video.drawn).toBe(true);
    expect(video.calls[0].options).toMatchObject({ type: 'video', extn: 'mp4' });
    expect(video.calls[0].options.cover).toBeUndefined();
    const withPoster = await draw({ ...newVideo(VIDEO_REF), poster: POSTER_REF });
    expect(withPoster.calls[0].options.cover).toMatch(/^data:image\/png;base64,/);
  });

  it.each([
    [260, 10],
    [100, 9],
    [600, 18],
  ])('sizes the text of a chart %s pt high at %s pt', async (h, size) => {
    const { calls } = await draw({ ...newChart('Cat', 'Series'), h });
    expect(calls[0].options).toMatchObject({ legendFontSize: size, catAxisLabelFontSize: size });
  });

  it('leaves out and reports a chart the writer cannot take', async () => {
    const chart = { ...newChart('Cat', 'Series'), chart: { type: 'bar' as const, categories: [], series: [], unit: null, caption: null } };
    const { drawn, calls } = await draw(chart);
    expect(drawn).toBe(false);
    expect(calls).toHaveLength(0);
  });

  it('bands the second, fourth ... rows of a table without header row', async () => {
    const table = { ...newTable(5, 2), header: false, banded: true };
    table.style = { ...table.style, bandFill: '#EEEEEE' };
    const { calls } = await draw(table);
    const fills = (calls[0].what as { options: { fill?: { color: string } } }[][]).map((row) => row[0].options.fill?.color ?? null);
    expect(fills).toEqual([null, 'EEEEEE', null, 'EEEEEE', null]);
    expect(calls[0].options).toMatchObject({ valign: 'middle', margin: 4, border: { type: 'solid', pt: 0.75 } });
  });
});
