import { useEffect, useState } from 'react';

/**
 * Whether a thumbnail has come within half a rail's height of sight, and so is drawn. Once it has, it
 * stays drawn; until then the rail holds an empty frame of its size, so opening a long deck draws only
 * the slides a user can see. A forced thumbnail (the current slide) is drawn at once and stays drawn
 * too. Where there is no IntersectionObserver, everything is drawn at once.
 */
export function useDrawnOnceNear(element: Element | null, force: boolean): boolean {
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
      { root: element.closest('.rail-list, .rail-grid'), rootMargin: '50% 0px' },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [element, near, force]);
  return near || force;
}
