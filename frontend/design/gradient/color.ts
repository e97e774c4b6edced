// Colour conversions of the gradient ramp and shading; components are 0..1 unless said.
import { hslToRgb, rgbToHsl } from '../colors';

export type Vec3 = [number, number, number];

/** "#rrggbb" (any case) to sRGB components; anything else reads as black. */
export function hexToUnit(hex: string): Vec3 {
  const m = /^#([0-9a-fA-F]{6})$/.exec(typeof hex === 'string' ? hex : '');
  if (!m) return [0, 0, 0];
  const n = parseInt(m[1], 16);
  return [((n >> 16) & 255) / 255, ((n >> 8) & 255) / 255, (n & 255) / 255];
}

export const clamp01 = (x: number): number => Math.min(1, Math.max(0, x));

export function srgbToLinear(c: number): number {
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

export function linearToSrgb(c: number): number {
  return c <= 0.0031308 ? c * 12.92 : 1.055 * c ** (1 / 2.4) - 0.055;
}

export function linearToOklab([r, g, b]: Vec3): Vec3 {
  const l = Math.cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const m = Math.cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const s = Math.cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return [
    0.2104542553 * l + 0.793617785 * m - 0.0040720468 * s,
    1.9779984951 * l - 2.428592205 * m + 0.4505937099 * s,
    0.0259040371 * l + 0.7827717662 * m - 0.808675766 * s,
  ];
}

export function oklabToLinear([L, a, b]: Vec3): Vec3 {
  const l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3;
  const m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3;
  const s = (L - 0.0894841775 * a - 1.291485548 * b) ** 3;
  return [
    4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
    -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
    -0.0041960863 * l - 0.7034186147 * m + 1.707614701 * s,
  ];
}

export const srgbToOklab = (c: Vec3): Vec3 => linearToOklab([srgbToLinear(c[0]), srgbToLinear(c[1]), srgbToLinear(c[2])]);

/** Back to sRGB, clamped in linear light first. */
export function oklabToSrgb(c: Vec3): Vec3 {
  const lin = oklabToLinear(c);
  return [linearToSrgb(clamp01(lin[0])), linearToSrgb(clamp01(lin[1])), linearToSrgb(clamp01(lin[2]))];
}

/** Hue in degrees 0..360, saturation and lightness 0..1; a grey has hue 0 and saturation 0. */
export function srgbToHsl([r, g, b]: Vec3): Vec3 {
  const [h, s, l] = rgbToHsl([r * 255, g * 255, b * 255]);
  return [h * 360, s, l];
}

export function hslToSrgb([h, s, l]: Vec3): Vec3 {
  const [r, g, b] = hslToRgb([(((h % 360) + 360) % 360) / 360, clamp01(s), clamp01(l)]);
  return [r / 255, g / 255, b / 255];
}
