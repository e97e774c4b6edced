import { beforeEach, describe, expect, it } from 'vitest';
import { deckOf, rectShape } from '../../deck/testDecks.test-util';
import { useDocumentStore } from '../../deck/store';
import type { Element, Slide } from '../../deck/types';
import { templateById } from '../../design/catalog';
import {
  addSlide,
  changeSlideLayout,
  insertChart,
  insertTable,
  insertTextBox,
  alignSelection,
  clipboardMarker,
  copySelection,
  cutSelection,
  deleteSelectedSlides,
  deleteSelection,
  duplicateSelectedSlides,
  moveSelectedSlides,
  nudgeSelection,
  orderSelection,
  pasteClipboard,
  selectAllOnSlide,
  setClipboardWriter,
} from '.';

const store = () => useDocumentStore.getState();
const free = (id: string, elements: Element[] = []): Slide => ({ id, layout: 'free', elements });
const slideIds = () => store().doc!.content.slides.map((slide) => slide.id);
const elementsOf = () => store().doc!.content.slides.find((slide) => slide.id === store().slideId)!.elements ?? [];

function openDeck(slides: Slide[]) {
  store().open({ title: 't', content: deckOf(slides), filePath: null, cloud: null });
}

let written: string[];
beforeEach(() => {
  written = [];
  setClipboardWriter(async (text) => {
    written.push(text);
  });
});

describe('slide commands', () => {
  it('moves slides 2 and 4 of five down to 1, 3, 5, 2, 4; the last slide does not move further', () => {
    openDeck(['a', 'b', 'c', 'd', 'e'].map((id) => free(id)));
    useDocumentStore.setState({ slideSelection: ['b', 'd'] });
    moveSelectedSlides(1);
    expect(slideIds()).toEqual(['a', 'c', 'e', 'b', 'd']);
    const undoDepth = store().past.length;
    moveSelectedSlides(1);
    expect(store().past.length).toBe(undoDepth);
  });

  it('deleting every slide leaves one empty free slide and one undo restores all', () => {
    openDeck([free('a'), free('b')]);
    useDocumentStore.setState({ slideSelection: ['a', 'b'] });
    deleteSelectedSlides();
    expect(store().doc!.content.slides).toHaveLength(1);
    expect(store().doc!.content.slides[0]).toMatchObject({ layout: 'free', elements: [] });
    store().undo();
    expect(slideIds()).toEqual(['a', 'b']);
  });

  it('adds and duplicates nothing in a full deck and leaves no undo entry', () => {
    openDeck(Array.from({ length: 500 }, (_, i) => free('s' + i)));
    addSlide('bullets');
    duplicateSelectedSlides();
    expect(store().doc!.content.slides).toHaveLength(500);
    expect(store().past).toHaveLength(0);
  });

  it('duplicates the selected slides after the last of them, first copy current', () => {
    openDeck(['a', 'b', 'c'].map((id) => free(id)));
    useDocumentStore.setState({ slideSelection: ['a', 'b'] });
    duplicateSelectedSlides();
    expect(slideIds().slice(0, 2)).toEqual(['a', 'b']);
    expect(slideIds()[4]).toBe('c');
    expect(store().slideId).toBe(slideIds()[2]);
  });
});

describe('layout changes', () => {
  it('free and back keeps the bullets; another structured layout resets part offsets', () => {
    openDeck([{ id: 's', layout: 'bullets', title: 'T', bullets: ['x', 'y'], place: { title: { dx: 5, dy: 5 } }, elements: [] }]);
    changeSlideLayout('free');
    changeSlideLayout('bullets');
    expect(store().doc!.content.slides[0].bullets).toEqual(['x', 'y']);
    changeSlideLayout('agenda');
    expect(store().doc!.content.slides[0]).toMatchObject({ layout: 'agenda', place: null, bullets: ['x', 'y'] });
    expect(store().past).toHaveLength(3);
  });
});

describe('element commands', () => {
  it('a new text box opens in the editor, but not on a full slide', () => {
    openDeck([free('s')]);
    insertTextBox();
    expect(store().editing).toBe(store().selected[0]);
    openDeck([free('s', Array.from({ length: 400 }, (_, i) => rectShape('r' + i)))]);
    insertTextBox();
    expect(store().editing).toBeNull();
    expect(elementsOf()).toHaveLength(400);
  });

  it("new text boxes, tables and charts on a dark template take the theme's text colour", () => {
    openDeck([free('s')]);
    const chalkboard = templateById('chalkboard')!;
    store().apply([{ type: 'setTheme', theme: { preset: 'editorial', style: structuredClone(chalkboard.style) as never, templateId: 'chalkboard' } }]);
    insertTextBox();
    insertTable(3, 2);
    insertChart({ category: 'Category', series: 'Series' });
    const [text, table, chart] = elementsOf();
    expect(text.kind === 'text' && text.text.color).toBe('#FEFCF7');
    expect(table.kind === 'table' && table.style.color).toBe('#FEFCF7');
    expect(table.kind === 'table' && table.style.bandFill).not.toBe('#F3F4F6');
    expect(chart.kind === 'chart' && chart.style.color).toBe('#FEFCF7');
  });

  it('five quick nudges move 5 pt and undo in one step; locked elements stay', () => {
    openDeck([free('s', [rectShape('a', 10, 10), { ...rectShape('l', 50, 50), locked: true }])]);
    store().select(['a', 'l']);
    for (let i = 0; i < 5; i++) nudgeSelection(1, 0);
    expect(elementsOf().map((e) => e.x)).toEqual([15, 50]);
    store().undo();
    expect(elementsOf().map((e) => e.x)).toEqual([10, 50]);
  });

  it.each([
    ['center of one element centres on the slide', ['a'], 'center', { a: 475 }],
    ['center of two centres on their bounding box', ['a', 'b'], 'center', { a: 55, b: 45 }],
    ['left aligns a locked element too', ['a', 'l'], 'left', { a: 10, l: 10 }],
  ] as const)('align: %s', (_name, keys, edge, xs) => {
    openDeck([
      free('s', [
        { ...rectShape('a', 10, 0), w: 10 },
        { ...rectShape('b', 80, 0), w: 30 },
        { ...rectShape('l', 200, 0), locked: true },
      ]),
    ]);
    store().select([...keys]);
    alignSelection(edge);
    for (const [id, x] of Object.entries(xs)) expect(elementsOf().find((e) => e.id === id)!.x).toBe(x);
  });

  it('bring to front keeps the selection order: the last selected ends topmost', () => {
    openDeck([free('s', ['a', 'b', 'c'].map((id) => rectShape(id)))]);
    store().select(['a', 'b']);
    orderSelection('front');
    expect(elementsOf().map((e) => e.id)).toEqual(['c', 'a', 'b']);
  });

  it('select all takes the editable parts, then unlocked elements', () => {
    openDeck([
      { id: 's', layout: 'bullets', title: 'T', bullets: ['x'], elements: [rectShape('a'), { ...rectShape('l'), locked: true }] },
    ]);
    selectAllOnSlide();
    expect(store().selected).toEqual(['part:title', 'part:bullets', 'a']);
  });

  it('delete removes locked elements and empties parts', () => {
    openDeck([{ id: 's', layout: 'bullets', title: 'T', subtitle: 'S', elements: [{ ...rectShape('l'), locked: true }] }]);
    store().select(['l', 'part:subtitle']);
    deleteSelection();
    const slide = store().doc!.content.slides[0];
    expect(slide.elements).toEqual([]);
    expect(slide.subtitle).toBeNull();
    expect(store().past).toHaveLength(1);
  });
});

describe('clipboard', () => {
  it('copy of elements writes the marker and three pastes cascade 12, 24, 36 pt', async () => {
    openDeck([free('s', [rectShape('a', 100, 100)])]);
    store().select(['a']);
    expect(await copySelection()).toBe(true);
    expect(written).toEqual([clipboardMarker]);
    expect(clipboardMarker).toMatch(/^tessaron-slides-clip:[0-9a-z]+$/);
    pasteClipboard();
    pasteClipboard();
    pasteClipboard();
    expect(elementsOf().map((e) => e.x)).toEqual([100, 112, 124, 136]);
  });

  it('copy of a part puts its text on the system clipboard, not the marker', async () => {
    openDeck([{ id: 's', layout: 'bullets', title: 'Hello', bullets: ['one', 'two'], elements: [] }]);
    store().select(['part:title', 'part:bullets']);
    const held = store().clipboard;
    await copySelection();
    expect(written).toEqual(['Hello\none\ntwo']);
    expect(store().clipboard).toBe(held);
  });

  it('cut deletes only after the clipboard write succeeded', async () => {
    openDeck([free('s', [rectShape('a')])]);
    store().select(['a']);
    setClipboardWriter(() => Promise.reject(new Error('denied')));
    await cutSelection();
    expect(elementsOf().map((e) => e.id)).toEqual(['a']);
    setClipboardWriter(async () => {});
    await cutSelection();
    expect(elementsOf()).toEqual([]);
  });

  it('cut with nothing selected on the slide cuts the current slide', async () => {
    openDeck([free('a'), free('b')]);
    await cutSelection();
    expect(slideIds()).toEqual(['b']);
    expect(store().clipboard).toMatchObject({ kind: 'slides' });
  });
});
