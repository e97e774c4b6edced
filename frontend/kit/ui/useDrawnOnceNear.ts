import { useEffect, useState } from 'react';

/** The nearest ancestor that scrolls vertically, or null for the page's viewport. */
export function scrollingAncestor(element: Element): Element | null {
  const view = element.ownerDocument.defaultView;
  for (let at = element.parentElement; at && view; at = at.parentElement) {
    if (/(auto|scroll)/.test(view.getComputedStyle(at).overflowY)) return at;
  }
  return null;
}

/**
 * The observer's margin around `area` in px: `margin` (one to four CSS lengths in px or % of the
 * area's size) plus the area's padding. Some engines (WebKitGTK) take an element area's content box
 * as its sight and would leave a picture showing in the padding unseen.
 */
export function marginAroundArea(area: Element, margin: string): string {
  const style = area.ownerDocument.defaultView?.getComputedStyle(area);
  const [top = '0px', right = top, bottom = top, left = right] = margin.trim().split(/\s+/);
  const length = (value: string, size: number) => {
    const number = parseFloat(value);
    if (!Number.isFinite(number)) return 0;
    return value.endsWith('%') ? (number / 100) * size : number;
  };
  const padding = (side: 'Top' | 'Right' | 'Bottom' | 'Left') => parseFloat(style?.[`padding${side}`] ?? '') || 0;
  const sides = [
    length(top, area.clientHeight) + padding('Top'),
    length(right, area.clientWidth) + padding('Right'),
    length(bottom, area.clientHeight) + padding('Bottom'),
    length(left, area.clientWidth) + padding('Left'),
  ];
  return sides.map((side) => `${Math.ceil(side)}px`).join(' ');
}

/**
 * Whether a picture has come near sight (the margin around its scrolling area: by default half its
 * height), and so is drawn; a picture partly in sight always is. Once it has, it stays drawn; until then its place holds an empty frame of
 * its size, so a long list draws only what a user can see. A forced picture is drawn at once and
 * stays drawn too. Where there is no IntersectionObserver, everything is drawn at once.
 */
export function useDrawnOnceNear(
  element: Element | null,
  force: boolean,
  areaOf: (element: Element) => Element | null = scrollingAncestor,
  margin = '50% 0px',
): boolean {
  const [near, setNear] = useState(() => typeof IntersectionObserver !== 'function');
  useEffect(() => {
    if (near) return;
    if (force) {
      setNear(true);
      return;
    }
    if (element === null) return;
    const root = areaOf(element);
    const observer = new IntersectionObserver(
      (records) => {
        if (!records.some((record) => record.isIntersecting)) return;
        observer.disconnect();
        setNear(true);
      },
      { root, rootMargin: root ? marginAroundArea(root, margin) : margin },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [element, near, force, areaOf, margin]);
  return near || force;
}
