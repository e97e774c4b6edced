import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  columnWidths,
  normalizeElement,
  normalizeLineStyle,
  normalizeTableCell,
  normalizeTextBody,
  normalizeTextParagraph,
  normalizeTextRun,
} from './elements';
import type { ChartElement, ShapeElement, TableElement, VideoElement } from './types';

const el = (kind: string, extra: Record<string, unknown> = {}) => normalizeElement({ id: 'e1', kind, ...extra });
const ASSET = `asset:${'a'.repeat(32)}.png`;

describe('normalizeElement: common fields', () => {
  it.each([
    ['not a record', null],
    ['an invalid id', { id: 'e 1', kind: 'shape' }],
    ['an unknown kind', { id: 'e1', kind: 'sticker' }],
    ['a text box without a text body', { id: 'e1', kind: 'text', text: { paragraphs: 'x' } }],
    ['a picture without a media reference', { id: 'e1', kind: 'image', src: 'file:///x.png' }],
    ['a video without a media reference', { id: 'e1', kind: 'video' }],
    ['a table without rows', { id: 'e1', kind: 'table', rows: [] }],
    ['a chart with a refused chart', { id: 'e1', kind: 'chart', chart: { categories: [], series: [] } }],
  ])('refuses %s', (_, value) => {
    expect(normalizeElement(value)).toBeNull();
  });

  it.each([
    ['defaults', {}, { x: 0, y: 0, w: 100, h: 100 }],
    // Boxes narrower than 1 pt lay text out a glyph per line; only lines may be 0 wide or high.
    ['zero size raised to 1 pt', { w: 0, h: 0 }, { x: 0, y: 0, w: 1, h: 1 }],
    ['bounds', { x: -9999, y: 9999, w: 1e6, h: -1 }, { x: -5000, y: 5000, w: 10000, h: 1 }],
    ['rot as text dropped', { rot: '45' }, { x: 0, y: 0, w: 100, h: 100 }],
    ['rot 720', { rot: 720 }, { x: 0, y: 0, w: 100, h: 100, rot: 360 }],
    ['opacity 2, locked', { opacity: 2, locked: true }, { x: 0, y: 0, w: 100, h: 100, opacity: 1, locked: true }],
    ['NaN rotation', { rot: NaN }, { x: 0, y: 0, w: 100, h: 100, rot: 0 }],
  ])('%s', (_, extra, expected) => {
    const shape = el('shape', extra) as ShapeElement;
    const { id, kind, geom, fill, line, text, ...rest } = shape;
    expect({ id, kind, geom, fill, line, text }).toEqual({ id: 'e1', kind: 'shape', geom: 'rect', fill: null, line: null, text: null });
    expect(rest).toEqual(expected);
  });

  it.each([
    ['text', { text: { paragraphs: [] }, w: 0, h: 0.2 }, { w: 1, h: 1 }],
    ['image', { src: 'https://x.test/a.png', w: -3, h: 0 }, { w: 1, h: 1 }],
    ['table', { rows: [['a']], w: 0, h: 0 }, { w: 1, h: 1 }],
    ['shape', { geom: 'line', w: 300, h: 0 }, { w: 300, h: 0 }],
    ['shape', { geom: 'line', w: 0, h: -5 }, { w: 0, h: 0 }],
  ])('a %s box keeps its least size', (kind, extra, expected) => {
    expect(el(kind, extra)).toMatchObject(expected);
  });

  it('writes the common fields before kind', () => {
    expect(Object.keys(el('shape', { kind: 'shape', locked: true, rot: 1 })!)).toEqual([
      'id', 'x', 'y', 'w', 'h', 'rot', 'locked', 'kind', 'geom', 'fill', 'line', 'text',
    ]);
  });
});

describe('normalizeElement: kinds', () => {
  it('shape: unknown geometry is rect, colours upper case, a bad outline colour drops the outline', () => {
    expect(el('shape', { geom: 'blob', fill: '#a1b2c3', line: { color: '#12345' }, flipH: true, flipV: 'yes' })).toMatchObject({
      geom: 'rect',
      fill: '#A1B2C3',
      line: null,
      flipH: true,
    });
    expect(el('shape', { geom: 'line' })).not.toHaveProperty('flipV');
  });

  it('image: fit, alt, radius and a trimmed source', () => {
    expect(el('image', { src: ` ${ASSET} `, fit: 'stretch', alt: 3, radius: 900 })).toMatchObject({
      kind: 'image',
      src: ASSET,
      fit: 'cover',
      alt: null,
      radius: 500,
      line: null,
    });
  });

  it('video: flags given as texts are false, always stored', () => {
    const video = el('video', { src: ASSET, poster: 'nope', autoplay: 'true', loop: true }) as VideoElement;
    expect([video.poster, video.autoplay, video.loop, video.muted]).toEqual([null, false, true, false]);
  });

  it.each([
    ['rows of lengths 2, 5 and 1', [[1, 2], [1, 2, 3, 4, 5], [1]], 3, 5],
    ['a row that is a number', [5, ['a']], 2, 1],
    ['45 rows', Array.from({ length: 45 }, () => ['x']), 40, 1],
    ['a 14-cell row', [Array.from({ length: 14 }, () => 'x')], 1, 10],
  ])('table with %s', (_, rows, rowCount, columnCount) => {
    const table = el('table', { rows }) as TableElement;
    expect(table.rows).toHaveLength(rowCount);
    for (const row of table.rows) expect(row).toHaveLength(columnCount);
    expect(table.cols).toEqual(Array.from({ length: columnCount }, () => 1 / columnCount));
  });

  it('table: defaults of flags and style; header and banded given as texts are true', () => {
    const table = el('table', { rows: [['a']], header: 'no', banded: false, style: { size: 100, headerFill: '#000000', font: '' } }) as TableElement;
    expect([table.header, table.banded]).toEqual([true, false]);
    expect(table.style).toEqual({
      size: 72,
      color: '#1F2328',
      font: '',
      headerFill: '#000000',
      headerColor: '#FFFFFF',
      bandFill: '#F3F4F6',
      borderColor: '#D0D7DE',
    });
  });

  it('chart: at most six valid colours, the default when none is valid', () => {
    const chart = { categories: ['a'], series: [{ values: [1] }] };
    const colors = ['#111111', 'x', '#222222', '#333333', '#444444', '#555555', '#666666', '#777777'];
    expect((el('chart', { chart, style: { colors } }) as ChartElement).style.colors).toEqual(
      ['#111111', '#222222', '#333333', '#444444', '#555555', '#666666'],
    );
    expect((el('chart', { chart, style: { colors: ['red'] } }) as ChartElement).style).toEqual({
      colors: ['#2563EB'],
      color: '#1F2328',
      font: null,
    });
  });
});

describe('columnWidths', () => {
  it.each([
    ['1, 1, 2', [1, 1, 2], 3, [0.25, 0.25, 0.5]],
    ['the wrong length', [1, 2], 3, [1 / 3, 1 / 3, 1 / 3]],
    ['not a list', 'x', 2, [0.5, 0.5]],
    ['texts and zeros (the zero pinned to the minimum)', ['1', 0], 2, [0.9999, 0.0001]],
    ['already summing to 1', [0.2, 0.3, 0.5], 3, [0.2, 0.3, 0.5]],
  ])('%s', (_, value, count, expected) => {
    const widths = columnWidths(value, count);
    expect(widths).toHaveLength(expected.length);
    widths.forEach((w, i) => expect(w).toBeCloseTo(expected[i], 12));
  });

  it('pins a tiny column to the minimum instead of letting it vanish', () => {
    const widths = columnWidths([0.0001, 10000], 2);
    expect(widths[0]).toBe(0.0001);
    expect(widths[0] + widths[1]).toBeCloseTo(1, 12);
  });

  it('sums to 1, respects the minimum and is stable', () => {
    const entry = fc.oneof(fc.double({ noNaN: true }), fc.constant(0.0001), fc.constant(10000), fc.string());
    fc.assert(
      fc.property(fc.array(entry, { minLength: 1, maxLength: 10 }), (cols) => {
        const widths = columnWidths(cols, cols.length);
        expect(Math.abs(widths.reduce((a, b) => a + b, 0) - 1)).toBeLessThan(1e-9);
        for (const w of widths) expect(w).toBeGreaterThanOrEqual(0.0001);
        expect(columnWidths(widths, widths.length)).toEqual(widths);
      }),
    );
  });
});

describe('rich text', () => {
  it('keeps one empty paragraph and one empty run when nothing is valid', () => {
    expect(normalizeTextBody({ paragraphs: [5, { runs: 'x' }] })).toEqual({
      paragraphs: [{ runs: [{ text: '' }] }],
      valign: 'top',
      size: 18,
      color: '#1F2328',
      font: null,
      inset: 7,
    });
    expect(normalizeTextParagraph({ runs: [{ text: 5 }] })).toEqual({ runs: [{ text: '' }] });
  });

  it.each([
    ['level 2.5 rounds up', { runs: [], level: 2.5 }, { level: 3 }],
    ['level 9 is 4', { runs: [], level: 9 }, { level: 4 }],
    ['level as text dropped', { runs: [], level: '2' }, {}],
    ['align and bullet', { runs: [], align: 'justify', bullet: 'number' }, { align: 'justify', bullet: 'number' }],
    ['unknown align and bullet dropped', { runs: [], align: 'middle', bullet: 'dash' }, {}],
  ])('paragraph: %s', (_, value, extra) => {
    expect(normalizeTextParagraph(value)).toEqual({ runs: [{ text: '' }], ...extra });
  });

  it('run: flags only when true, colour, size bounds and a non-empty font', () => {
    expect(normalizeTextRun({ text: 'a', bold: true, italic: 1, color: '#abcdef', size: 1000, font: '' })).toEqual({
      text: 'a',
      bold: true,
      color: '#ABCDEF',
      size: 400,
    });
    expect(normalizeTextRun({ text: 'a', size: Infinity, font: 'Inter' })).toEqual({ text: 'a', size: 18, font: 'Inter' });
  });

  it.each([
    ['highlight upper-cased', { highlight: '#ffff00' }, { highlight: '#FFFF00' }],
    ['highlight that is no colour dropped', { highlight: 'yellow' }, {}],
    ['link kept as written, trimmed', { link: ' https://example.com/a b ' }, { link: 'https://example.com/a b' }],
    ['unsafe link kept: the editor never follows it', { link: 'javascript:alert(1)' }, { link: 'javascript:alert(1)' }],
    ['link with a control character dropped', { link: 'https://a\u0007b' }, {}],
    ['link past 2,000 code units dropped', { link: 'https://' + 'a'.repeat(1993) }, {}],
    ['link that is no text dropped', { link: 42 }, {}],
    ['baseline within bounds', { baseline: 30 }, { baseline: 30 }],
    ['baseline cut to 100', { baseline: -250 }, { baseline: -100 }],
    ['baseline 0 or not finite dropped', { baseline: Number.NaN }, {}],
  ])('run: %s', (_, extra, expected) => {
    expect(normalizeTextRun({ text: 'a', ...extra })).toEqual({ text: 'a', ...expected });
  });

  it.each([
    ['formatted runs kept while they say the text', { text: 'a\nb', paragraphs: [{ runs: [{ text: 'a', bold: true }] }, { runs: [{ text: 'b' }] }] }, { paragraphs: [{ runs: [{ text: 'a', bold: true }] }, { runs: [{ text: 'b' }] }] }],
    ['formatted runs dropped once the text was edited', { text: 'ab', paragraphs: [{ runs: [{ text: 'a', bold: true }] }] }, {}],
    ['borders: each side a line or none', { text: '', borders: { top: { color: '#000000', width: 1 }, right: 'x', left: { color: 'bad' } } }, { borders: { top: { color: '#000000', width: 1, dash: 'solid' }, right: null, bottom: null, left: null } }],
    ['borders that are no record dropped', { text: '', borders: [1, 2] }, {}],
  ])('cell: %s', (_, value, expected) => {
    expect(normalizeTableCell(value)).toEqual({ text: value.text, ...expected });
  });

  it('body: stored fields and bounds', () => {
    expect(
      normalizeTextBody({ paragraphs: [], valign: 'bottom', size: 2, color: 'x', font: '', inset: 100, bold: true, lineHeight: 9, autoGrow: true }),
    ).toEqual({
      paragraphs: [{ runs: [{ text: '' }] }],
      valign: 'bottom',
      size: 4,
      color: '#1F2328',
      font: '',
      inset: 72,
      bold: true,
      lineHeight: 4,
      autoGrow: true,
    });
  });

  it('body: side insets are kept within bounds, a missing side takes the left one', () => {
    expect(normalizeTextBody({ paragraphs: [], inset: 5, insets: { top: 3.6, right: 99, bottom: 'x' } })?.insets).toEqual({ top: 3.6, right: 72, bottom: 5 });
    expect(normalizeTextBody({ paragraphs: [], insets: 4 })).not.toHaveProperty('insets');
  });

  it('cuts long lists before normalising their entries', () => {
    const runs = [{ text: 5 }, ...Array.from({ length: 200 }, () => ({ text: 'r' }))];
    expect(normalizeTextParagraph({ runs })?.runs).toHaveLength(199);
    const paragraphs = Array.from({ length: 301 }, () => ({ runs: [] }));
    expect(normalizeTextBody({ paragraphs })?.paragraphs).toHaveLength(300);
  });
});

describe('cells and outlines', () => {
  it.each([
    ['a non-record', 'x', { text: '' }],
    ['a full cell', { text: 'a', bold: true, color: '#abcdef', fill: '#000000', align: 'center' }, { text: 'a', bold: true, color: '#ABCDEF', fill: '#000000', align: 'center' }],
    ['invalid fields', { text: 5, bold: 'y', color: 'red', align: 'up' }, { text: '' }],
  ])('cell: %s', (_, value, expected) => {
    expect(normalizeTableCell(value)).toEqual(expected);
  });

  it.each([
    [{ color: '#abcdef' }, { color: '#ABCDEF', width: 1, dash: 'solid' }],
    [{ color: '#abcdef', width: 99, dash: 'dot' }, { color: '#ABCDEF', width: 48, dash: 'dot' }],
    [{ width: 2 }, null],
    [[], null],
  ])('line %j', (value, expected) => {
    expect(normalizeLineStyle(value)).toEqual(expected);
  });
});
