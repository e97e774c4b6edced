// Whether the print pages exist: on only while printDeck runs.
import { create } from 'zustand';

export interface PrintStoreState {
  printing: boolean;
}

export const usePrintStore = create<PrintStoreState>()(() => ({ printing: false }));

export function setPrinting(printing: boolean): void {
  usePrintStore.setState({ printing });
}
