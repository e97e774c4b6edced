// Whether the engine draws overlay scrollbars (they take no room and fade out by themselves). Such a
// scrollbar shows and fades each time a pane becomes scrollable, which would keep the window moving
// for seconds after the first slide; panes that opt in show theirs only while pointed at or focused.
export const OVERLAY_SCROLLBARS_ATTRIBUTE = 'data-overlay-scrollbars';

export function markOverlayScrollbars(doc: Document = document): boolean {
  const probe = doc.createElement('div');
  probe.style.cssText = 'position:absolute;top:-100px;left:-100px;width:50px;height:50px;overflow:scroll;visibility:hidden';
  doc.body.appendChild(probe);
  const overlay = probe.offsetWidth > 0 && probe.offsetWidth === probe.clientWidth;
  probe.remove();
  doc.documentElement.toggleAttribute(OVERLAY_SCROLLBARS_ATTRIBUTE, overlay);
  return overlay;
}
