// The page's start, in order: theme, asset folder, autosave, context-menu rule; then the root renders.
import { startDraftAutosave } from '../../deck/autosave';
import { loadAssetDir } from '../../host/media';
import { useThemePreferenceStore } from '../theme';
import { installContextMenuRule } from './contextMenuRule';

export async function bootPage(render: () => void): Promise<void> {
  useThemePreferenceStore.getState().init();
  try {
    await loadAssetDir();
  } catch {
    // Stored pictures and videos then show no image; everything else works.
  }
  startDraftAutosave();
  installContextMenuRule(document);
  render();
}
