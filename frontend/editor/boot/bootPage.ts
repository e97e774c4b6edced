// The page's start, in order: the start-up file's read, theme, interface fonts and the kind of
// scrollbars, asset folder, autosave, context-menu rule and hover hints; then the root renders.
import { startDraftAutosave } from '../../deck/autosave';
import { loadAssetDir } from '../../host/media';
import { linkInterfaceFonts, useThemePreferenceStore } from '../theme';
import { installTooltips } from '../../kit/ui/tooltips';
import { recoveryCopyPath } from '../workflow';
import { installContextMenuRule } from './contextMenuRule';
import { markOverlayScrollbars } from './overlayScrollbars';
import { startStartupRead } from './startupOpen';

export async function bootPage(render: () => void): Promise<void> {
  // The start-up file's bytes travel while the page sets up and first renders.
  startStartupRead();
  useThemePreferenceStore.getState().init();
  linkInterfaceFonts();
  markOverlayScrollbars();
  try {
    await loadAssetDir();
  } catch {
    // Stored pictures and videos then show no image; everything else works.
  }
  startDraftAutosave(recoveryCopyPath);
  installContextMenuRule(document);
  installTooltips(document);
  render();
}
