// @vitest-environment jsdom
// The format pane follows the selection and writes each field to every selected element it concerns.
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { newImage, newShape, newTable, newTextBox } from '../../../deck/factories';
import type { Element, Slide, TableElement } from '../../../deck/types';
import { SlideCanvas } from '../../canvas/SlideCanvas';
import { renderInLocale, type Mounted } from '../../controls/renderInLocale.test-util';
import { useUiStore } from '../../../kit/state/uiStore';
import { buttonNamed, click, deckWith, fieldNamed, fixedIds, leave, store, typeInto } from '../paneTesting.test-util';
import { FormatPane } from './FormatPane';

let view: Mounted;
afterEach(() => view?.unmount());

const text = fixedIds(newTextBox('Hi'), 'e-text');
const picture = fixedIds(newImage('asset:0123456789abcdef0123456789abcdef.png', null, 'logo'), 'e-pic');
const line = fixedIds(newShape('line', '#F08C00'), 'e-line');
const bare = { ...fixedIds(newShape('rect', '#F08C00'), 'e-rect'), line: null };
const locked = { ...fixedIds(newShape('ellipse', '#F08C00'), 'e-locked'), locked: true };
const wide = (cols: number, rows = 2): TableElement => {
  const table = fixedIds(newTable(rows, Math.min(cols, 10), '#F08C00'), 'e-table');
  return { ...table, cols: cols === 3 ? [0.5, 0.3, 0.2] : table.cols };
};

async function show(elements: Element[], selected: string[], extra: Slide[] = []) {
  store().open({ title: 't', filePath: null, cloud: null, content: deckWith([{ id: 's1', layout: 'free', elements }, ...extra]) });
  act(() => store().select(selected));
  view = await renderInLocale(<FormatPane />);
}

const el = (id: string) => store().doc!.content.slides[0].elements!.find((e) => e.id === id)!;
const title = () => document.querySelector('[data-testid="format-title"]')!.textContent;
const sections = () => [...document.querySelectorAll('.pane-section-title')].map((h) => h.textContent);

describe('format pane sections', () => {
  it.each([
    { name: 'text box then picture', elements: [text, picture], title: '2 objects', sections: ['Fill and line', 'Text', 'Arrange'] },
    { name: 'picture then text box', elements: [picture, text], title: '2 objects', sections: ['Arrange'] },
    { name: 'one picture', elements: [picture], title: 'Picture', sections: ['Size and position', 'Picture', 'Arrange'] },
    { name: 'one table', elements: [wide(3)], title: 'Table', sections: ['Size and position', 'Table', 'Arrange'] },
  ])('$name: title $title, sections $sections', async ({ elements, title: expected, sections: wanted }) => {
    await show(elements, elements.map((e) => e.id));
    expect(title()).toBe(expected);
    expect(sections()).toEqual(wanted);
  });

  it('with only a slide part selected it shows the slide fields', async () => {
    store().open({ title: 't', filePath: null, cloud: null, content: deckWith([{ id: 's1', layout: 'bullets', title: 'T', elements: [text] }]) });
    act(() => store().select(['part:title']));
    view = await renderInLocale(<FormatPane />);
    expect(title()).toBe('Slide');
    expect(document.querySelector('[data-testid="slide-layout"]')).not.toBeNull();
  });

  it('close stores formatOpen false', async () => {
    await show([text], ['e-text']);
    click(buttonNamed('Close'));
    expect(useUiStore.getState().formatOpen).toBe(false);
  });
});

describe('format pane fields', () => {
  it('rotation 400 is stored as typed; 12.34 in X stores 12.34 and shows 12.3 after leaving; an emptied width writes nothing', async () => {
    await show([bare], ['e-rect']);
    typeInto(fieldNamed('Rotation'), '400');
    expect(el('e-rect').rot).toBe(400);
    const x = fieldNamed('X');
    typeInto(x, '12.34');
    leave(x);
    expect(el('e-rect').x).toBe(12.34);
    expect(x.value).toBe('12.3');
    const width = fieldNamed('Width');
    const w = el('e-rect').w;
    typeInto(width, '');
    expect(el('e-rect').w).toBe(w);
    typeInto(width, '-20');
    expect(el('e-rect').w).toBe(0);
  });

  it('a line shape shows Line but no Fill; No color removes the line and its width and dash fields', async () => {
    await show([line], ['e-line']);
    const labels = () => [...document.querySelectorAll('.pane-label')].map((l) => l.textContent);
    expect(labels()).toContain('Line');
    expect(labels()).not.toContain('Fill');
    expect(labels()).toContain('Line width');
    click(document.querySelector('button[title="Line"]')!);
    click(buttonNamed('No color'));
    expect((el('e-line') as { line: unknown }).line).toBeNull();
    expect(labels()).not.toContain('Line width');
  });

  it('a line colour for a shape without a line gives a solid 1.5 pt line', async () => {
    await show([bare], ['e-rect']);
    click(document.querySelector('button[title="Line"]')!);
    click(document.querySelector('button[aria-label="#C00000"]')!);
    expect((el('e-rect') as { line: unknown }).line).toEqual({ color: '#C00000', width: 1.5, dash: 'solid' });
  });

  it('Lock flips each element by its own value; the text follows the first', async () => {
    await show([locked, bare], ['e-locked', 'e-rect']);
    click(buttonNamed('Unlock'));
    expect([el('e-locked').locked, el('e-rect').locked]).toEqual([false, true]);
    expect(buttonNamed('Lock')).toBeTruthy();
  });

  it('line spacing goes to every selected text element with one key', async () => {
    const other = fixedIds(newTextBox('B'), 'e-text2');
    await show([text, other, picture], ['e-text', 'e-text2', 'e-pic']);
    typeInto(fieldNamed('Line spacing'), '1.5');
    expect([el('e-text'), el('e-text2')].map((e) => (e as { text: { lineHeight?: number } }).text.lineHeight)).toEqual([1.5, 1.5]);
    expect(store().coalesceKey).toBe('lh:e-text');
  });
});

describe('picture and video sections', () => {
  it('fit, corner radius (never below 0) and alt text of one picture', async () => {
    await show([picture], ['e-pic']);
    const fit = fieldNamed<HTMLSelectElement>('Fit');
    act(() => {
      fit.value = 'contain';
      fit.dispatchEvent(new Event('change', { bubbles: true }));
    });
    typeInto(fieldNamed('Corner radius'), '-4');
    typeInto(fieldNamed('Alt text'), 'z'.repeat(600));
    expect(el('e-pic')).toMatchObject({ fit: 'contain', radius: 0, alt: 'z'.repeat(500) });
    typeInto(fieldNamed('Alt text'), '');
    expect((el('e-pic') as { alt: string | null }).alt).toBe('');
  });

  it.each(['Play automatically', 'Loop', 'Mute'])('the video switch %s sets its flag', async (label) => {
    const video = { ...fixedIds(newImage('asset:v.mp4'), 'e-video'), kind: 'video', poster: null, autoplay: false, loop: false, muted: false };
    await show([video as unknown as Element], ['e-video']);
    click(document.querySelector(`[role="switch"][aria-label="${label}"]`)!);
    const flags = el('e-video') as unknown as Record<string, boolean>;
    expect({ autoplay: flags.autoplay, loop: flags.loop, muted: flags.muted }).toEqual({
      autoplay: label === 'Play automatically',
      loop: label === 'Loop',
      muted: label === 'Mute',
    });
  });
});

describe('table section', () => {
  const table = () => el('e-table') as TableElement;

  it('10 columns disable Add column; removing a column gives equal widths', async () => {
    await show([wide(10)], ['e-table']);
    expect(buttonNamed('Add column').disabled).toBe(true);
    view.unmount();
    await show([wide(3)], ['e-table']);
    click(buttonNamed('Remove column'));
    expect(table().cols).toEqual([0.5, 0.5]);
    expect(table().rows.every((row) => row.length === 2)).toBe(true);
  });

  it.each([
    { rows: 40, add: true, remove: false },
    { rows: 1, add: false, remove: true },
  ])('$rows rows: Add row disabled $add, Remove row disabled $remove', async ({ rows, add, remove }) => {
    const big = { ...wide(2), rows: Array.from({ length: rows }, () => [{ text: '' }, { text: '' }]) };
    await show([big], ['e-table']);
    expect((document.querySelector('[data-testid="table-add-row"]') as HTMLButtonElement).disabled).toBe(add);
    expect(buttonNamed('Remove row').disabled).toBe(remove);
  });

  it('typing in a cell keeps its other properties and merges per cell', async () => {
    const styled = { ...wide(2), rows: [[{ text: 'a', bold: true }, { text: 'b' }], [{ text: 'c' }, { text: 'd' }]] };
    await show([styled], ['e-table']);
    typeInto(document.querySelector('[data-testid="cell-0-0"]') as HTMLInputElement, 'A1');
    expect(table().rows[0][0]).toEqual({ text: 'A1', bold: true });
    expect(store().coalesceKey).toBe('cell:e-table:0:0');
  });
});

describe('chart section', () => {
  it('a pie lists every style colour; a bar one per series', async () => {
    const chart = {
      ...fixedIds(newShape('rect'), 'e-chart'),
      kind: 'chart' as const,
      chart: { type: 'bar' as const, categories: ['A'], series: [{ name: 'S', values: [1] }], unit: null, caption: null },
      style: { colors: ['#111111', '#222222', '#333333'], color: '#000000', font: null },
    };
    await show([chart as unknown as Element], ['e-chart']);
    const seriesColours = () => document.querySelectorAll('button[title^="Series "]').length;
    expect(seriesColours()).toBe(1);
    click(document.querySelector('[data-testid="chart-type-pie"]')!);
    expect(seriesColours()).toBe(3);
    click(document.querySelector('[data-testid="chart-type-bar"]')!);
    expect(seriesColours()).toBe(1);
  });
});

describe('format pane during a canvas drag', () => {
  afterEach(() => vi.restoreAllMocks());

  it('holds the position fields while the element moves and shows where it landed on release', async () => {
    // The stage drawn 1:1 in slide points, so pointer travel is travel in points.
    vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue(DOMRect.fromRect({ x: 0, y: 0, width: 960, height: 540 }));
    store().open({ title: 't', filePath: null, cloud: null, content: deckWith([{ id: 's1', layout: 'free', elements: [{ ...bare, x: 100, y: 100 }] }]) });
    act(() => store().select(['e-rect']));
    view = await renderInLocale(
      <>
        <SlideCanvas />
        <FormatPane />
      </>,
    );
    const pointer = (target: EventTarget, type: string, x: number) =>
      act(() => {
        target.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0, clientX: x, clientY: 130 }));
      });
    pointer(document.querySelector('[data-element-id="e-rect"]')!, 'pointerdown', 130);
    pointer(window, 'pointermove', 160);
    pointer(window, 'pointermove', 333.3);
    expect(fieldNamed('X').value).toBe('100');
    pointer(window, 'pointerup', 333.3);
    expect(el('e-rect').x).toBe(303.3);
    expect(fieldNamed('X').value).toBe('303.3');
    expect(store().past).toHaveLength(1);
  });
});
