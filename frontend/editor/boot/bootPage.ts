// The page's start, in order: theme, interface fonts and the kind of scrollbars, asset folder, autosave,
// context-menu rule and hover hints; then the root renders.
import { startDraftAutosave } from '../../deck/autosave';
import { loadAssetDir } from '../../host/media';
import { linkInterfaceFonts, useThemePreferenceStore } from '../theme';
import { installTooltips } from '../ui/tooltips';
import { recoveryCopyPath } from '../workflow';
import { installContextMenuRule } from './contextMenuRule';
import { markOverlayScrollbars } from './overlayScrollbars';

export async function bootPage(render: () => void): Promise<void> {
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
