// View state of the editor that is not part of the document: ribbon tab, view, panes, zoom, which
// screen or dialog is open, the running show, and an action to resume after sign-in.
import { create } from 'zustand';
import { readStoredFlag, writeStoredFlag } from './storedFlags';

export type RibbonTab = 'home' | 'insert' | 'design' | 'show' | 'view' | 'ai';
export type EditorView = 'normal' | 'sorter';
export type BackstagePage = 'home' | 'new' | 'open' | 'saveAs' | 'export' | 'connect' | 'account';

export const RAIL_KEY = 'slides_rail';
export const NOTES_KEY = 'slides_notes';
export const FORMAT_KEY = 'slides_format';
export const ZOOM_MIN = 10;
export const ZOOM_MAX = 400;

export interface UiState {
  tab: RibbonTab;
  view: EditorView;
  railOpen: boolean;
  zoom: number | null;
  fitPercent: number;
  notesOpen: boolean;
  formatOpen: boolean;
  aiOpen: boolean;
  backstage: BackstagePage | null;
  show: number | null;
  signIn: boolean;
  afterSignIn: (() => void) | null;
  cloudOpen: boolean;
  assetsOpen: boolean;
  templatesOpen: boolean;

  setTab(tab: RibbonTab): void;
  setView(view: EditorView): void;
  toggleNormalView(): void;
  setZoom(zoom: number | null): void;
  setFitPercent(percent: number): void;
  toggleNotes(): void;
  setFormatOpen(open: boolean): void;
  setAiOpen(open: boolean): void;
  openBackstage(page: BackstagePage | null): void;
  startShow(index: number): void;
  endShow(): void;
  openSignIn(resume?: (() => void) | null): void;
  closeSignIn(): void;
  finishSignIn(): void;
  setCloudOpen(open: boolean): void;
  setAssetsOpen(open: boolean): void;
  setTemplatesOpen(open: boolean): void;
}

/** Rounds halves upward, then clamps to the zoom range. */
export function clampZoom(zoom: number): number {
  return Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, Math.floor(zoom + 0.5)));
}

export function createUiStore() {
  return create<UiState>()((set, get) => ({
    tab: 'home',
    view: 'normal',
    railOpen: readStoredFlag(RAIL_KEY, true),
    zoom: null,
    fitPercent: 60,
    notesOpen: readStoredFlag(NOTES_KEY, true),
    formatOpen: readStoredFlag(FORMAT_KEY, true),
    aiOpen: false,
    backstage: null,
    show: null,
    signIn: false,
    afterSignIn: null,
    cloudOpen: false,
    assetsOpen: false,
    templatesOpen: false,

    setTab: (tab) => set({ tab }),
    setView: (view) => {
      if (view === 'normal' && get().view !== 'normal') {
        writeStoredFlag(RAIL_KEY, true);
        set({ view: 'normal', railOpen: true });
      } else {
        set({ view });
      }
    },
    toggleNormalView: () => {
      if (get().view !== 'normal') {
        get().setView('normal');
        return;
      }
      const railOpen = !get().railOpen;
      writeStoredFlag(RAIL_KEY, railOpen);
      set({ railOpen });
    },
    setZoom: (zoom) => set({ zoom: zoom === null ? null : clampZoom(zoom) }),
    setFitPercent: (fitPercent) => set({ fitPercent }),
    toggleNotes: () => {
      const notesOpen = !get().notesOpen;
      writeStoredFlag(NOTES_KEY, notesOpen);
      set({ notesOpen });
    },
    setFormatOpen: (formatOpen) => {
      writeStoredFlag(FORMAT_KEY, formatOpen);
      set({ formatOpen });
    },
    setAiOpen: (aiOpen) => set({ aiOpen }),
    openBackstage: (backstage) => set({ backstage }),
    startShow: (show) => set({ show }),
    endShow: () => set({ show: null }),
    openSignIn: (resume) => set({ signIn: true, afterSignIn: resume ?? null }),
    closeSignIn: () => set({ signIn: false, afterSignIn: null }),
    finishSignIn: () => {
      const resume = get().afterSignIn;
      set({ signIn: false, afterSignIn: null });
      resume?.();
    },
    setCloudOpen: (cloudOpen) => set({ cloudOpen }),
    setAssetsOpen: (assetsOpen) => set({ assetsOpen }),
    setTemplatesOpen: (templatesOpen) => set({ templatesOpen }),
  }));
}

export type UiStore = ReturnType<typeof createUiStore>;
export const useUiStore: UiStore = createUiStore();
