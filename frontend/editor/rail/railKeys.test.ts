import { describe, expect, it } from 'vitest';
import type { Slide, SlideLayout } from '../../deck/types';
import { railKeyAction } from './railKeys';

const deck: Slide[] = (['cover', 'bullets', 'chart', 'free'] as SlideLayout[]).map((layout, i) => ({ id: 's' + (i + 1), layout }));
const key = (k: string, mods: { altKey?: boolean; shiftKey?: boolean } = {}) => ({ key: k, altKey: false, shiftKey: false, ...mods });

describe('rail keys', () => {
  it.each([
    { name: 'ArrowDown steps to the next slide', event: key('ArrowDown'), current: 's2', action: { kind: 'goTo', slideId: 's3', range: false } },
    { name: 'ArrowUp on the first slide keeps it', event: key('ArrowUp'), current: 's1', action: { kind: 'goTo', slideId: 's1', range: false } },
    { name: 'ArrowDown on the last slide keeps it', event: key('ArrowDown'), current: 's4', action: { kind: 'goTo', slideId: 's4', range: false } },
    { name: 'no current slide goes to the first', event: key('ArrowDown'), current: null, action: { kind: 'goTo', slideId: 's1', range: false } },
    { name: 'Shift extends by range', event: key('ArrowDown', { shiftKey: true }), current: 's2', action: { kind: 'goTo', slideId: 's3', range: true } },
    { name: 'Alt+ArrowUp moves the selection up', event: key('ArrowUp', { altKey: true }), current: 's1', action: { kind: 'move', direction: -1 } },
    { name: 'Alt+ArrowDown moves it down', event: key('ArrowDown', { altKey: true, shiftKey: true }), current: 's1', action: { kind: 'move', direction: 1 } },
    { name: 'Delete deletes', event: key('Delete'), current: 's1', action: { kind: 'delete' } },
    { name: 'Backspace deletes', event: key('Backspace'), current: 's1', action: { kind: 'delete' } },
    { name: 'Enter on a cover adds bullets', event: key('Enter'), current: 's1', action: { kind: 'add', layout: 'bullets' } },
    { name: 'Enter on a chart adds a chart', event: key('Enter'), current: 's3', action: { kind: 'add', layout: 'chart' } },
    { name: 'Enter on a free slide adds a free slide', event: key('Enter'), current: 's4', action: { kind: 'add', layout: 'free' } },
    { name: 'Enter with no current slide adds bullets', event: key('Enter'), current: null, action: { kind: 'add', layout: 'bullets' } },
    { name: 'ArrowRight is not handled', event: key('ArrowRight'), current: 's1', action: null },
  ])('$name', ({ event, current, action }) => {
    expect(railKeyAction(event, deck, current)).toEqual(action);
  });

  it('arrows in an empty deck do nothing', () => {
    expect(railKeyAction(key('ArrowDown'), [], null)).toBeNull();
  });
});
