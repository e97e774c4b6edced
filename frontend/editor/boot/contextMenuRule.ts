// The web view's own menu only where text is edited; everywhere else no system menu opens.
// Components with a menu of their own (canvas, rail) handle the event themselves.
const EDITABLE = 'input, textarea, [contenteditable="true"]';

export function installContextMenuRule(doc: Document = document): () => void {
  const onContextMenu = (event: MouseEvent) => {
    const target = event.target;
    if (target instanceof Element && target.closest(EDITABLE)) return;
    event.preventDefault();
  };
  doc.addEventListener('contextmenu', onContextMenu);
  return () => doc.removeEventListener('contextmenu', onContextMenu);
}
