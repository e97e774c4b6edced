export { TitleBar, CHROME_RIGHT_VAR, type TitleBarProps } from './TitleBar';
export { TitleBarHost } from './TitleBarHost';
export { titleBarTextsFor, titleBarTexts, type TitleBarTexts } from './titleBarTexts';
export { BAND_HEIGHT, inDesktopHost, inDragBand, useDocumentLanguage, useWindowDrag, useWindowState } from './windowHooks';
