export {
  defaultGradient,
  gradientLooks,
  gradientColorSpaces,
  gradientLookOf,
  gradientLookIndex,
  normalizeGradientColor,
  normalizeGradient,
  decodeGradient,
  gradientNeedsAnimation,
  type GradientSettings,
  type GradientStop,
  type GradientPoint,
  type GradientLight,
  type GradientLook,
  type GradientLookId,
  type GradientParam,
  type GradientColorSpace,
} from './settings';
export { gradientRamp } from './ramp';
export { gradientFrameInputs, type GradientFrameInputs, type GradientPointer } from './frameInputs';
export { createGradientRenderer, type GradientRenderer } from './renderer';
export { queueStillGradient, gradientStillDataUrl, STILL_TIME } from './stills';
export { gradientToJpeg } from './jpeg';
export { applyGradientToTheme, gradientAverageColor } from './theme';
export { startGradientAnimation, gradientCanvasSize, START_TIME, type GradientAnimation, type AnimationClock } from './animation';
export { shadeGradient } from './reference';
export { encodeGradient } from './encode';
