/** The deck stylesheet files in cascade order, relative to this folder. */
export const deckStylesheetFiles = [
  '../../render/structured/layout.css',
  'presets.css',
  'overlays.css',
  'company.css',
  'styleThemes.css',
  'photoModes.css',
  'skins.css',
  'kitBase.css',
  'kitSkins.css',
  'pattern.css',
] as const;
