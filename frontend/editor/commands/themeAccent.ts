import { currentSlide, useDocumentStore } from '../../deck/store';
import { DEFAULT_ACCENT, DEFAULT_INK, type ElementInk } from '../../deck/factories';
import { slideInk } from '../../design/creationInk';
import { resolveTheme } from '../../design/themes';

/** The accent colour that new elements take from the open deck's theme. */
export function themeAccentColor(): string {
  const doc = useDocumentStore.getState().doc;
  if (!doc) return DEFAULT_ACCENT;
  const accent = resolveTheme(doc.content.theme.preset, doc.content.theme.style ?? null).accent;
  return typeof accent === 'string' && /^#[0-9a-fA-F]{6}$/.test(accent) ? accent.toUpperCase() : DEFAULT_ACCENT;
}

/** The text colours that new elements take on the current slide of the open deck. */
export function currentSlideInk(): ElementInk {
  const s = useDocumentStore.getState();
  if (!s.doc) return DEFAULT_INK;
  return slideInk(s.doc.content, currentSlide(s));
}
