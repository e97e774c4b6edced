// Loading this module puts the deck stylesheet on the page, once, ahead of the interface's own rules.
import './index.css';

/** The stylesheet files in cascade order, for tools that read them. */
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
