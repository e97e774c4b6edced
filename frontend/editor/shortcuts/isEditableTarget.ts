const elementOf = (target: EventTarget | null): Element | null => {
  if (typeof Node === 'undefined' || !(target instanceof Node)) return null;
  return target.nodeType === Node.ELEMENT_NODE ? (target as Element) : target.parentElement;
};

/** True when the event target (a text node counts as its parent) lies in a field or editable box. */
export function isEditableTarget(target: EventTarget | null): boolean {
  return elementOf(target)?.closest('input, textarea, select, [contenteditable="true"], [contenteditable=""]') != null;
}

/**
 * True when the target is a field whose typing changes the deck (the notes, the format pane's
 * fields): such fields are marked, or lie in an area marked, `data-deck-fields`.
 */
export function isDeckField(target: EventTarget | null): boolean {
  const field = elementOf(target)?.closest('input, textarea, select');
  return field?.closest('[data-deck-fields]') != null;
}
