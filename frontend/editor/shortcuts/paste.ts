// The window's paste: pictures and videos first, then the editor's own clipboard, then plain text as
// a new text box. Only the clipboard's plain text is read, so pasted mark-up never enters the deck.
import { newTextBox } from '../../deck/factories';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { clampText } from '../../deck/textRules';
import { clipboardMarker, pasteClipboard } from '../commands/clipboard';
import { currentSlideInk } from '../commands/themeAccent';

export const PASTE_TEXT_LIMIT = 5000;

/** The name a pasted medium is stored under: its own name (or "pasted") with one extension of its type. */
export function pastedMediaName(fileName: string, mimeType: string): string {
  const subtype = mimeType.includes('/') ? mimeType.slice(mimeType.indexOf('/') + 1) : '';
  const ext = mimeType === 'image/jpeg' ? 'jpg' : (subtype || 'png').replace('svg+xml', 'svg');
  const name = (fileName || 'pasted') + '.' + ext;
  const doubled = '.' + ext + '.' + ext;
  return name.toLowerCase().endsWith(doubled) ? name.slice(0, -(ext.length + 1)) : name;
}

/** The first picture or video among the pasted files. */
export function pastedMedia(files: ArrayLike<File>): File | null {
  for (const file of Array.from(files)) {
    if (file.type.startsWith('image/') || file.type.startsWith('video/')) return file;
  }
  return null;
}

export type PastePlan = { kind: 'media'; file: File } | { kind: 'clipboard' } | { kind: 'text'; text: string } | null;

/** What a paste outside editable fields does with this clipboard content. */
export function planPaste(files: ArrayLike<File>, plainText: string, hasEditorClipboard: boolean, hasSlide: boolean): PastePlan {
  const file = pastedMedia(files);
  if (file) return { kind: 'media', file };
  const text = plainText.trim();
  if (hasEditorClipboard && (text === '' || text === clipboardMarker)) return { kind: 'clipboard' };
  if (text !== '' && hasSlide) return { kind: 'text', text };
  return null;
}

/** Adds plain text to the current slide as a new text box, selected. */
export function pasteTextBox(text: string): void {
  const s = useDocumentStore.getState();
  const slide = currentSlide(s);
  if (!slide) return;
  const box = newTextBox(clampText(text, PASTE_TEXT_LIMIT), {}, currentSlideInk());
  s.apply([{ type: 'addElements', slideId: slide.id, elements: [box] }]);
  useDocumentStore.getState().select([box.id]);
}

export type InsertMedia = (bytes: Uint8Array, fileName: string) => Promise<unknown>;

/** Runs a paste plan; the media bytes are read before they are handed on. */
export function runPastePlan(plan: PastePlan, insertMedia: InsertMedia): void {
  if (!plan) return;
  if (plan.kind === 'clipboard') pasteClipboard();
  else if (plan.kind === 'text') pasteTextBox(plan.text);
  else {
    const name = pastedMediaName(plan.file.name, plan.file.type);
    void plan.file.arrayBuffer().then(
      (buffer) => insertMedia(new Uint8Array(buffer), name),
      () => insertMedia(new Uint8Array(0), name),
    );
  }
}
