import { describe, expect, it } from 'vitest';
import { newSlideId } from '../../deck/ids';
import type { ChartData, Slide } from '../../deck/types';
import { companyRulesToStyle } from '../../design/company';
import { presetTheme, resolveTheme, type ResolvedTheme } from '../../design/themes';
import { companyRules } from '../testing/exportFixtures';
import { recordingSlide, units, type DrawCall } from '../testing/slideRecorder';
import { drawChart, drawStructuredChart } from './charts';
import { drawStructuredTable, estimatedTableHeight } from './tables';
import { companyTextSizes, type SlideDrawContext } from './context';
import type { Presentation } from './library';
import { drawStructuredSlide } from './structuredSlide';

const PHOTO = 'data:image/png;base64,iVBORw0KGgo=';
const companyTheme = resolveTheme('minimal', companyRulesToStyle(companyRules));

function context(theme: Readonly<ResolvedTheme>, extra: Partial<SlideDrawContext> = {}): SlideDrawContext {
  return {
    theme,
    pptx: {} as Presentation,
    photos: new Map(),
    position: 0,
    corp: theme.corporate ? companyTextSizes(theme.corporate) : null,
    footer: null,
    ...extra,
  };
}

function draw(slide: Partial<Slide>, theme: Readonly<ResolvedTheme> = presetTheme('minimal'), extra: Partial<SlideDrawContext> = {}) {
  const rec = recordingSlide();
  drawStructuredSlide(rec.slide, context(theme, extra), { id: newSlideId(), layout: 'bullets', ...slide } as Slide);
  return rec;
}

const box = (call: DrawCall) => ({ x: units(call.options.x), y: units(call.options.y), w: units(call.options.w), h: units(call.options.h) });
const textOf = (call: DrawCall) => (typeof call.what === 'string' ? call.what : call.what.map((r: { text: string }) => r.text).join('|'));
const textCall = (rec: ReturnType<typeof recordingSlide>, text: string) => rec.of('text').find((c) => textOf(c) === text)!;

describe('structured layouts', () => {
  it('lays ten agenda rows 86 units apart from y 110', () => {
    const rec = draw({ layout: 'agenda', title: 'Plan', bullets: Array.from({ length: 10 }, (_, i) => `Item ${i}`) });
    const rows = rec.of('shape').filter((c) => c.what === 'line').map((c) => box(c).y);
    expect(rows).toEqual(Array.from({ length: 10 }, (_, i) => Math.round((110 + i * 86) * 10) / 10));
    expect(textCall(rec, '01')).toBeDefined();
    expect(textCall(rec, '10')).toBeDefined();
  });

  it('draws only the first four stats, each 380 units wide', () => {
    const rec = draw({ layout: 'stats', title: 'S', stats: [1, 2, 3, 4, 5].map((n) => ({ value: `${n}%`, label: `L${n}` })) });
    expect(rec.of('text').filter((c) => /^\d%$/.test(textOf(c))).map((c) => box(c).w)).toEqual([380, 380, 380, 380]);
    expect(textCall(rec, '5%')).toBeUndefined();
  });

  it('centres a closing title at y 330 in size 112, while a cover draws no body', () => {
    const closing = draw({ layout: 'closing', title: 'Thanks', body: 'Bye' });
    expect(textCall(closing, 'Thanks').options).toMatchObject({ align: 'center', fontSize: 56, valign: 'bottom' });
    expect(box(textCall(closing, 'Thanks')).y).toBe(330);
    expect(textCall(closing, 'Bye').options.align).toBe('center');
    expect(textCall(draw({ layout: 'cover', title: 'Hi', body: 'Hidden' }), 'Hidden')).toBeUndefined();
  });

  it('draws two comparison columns, the second accented, with "vs" between', () => {
    const columns = [1, 2, 3].map((n) => ({ heading: `H${n}`, body: null, bullets: [`b${n}`] }));
    const rec = draw({ layout: 'comparison', title: 'C', columns });
    expect(textCall(rec, 'H3')).toBeUndefined();
    expect(textCall(rec, 'vs')).toBeDefined();
    expect(textCall(rec, '• b1')).toBeDefined();
    const panels = rec.of('shape').filter((c) => c.what === 'roundRect' && box(c).h > 300);
    expect(panels).toHaveLength(2);
    expect(panels[1].options.fill).toMatchObject({ transparency: 85 });
    expect(panels[1].options.line).toMatchObject({ width: 1.5 });
  });

  it('draws at most six timeline steps and no box for a missing detail', () => {
    const steps = Array.from({ length: 8 }, (_, i) => ({ label: `S${i}`, detail: i === 0 ? null : `D${i}` }));
    const rec = draw({ layout: 'timeline', title: 'T', steps });
    expect(rec.of('shape').filter((c) => c.what === 'ellipse')).toHaveLength(6);
    expect(rec.of('text').filter((c) => /^D\d$/.test(textOf(c)))).toHaveLength(5);
  });

  it('moves a part by twice its offset in points', () => {
    const plain = box(textCall(draw({ layout: 'statement', title: 'Moved' }), 'Moved'));
    const moved = box(textCall(draw({ layout: 'statement', title: 'Moved', place: { title: { dx: 10, dy: -5, h: 99, lh: 2 } } }), 'Moved'));
    expect(moved).toEqual({ ...plain, x: plain.x + 20, y: plain.y - 10 });
  });

  it('upper-cases titles in a capitals theme and eyebrows of every non-company deck', () => {
    const rec = draw({ layout: 'statement', title: 'Quiet', eyebrow: 'kick' }, { ...presetTheme('minimal'), caps: true });
    expect(textCall(rec, 'QUIET')).toBeDefined();
    expect(textCall(rec, 'KICK')).toBeDefined();
  });

  it('gives image-text slides no footer and section slides a footer in the section colour', () => {
    const footer = { text: 'Foot', number: '01 / 02' };
    expect(textCall(draw({ layout: 'image-text', title: 'I' }, presetTheme('minimal'), { footer }), 'Foot')).toBeUndefined();
    const section = draw({ layout: 'section', title: 'S' }, presetTheme('minimal'), { footer });
    expect(textCall(section, 'Foot').options).toMatchObject({ color: 'FFFFFF', fontFace: 'Consolas', fontSize: 9 });
    expect(textCall(section, '01 / 02').options.align).toBe('right');
    expect(section.slide.background).toEqual({ color: '111827' });
  });

  it('turns text white over a bleed photo, and narrows the content beside a side-left photo', () => {
    const theme = { ...presetTheme('minimal'), photos: { ids: ['photo-1'], treatment: 'editorial' } };
    const photos = new Map([['photo-1', PHOTO]]);
    const bleed = draw({ layout: 'section', title: 'Bleed' }, theme, { photos });
    expect(bleed.of('image')[0].options).toMatchObject({ sizing: { type: 'cover' } });
    expect(box(bleed.of('image')[0])).toMatchObject({ x: 0, y: 0, w: 1920 });
    expect(bleed.of('shape')[0].options.fill).toEqual({ color: '000000', transparency: 42 });
    expect(textCall(bleed, 'Bleed').options.color).toBe('FFFFFF');
    const side = draw({ layout: 'bullets', title: 'Side', bullets: ['x'] }, theme, { photos, position: 0 });
    expect(box(side.of('image')[0])).toMatchObject({ x: 1190, w: 730 });
    expect(box(textCall(side, 'Side')).w).toBe(1190 - 128 - 88);
    const missing = draw({ layout: 'bullets', title: 'NoPhoto', bullets: ['x'] }, theme, { photos: new Map(), position: 0 });
    expect(missing.of('image')).toHaveLength(0);
  });

  it('frames company cover slides in a card with wider margins and no gradient picture', () => {
    const rec = draw({ layout: 'cover', title: 'CoCover' }, companyTheme, { backgroundImage: PHOTO });
    expect(rec.slide.background).toEqual({ color: 'FFFFFF' });
    const card = rec.of('shape').find((c) => c.what === 'roundRect')!;
    expect(box(card)).toEqual({ x: 52, y: 52, w: 1816, h: 976 });
    expect(box(textCall(rec, 'CoCover')).x).toBe(136);
    expect(textCall(rec, 'CoCover').options.color).toBe('101828');
  });

  it('gives every company bullet its own card, at most 2.3 times the text size high', () => {
    const rec = draw({ layout: 'bullets', title: 'B', bullets: ['one', 'two', 'three'] }, companyTheme);
    const cards = rec.of('shape').filter((c) => c.what === 'roundRect');
    const size = 16 * 2;
    expect(cards).toHaveLength(3);
    for (const card of cards) expect(box(card).h).toBeLessThanOrEqual(Math.round(size * 2.3 * 10) / 10 + 0.1);
    expect(textCall(rec, '▶   two')).toBeDefined();
  });

  it('sets a 7 x 5 table at density 0.7 and draws at most 8 rows and 6 columns', () => {
    const headers = ['A', 'B', 'C', 'D', 'E'];
    const rec = draw({ layout: 'table', title: 'T', table: { headers, rows: Array.from({ length: 7 }, () => headers), caption: 'Cap' } });
    const table = rec.of('table')[0];
    expect(table.what).toHaveLength(8);
    expect(table.what[1][0].options.fontSize).toBeCloseTo(10.5);
    const wide = draw({ layout: 'table', title: 'T', table: { headers: ['1', '2', '3', '4', '5', '6', '7'], rows: Array.from({ length: 10 }, () => ['x']), caption: null } });
    expect(wide.of('table')[0].what).toHaveLength(9);
    expect(wide.of('table')[0].what[0]).toHaveLength(6);
    const caption = box(textCall(rec, 'Cap'));
    expect(caption.y).toBeLessThanOrEqual(1080 - 112 - 40 + 0.1);
  });
});

describe('tables and charts drawn on their own', () => {
  it('place a table at the default left margin with its caption under it', () => {
    const rec = recordingSlide();
    drawStructuredTable(rec.slide, context(presetTheme('minimal')), { headers: ['A', 'B'], rows: [['1', '2']], caption: 'Note' }, 300, 1664);
    expect(units(rec.of('table')[0].options.x)).toBe(128);
    expect(textCall(rec, 'Note')).toBeDefined();
    expect(estimatedTableHeight(context(presetTheme('minimal')), { headers: [], rows: [], caption: 'x' })).toBe(0);
  });

  it('draw nothing for chart data the normaliser refuses', () => {
    const rec = recordingSlide();
    const refused = { type: 'bar', categories: [], series: [], unit: null, caption: 'c' } as ChartData;
    expect(drawStructuredChart(rec.slide, context(presetTheme('minimal')), refused, 0, 0, 100, 100)).toBe(false);
    expect(rec.calls).toHaveLength(0);
  });
});

describe('drawChart', () => {
  const chart = (type: ChartData['type'], series: number, categories: number): ChartData => ({
    type,
    categories: Array.from({ length: categories }, (_, i) => `C${i}`),
    series: Array.from({ length: series }, (_, i) => ({ name: `S${i}`, values: Array.from({ length: categories }, (_, j) => i + j) })),
    unit: null,
    caption: null,
  });
  const style = { colors: ['#111111', '#222222'], text: '#000000', muted: '#555555', grid: '#DDDDDD', font: 'Arial', size: 12 };
  const options = (data: ChartData) => {
    const rec = recordingSlide();
    expect(drawChart({} as Presentation, rec.slide, data, { x: 0, y: 0, w: 4, h: 3 }, style)).toBe(true);
    return rec.of('chart')[0].options;
  };

  it.each([
    [3, 4, true],
    [4, 4, false],
  ])('shows values on %s bar series of %s categories: %s', (series, categories, shown) => {
    expect(options(chart('bar', series, categories)).showValue).toBe(shown);
  });

  it('repeats the palette over pie slices and puts the pie legend at the right', () => {
    const pie = options(chart('pie', 1, 5));
    expect(pie.chartColors).toEqual(['111111', '222222', '111111', '222222', '111111']);
    expect(pie).toMatchObject({ showLegend: true, legendPos: 'r', showPercent: true, dataLabelColor: 'FFFFFF' });
    expect(options(chart('bar', 1, 3)).showLegend).toBe(false);
    expect(options(chart('line', 2, 3))).toMatchObject({ showLegend: true, legendPos: 'b', lineSize: 3, showValue: false });
  });
});
