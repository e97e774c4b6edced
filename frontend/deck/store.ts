// The open presentation with its selection, undo/redo history and internal clipboard. Every deck
// change goes through `apply`, which runs the one reducer and records history.
import { create } from 'zustand';
import { deepCopy, duplicateElement, duplicateSlide } from './factories';
import { newDocumentId } from './ids';
import { applyOps, touchedSlideIds } from './operations';
import type { DeckOp } from './operations';
import { editableParts, partKey } from './parts';
import type { ClipboardEntry, CloudRef, Deck, Document, Slide } from './types';

export const HISTORY_LIMIT = 100;
export const COALESCE_WINDOW_MS = 1200;
export const HIGHLIGHT_MS = 2400;

export interface HistoryEntry {
  content: Deck;
  slideId: string | null;
}

export interface ApplyOptions {
  /** A slide id to make current. */
  select?: string;
  highlight?: boolean;
  /** Merge key: same-key edits less than the merge window apart form one undo step. */
  coalesce?: string;
}

export type OpenDocument = Omit<Document, 'id'> & { id?: string | null };

/** The slides of an opened file that follow the first one, read while it was already shown. */
export interface ImportRest {
  slides: Slide[];
  /** The file Save writes, now that the whole file is known. */
  filePath: string | null;
}

export interface DocumentStoreState {
  doc: Document | null;
  dirty: boolean;
  slideId: string | null;
  slideSelection: string[];
  selected: string[];
  editing: string | null;
  highlight: string[];
  past: HistoryEntry[];
  future: HistoryEntry[];
  coalesceKey: string | null;
  coalesceAt: number;
  clipboard: ClipboardEntry | null;
  /** The open deck is an opened file's first slide; its other slides are still being read. */
  restToCome: boolean;

  open(doc: OpenDocument, options?: { dirty?: boolean; restToCome?: boolean }): void;
  close(): void;
  /**
   * The rest of the file whose first slide `open` showed, after every slide of the deck and of each
   * undo step: no undo step of its own and no unsaved change. Ignored once another document is open.
   */
  takeImportRest(docId: string, rest: ImportRest): void;
  apply(ops: readonly DeckOp[], options?: ApplyOptions): void;
  undo(): void;
  redo(): void;
  setTitle(title: string): void;
  setCloud(cloud: CloudRef | null): void;
  markSaved(filePath: string | null): void;
  goTo(slideId: string, options?: { extend?: 'toggle' | 'range' }): void;
  select(keys: string[]): void;
  setEditing(key: string | null): void;
  copy(entry: ClipboardEntry): void;
  pasteSlides(): void;
  pasteElements(): void;
}

export interface DocumentStoreDeps {
  now?: () => number;
  setTimer?: (run: () => void, ms: number) => unknown;
}

export function currentSlide(state: Pick<DocumentStoreState, 'doc' | 'slideId'>): Slide | null {
  if (!state.doc || state.slideId === null) return null;
  return state.doc.content.slides.find((slide) => slide.id === state.slideId) ?? null;
}

/** Resolves once the open deck is whole: no slides of an opened file are still to come. */
export function whenDeckWhole(store: Pick<DocumentStore, 'getState' | 'subscribe'> = useDocumentStore): Promise<void> {
  if (!store.getState().restToCome) return Promise.resolve();
  return new Promise((resolve) => {
    const stop = store.subscribe((state) => {
      if (state.restToCome) return;
      stop();
      resolve();
    });
  });
}

const withSlideCount = (deck: Deck): Deck =>
  deck.meta.slideCount === deck.slides.length ? deck : { ...deck, meta: { ...deck.meta, slideCount: deck.slides.length } };

const hasSlide = (deck: Deck, id: string | null | undefined): boolean =>
  id != null && deck.slides.some((slide) => slide.id === id);

/** The slide of `deck` that undo/redo returns to: the remembered one, else the first. */
function restoredSlideId(deck: Deck, remembered: string | null): string | null {
  if (hasSlide(deck, remembered)) return remembered;
  return deck.slides[0]?.id ?? null;
}

/** Selection keys valid on a slide: its element ids and the keys of its editable parts. */
export function validKeys(slide: Slide | null): Set<string> {
  const keys = new Set<string>();
  if (!slide) return keys;
  for (const element of slide.elements ?? []) keys.add(element.id);
  for (const part of editableParts(slide)) keys.add(partKey(part));
  return keys;
}

/** The list without the items `keep` refuses; the same array when it keeps them all, so readers of a
 *  selection do not re-render on edits that leave it alone. */
function kept<T>(list: T[], keep: (item: T) => boolean): T[] {
  return list.every(keep) ? list : list.filter(keep);
}

const pushBounded = <T>(list: T[], entry: T): T[] => [...list, entry].slice(-HISTORY_LIMIT);
const unshiftBounded = <T>(list: T[], entry: T): T[] => [entry, ...list].slice(0, HISTORY_LIMIT);

export function createDocumentStore(deps: DocumentStoreDeps = {}) {
  const now = deps.now ?? (() => Date.now());
  const setTimer = deps.setTimer ?? ((run: () => void, ms: number) => setTimeout(run, ms));

  return create<DocumentStoreState>()((set, get) => ({
    doc: null,
    dirty: false,
    slideId: null,
    slideSelection: [],
    selected: [],
    editing: null,
    highlight: [],
    past: [],
    future: [],
    coalesceKey: null,
    coalesceAt: 0,
    clipboard: null,
    restToCome: false,

    open(doc, options = {}) {
      // A new document reports its real slide count before its first edit.
      const content = withSlideCount(doc.content);
      const first = content.slides[0]?.id ?? null;
      set({
        doc: { ...doc, id: doc.id || newDocumentId(), content },
        dirty: options.dirty ?? false,
        slideId: first,
        slideSelection: first === null ? [] : [first],
        selected: [],
        editing: null,
        highlight: [],
        past: [],
        future: [],
        coalesceKey: null,
        restToCome: options.restToCome ?? false,
      });
    },

    close() {
      set({
        restToCome: false,
        doc: null,
        slideId: null,
        dirty: false,
        slideSelection: [],
        selected: [],
        past: [],
        future: [],
        editing: null,
      });
    },

    takeImportRest(docId, rest) {
      const state = get();
      const doc = state.doc;
      if (!doc || doc.id !== docId || !state.restToCome) return;
      // After whatever the user made of the first slide meanwhile, in the order they see it.
      const whole = (deck: Deck): Deck => withSlideCount({ ...deck, slides: [...deck.slides, ...rest.slides] });
      const wholeEntry = (entry: HistoryEntry): HistoryEntry => ({ ...entry, content: whole(entry.content) });
      set({
        doc: { ...doc, content: whole(doc.content), filePath: rest.filePath },
        past: state.past.map(wholeEntry),
        future: state.future.map(wholeEntry),
        restToCome: false,
      });
    },

    apply(ops, options = {}) {
      const state = get();
      const doc = state.doc;
      if (!doc || ops.length === 0) return;
      const old = doc.content;
      const next = applyOps(old, ops);
      if (next === old) return;
      const at = now();

      const merge =
        typeof options.coalesce === 'string' &&
        options.coalesce !== '' &&
        options.coalesce === state.coalesceKey &&
        at - state.coalesceAt < COALESCE_WINDOW_MS;
      const past = merge ? state.past : pushBounded(state.past, { content: old, slideId: state.slideId });

      const candidate = options.select ?? state.slideId;
      let slideId: string | null;
      if (hasSlide(next, candidate)) {
        slideId = candidate;
      } else if (next.slides.length === 0) {
        slideId = null;
      } else {
        const oldIndex = Math.max(0, old.slides.findIndex((slide) => slide.id === state.slideId));
        slideId = next.slides[Math.min(oldIndex, next.slides.length - 1)].id;
      }

      const content = withSlideCount(next);
      const keys = validKeys(currentSlide({ doc: { ...doc, content }, slideId }));
      const nextIds = new Set(next.slides.map((slide) => slide.id));

      set({
        doc: { ...doc, content },
        dirty: true,
        future: [],
        past,
        coalesceKey: options.coalesce ?? null,
        coalesceAt: at,
        slideId,
        slideSelection:
          options.select !== undefined ? [options.select] : kept(state.slideSelection, (id) => nextIds.has(id)),
        selected: slideId === state.slideId ? kept(state.selected, (key) => keys.has(key)) : [],
        editing: state.editing !== null && keys.has(state.editing) ? state.editing : null,
        highlight: options.highlight ? touchedSlideIds(ops) : state.highlight,
      });

      // Each highlighting change clears the flash on its own timer, also a newer one.
      if (options.highlight) setTimer(() => set({ highlight: [] }), HIGHLIGHT_MS);
    },

    undo() {
      const state = get();
      if (!state.doc || state.past.length === 0) return;
      const entry = state.past[state.past.length - 1];
      set({
        past: state.past.slice(0, -1),
        future: unshiftBounded(state.future, { content: state.doc.content, slideId: state.slideId }),
        doc: { ...state.doc, content: entry.content },
        slideId: restoredSlideId(entry.content, entry.slideId),
        selected: [],
        editing: null,
        dirty: true,
        coalesceKey: null,
      });
    },

    redo() {
      const state = get();
      if (!state.doc || state.future.length === 0) return;
      const entry = state.future[0];
      set({
        future: state.future.slice(1),
        past: pushBounded(state.past, { content: state.doc.content, slideId: state.slideId }),
        doc: { ...state.doc, content: entry.content },
        slideId: restoredSlideId(entry.content, entry.slideId),
        selected: [],
        editing: null,
        dirty: true,
        coalesceKey: null,
      });
    },

    setTitle(title) {
      const doc = get().doc;
      if (!doc || doc.title === title) return;
      set({ doc: { ...doc, title }, dirty: true });
    },

    setCloud(cloud) {
      const doc = get().doc;
      if (!doc) return;
      set({ doc: { ...doc, cloud } });
    },

    markSaved(filePath) {
      const doc = get().doc;
      if (!doc) return;
      set({ doc: { ...doc, filePath }, dirty: false });
    },

    goTo(slideId, options = {}) {
      const state = get();
      if (!state.doc) return;
      let selection: string[] = [slideId];
      if (options.extend === 'toggle') {
        selection = state.slideSelection.includes(slideId)
          ? state.slideSelection.filter((id) => id !== slideId)
          : [...state.slideSelection, slideId];
        if (selection.length === 0) selection = [slideId];
      } else if (options.extend === 'range' && state.slideId !== null) {
        const slides = state.doc.content.slides;
        const from = slides.findIndex((slide) => slide.id === state.slideId);
        const to = slides.findIndex((slide) => slide.id === slideId);
        if (from >= 0 && to >= 0) {
          selection = slides.slice(Math.min(from, to), Math.max(from, to) + 1).map((slide) => slide.id);
        }
      }
      set({ slideId, slideSelection: selection, selected: [], editing: null });
    },

    select(keys) {
      set({ selected: keys, editing: null });
    },

    setEditing(key) {
      set(key === null ? { editing: null } : { editing: key, selected: [key] });
    },

    copy(entry) {
      set({ clipboard: deepCopy(entry) });
    },

    pasteSlides() {
      const state = get();
      const clip = state.clipboard;
      if (!state.doc || clip?.kind !== 'slides') return;
      const index = state.doc.content.slides.findIndex((slide) => slide.id === state.slideId);
      const copies = clip.slides.map(duplicateSlide);
      if (copies.length === 0) return;
      get().apply([{ type: 'insertSlides', at: index + 1, slides: copies }], { select: copies[0].id, highlight: true });
    },

    pasteElements() {
      const state = get();
      const slide = currentSlide(state);
      const clip = state.clipboard;
      if (!slide || clip?.kind !== 'elements') return;
      const copies = clip.elements.map((element) => duplicateElement(element));
      get().apply([{ type: 'addElements', slideId: slide.id, elements: copies }]);
      // The clipboard now holds the pasted copies, so the next paste lands a further step away.
      set({ selected: copies.map((element) => element.id), clipboard: { kind: 'elements', elements: deepCopy(copies) } });
    },
  }));
}

export type DocumentStore = ReturnType<typeof createDocumentStore>;

/** The editor's one document store. */
export const useDocumentStore: DocumentStore = createDocumentStore();
