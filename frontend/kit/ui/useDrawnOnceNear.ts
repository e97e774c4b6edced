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
 * Whether a picture has come near sight (the margin around its scrolling area: by default half its
 * height), and so is drawn. Once it has, it stays drawn; until then its place holds an empty frame of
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
    const observer = new IntersectionObserver(
      (records) => {
        if (!records.some((record) => record.isIntersecting)) return;
        observer.disconnect();
        setNear(true);
      },
      { root: areaOf(element), rootMargin: margin },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [element, near, force, areaOf, margin]);
  return near || force;
}
