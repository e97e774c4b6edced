// Copy, cut and paste of elements, parts and slides through the store's clipboard and the system one.
import { partText } from '../../deck/parts';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { deleteSelection } from './elementCommands';
import { selectedElements, selectedParts, slideTargets } from './selection';
import { deleteSelectedSlides } from './slideCommands';

/** Marks the system clipboard as holding this page's own copy. Made once per page load. */
export const clipboardMarker = 'tessaron-slides-clip:' + Math.random().toString(36).slice(2);

export type ClipboardWriter = (text: string) => Promise<void>;

const systemWriter: ClipboardWriter = (text) => {
  const clipboard = typeof navigator !== 'undefined' ? navigator.clipboard : undefined;
  if (!clipboard?.writeText) return Promise.reject(new Error('no clipboard'));
  return clipboard.writeText(text);
};

let writeText: ClipboardWriter = systemWriter;

/** Swaps the system clipboard writer (tests); null puts the real one back. */
export function setClipboardWriter(writer: ClipboardWriter | null): void {
  writeText = writer ?? systemWriter;
}

/** Writes the text; resolves whether the system clipboard took it. */
async function writeSystemText(text: string): Promise<boolean> {
  try {
    await writeText(text);
    return true;
  } catch {
    return false;
  }
}

export function writeClipboardMarker(): Promise<boolean> {
  return writeSystemText(clipboardMarker);
}

/**
 * Copies the selected elements, else the selected parts' text, else the slide targets. Resolves whether
 * the system clipboard now holds what a paste needs (the marker, or the parts' text); false when there
 * was nothing to copy.
 */
export function copySelection(): Promise<boolean> {
  const s = useDocumentStore.getState();
  const elements = selectedElements(s);
  if (elements.length > 0) {
    s.copy({ kind: 'elements', elements });
    return writeClipboardMarker();
  }
  const parts = selectedParts(s);
  const slide = currentSlide(s);
  if (parts.length > 0 && slide) {
    const text = parts
      .map((part) => partText(slide, part))
      .filter((value) => value !== '')
      .join('\n');
    return writeSystemText(text);
  }
  const slides = slideTargets(s);
  if (slides.length > 0) {
    s.copy({ kind: 'slides', slides });
    return writeClipboardMarker();
  }
  return Promise.resolve(false);
}

/**
 * Copy, then delete what was copied. The deletion waits for the clipboard write: when it fails, a later
 * paste could not bring the content back, so nothing is deleted.
 */
export async function cutSelection(): Promise<void> {
  const before = useDocumentStore.getState();
  const hadSelection = before.selected.length > 0;
  const slideId = before.slideId;
  const selected = before.selected;
  const slideSelection = before.slideSelection;
  if (!(await copySelection())) return;
  const now = useDocumentStore.getState();
  // The user may have moved on while the clipboard was written; cut only what was copied.
  if (now.slideId !== slideId || now.selected !== selected || now.slideSelection !== slideSelection) return;
  if (hadSelection) deleteSelection();
  else deleteSelectedSlides();
}

export function pasteClipboard(): void {
  const s = useDocumentStore.getState();
  if (s.clipboard?.kind === 'elements') s.pasteElements();
  else if (s.clipboard?.kind === 'slides') s.pasteSlides();
}
