// The observed content size of an element, in CSS px.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { INITIAL_AREA } from './stageFit';

export interface AreaSize {
  width: number;
  height: number;
}

/** The content box as a ResizeObserver reports it: the border box less borders, scrollbars and padding. */
function contentBox(node: HTMLElement): AreaSize {
  const rect = node.getBoundingClientRect();
  const style = getComputedStyle(node);
  const px = (value: string) => Number.parseFloat(value) || 0;
  return {
    width: Math.max(0, rect.width - (node.offsetWidth - node.clientWidth) - px(style.paddingLeft) - px(style.paddingRight)),
    height: Math.max(0, rect.height - (node.offsetHeight - node.clientHeight) - px(style.paddingTop) - px(style.paddingBottom)),
  };
}

export function useAreaSize(ref: RefObject<HTMLElement | null>): AreaSize {
  const [size, setSize] = useState<AreaSize>(INITIAL_AREA);
  useLayoutEffect(() => {
    const node = ref.current;
    if (!node || typeof ResizeObserver === 'undefined') return;
    const keep = (next: AreaSize) => setSize((old) => (old.width === next.width && old.height === next.height ? old : next));
    // Measured before the first paint: the observer's first report comes a frame later, so the
    // slide would first be drawn at the placeholder size and then jump to its fitted size.
    keep(contentBox(node));
    const observer = new ResizeObserver((entries) => {
      const box = entries[entries.length - 1]?.contentRect;
      if (box) keep({ width: box.width, height: box.height });
    });
    observer.observe(node);
    return () => observer.disconnect();
  }, [ref]);
  return size;
}
