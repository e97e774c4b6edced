// @vitest-environment jsdom
// How pane edits group into undo steps: typing in one field within the merge window is one step,
// another field or a pause starts a new one.
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { FormatPane } from './format/FormatPane';
import { NotesPane } from './NotesPane';
import { handleKeyDown } from '../shortcuts/useShortcuts';
import { elementById, fieldNamed, openSampleDeck, slideById, store, typeInto } from './paneTesting.test-util';

let view: Mounted;
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date', 'setTimeout', 'clearTimeout'] });
  openSampleDeck();
  window.addEventListener('keydown', handleKeyDown);
});
afterEach(() => {
  window.removeEventListener('keydown', handleKeyDown);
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

describe('Ctrl+Z and Ctrl+Y with the caret in a field', () => {
  /** Presses the chord in `field` as the window's key map sees it; true when the browser's own undo was kept off. */
  function press(field: HTMLElement, key: string, shift = false): boolean {
    const event = new KeyboardEvent('keydown', { key, ctrlKey: true, shiftKey: shift, bubbles: true, cancelable: true });
    act(() => {
      field.dispatchEvent(event);
    });
    return event.defaultPrevented;
  }
  const byTestId = <E extends HTMLElement>(id: string) => document.querySelector(`[data-testid="${id}"]`) as E;

  it('in the notes: undo and redo what was typed, as the deck and in the box', async () => {
    await showPane('s-title');
    const notes = byTestId<HTMLTextAreaElement>('notes');
    typeSeries(notes, ['first n', 'first no', 'first now']);
    expect(press(notes, 'z')).toBe(true);
    expect(slideById('s-title').notes).toBe('first');
    expect(notes.value).toBe('first');
    expect(press(notes, 'y')).toBe(true);
    expect(notes.value).toBe('first now');
    press(notes, 'z');
    press(notes, 'Z', true);
    expect(slideById('s-title').notes).toBe('first now');
  });

  it("in a field of the slide's form", async () => {
    await showPane('s-title');
    const title = byTestId<HTMLInputElement>('field-title');
    typeSeries(title, ['Agendas', 'Agendas!']);
    press(title, 'z');
    expect(title.value).toBe('Agenda');
    press(title, 'y');
    expect(slideById('s-title').title).toBe('Agendas!');
  });

  it("in an element's number field: the pane keeps the element and the field shows the stored value", async () => {
    await showPane('s-free', ['e-shape']);
    const before = elementById('s-free', 'e-shape').x;
    const x = fieldNamed('X');
    typeInto(x, '4');
    press(x, 'z');
    expect(elementById('s-free', 'e-shape').x).toBe(before);
    expect(store().selected).toEqual(['e-shape']);
    expect(fieldNamed('X')).toBe(x);
    expect(x.value).toBe(String(before));
    press(x, 'y');
    expect(x.value).toBe('4');
  });

  it('in a chart value cell: the cell shows the value undo brought back', async () => {
    await showPane('s-chart');
    const cell = byTestId<HTMLInputElement>('chart-v-0-0');
    typeSeries(cell, ['1', '15', '150']);
    press(cell, 'z');
    expect(slideById('s-chart').chart!.series[0].values[0]).toBe(10);
    expect(cell.value).toBe('10');
  });
});
