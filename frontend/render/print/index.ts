export { PrintRoot } from './PrintRoot';
export { printDeck, createPrintDeck, type PrintDeps, type PrintedTo } from './printDeck';
export { printPages, type PrintPage } from './printPages';
export { PrintModeContext, usePrintMode } from './printMode';
export { usePrintStore, setPrinting } from './printStore';
