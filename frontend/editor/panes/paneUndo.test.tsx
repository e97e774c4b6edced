// @vitest-environment jsdom
// How pane edits group into undo steps: typing in one field within the merge window is one step,
// another field or a pause starts a new one.
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { FormatPane } from './format/FormatPane';
import { NotesPane } from './NotesPane';
import { elementById, fieldNamed, openSampleDeck, slideById, store, typeInto } from './paneTesting.test-util';

let view: Mounted;
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date', 'setTimeout', 'clearTimeout'] });
  openSampleDeck();
});
afterEach(() => {
  view?.unmount();
  vi.useRealTimers();
});

const steps = () => store().past.length;
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));

async function showPane(slideId: string, selected: string[] = []) {
  act(() => {
    store().goTo(slideId);
    store().select(selected);
  });
  view = await renderInLocale(
    <>
      <FormatPane />
      <NotesPane />
    </>,
  );
}

/** Types the texts into one field, `gap` ms apart. */
function typeSeries(field: HTMLInputElement | HTMLTextAreaElement, texts: string[], gap = 300) {
  texts.forEach((text, i) => {
    if (i > 0) wait(gap);
    typeInto(field, text);
  });
}

describe('undo steps of pane edits', () => {
  it.each([
    { name: 'typing in X within the window', gaps: [300, 300], steps: 1 },
    { name: 'a pause longer than the window between keystrokes', gaps: [300, 1300], steps: 2 },
    { name: 'each keystroke slower than the window', gaps: [1250, 1250], steps: 3 },
  ])('$name gives $steps step(s)', async ({ gaps, steps: expected }) => {
    await showPane('s-free', ['e-shape']);
    const x = fieldNamed('X');
    typeInto(x, '1');
    wait(gaps[0]);
    typeInto(x, '12');
    wait(gaps[1]);
    typeInto(x, '123');
    expect(elementById('s-free', 'e-shape').x).toBe(123);
    expect(steps()).toBe(expected);
  });

  it('X then Y are two steps; undo takes back Y first, then all of X', async () => {
    await showPane('s-free', ['e-shape']);
    const before = elementById('s-free', 'e-shape');
    typeSeries(fieldNamed('X'), ['4', '40']);
    typeSeries(fieldNamed('Y'), ['5', '50']);
    expect(steps()).toBe(2);
    act(() => store().undo());
    expect(elementById('s-free', 'e-shape')).toMatchObject({ x: 40, y: before.y });
    act(() => store().undo());
    expect(elementById('s-free', 'e-shape')).toMatchObject({ x: before.x, y: before.y });
  });

  it('the same field of two elements are two steps (the key names the element)', async () => {
    await showPane('s-free', ['e-shape']);
    typeInto(fieldNamed('X'), '7');
    act(() => store().select(['e-text']));
    typeInto(fieldNamed('X'), '8');
    expect(steps()).toBe(2);
  });

  it('title typing is one step, subtitle another; a layout-less field change is its own', async () => {
    await showPane('s-title');
    typeSeries(document.querySelector('[data-testid="field-title"]') as HTMLInputElement, ['A', 'Ag', 'Age']);
    expect(steps()).toBe(1);
    typeSeries(document.querySelector('[data-testid="field-subtitle"]') as HTMLInputElement, ['N', 'No']);
    expect(steps()).toBe(2);
    expect(slideById('s-title')).toMatchObject({ title: 'Age', subtitle: 'No' });
  });

  it('adding, deleting and typing in the bullet list within the window are one step', async () => {
    await showPane('s-title');
    const list = document.querySelector('[data-testid="field-bullets"]')!;
    act(() => [...list.querySelectorAll('button')].at(-1)!.click());
    wait(200);
    const inputs = list.querySelectorAll('input');
    typeInto(inputs[2], 'Three');
    wait(200);
    act(() => (list.querySelector('button[aria-label="Delete"]') as HTMLButtonElement).click());
    expect(slideById('s-title').bullets).toEqual(['Two', 'Three']);
    expect(steps()).toBe(1);
  });

  it('two chart value cells are two steps; several digits in one cell are one', async () => {
    await showPane('s-chart');
    const first = document.querySelector('[data-testid="chart-v-0-0"]') as HTMLInputElement;
    typeSeries(first, ['1', '15', '150']);
    expect(steps()).toBe(1);
    typeSeries(document.querySelector('[data-testid="chart-v-1-0"]') as HTMLInputElement, ['2', '25']);
    expect(steps()).toBe(2);
    expect(slideById('s-chart').chart!.series[0].values).toEqual([150, 25]);
  });

  it('chart element cells merge per element and cell', async () => {
    await showPane('s-free', ['e-chart']);
    typeSeries(document.querySelector('[data-testid="chart-v-0-0"]') as HTMLInputElement, ['3', '33']);
    typeSeries(document.querySelector('[data-testid="chart-v-1-0"]') as HTMLInputElement, ['4']);
    expect(steps()).toBe(2);
    expect(store().coalesceKey).toBe('chart-v1-0:e-chart');
  });

  it('notes: continuous typing is one step however long; another slide is another step; clearing undoes in one', async () => {
    await showPane('s-title');
    const notes = () => document.querySelector('[data-testid="notes"]') as HTMLTextAreaElement;
    let text = 'first';
    for (let i = 0; i < 12; i++) {
      text += 'x';
      wait(900);
      typeInto(notes(), text);
    }
    expect(steps()).toBe(1);
    act(() => store().goTo('s-chart'));
    expect(notes().value).toBe('');
    typeInto(notes(), 'chart notes');
    expect(steps()).toBe(2);
    wait(2000);
    act(() => store().goTo('s-title'));
    typeInto(notes(), '');
    expect(slideById('s-title').notes).toBe('');
    act(() => store().undo());
    expect(slideById('s-title').notes).toBe(text);
    typeInto(notes(), 'n'.repeat(20000));
    expect(slideById('s-title').notes).toHaveLength(18000);
  });

  it('with no slide there is no notes band', async () => {
    act(() => store().apply([{ type: 'replaceAllSlides', slides: [] }]));
    view = await renderInLocale(<NotesPane />);
    expect(document.querySelector('[data-testid="notes"]')).toBeNull();
  });
});
