export { Spinner } from './Spinner';
export { AnimatedPicture, EmptyStateArt, EmptyStateArtImage, type EmptyStateArtProps } from './EmptyStateArt';
export { emptyStateScenes, scenePictures, type EmptyStateScene } from './emptyStateScenes';
export { BrandMark } from './BrandMark';
export { useChunk } from './useChunk';
export { scrollingAncestor, useDrawnOnceNear } from './useDrawnOnceNear';
export { WordBreaks, wordParts } from './WordBreaks';
