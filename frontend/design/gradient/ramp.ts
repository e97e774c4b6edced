// The 256-entry colour ramp that every look reads its colours from.
import type { GradientColorSpace, GradientStop } from './settings';
import {
  clamp01, hexToUnit, hslToSrgb, linearToSrgb, oklabToSrgb, srgbToHsl, srgbToLinear, srgbToOklab, type Vec3,
} from './color';

export const RAMP_SIZE = 256;

// Difference of two hues the shorter way round; an exact half turn goes downwards.
const hueDelta = (h1: number, h2: number): number => ((((h2 - h1 + 540) % 360) + 360) % 360) - 180;
const lerp = (a: number, b: number, f: number): number => a + (b - a) * f;

function blend(c1: Vec3, c2: Vec3, f: number, space: GradientColorSpace): Vec3 {
  switch (space) {
    case 'srgb':
      return [lerp(c1[0], c2[0], f), lerp(c1[1], c2[1], f), lerp(c1[2], c2[2], f)];
    case 'linear': {
      const a = c1.map(srgbToLinear);
      const b = c2.map(srgbToLinear);
      return [0, 1, 2].map((i) => linearToSrgb(clamp01(lerp(a[i], b[i], f)))) as Vec3;
    }
    case 'hsl': {
      const a = srgbToHsl(c1);
      const b = srgbToHsl(c2);
      return hslToSrgb([a[0] + hueDelta(a[0], b[0]) * f, lerp(a[1], b[1], f), lerp(a[2], b[2], f)]);
    }
    case 'oklch': {
      const polar = (c: Vec3): Vec3 => {
        const lab = srgbToOklab(c);
        const hue = (Math.atan2(lab[2], lab[1]) * 180) / Math.PI;
        return [lab[0], Math.hypot(lab[1], lab[2]), hue < 0 ? hue + 360 : hue];
      };
      const a = polar(c1);
      const b = polar(c2);
      const h = ((a[2] + hueDelta(a[2], b[2]) * f) * Math.PI) / 180;
      const chroma = lerp(a[1], b[1], f);
      return oklabToSrgb([lerp(a[0], b[0], f), chroma * Math.cos(h), chroma * Math.sin(h)]);
    }
    case 'oklab':
    default: {
      const a = srgbToOklab(c1);
      const b = srgbToOklab(c2);
      return oklabToSrgb([lerp(a[0], b[0], f), lerp(a[1], b[1], f), lerp(a[2], b[2], f)]);
    }
  }
}

/** Ramp position of entry k after bias and steps. */
export function rampPosition(k: number, bias: number, steps: number): number {
  const x = k / (RAMP_SIZE - 1);
  let y = bias === 0 ? x : x ** Math.exp(-1.6 * bias);
  if (steps >= 2) y = Math.min(steps - 1, Math.floor(y * steps)) / (steps - 1);
  return y;
}

export function rampColorAt(sorted: readonly GradientStop[], y: number, space: GradientColorSpace): Vec3 {
  if (sorted.length === 0) return [0, 0, 0];
  const first = sorted[0];
  const last = sorted[sorted.length - 1];
  if (y <= first.pos) return hexToUnit(first.color);
  if (y >= last.pos) return hexToUnit(last.color);
  let n = 1;
  while (n < sorted.length - 1 && y > sorted[n].pos) n++;
  const a = sorted[n - 1];
  const b = sorted[n];
  const f = (y - a.pos) / Math.max(b.pos - a.pos, 0.00001);
  return blend(hexToUnit(a.color), hexToUnit(b.color), f, space);
}

/** 1,024 bytes: RGBA for each of the 256 entries, alpha always 255. */
export function gradientRamp(
  stops: readonly GradientStop[],
  space: GradientColorSpace,
  bias: number,
  steps: number,
): Uint8Array {
  // Array.prototype.sort is stable, so equal positions keep their order.
  const sorted = [...stops].sort((a, b) => a.pos - b.pos);
  const bytes = new Uint8Array(RAMP_SIZE * 4);
  for (let k = 0; k < RAMP_SIZE; k++) {
    const c = rampColorAt(sorted, rampPosition(k, bias, steps), space);
    bytes[4 * k] = Math.round(clamp01(c[0]) * 255);
    bytes[4 * k + 1] = Math.round(clamp01(c[1]) * 255);
    bytes[4 * k + 2] = Math.round(clamp01(c[2]) * 255);
    bytes[4 * k + 3] = 255;
  }
  return bytes;
}

/** The inputs the ramp depends on, as one comparable key. */
export function rampKey(stops: readonly GradientStop[], space: string, bias: number, steps: number): string {
  return `${space}|${bias}|${steps}|${stops.map((s) => `${s.color}@${s.pos}`).join(',')}`;
}
