import fc from 'fast-check';
import { beforeEach, describe, expect, it } from 'vitest';
import type { DeckOp } from './operations';
import { createDocumentStore, currentSlide, whenDeckWhole } from './store';
import type { DocumentStore, OpenDocument } from './store';
import { deckOf, rectShape } from './testDecks.test-util';
import type { Slide } from './types';

const shape = (id: string, x = 100, y = 100) => rectShape(id, x, y);

const slide = (id: string, fields: Partial<Slide> = {}): Slide => ({ id, layout: 'bullets', title: id, ...fields });

const docOf = (slides: Slide[], extra: Partial<OpenDocument> = {}): OpenDocument => ({
  id: 'doc_0000000000000001',
  title: 'Deck',
  content: deckOf(slides, 0),
  filePath: null,
  cloud: null,
  ...extra,
});

const abc = () => ['a', 'b', 'c'].map((id) => slide(id));
const rename = (id: string, title: string): DeckOp => ({ type: 'updateSlide', id, patch: { title } });

let clock = 0;
let timers: Array<{ at: number; run: () => void }> = [];
let store: DocumentStore;

function advance(ms: number) {
  clock += ms;
  const due = timers.filter((t) => t.at <= clock);
  timers = timers.filter((t) => t.at > clock);
  due.forEach((t) => t.run());
}

beforeEach(() => {
  clock = 1_000_000;
  timers = [];
  store = createDocumentStore({ now: () => clock, setTimer: (run, ms) => timers.push({ at: clock + ms, run }) });
});

const state = () => store.getState();
const titles = () => state().doc!.content.slides.map((s) => s.title);

describe('open and close', () => {
  it('opens clean at the first slide with the real slide count', () => {
    state().open(docOf(abc()));
    expect(state()).toMatchObject({ dirty: false, slideId: 'a', slideSelection: ['a'], past: [], future: [] });
    expect(state().doc!.content.meta.slideCount).toBe(3);
  });

  it('gives a document without id a fresh id each time', () => {
    const { id: _drop, ...withoutId } = docOf(abc());
    state().open(withoutId);
    const first = state().doc!.id;
    state().open(withoutId);
    expect(first).toMatch(/^doc_[0-9a-f]{16}$/);
    expect(state().doc!.id).not.toBe(first);
  });

  it('opens an empty deck with no current slide, dirty when asked', () => {
    state().open(docOf([]), { dirty: true });
    expect(state()).toMatchObject({ dirty: true, slideId: null, slideSelection: [] });
  });

  it('close keeps the clipboard for the next document', () => {
    state().open(docOf(abc()));
    state().copy({ kind: 'slides', slides: [slide('x')] });
    state().close();
    expect(state()).toMatchObject({ doc: null, slideId: null, dirty: false, past: [] });
    state().open(docOf(abc()));
    expect(state().clipboard).toEqual({ kind: 'slides', slides: [slide('x')] });
  });
});

describe('apply', () => {
  it.each([
    { name: 'without a document', open: false, ops: [rename('a', 'x')] },
    { name: 'with an empty list', open: true, ops: [] },
    { name: 'when the deck stays the same value', open: true, ops: [rename('zz', 'x')] },
  ])('changes nothing $name', ({ open, ops }) => {
    if (open) state().open(docOf(abc()));
    const before = state();
    state().apply(ops, { highlight: true });
    expect(state()).toBe(before);
    expect(timers).toHaveLength(0);
  });

  it('records the old content, marks dirty, keeps slideCount true and clears redo', () => {
    state().open(docOf(abc()));
    const old = state().doc!.content;
    state().apply([{ type: 'deleteSlides', ids: ['c'] }]);
    expect(state().past).toEqual([{ content: old, slideId: 'a' }]);
    expect(state().past[0].content).toBe(old);
    expect(state().dirty).toBe(true);
    expect(state().doc!.content.meta.slideCount).toBe(2);
    state().undo();
    expect(state().future).toHaveLength(1);
    state().apply([rename('a', 'x')]);
    expect(state().future).toEqual([]);
  });

  it.each([
    { name: 'same key under the window: one step', steps: [['k', 1000], ['k', 1000]], undoSteps: 1 },
    { name: 'same key at 1,300 ms gaps: three steps', steps: [['k', 1300], ['k', 1300]], undoSteps: 3 },
    { name: 'a gap of exactly 1,200 ms starts a new step', steps: [['k', 1200]], undoSteps: 2 },
    { name: 'a keyless change between keyed ones splits them', steps: [[null, 100], ['k', 100]], undoSteps: 3 },
    { name: 'another key starts a new step', steps: [['j', 100]], undoSteps: 2 },
    { name: 'the empty key never merges', steps: [['', 100]], undoSteps: 2, firstKey: '' },
    { name: 'a long run merges while each gap is short', steps: Array(10).fill(['k', 1100]), undoSteps: 1 },
  ] as const)('$name', ({ steps, undoSteps, ...rest }) => {
    const firstKey = 'firstKey' in rest ? rest.firstKey : 'k';
    state().open(docOf(abc()));
    const original = state().doc!.content;
    state().apply([rename('a', 'v0')], { coalesce: firstKey });
    steps.forEach(([key, gap], i) => {
      advance(gap);
      state().apply([rename('a', `v${i + 1}`)], key === null ? {} : { coalesce: key });
    });
    expect(state().past).toHaveLength(undoSteps);
    expect(state().past[0].content).toBe(original);
  });

  it('a caller can end a merge run by clearing the key', () => {
    state().open(docOf(abc()));
    state().apply([rename('a', '1')], { coalesce: 'drag' });
    store.setState({ coalesceKey: null });
    state().apply([rename('a', '2')], { coalesce: 'drag' });
    expect(state().past).toHaveLength(2);
  });

  it('keeps at most 100 undo steps', () => {
    state().open(docOf(abc()));
    for (let i = 0; i < 101; i++) state().apply([rename('a', `v${i}`)]);
    expect(state().past).toHaveLength(100);
    for (let i = 0; i < 100; i++) state().undo();
    expect(titles()[0]).toBe('v0');
    const before = state();
    state().undo();
    expect(state()).toBe(before);
    expect(state().future).toHaveLength(100);
  });

  it.each([
    { name: 'deleting the current slide picks the one that moved in', current: 'b', del: ['b'], expected: 'c' },
    { name: 'deleting the last slide picks the new last', current: 'c', del: ['c'], expected: 'b' },
    { name: 'deleting every slide leaves none current', current: 'b', del: ['a', 'b', 'c'], expected: null },
    { name: 'deleting another slide keeps the current one', current: 'c', del: ['a'], expected: 'c' },
  ])('$name', ({ current, del, expected }) => {
    state().open(docOf(abc()));
    state().goTo(current);
    state().apply([{ type: 'deleteSlides', ids: del }]);
    expect(state().slideId).toBe(expected);
  });

  it('select makes an inserted slide current and the only selected one; an unknown one falls back', () => {
    state().open(docOf(abc()));
    state().goTo('b');
    state().apply([{ type: 'insertSlides', at: 3, slides: [slide('n')] }], { select: 'n' });
    expect(state()).toMatchObject({ slideId: 'n', slideSelection: ['n'] });
    state().apply([rename('a', 'x')], { select: 'ghost' });
    expect(state()).toMatchObject({ slideId: 'n', slideSelection: ['ghost'] });
  });

  it('keeps valid selection keys on the same slide and drops them when the slide changes', () => {
    state().open(docOf([slide('a', { elements: [shape('e1'), shape('e2')], subtitle: 'sub' }), slide('b')]));
    state().select(['e1', 'e2', 'part:subtitle', 'part:title']);
    state().setEditing('part:title');
    state().select(['e1', 'e2', 'part:subtitle', 'part:title']);
    state().apply([
      { type: 'deleteElements', slideId: 'a', ids: ['e2'] },
      { type: 'updateSlide', id: 'a', patch: { subtitle: null } },
    ]);
    expect(state().selected).toEqual(['e1', 'part:title']);

    store.setState({ editing: 'part:title' });
    state().apply([rename('b', 'B')], { select: 'b' });
    expect(state().selected).toEqual([]);
    expect(state().editing).toBe('part:title');

    store.setState({ editing: 'e1' });
    state().apply([rename('b', 'B2')]);
    expect(state().editing).toBeNull();
  });

  it('keeps the very selection arrays when an edit leaves them whole, so their readers stay put', () => {
    state().open(docOf([slide('a', { elements: [shape('e1'), shape('e2')] }), slide('b')]));
    state().goTo('b', { extend: 'toggle' });
    state().goTo('a');
    state().select(['e1']);
    const { selected, slideSelection } = state();
    state().apply([{ type: 'deleteElements', slideId: 'a', ids: ['e2'] }]);
    expect(state().selected).toBe(selected);
    expect(state().slideSelection).toBe(slideSelection);
  });

  it('drops deleted slides from the rail selection', () => {
    state().open(docOf(abc()));
    state().goTo('b', { extend: 'toggle' });
    state().goTo('c', { extend: 'toggle' });
    state().apply([{ type: 'deleteSlides', ids: ['b'] }]);
    expect(state().slideSelection).toEqual(['a', 'c']);
  });

  it('highlights touched slides and every highlighting apply clears on its own timer', () => {
    state().open(docOf(abc()));
    state().apply([rename('a', '1')], { highlight: true });
    expect(state().highlight).toEqual(['a']);
    advance(2000);
    state().apply([rename('b', '2')], { highlight: true });
    state().apply([rename('c', '3')]);
    expect(state().highlight).toEqual(['b']);
    advance(400);
    expect(state().highlight).toEqual([]);
  });
});

describe('the rest of an opened file', () => {
  const firstOnly = () => state().open(docOf([slide('a')], { filePath: '/d/f.pptx' }), { restToCome: true });

  it('comes after what the user made meanwhile, in every undo step, as no undo step and no unsaved change', async () => {
    firstOnly();
    let whole = false;
    void whenDeckWhole(store).then(() => (whole = true));
    state().apply([rename('a', 'edited')]);
    state().apply([{ type: 'insertSlides', at: 1, slides: [slide('new')] }], { select: 'new' });
    state().undo();
    state().takeImportRest(state().doc!.id, { slides: [slide('b'), slide('c')], filePath: null });
    expect(state()).toMatchObject({ restToCome: false, dirty: true, slideId: 'a', past: [{}], future: [{}] });
    expect(titles()).toEqual(['edited', 'b', 'c']);
    expect(state().doc!.filePath).toBeNull();
    expect(state().doc!.content.meta.slideCount).toBe(3);
    await Promise.resolve();
    expect(whole).toBe(true);
    state().redo();
    expect(titles()).toEqual(['edited', 'new', 'b', 'c']);
    state().undo();
    state().undo();
    expect(titles()).toEqual(['a', 'b', 'c']);
    expect(state().past).toEqual([]);
  });

  it('leaves a document that was only opened clean, and is ignored once another document is open', () => {
    firstOnly();
    const id = state().doc!.id;
    state().takeImportRest(id, { slides: [slide('b')], filePath: '/d/f.pptx' });
    expect(state()).toMatchObject({ dirty: false, past: [], restToCome: false });
    expect(titles()).toEqual(['a', 'b']);
    state().takeImportRest(id, { slides: [slide('again')], filePath: null });
    expect(titles()).toEqual(['a', 'b']);

    firstOnly();
    state().close();
    expect(state().restToCome).toBe(false);
    state().open(docOf(abc(), { id: 'doc_0000000000000002' }));
    state().takeImportRest(id, { slides: [slide('late')], filePath: null });
    expect(titles()).toEqual(['a', 'b', 'c']);
  });
});

describe('undo and redo', () => {
  it('return to the slide that was current, else the first slide', () => {
    state().open(docOf(abc()));
    state().goTo('c');
    state().apply([{ type: 'deleteSlides', ids: ['c'] }]);
    expect(state().slideId).toBe('b');
    state().undo();
    expect(state()).toMatchObject({ slideId: 'c', dirty: true, coalesceKey: null, editing: null, selected: [] });
    state().redo();
    expect(state().slideId).toBe('b');
    expect(state().doc!.content.slides).toHaveLength(2);

    // A current slide that is not in the deck is remembered as such; undo then lands on the first slide.
    state().goTo('ghost');
    state().apply([rename('b', 'x')]);
    state().undo();
    expect(state().slideId).toBe('a');
  });

  it('leave the document dirty even at the saved content', () => {
    state().open(docOf(abc()));
    state().apply([rename('a', 'x')]);
    state().markSaved('/tmp/x.pptx');
    state().undo();
    expect(state().dirty).toBe(true);
  });

  it('keep the history consistent under any mix of changes, undo and redo', () => {
    const action = fc.oneof(
      fc.record({ kind: fc.constant('apply' as const), id: fc.constantFrom('a', 'b', 'c', 'n'), del: fc.boolean() }),
      fc.constant({ kind: 'undo' as const }),
      fc.constant({ kind: 'redo' as const }),
    );
    fc.assert(
      fc.property(fc.array(action, { maxLength: 40 }), (actions) => {
        store = createDocumentStore({ now: () => clock, setTimer: () => undefined });
        state().open(docOf(abc()));
        for (const a of actions) {
          if (a.kind === 'apply') {
            state().apply(
              a.del ? [{ type: 'deleteSlides', ids: [a.id] }] : [{ type: 'insertSlides', at: 0, slides: [slide(a.id)] }],
            );
          } else if (a.kind === 'undo') {
            const past = state().past;
            state().undo();
            if (past.length > 0) expect(state().doc!.content).toBe(past[past.length - 1].content);
          } else {
            state().redo();
          }
          const s = state();
          const slides = s.doc!.content.slides;
          expect(s.doc!.content.meta.slideCount).toBe(slides.length);
          expect(s.slideId === null ? slides.length === 0 : slides.some((x) => x.id === s.slideId)).toBe(true);
          expect(s.past.length).toBeLessThanOrEqual(100);
        }
      }),
    );
  });
});

describe('document fields', () => {
  it('setTitle marks dirty only on a real change; setCloud never does; markSaved cleans', () => {
    state().open(docOf(abc()));
    state().setTitle('Deck');
    expect(state().dirty).toBe(false);
    state().setCloud({ storagePath: 'x.pptx', deckId: null });
    expect(state().dirty).toBe(false);
    expect(state().doc!.cloud).toEqual({ storagePath: 'x.pptx', deckId: null });
    state().setTitle('New');
    expect(state()).toMatchObject({ dirty: true, past: [] });
    state().markSaved('/home/u/x.pptx');
    expect(state().dirty).toBe(false);
    expect(state().doc!.filePath).toBe('/home/u/x.pptx');
  });
});

describe('goTo', () => {
  const five = () => ['s1', 's2', 's3', 's4', 's5'].map((id) => slide(id));
  it.each([
    { name: 'plain', from: 's5', to: 's2', extend: undefined, selection: ['s2'] },
    { name: 'range upward', from: 's5', to: 's2', extend: 'range', selection: ['s2', 's3', 's4', 's5'] },
    { name: 'range downward', from: 's2', to: 's4', extend: 'range', selection: ['s2', 's3', 's4'] },
    { name: 'toggle on the only selected slide keeps it', from: 's3', to: 's3', extend: 'toggle', selection: ['s3'] },
    { name: 'toggle adds', from: 's3', to: 's1', extend: 'toggle', selection: ['s3', 's1'] },
  ] as const)('$name', ({ from, to, extend, selection }) => {
    state().open(docOf(five()));
    state().goTo(from);
    state().select(['part:title']);
    state().goTo(to, { extend });
    expect(state()).toMatchObject({ slideId: to, slideSelection: selection, selected: [], editing: null });
  });

  it('toggle can take the current slide out of the selection', () => {
    state().open(docOf(five()));
    state().goTo('s2', { extend: 'toggle' });
    state().goTo('s1', { extend: 'toggle' });
    expect(state()).toMatchObject({ slideId: 's1', slideSelection: ['s2'] });
  });
});

describe('selection and editing', () => {
  it('setEditing selects the key alone; null keeps the selection', () => {
    state().select(['a', 'b']);
    state().setEditing('a');
    expect(state()).toMatchObject({ editing: 'a', selected: ['a'] });
    state().setEditing(null);
    expect(state()).toMatchObject({ editing: null, selected: ['a'] });
  });
});

describe('clipboard', () => {
  it('copy keeps its own deep copy', () => {
    const el = shape('e1');
    state().copy({ kind: 'elements', elements: [el] });
    el.x = 999;
    expect(state().clipboard).toEqual({ kind: 'elements', elements: [shape('e1')] });
  });

  it('pasting elements twice cascades the copies', () => {
    state().open(docOf([slide('a', { elements: [shape('e1')] })]));
    state().copy({ kind: 'elements', elements: [shape('e1')] });
    state().pasteElements();
    state().pasteElements();
    const els = currentSlide(state())!.elements!;
    expect(els.map((e) => [e.x, e.y])).toEqual([
      [100, 100],
      [112, 112],
      [124, 124],
    ]);
    expect(new Set(els.map((e) => e.id)).size).toBe(3);
    expect(state().selected).toEqual([els[2].id]);
    expect(state().past).toHaveLength(2);
  });

  it('pastes slides after the current one with fresh ids, selected and highlighted', () => {
    state().open(docOf(abc()));
    state().goTo('b');
    state().copy({ kind: 'slides', slides: [slide('a', { elements: [shape('e1')] })] });
    state().pasteSlides();
    const slides = state().doc!.content.slides;
    expect(slides.map((s) => s.title)).toEqual(['a', 'b', 'a', 'c']);
    expect(slides[2].id).toMatch(/^s_/);
    expect(slides[2].elements![0].id).not.toBe('e1');
    expect(state()).toMatchObject({ slideId: slides[2].id, slideSelection: [slides[2].id], highlight: [slides[2].id] });
  });

  it('does nothing without the right clipboard, a document or room', () => {
    state().pasteSlides();
    state().open(docOf(Array.from({ length: 500 }, (_, i) => slide(`s${i}`))));
    state().copy({ kind: 'elements', elements: [shape('e1')] });
    const before = state();
    state().pasteSlides();
    expect(state()).toBe(before);
    state().copy({ kind: 'slides', slides: [slide('x')] });
    const full = state();
    state().pasteSlides();
    state().pasteElements();
    expect(state()).toBe(full);
  });
});
