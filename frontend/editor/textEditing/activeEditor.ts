// The open element editor and the last text selection inside it, shared with the formatting commands.

let active: HTMLElement | null = null;
let saved: Range | null = null;

export function activeTextEditor(): HTMLElement | null {
  return active;
}

export function setActiveTextEditor(editor: HTMLElement | null): void {
  active = editor;
  saved = null;
}

/** Clears the active editor when it is still `editor` (a newer one may have taken over). */
export function releaseActiveTextEditor(editor: HTMLElement): void {
  if (active === editor) setActiveTextEditor(null);
}

function rangeInside(editor: HTMLElement): Range | null {
  const selection = editor.ownerDocument.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  const anchor = selection.anchorNode;
  return anchor && editor.contains(anchor) ? selection.getRangeAt(0) : null;
}

export function saveEditorSelection(): void {
  if (!active) return;
  const range = rangeInside(active);
  if (range) saved = range.cloneRange();
}

/** Focuses the active editor and puts its selection back; returns the editor or null. */
export function restoreEditorSelection(): HTMLElement | null {
  const editor = active;
  if (!editor) return null;
  const current = rangeInside(editor);
  editor.focus({ preventScroll: true });
  const range = current ?? (saved && editor.contains(saved.startContainer) ? saved : null);
  if (range) {
    const selection = editor.ownerDocument.getSelection();
    selection?.removeAllRanges();
    selection?.addRange(range);
  }
  return editor;
}

let listening = false;

/** Follows the document selection for the active editor; installed once for the page. */
export function followEditorSelection(doc: Document = document): void {
  if (listening) return;
  listening = true;
  doc.addEventListener('selectionchange', saveEditorSelection);
}
