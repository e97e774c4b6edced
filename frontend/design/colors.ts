// Colour maths shared by themes, company styles, gradients and the PowerPoint code.

export type Rgb = readonly [number, number, number];
export type Hsl = readonly [number, number, number];

export interface ColorTransform {
  name: string;
  val?: unknown;
}

/** "#RRGGBB" in upper case from a six-, eight- (alpha dropped) or three-digit text, else null. */
export function normalizeHex(text: string | null | undefined): string | null {
  if (typeof text !== 'string' || text === '') return null;
  let digits = text.trim();
  if (digits.startsWith('#')) digits = digits.slice(1);
  if (/^[0-9a-fA-F]{6}$/.test(digits)) return `#${digits.toUpperCase()}`;
  if (/^[0-9a-fA-F]{8}$/.test(digits)) return `#${digits.slice(0, 6).toUpperCase()}`;
  if (/^[0-9a-fA-F]{3}$/.test(digits)) {
    return `#${[...digits].map((d) => d + d).join('').toUpperCase()}`;
  }
  return null;
}

export function hexToRgb(hex: string): Rgb {
  return [parseInt(hex.slice(1, 3), 16), parseInt(hex.slice(3, 5), 16), parseInt(hex.slice(5, 7), 16)];
}

function channelHex(c: number): string {
  const clamped = Math.min(255, Math.max(0, c));
  return Math.floor(clamped + 0.5).toString(16).toUpperCase().padStart(2, '0');
}

export function rgbToHex(rgb: Rgb): string {
  return `#${channelHex(rgb[0])}${channelHex(rgb[1])}${channelHex(rgb[2])}`;
}

export function rgbToHsl(rgb: Rgb): Hsl {
  const r = rgb[0] / 255;
  const g = rgb[1] / 255;
  const b = rgb[2] / 255;
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h: number;
  if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return [h / 6, s, l];
}

function hueChannel(p: number, q: number, t: number): number {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1 / 6) return p + (q - p) * 6 * t;
  if (t < 1 / 2) return q;
  if (t < 2 / 3) return p + (q - p) * (2 / 3 - t) * 6;
  return p;
}

/** Unrounded channels on the 0-255 scale. */
export function hslToRgb(hsl: Hsl): Rgb {
  const [h, s, l] = hsl;
  if (s === 0) return [l * 255, l * 255, l * 255];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  return [hueChannel(p, q, h + 1 / 3) * 255, hueChannel(p, q, h) * 255, hueChannel(p, q, h - 1 / 3) * 255];
}

// Values read from XML may still be numeric text; blanks and other values are not numbers.
function transformAmount(val: unknown): number {
  if (typeof val === 'number') return val / 100000;
  if (typeof val === 'string' && val.trim() !== '') return Number(val) / 100000;
  return Number.NaN;
}

const clamp01 = (x: number) => Math.min(1, Math.max(0, x));

/** Applies DrawingML colour transforms in order; channels stay unrounded until the end. */
export function applyColorTransforms(hex: string, transforms: readonly ColorTransform[]): string {
  let rgb: Rgb = hexToRgb(hex);
  for (const transform of transforms) {
    const n = transformAmount(transform.val);
    if (!Number.isFinite(n)) continue;
    switch (transform.name) {
      case 'lumMod': {
        const [h, s, l] = rgbToHsl(rgb);
        rgb = hslToRgb([h, s, clamp01(l * n)]);
        break;
      }
      case 'lumOff': {
        const [h, s, l] = rgbToHsl(rgb);
        rgb = hslToRgb([h, s, clamp01(l + n)]);
        break;
      }
      case 'tint':
        rgb = [rgb[0] + (255 - rgb[0]) * (1 - n), rgb[1] + (255 - rgb[1]) * (1 - n), rgb[2] + (255 - rgb[2]) * (1 - n)];
        break;
      case 'shade':
        rgb = [rgb[0] * n, rgb[1] * n, rgb[2] * n];
        break;
      default:
        break;
    }
  }
  return rgbToHex(rgb);
}

/** t is the share of the first colour. */
export function mixColors(a: string, b: string, t: number): string {
  const ca = hexToRgb(a);
  const cb = hexToRgb(b);
  return rgbToHex([ca[0] * t + cb[0] * (1 - t), ca[1] * t + cb[1] * (1 - t), ca[2] * t + cb[2] * (1 - t)]);
}

function linearChannel(c: number): number {
  const s = c / 255;
  return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
}

/** WCAG 2.0 relative luminance. */
export function relativeLuminance(hex: string): number {
  const [r, g, b] = hexToRgb(hex);
  return 0.2126 * linearChannel(r) + 0.7152 * linearChannel(g) + 0.0722 * linearChannel(b);
}

export function contrastRatio(a: string, b: string): number {
  const la = relativeLuminance(a);
  const lb = relativeLuminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

/** The most legible candidate on the colour; the earlier one wins a tie. */
export function bestTextColor(hex: string, candidates: readonly string[] = ['#FFFFFF', '#111111']): string {
  let best = candidates[0];
  let bestRatio = -1;
  for (const candidate of candidates) {
    const ratio = contrastRatio(hex, candidate);
    if (ratio > bestRatio) {
      best = candidate;
      bestRatio = ratio;
    }
  }
  return best;
}

export function colorsNearlyEqual(a: string, b: string): boolean {
  const ca = hexToRgb(a);
  const cb = hexToRgb(b);
  return Math.abs(ca[0] - cb[0]) + Math.abs(ca[1] - cb[1]) + Math.abs(ca[2] - cb[2]) < 24;
}
