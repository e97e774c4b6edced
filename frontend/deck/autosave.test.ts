import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Mock } from 'vitest';
import { createDraftAutosave, draftInputOf } from './autosave';
import type { DraftInput } from './autosave';
import { createDocumentStore } from './store';
import type { DocumentStore } from './store';
import type { Deck, Slide } from './types';

const slides: Slide[] = [
  { id: 'a', layout: 'cover', title: 'A' },
  { id: 'b', layout: 'bullets', title: 'B' },
];
const deck: Deck = {
  version: '2.0',
  theme: { preset: 'minimal' },
  meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 2 },
  slides,
};
const DOC_ID = 'doc_00000000000000aa';
const openDoc = (options?: { dirty?: boolean }) =>
  store.getState().open({ id: DOC_ID, title: 'Plan', content: deck, filePath: '/home/u/plan.pptx', cloud: null }, options);
const edit = (title: string) => store.getState().apply([{ type: 'updateSlide', id: 'a', patch: { title } }]);

/** A host call that the test settles by hand. */
function deferred() {
  let resolve!: () => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<void>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

let store: DocumentStore;
let calls: string[];
let saved: DraftInput[];
let log: Mock<(...values: unknown[]) => void>;
let saveDraft: Mock<(input: DraftInput) => Promise<unknown>>;
let deleteDraftCall: Mock<(id: string) => Promise<unknown>>;
let autosave: ReturnType<typeof createDraftAutosave>;
let stop: () => void;

beforeEach(() => {
  vi.useFakeTimers();
  store = createDocumentStore();
  calls = [];
  saved = [];
  log = vi.fn<(...values: unknown[]) => void>();
  saveDraft = vi.fn(async (input: DraftInput) => {
    calls.push('save');
    saved.push(input);
  });
  deleteDraftCall = vi.fn(async (id: string) => {
    calls.push(`delete ${id}`);
  });
  autosave = createDraftAutosave({ store, saveDraft, deleteDraft: deleteDraftCall, log });
  stop = autosave.start();
});

afterEach(() => {
  stop();
  vi.useRealTimers();
});

describe('when a draft is saved', () => {
  it('a burst of edits makes one save 1,500 ms after the last change', async () => {
    openDoc();
    for (let t = 0; t < 5000; t += 400) {
      edit(`t${t}`);
      await vi.advanceTimersByTimeAsync(400);
    }
    await vi.advanceTimersByTimeAsync(1099);
    expect(saveDraft).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(saveDraft).toHaveBeenCalledTimes(1);
    expect(JSON.parse(saved[0].content).content.slides[0].title).toBe('t4800');
  });

  it('the save waits the full delay after the last change', async () => {
    openDoc();
    edit('x');
    await vi.advanceTimersByTimeAsync(1499);
    expect(saveDraft).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(saveDraft).toHaveBeenCalledTimes(1);
  });

  it('selection and slide changes neither start nor restart the timer', async () => {
    openDoc();
    store.getState().goTo('b');
    store.getState().select(['part:title']);
    await vi.advanceTimersByTimeAsync(5000);
    expect(saveDraft).not.toHaveBeenCalled();

    edit('x');
    await vi.advanceTimersByTimeAsync(1000);
    store.getState().goTo('a');
    store.getState().copy({ kind: 'slides', slides });
    await vi.advanceTimersByTimeAsync(500);
    expect(saveDraft).toHaveBeenCalledTimes(1);
  });

  it('a clean document that was never changed is never sent', async () => {
    openDoc();
    store.getState().setCloud({ storagePath: 'x', deckId: null });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(saveDraft).not.toHaveBeenCalled();
  });

  it('a document restored dirty is saved again under its draft id', async () => {
    openDoc({ dirty: true });
    await vi.advanceTimersByTimeAsync(1500);
    expect(saved).toHaveLength(1);
    expect(saved[0]).toMatchObject({ id: DOC_ID, title: 'Plan', path: '/home/u/plan.pptx' });
  });

  it("an edit made while an opened file's other slides are read is saved with them, once they are in", async () => {
    store.getState().open({ id: DOC_ID, title: 'Plan', content: { ...deck, slides: [slides[0]] }, filePath: null, cloud: null }, { restToCome: true });
    edit('early');
    await vi.advanceTimersByTimeAsync(5000);
    expect(saveDraft).not.toHaveBeenCalled();
    store.getState().takeImportRest(DOC_ID, { slides: [slides[1]], filePath: null });
    await vi.advanceTimersByTimeAsync(1500);
    expect(JSON.parse(saved[0].content).content.slides.map((s: Slide) => s.title)).toEqual(['early', 'B']);
  });

  it('a title change alone is saved', async () => {
    openDoc();
    store.getState().setTitle('Renamed');
    await vi.advanceTimersByTimeAsync(1500);
    expect(saved[0].title).toBe('Renamed');
  });
});

describe('the draft payload', () => {
  it('is compact JSON of title, content and cloud in that order', () => {
    const input = draftInputOf({ id: DOC_ID, title: 'T', content: deck, filePath: null, cloud: null });
    expect(input).toEqual({ id: DOC_ID, title: 'T', path: null, content: expect.any(String) });
    expect(input.content).toBe(JSON.stringify({ title: 'T', content: deck, cloud: null }));
    expect(Object.keys(JSON.parse(input.content))).toEqual(['title', 'content', 'cloud']);
  });
});

describe('saving then deleting', () => {
  it('a save and delete within the delay sends no draft', async () => {
    openDoc();
    edit('x');
    await vi.advanceTimersByTimeAsync(800);
    store.getState().markSaved('/home/u/plan.pptx');
    await autosave.deleteDraft(DOC_ID);
    await vi.advanceTimersByTimeAsync(5000);
    expect(calls).toEqual([`delete ${DOC_ID}`]);
  });

  it('a delete waits for a save already on its way', async () => {
    const slow = deferred();
    saveDraft.mockImplementationOnce(() => {
      calls.push('save started');
      return slow.promise.then(() => calls.push('save done'));
    });
    openDoc();
    edit('x');
    await vi.advanceTimersByTimeAsync(1500);
    store.getState().markSaved('/home/u/plan.pptx');
    const deleting = autosave.deleteDraft(DOC_ID);
    await vi.advanceTimersByTimeAsync(0);
    expect(deleteDraftCall).not.toHaveBeenCalled();
    slow.resolve();
    await deleting;
    expect(calls).toEqual(['save started', 'save done', `delete ${DOC_ID}`]);
  });

  it('a timer that fires after the document was saved does nothing', async () => {
    openDoc();
    edit('x');
    store.getState().markSaved(null);
    await vi.advanceTimersByTimeAsync(1500);
    expect(saveDraft).not.toHaveBeenCalled();
  });
});

describe('failures', () => {
  it('a refused save is logged, leaves the document dirty, and the next change tries again', async () => {
    const refusal = { code: 'DRAFT_TOO_LARGE', status: 413 };
    saveDraft.mockRejectedValueOnce(refusal);
    openDoc();
    edit('x');
    await vi.advanceTimersByTimeAsync(1500);
    expect(log).toHaveBeenCalledWith('draft save failed', refusal);
    expect(store.getState().dirty).toBe(true);
    edit('y');
    await vi.advanceTimersByTimeAsync(1500);
    expect(saveDraft).toHaveBeenCalledTimes(2);
  });

  it('a failed save does not block a later delete, and a failed delete still settles', async () => {
    saveDraft.mockRejectedValueOnce(new Error('disk'));
    deleteDraftCall.mockRejectedValueOnce(new Error('gone'));
    openDoc();
    edit('x');
    await vi.advanceTimersByTimeAsync(1500);
    await expect(autosave.deleteDraft(DOC_ID)).resolves.toBeUndefined();
    expect(log.mock.calls.map((c) => c[0])).toEqual(['draft save failed', 'draft delete failed']);
  });
});

it('ending the subscription stops saving', async () => {
  openDoc();
  edit('x');
  stop();
  await vi.advanceTimersByTimeAsync(5000);
  edit('y');
  await vi.advanceTimersByTimeAsync(5000);
  expect(saveDraft).not.toHaveBeenCalled();
});
