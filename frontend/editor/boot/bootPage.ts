// The page's start, in order: theme and interface fonts, asset folder, autosave, context-menu rule and
// hover hints; then the root renders.
import { startDraftAutosave } from '../../deck/autosave';
import { loadAssetDir } from '../../host/media';
import { linkInterfaceFonts, useThemePreferenceStore } from '../theme';
import { installTooltips } from '../ui/tooltips';
import { recoveryCopyPath } from '../workflow';
import { installContextMenuRule } from './contextMenuRule';

export async function bootPage(render: () => void): Promise<void> {
  useThemePreferenceStore.getState().init();
  linkInterfaceFonts();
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
