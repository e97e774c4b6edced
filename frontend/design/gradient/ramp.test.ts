import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { interpolate, converter, type Color } from 'culori';
import { gradientRamp, rampPosition } from './ramp';
import type { GradientColorSpace, GradientStop } from './settings';

const stop = (color: string, pos: number, id = ''): GradientStop => ({ id, color, pos });
const entry = (ramp: Uint8Array, k: number): number[] => Array.from(ramp.slice(4 * k, 4 * k + 4));
const blackWhite = [stop('#000000', 0), stop('#ffffff', 1)];

describe('gradientRamp', () => {
  it('is 256 opaque RGBA entries', () => {
    const ramp = gradientRamp(blackWhite, 'oklab', 0.3, 0);
    expect(ramp).toHaveLength(1024);
    for (let k = 0; k < 256; k++) expect(ramp[4 * k + 3]).toBe(255);
  });

  it('spans black to white one grey level per entry in sRGB', () => {
    const ramp = gradientRamp(blackWhite, 'srgb', 0, 0);
    for (let k = 0; k < 256; k++) expect(entry(ramp, k)).toEqual([k, k, k, 255]);
  });

  it('cuts the ramp into flat bands from two steps on', () => {
    const ramp = gradientRamp(blackWhite, 'srgb', 0, 4);
    const grey = (k: number) => ramp[4 * k];
    expect([0, 63, 64, 127, 128, 191, 192, 255].map(grey)).toEqual([0, 0, 85, 85, 170, 170, 255, 255]);
  });

  it.each([
    [0, 128, 128 / 255],
    [1, 128, 0.87],
    [-1, 128, 0.033],
    [0.3, 0, 0],
    [0.3, 255, 1],
  ])('with bias %d moves entry %d to about %d', (bias, k, expected) => {
    expect(rampPosition(k, bias, 0)).toBeCloseTo(expected, 2);
  });

  it('sorts the stops by position, keeping equal positions in their order', () => {
    const given = [stop('#ffffff', 1), stop('#000000', 0), stop('#ff0000', 0.5)];
    const sorted = [given[1], given[2], given[0]];
    expect(gradientRamp(given, 'srgb', 0, 0)).toEqual(gradientRamp(sorted, 'srgb', 0, 0));
    // Two stops at 0.5: below it the first colour is reached, above it the second starts.
    const hard = gradientRamp([stop('#000000', 0), stop('#ff0000', 0.5), stop('#0000ff', 0.5), stop('#ffffff', 1)], 'srgb', 0, 0);
    expect(entry(hard, 127).slice(0, 3)).toEqual([254, 0, 0]);
    expect(entry(hard, 128)[2]).toBeGreaterThan(250);
  });

  it('holds the end colours beyond the outer stops and is black without stops', () => {
    const ramp = gradientRamp([stop('#ff0000', 0.25), stop('#0000ff', 0.75)], 'oklab', 0, 0);
    expect(entry(ramp, 0)).toEqual([255, 0, 0, 255]);
    expect(entry(ramp, 255)).toEqual([0, 0, 255, 255]);
    expect(entry(gradientRamp([], 'srgb', 0, 0), 100)).toEqual([0, 0, 0, 255]);
  });

  it.each<GradientColorSpace>(['oklch', 'hsl'])('in %s blends red into blue through magenta, the shorter way', (space) => {
    const [r, g, b] = entry(gradientRamp([stop('#ff0000', 0), stop('#0000ff', 1)], space, 0, 0), 128);
    expect(r).toBeGreaterThan(150);
    expect(b).toBeGreaterThan(150);
    expect(g).toBeLessThan(60);
  });
});

// The independent colour library's names for our blending spaces.
const culoriMode: Record<GradientColorSpace, 'rgb' | 'lrgb' | 'oklab' | 'oklch' | 'hsl'> = {
  srgb: 'rgb',
  linear: 'lrgb',
  oklab: 'oklab',
  oklch: 'oklch',
  hsl: 'hsl',
};
const toRgb = converter('rgb');
const toHsl = converter('hsl');
const toOklch = converter('oklch');

const hexColor = fc
  .tuple(fc.integer({ min: 0, max: 255 }), fc.integer({ min: 0, max: 255 }), fc.integer({ min: 0, max: 255 }))
  .map((c) => `#${c.map((v) => v.toString(16).padStart(2, '0')).join('')}`);

// Greys have no hue: the library then borrows the other colour's hue where the ramp uses 0.
// Hues half a turn apart have no shorter way. Both are left out of the comparison.
function comparable(space: GradientColorSpace, a: string, b: string): boolean {
  if (space === 'hsl' || space === 'oklch') {
    const polar = (c: string) => {
      if (space === 'hsl') {
        const hsl = toHsl(c)!;
        return { chroma: hsl.s * Math.min(hsl.l, 1 - hsl.l), h: hsl.h ?? 0 };
      }
      const lch = toOklch(c)!;
      return { chroma: lch.c, h: lch.h ?? 0 };
    };
    const ca = polar(a);
    const cb = polar(b);
    if (ca.chroma < 0.02 || cb.chroma < 0.02) return false;
    const gap = Math.abs(((((cb.h - ca.h) % 360) + 540) % 360) - 180);
    if (gap > 175) return false;
  }
  return true;
}

describe('gradientRamp against an independent colour library', () => {
  it.each(Object.keys(culoriMode) as GradientColorSpace[])('matches %s blending within one level', (space) => {
    fc.assert(
      fc.property(hexColor, hexColor, (a, b) => {
        fc.pre(comparable(space, a, b));
        const ramp = gradientRamp([stop(a, 0), stop(b, 1)], space, 0, 0);
        const mix = interpolate([a, b], culoriMode[space]);
        for (const k of [0, 37, 100, 128, 200, 255]) {
          const ref = toRgb(mix(k / 255) as Color)!;
          const expected = [ref.r, ref.g, ref.b].map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255));
          const got = entry(ramp, k).slice(0, 3);
          for (let i = 0; i < 3; i++) expect(Math.abs(got[i] - expected[i]), `${space} ${a}→${b} k=${k}`).toBeLessThanOrEqual(1);
        }
      }),
      { numRuns: 150 },
    );
  });
});
