/** True when the event target (a text node counts as its parent) lies in a field or editable box. */
export function isEditableTarget(target: EventTarget | null): boolean {
  if (typeof Node === 'undefined' || !(target instanceof Node)) return false;
  const element = target.nodeType === Node.ELEMENT_NODE ? (target as Element) : target.parentElement;
  return element?.closest('input, textarea, select, [contenteditable="true"], [contenteditable=""]') != null;
}
