// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import { deckOf, rectShape } from '../../deck/testDecks.test-util';
import type { Element } from '../../deck/types';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { useUiStore } from '../../kit/state/uiStore';
import { SlideCanvas } from './SlideCanvas';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const table: Element = {
  id: 'tbl',
  kind: 'table',
  x: 0,
  y: 0,
  w: 100,
  h: 50,
  rows: [[{ text: 'a' }]],
  cols: [1],
  header: false,
  banded: false,
  style: { size: 12, color: '#000000', font: null, headerFill: '#000000', headerColor: '#FFFFFF', bandFill: '#EEEEEE', borderColor: '#CCCCCC' },
};

let view: Mounted;
const q = (selector: string) => view.container.querySelectorAll(selector);
const select = (keys: string[]) => act(() => useDocumentStore.getState().select(keys));

beforeEach(async () => {
  useDocumentStore.getState().open({
    title: 't',
    filePath: null,
    cloud: null,
    content: deckOf([{ id: 's', layout: 'free', elements: [rectShape('a', 10, 10), { ...rectShape('l', 50, 50), locked: true }, table] }]),
  });
  view = await renderInLocale(<SlideCanvas />);
});

afterEach(() => view.unmount());

describe('SlideCanvas', () => {
  it('reports the fit of the area before its first measurement', () => {
    // 800 x 450 area: min(736, 386 x 16 / 9) = 686.2 px, 54 % of 1280.
    expect(useUiStore.getState().fitPercent).toBe(54);
    expect(q('[data-testid="stage-bg"]')).toHaveLength(1);
    expect([...q('.hit')].map((hit) => hit.getAttribute('data-testid'))).toEqual(['el-shape', 'el-shape', 'el-table']);
  });

  it.each([
    ['one unlocked shape: eight handles and the rotation handle', ['a'], 8, 1],
    ['a table: handles without rotation', ['tbl'], 8, 0],
    ['a locked element: a dashed frame only', ['l'], 0, 0],
    ['two elements: frames only', ['a', 'tbl'], 0, 0],
  ])('%s', (_name, keys, handles, rotate) => {
    select(keys);
    expect(q('.sel-box')).toHaveLength(keys.length);
    expect(q('.sel-handle')).toHaveLength(handles);
    expect(q('[data-testid="handle-rotate"]')).toHaveLength(rotate);
    if (keys[0] === 'l') expect(q('.sel-box[data-locked]')).toHaveLength(1);
  });

  it('offers only Paste in the context menu without a selection', () => {
    act(() => {
      q('[data-testid="stage-bg"]')[0].dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: 5, clientY: 5 }));
    });
    const items = [...document.querySelectorAll('[data-testid="context-menu"] [role="menuitem"]')] as HTMLButtonElement[];
    expect(items.map((item) => item.disabled)).toEqual([true, true, false, true, true, true]);
  });

  it('a right-click on an unselected element selects it alone before the menu opens', () => {
    select(['tbl']);
    act(() => {
      q('[data-element-id="a"]')[0].dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
    });
    expect(useDocumentStore.getState().selected).toEqual(['a']);
    expect(document.querySelectorAll('[data-testid="context-menu"] [role="menuitem"]:not(:disabled)')).toHaveLength(6);
  });

  it('shows a move by placing the element on screen and changes the deck once, on release, with its snapping guide', () => {
    // The stage drawn 1:1 in slide points, so pointer travel is travel in points.
    const box = vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue(DOMRect.fromRect({ x: 0, y: 0, width: 960, height: 540 }));
    const pointer = (target: EventTarget, type: string, x: number, y: number, altKey = false) =>
      act(() => {
        target.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0, clientX: x, clientY: y, altKey }));
      });
    try {
      const content = useDocumentStore.getState().doc!.content;
      const shape = () => useDocumentStore.getState().doc!.content.slides[0].elements![0];
      // The shape's drawn box, its hit box and its selection frame.
      const nodes = () => [q('.sv-layer > .sv-el')[0], q('.hit[data-element-id="a"]')[0], q('.sel-box')[0]] as HTMLElement[];
      pointer(q('[data-element-id="a"]')[0], 'pointerdown', 15, 15);
      // The shape's centre 2 pt right of the slide's centre line snaps onto it: 465 pt to the right.
      pointer(window, 'pointermove', 15 + 467, 215);
      const line = q('.guide-v')[0] as HTMLElement;
      expect(line.style.left).toBe('50%');
      expect(q('.guide-h')).toHaveLength(0);
      expect(useDocumentStore.getState().doc!.content).toBe(content);
      const placed = () => nodes().map((node) => [node.style.left, node.style.top]);
      const after = [((475 / 960) * 100).toFixed(4) + '%', ((210 / 540) * 100).toFixed(4) + '%'];
      expect(placed()).toEqual(Array(3).fill(after));
      pointer(window, 'pointermove', 15 + 467, 215, true);
      expect(q('.guide-v')).toHaveLength(0);
      pointer(window, 'pointermove', 15 + 467, 215);
      expect(q('.guide-v')[0]).toBe(line);
      pointer(window, 'pointerup', 15 + 467, 215);
      expect(q('.guide-v')).toHaveLength(0);
      expect(line.isConnected).toBe(true);
      expect([shape().x, shape().y]).toEqual([475, 210]);
      expect(useDocumentStore.getState().past).toHaveLength(1);
      expect(placed()).toEqual(Array(3).fill(after));
    } finally {
      box.mockRestore();
    }
  });
});
