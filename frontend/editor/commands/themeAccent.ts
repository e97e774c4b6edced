import { useDocumentStore } from '../../deck/store';
import { DEFAULT_ACCENT } from '../../deck/factories';
import { resolveTheme } from '../../design/themes';

/** The accent colour that new elements take from the open deck's theme. */
export function themeAccentColor(): string {
  const doc = useDocumentStore.getState().doc;
  if (!doc) return DEFAULT_ACCENT;
  const accent = resolveTheme(doc.content.theme.preset, doc.content.theme.style ?? null).accent;
  return typeof accent === 'string' && /^#[0-9a-fA-F]{6}$/.test(accent) ? accent.toUpperCase() : DEFAULT_ACCENT;
}
