// Hover hints for every control that carries a `title`, drawn by the page. The window does not draw
// the engine's own hints: those stay on screen until the pointer moves again, even after their control
// was used or went away. A hint here hides as soon as its control is pressed, a key is pressed, the
// pointer leaves it, or it leaves the page.
import './tooltips.css';

export const TOOLTIP_DELAY_MS = 500;
const GAP = 6;
const MARGIN = 4;

export interface TooltipOptions {
  delayMs?: number;
}

/** The element whose `title` a pointer over `target` shows, or null. */
export function tooltipAnchorOf(target: EventTarget | null): Element | null {
  if (!(target instanceof Element)) return null;
  const anchor = target.closest('[title]');
  return anchor && anchor.getAttribute('title')?.trim() ? anchor : null;
}

/** Where the hint goes: centred below the anchor, above it when there is no room, inside the view. */
export function placeTooltip(anchor: DOMRect, tip: { width: number; height: number }, view: { width: number; height: number }) {
  const left = Math.min(Math.max(MARGIN, anchor.left + anchor.width / 2 - tip.width / 2), Math.max(MARGIN, view.width - tip.width - MARGIN));
  const below = anchor.bottom + GAP;
  const top = below + tip.height + MARGIN <= view.height ? below : Math.max(MARGIN, anchor.top - GAP - tip.height);
  return { left: Math.round(left), top: Math.round(top) };
}

export function installTooltips(doc: Document = document, options: TooltipOptions = {}): () => void {
  const view = doc.defaultView!;
  const delay = options.delayMs ?? TOOLTIP_DELAY_MS;
  const tip = doc.createElement('div');
  tip.className = 'tx-tooltip';
  tip.setAttribute('role', 'tooltip');
  tip.setAttribute('aria-hidden', 'true');
  tip.dataset.testid = 'tooltip';
  tip.hidden = true;
  doc.body.appendChild(tip);

  let anchor: Element | null = null;
  // A used control shows no hint again until the pointer has left it.
  let used: Element | null = null;
  let timer: number | null = null;

  const cancelTimer = () => {
    if (timer !== null) view.clearTimeout(timer);
    timer = null;
  };
  const hide = () => {
    cancelTimer();
    anchor = null;
    tip.hidden = true;
  };
  const show = () => {
    timer = null;
    const text = anchor?.getAttribute('title')?.trim();
    if (!anchor || !anchor.isConnected || !text) return hide();
    tip.textContent = text;
    tip.hidden = false;
    const box = tip.getBoundingClientRect();
    const at = placeTooltip(anchor.getBoundingClientRect(), box, { width: view.innerWidth, height: view.innerHeight });
    tip.style.left = `${at.left}px`;
    tip.style.top = `${at.top}px`;
  };

  const onOver = (event: MouseEvent) => {
    const next = tooltipAnchorOf(event.target);
    if (next === anchor) return;
    hide();
    if (!next || next === used) return;
    used = null;
    anchor = next;
    timer = view.setTimeout(show, delay);
  };
  const onOut = (event: MouseEvent) => {
    const into = event.relatedTarget instanceof Node ? event.relatedTarget : null;
    if (anchor && into && anchor.contains(into)) return;
    if (used && !(into && used.contains(into))) used = null;
    if (anchor && !(into && anchor.contains(into))) hide();
  };
  const onUse = () => {
    if (anchor) used = anchor;
    hide();
  };

  // The anchor can go while the pointer rests on it (a menu closes, a screen is replaced), or
  // change its text (a language switch).
  const watcher = new view.MutationObserver(() => {
    if (!anchor) return;
    if (!anchor.isConnected) hide();
    else if (!tip.hidden) {
      const text = anchor.getAttribute('title')?.trim();
      if (!text) hide();
      else if (text !== tip.textContent) show();
    }
  });
  watcher.observe(doc.body, { childList: true, subtree: true, attributes: true, attributeFilter: ['title'] });

  const listeners: [EventTarget, string, EventListener][] = [
    [doc, 'mouseover', onOver as EventListener],
    [doc, 'mouseout', onOut as EventListener],
    [doc, 'pointerdown', onUse],
    [doc, 'keydown', onUse],
    [doc, 'wheel', hide],
    [doc, 'scroll', hide],
    [view, 'blur', hide],
  ];
  for (const [target, type, listener] of listeners) target.addEventListener(type, listener, { capture: true, passive: true });
  return () => {
    hide();
    watcher.disconnect();
    for (const [target, type, listener] of listeners) target.removeEventListener(type, listener, { capture: true });
    tip.remove();
  };
}
