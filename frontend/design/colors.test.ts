import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { converter, formatHex, wcagContrast, wcagLuminance } from 'culori';
import {
  applyColorTransforms,
  bestTextColor,
  colorsNearlyEqual,
  contrastRatio,
  hexToRgb,
  hslToRgb,
  mixColors,
  normalizeHex,
  relativeLuminance,
  rgbToHex,
  rgbToHsl,
  type ColorTransform,
} from './colors';

const toHsl = converter('hsl');
const toRgb = converter('rgb');

const hexColor = fc
  .tuple(fc.integer({ min: 0, max: 255 }), fc.integer({ min: 0, max: 255 }), fc.integer({ min: 0, max: 255 }))
  .map(([r, g, b]) => rgbToHex([r, g, b]));

// Reference transforms computed with an independent colour library. `nearEdge` is set when a
// lightness step lands within a hair of white or black, where hue survives float noise in neither.
function referenceTransforms(hex: string, transforms: ColorTransform[]): { hex: string; nearEdge: boolean } {
  let rgb = toRgb(hex)!;
  let nearEdge = false;
  for (const { name, val } of transforms) {
    const n = (val as number) / 100000;
    if (name === 'lumMod' || name === 'lumOff') {
      const hsl = toHsl(rgb)!;
      const l = name === 'lumMod' ? hsl.l * n : hsl.l + n;
      if (l > 0.98 || l < 0.02) nearEdge = true;
      rgb = toRgb({ ...hsl, l: Math.min(1, Math.max(0, l)) })!;
    } else if (name === 'tint') {
      rgb = { mode: 'rgb', r: rgb.r + (1 - rgb.r) * (1 - n), g: rgb.g + (1 - rgb.g) * (1 - n), b: rgb.b + (1 - rgb.b) * (1 - n) };
    } else if (name === 'shade') {
      rgb = { mode: 'rgb', r: rgb.r * n, g: rgb.g * n, b: rgb.b * n };
    }
  }
  return { hex: formatHex(rgb).toUpperCase(), nearEdge };
}

function channelDistance(a: string, b: string): number {
  const ca = hexToRgb(a);
  const cb = hexToRgb(b);
  return Math.max(...ca.map((c, i) => Math.abs(c - cb[i])));
}

describe('normalizeHex', () => {
  it.each([
    ['  1a2b3c\t', '#1A2B3C'],
    ['#abc', '#AABBCC'],
    ['#11223344', '#112233'],
    ['ffffff', '#FFFFFF'],
    ['##123456', null],
    ['12345', null],
    ['red', null],
    ['', null],
    [null, null],
    [undefined, null],
    ['#12 345', null],
  ])('%j gives %j', (input, expected) => {
    expect(normalizeHex(input)).toBe(expected);
  });
});

describe('channels and hex', () => {
  it('rounds halves up and clamps when writing hex', () => {
    expect(rgbToHex([127.5, 0.49, 300])).toBe('#8000FF');
    expect(rgbToHex([-4, 254.5, 15])).toBe('#00FF0F');
  });

  it('round-trips every hex colour through channels', () => {
    fc.assert(fc.property(hexColor, (hex) => rgbToHex(hexToRgb(hex)) === hex));
  });

  it('agrees with the reference HSL conversion', () => {
    fc.assert(
      fc.property(hexColor, (hex) => {
        const [h, s, l] = rgbToHsl(hexToRgb(hex));
        const ref = toHsl(hex)!;
        expect(l).toBeCloseTo(ref.l, 9);
        expect(s).toBeCloseTo(ref.s, 9);
        if (ref.s > 0) expect(h * 360).toBeCloseTo(ref.h ?? 0, 6);
        else expect(h).toBe(0);
      }),
    );
  });

  it('converts HSL back to the same channels, unrounded', () => {
    fc.assert(
      fc.property(hexColor, (hex) => {
        const back = hslToRgb(rgbToHsl(hexToRgb(hex)));
        hexToRgb(hex).forEach((c, i) => expect(back[i]).toBeCloseTo(c, 6));
      }),
    );
  });
});

describe('applyColorTransforms', () => {
  it.each<[string, ColorTransform[], string]>([
    ['#4472C4', [{ name: 'tint', val: 20000 }], '#DAE3F3'],
    ['#4472C4', [{ name: 'tint', val: 40000 }], '#B4C7E7'],
    ['#4472C4', [{ name: 'lumMod', val: 75000 }], '#2F5597'],
    ['#4472C4', [{ name: 'lumMod', val: 60000 }, { name: 'lumOff', val: 40000 }], '#8FAADC'],
    ['#4472C4', [{ name: 'shade', val: 50000 }], '#223962'],
    ['#4472C4', [{ name: 'alpha', val: 50000 }], '#4472C4'],
    ['#FFFFFF', [{ name: 'lumMod', val: 85000 }], '#D9D9D9'],
    ['#4472C4', [{ name: 'lumOff', val: 90000 }], '#FFFFFF'],
    ['#4472C4', [{ name: 'lumMod', val: -50000 }], '#000000'],
  ])('%s with %j gives %s', (hex, transforms, expected) => {
    expect(applyColorTransforms(hex, transforms)).toBe(expected);
  });

  it('skips transforms without a numeric amount', () => {
    const skipped: ColorTransform[] = [{ name: 'lumMod' }, { name: 'shade', val: 'half' }, { name: 'tint', val: '' }, { name: 'shade', val: null }];
    expect(applyColorTransforms('#4472C4', skipped)).toBe('#4472C4');
    expect(applyColorTransforms('#4472C4', [{ name: 'shade', val: '50000' }])).toBe('#223962');
  });

  it('carries channels unrounded between transforms', () => {
    // Rounding after the first shade would give #010101 and then #000000.
    expect(applyColorTransforms('#030303', [{ name: 'shade', val: 50000 }, { name: 'shade', val: 60000 }])).toBe('#010101');
    expect(applyColorTransforms('#050505', [{ name: 'shade', val: 30000 }, { name: 'tint', val: 100000 }])).toBe('#020202');
  });

  it('matches the reference library on random colours and chains', () => {
    const transform = fc.oneof(
      fc.record({ name: fc.constant('lumMod'), val: fc.integer({ min: 40000, max: 110000 }) }),
      fc.record({ name: fc.constant('lumOff'), val: fc.integer({ min: -30000, max: 30000 }) }),
      fc.record({ name: fc.constantFrom('tint', 'shade'), val: fc.integer({ min: 0, max: 100000 }) }),
    );
    fc.assert(
      fc.property(hexColor, fc.array(transform, { maxLength: 3 }), (hex, transforms) => {
        const reference = referenceTransforms(hex, transforms);
        fc.pre(!reference.nearEdge);
        expect(channelDistance(applyColorTransforms(hex, transforms), reference.hex)).toBeLessThanOrEqual(1);
      }),
      { numRuns: 1000 },
    );
  });
});

describe('mixColors', () => {
  it.each([
    ['#000000', '#FFFFFF', 0.5, '#808080'],
    ['#FF0000', '#0000FF', 1, '#FF0000'],
    ['#FF0000', '#0000FF', 0, '#0000FF'],
    ['#FFFFFF', '#000000', 0.72, '#B8B8B8'],
  ])('%s and %s at %d give %s', (a, b, t, expected) => {
    expect(mixColors(a, b, t)).toBe(expected);
  });

  it('weights the first colour by t, like a reference interpolation', () => {
    fc.assert(
      fc.property(hexColor, hexColor, fc.double({ min: 0, max: 1, noNaN: true }), (a, b, t) => {
        const ra = toRgb(a)!;
        const rb = toRgb(b)!;
        const ref = formatHex({ mode: 'rgb', r: ra.r * t + rb.r * (1 - t), g: ra.g * t + rb.g * (1 - t), b: ra.b * t + rb.b * (1 - t) });
        expect(channelDistance(mixColors(a, b, t), ref.toUpperCase())).toBeLessThanOrEqual(1);
      }),
    );
  });
});

describe('luminance and contrast', () => {
  it.each([
    ['#FFFFFF', '#000000', 21, 4],
    ['#777777', '#FFFFFF', 4.48, 2],
    ['#767676', '#FFFFFF', 4.54, 2],
    ['#123456', '#123456', 1, 6],
  ])('%s on %s is about %d', (a, b, ratio, digits) => {
    expect(contrastRatio(a, b)).toBeCloseTo(ratio, digits);
  });

  it('puts #777777 below and #767676 above the 4.5 line', () => {
    expect(contrastRatio('#777777', '#FFFFFF')).toBeLessThan(4.5);
    expect(contrastRatio('#767676', '#FFFFFF')).toBeGreaterThan(4.5);
  });

  it('agrees with the reference WCAG functions and is symmetric', () => {
    fc.assert(
      fc.property(hexColor, hexColor, (a, b) => {
        expect(relativeLuminance(a)).toBeCloseTo(wcagLuminance(a), 9);
        expect(contrastRatio(a, b)).toBeCloseTo(wcagContrast(a, b), 9);
        expect(contrastRatio(a, b)).toBe(contrastRatio(b, a));
      }),
    );
  });
});

describe('bestTextColor', () => {
  it.each([
    ['#FFFFFF', undefined, '#111111'],
    ['#000000', undefined, '#FFFFFF'],
    ['#2563EB', undefined, '#FFFFFF'],
    ['#FFD400', ['#FFFFFF', '#000000', '#333333'], '#000000'],
    // Equal ratios: the earlier candidate stays.
    ['#808080', ['#123456', '#123456'], '#123456'],
  ])('on %s picks %s', (bg, candidates, expected) => {
    expect(bestTextColor(bg, candidates)).toBe(expected);
  });

  it('picks a candidate with the highest reference contrast', () => {
    fc.assert(
      fc.property(hexColor, fc.array(hexColor, { minLength: 1, maxLength: 5 }), (bg, candidates) => {
        const best = bestTextColor(bg, candidates);
        const top = Math.max(...candidates.map((c) => wcagContrast(bg, c)));
        expect(candidates).toContain(best);
        expect(wcagContrast(bg, best)).toBeCloseTo(top, 9);
        expect(candidates.indexOf(best)).toBe(candidates.findIndex((c) => contrastRatio(bg, c) === contrastRatio(bg, best)));
      }),
    );
  });
});

describe('colorsNearlyEqual', () => {
  it.each([
    ['#4472C4', '#4472D0', true],
    ['#4472C4', '#4472DC', false],
    ['#101010', '#181818', false],
    ['#101010', '#171818', true],
    ['#FFFFFF', '#FFFFFF', true],
  ])('%s and %s: %s', (a, b, expected) => {
    expect(colorsNearlyEqual(a, b)).toBe(expected);
  });
});
