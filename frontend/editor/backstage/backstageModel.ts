// What the File screen shows, decided from the page value and whether a document is open.
import type { BackstagePage } from '../../kit/state/uiStore';

export type ShownPage = BackstagePage | 'empty';

/** The page drawn in the main area. Document-only pages without a document draw nothing. */
export function shownPage(page: BackstagePage | null, docOpen: boolean): ShownPage {
  const value = page ?? 'home';
  if ((value === 'saveAs' || value === 'export') && !docOpen) return 'empty';
  return value;
}

export type NavEntryId = 'back' | 'brand' | 'home' | 'new' | 'open' | 'separator' | 'save' | 'saveAs' | 'export' | 'close' | 'space' | 'connect' | 'account';

/** The entries of the navigation panel from top to bottom. */
export function navEntries(docOpen: boolean): NavEntryId[] {
  return [
    docOpen ? 'back' : 'brand',
    'home',
    'new',
    'open',
    ...(docOpen ? (['separator', 'save', 'saveAs', 'export', 'close'] as const) : []),
    'space',
    'connect',
    'account',
  ];
}

/** The navigation entry drawn as current for a page ("page" entries only; Save and Close never). */
export function activeEntry(page: ShownPage): NavEntryId | null {
  return page === 'empty' ? null : page;
}

/** Whether Escape closes the File screen: only over an open document. */
export function escapeCloses(docOpen: boolean): boolean {
  return docOpen;
}
