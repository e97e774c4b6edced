// The one pending "save changes?" question that the unsaved-changes dialog answers.
import { create } from 'zustand';

export type UnsavedAnswer = 'save' | 'discard' | 'cancel';

export interface UnsavedQuestion {
  title: string;
  resolve: (answer: UnsavedAnswer) => void;
}

export interface UnsavedPromptState {
  unsaved: UnsavedQuestion | null;
  askUnsaved(title: string): Promise<UnsavedAnswer>;
  answer(choice: UnsavedAnswer): void;
}

export function createUnsavedPromptStore() {
  return create<UnsavedPromptState>()((set, get) => ({
    unsaved: null,
    askUnsaved: (title) => {
      // A newer question replaces an older one, which is cancelled.
      get().answer('cancel');
      return new Promise<UnsavedAnswer>((resolve) => set({ unsaved: { title, resolve } }));
    },
    answer: (choice) => {
      const pending = get().unsaved;
      set({ unsaved: null });
      pending?.resolve(choice);
    },
  }));
}

export type UnsavedPromptStore = ReturnType<typeof createUnsavedPromptStore>;
export const useUnsavedPromptStore: UnsavedPromptStore = createUnsavedPromptStore();
