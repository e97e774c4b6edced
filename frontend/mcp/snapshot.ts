import { useDocumentStore } from '../deck/store';
import type { Deck } from '../deck/types';

export interface DocumentSnapshot {
  title: string;
  filePath: string | null;
  dirty: boolean;
  content: Deck;
  slideId: string | null;
}

/** The open document as the tools see it; null on the start screen. */
export function documentSnapshot(): DocumentSnapshot | null {
  const { doc, dirty, slideId } = useDocumentStore.getState();
  if (!doc) return null;
  return { title: doc.title, filePath: doc.filePath ?? null, dirty, content: doc.content, slideId };
}
