// @vitest-environment jsdom
// An edit that arrives after its element or slide went away is dropped, not applied to whatever now
// stands at that place (nor to what is selected now).
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { newShape } from '../../deck/factories';
import type { Element, Slide } from '../../deck/types';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { SlideFieldsEditor } from './fields/SlideFieldsEditor';
import { ElementFormat } from './format/ElementFormat';
import { patchElements, patchSlide } from './paneEdits';
import { elementById, fieldNamed, fixedIds, openSampleDeck, slideById, store, typeInto } from './paneTesting.test-util';

let view: Mounted | undefined;
beforeEach(openSampleDeck);
afterEach(() => {
  view?.unmount();
  view = undefined;
});

/** Replaces the shape by another element at the same place in the list, and selects the newcomer. */
function replaceShape(): Element {
  const stranger = fixedIds(newShape('ellipse', '#000000'), 'e-stranger');
  act(() => {
    store().goTo('s-free');
    store().apply([
      { type: 'deleteElements', slideId: 's-free', ids: ['e-shape'] },
      { type: 'addElements', slideId: 's-free', elements: [stranger] },
      { type: 'orderElement', slideId: 's-free', id: 'e-stranger', order: 'backward' },
      { type: 'orderElement', slideId: 's-free', id: 'e-stranger', order: 'backward' },
    ]);
    store().select(['e-stranger']);
  });
  expect(slideById('s-free').elements![1].id).toBe('e-stranger');
  return stranger;
}

describe('edits of removed objects', () => {
  it('patchElements and patchSlide leave the deck alone when their target is gone', () => {
    replaceShape();
    const before = store().doc!.content;
    patchElements('s-free', ['e-shape'], () => ({ x: 1 }), 'x:e-shape');
    patchSlide('s-gone', () => ({ title: 'lost' }), 'title:s-gone');
    expect(store().doc!.content).toBe(before);
  });

  it('a format pane field of a removed element writes nothing, not even to the element now selected', async () => {
    const stale = elementById('s-free', 'e-shape');
    replaceShape();
    const before = store().doc!.content;
    view = await renderInLocale(<ElementFormat elements={[stale]} />);
    typeInto(fieldNamed('X'), '5');
    typeInto(fieldNamed('Width'), '77');
    expect(store().doc!.content).toBe(before);
  });

  it('a fields pane edit of a slide that undo removed writes nothing to the slide now at its place', async () => {
    const added: Slide = { id: 's-added', layout: 'bullets', title: 'New', bullets: [] };
    act(() => store().apply([{ type: 'insertSlides', at: 1, slides: [added] }]));
    const stale = slideById('s-added');
    act(() => store().undo());
    const before = store().doc!.content;
    view = await renderInLocale(<SlideFieldsEditor slide={stale} />);
    typeInto(document.querySelector('[data-testid="field-title"]') as HTMLInputElement, 'Typed late');
    expect(store().doc!.content).toBe(before);
    expect(slideById('s-title').title).toBe('Agenda');
  });
});
