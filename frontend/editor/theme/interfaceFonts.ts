// The interface's script faces (named by --font-scripts in the interface stylesheet) that come from
// the template font bundle: their stylesheets are linked at boot, so the interface draws every
// dictionary's script whatever the slides link. The faces of scripts no template family draws are
// in the interface's own font sheet.
import { fontStylesheetUrls, scriptBaseFaces } from '../../design/fonts';
import { injectStylesheets } from '../../render/structured/stylesheetLinks';

export function linkInterfaceFonts(): void {
  injectStylesheets(fontStylesheetUrls(scriptBaseFaces));
}
