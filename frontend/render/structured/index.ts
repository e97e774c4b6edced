export { DeckSlide, type DeckSlideProps } from './DeckSlide';
export { StructuredBody, DeckTitle } from './StructuredBody';
export { titleFitClass, titleMetrics, titleThresholdsOf } from './titleFit';
export { designUnitCalc, partPlacementStyle, partAttributes } from './partPlacement';
export { injectStylesheets, stylesheetsReady } from './stylesheetLinks';
export { stageModel, slidePosition } from './stageModel';
