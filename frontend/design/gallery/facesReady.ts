// Template pictures show once the faces they draw with are in: drawn in fallback faces first, their
// titles wrap differently (a word broken over two lines) and redraw a moment later.
import { useEffect, useState, type RefObject } from 'react';
import { stylesheetsReady } from '../../render/structured/stylesheetLinks';

// A face that never comes (a broken bundle) must not keep the pictures hidden for good.
const FACE_WAIT_LIMIT_MS = 4000;

const nextFrame = () =>
  new Promise<void>((resolve) => {
    if (typeof requestAnimationFrame !== 'function') return resolve();
    requestAnimationFrame(() => resolve());
  });

/** The font of each element of `root` that holds text, with that text: what its faces must draw. */
function textFonts(root: Element): Map<string, string> {
  const wanted = new Map<string, string>();
  const view = root.ownerDocument.defaultView;
  if (!view) return wanted;
  for (const el of [root, ...root.querySelectorAll('*')]) {
    let text = '';
    for (const node of el.childNodes) if (node.nodeType === 3) text += node.textContent ?? '';
    if (text.trim() === '') continue;
    const s = view.getComputedStyle(el);
    const font = `${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
    wanted.set(font, (wanted.get(font) ?? '') + text);
  }
  return wanted;
}

/**
 * Resolves once the linked stylesheets are in and the faces of every text in `root` have loaded
 * (or failed), or after FACE_WAIT_LIMIT_MS.
 */
async function facesSettled(root: Element | null): Promise<void> {
  const fonts = typeof document !== 'undefined' ? document.fonts : undefined;
  if (!fonts || !root) return;
  const settled = (async () => {
    await stylesheetsReady();
    // The picture's text laid out with the rules just linked.
    await nextFrame();
    const loads = [...textFonts(root)].map(([font, text]) => fonts.load(font, text).catch(() => []));
    await Promise.all(loads);
  })();
  await Promise.race([settled, new Promise((resolve) => setTimeout(resolve, FACE_WAIT_LIMIT_MS))]);
}

/** False until the faces of the text inside `root` have settled after its first render. */
export function useFacesReady(root: RefObject<Element | null>): boolean {
  const [ready, setReady] = useState(false);
  useEffect(() => {
    let live = true;
    void facesSettled(root.current).then(() => live && setReady(true));
    return () => {
      live = false;
    };
  }, [root]);
  return ready;
}
