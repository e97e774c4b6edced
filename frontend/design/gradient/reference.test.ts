import { describe, expect, it } from 'vitest';
import { shadeGradient, shadeGradientPixel } from './reference';
import { gradientLooks, normalizeGradient } from './settings';

// Quiet settings: no grain beyond the faint dither, sRGB ramp from black to white.
const base = {
  grain: 0,
  space: 'srgb',
  bias: 0,
  stops: [{ color: '#000000', pos: 0 }, { color: '#ffffff', pos: 1 }],
};
const W = 64;
const H = 36;

function picture(value: object, w = W, h = H, t = 3) {
  const bytes = shadeGradient(normalizeGradient({ ...base, ...value }), w, h, t);
  return {
    grey: (x: number, row: number) => bytes[4 * (row * w + x)],
    rgb: (x: number, row: number) => Array.from(bytes.slice(4 * (row * w + x), 4 * (row * w + x) + 3)),
  };
}

describe('classic looks', () => {
  it('runs a linear gradient at angle 0 from the bottom edge to the top', () => {
    const p = picture({ look: 'linear', angle: 0 });
    expect(p.grey(10, H - 1)).toBeLessThan(6);
    expect(p.grey(10, 0)).toBeGreaterThan(249);
    expect(Math.abs(p.grey(0, 18) - p.grey(W - 1, 18))).toBeLessThanOrEqual(2);
  });

  it('runs a linear gradient at angle 90 from left to right', () => {
    const p = picture({ look: 'linear', angle: 90 });
    expect(p.grey(0, 5)).toBeLessThan(6);
    expect(p.grey(W - 1, 5)).toBeGreaterThan(249);
    expect(Math.abs(p.grey(W / 2, 0) - p.grey(W / 2, H - 1))).toBeLessThanOrEqual(2);
  });

  it('reads the ramp back and forth: a radial gradient is dark again at twice its radius', () => {
    const p = picture({ look: 'radial', p: [0.25, 0.25], cx: 0, cy: 0.5 }, 100, 100);
    expect(p.grey(0, 50)).toBeLessThan(10); // centre
    expect(p.grey(25, 50)).toBeGreaterThan(245); // one radius
    expect(p.grey(50, 50)).toBeLessThan(10); // two radii
  });

  it('repeats a conic gradient Repeat times about its centre, there and back with Mirror', () => {
    const ring = (value: object) => {
      const p = picture({ look: 'conic', angle: 0, ...value }, 101, 101);
      // Grey values on a circle, clockwise from straight up.
      return Array.from({ length: 12 }, (_, i) => {
        const a = (i / 12) * 2 * Math.PI + 0.05;
        return p.grey(Math.round(50 + 40 * Math.sin(a)), Math.round(50 - 40 * Math.cos(a)));
      });
    };
    const plain = ring({ p: [3, 0] });
    // Each third of the turn rises from dark to light again.
    expect(plain[0]).toBeLessThan(plain[3]);
    expect(plain[3]).toBeGreaterThan(180);
    expect(plain[4]).toBeLessThan(60);
    expect(Math.abs(plain[4] - plain[0])).toBeLessThan(12);
    const mirrored = ring({ p: [1, 1] });
    expect(mirrored[0]).toBeLessThan(40);
    expect(mirrored[6]).toBeGreaterThan(220);
    expect(Math.abs(mirrored[3] - mirrored[9])).toBeLessThan(16);
  });

  it('centres mesh colours on their points at time 0', () => {
    const value = {
      look: 'mesh',
      p: [0.4],
      space: 'srgb',
      bg: '#000000',
      points: [{ color: '#ff0000', x: 0.25, y: 0.5, r: 0.3 }, { color: '#0000ff', x: 0.75, y: 0.5, r: 0.3 }],
    };
    const p = picture(value, 160, 90, 0);
    const left = p.rgb(40, 45);
    const right = p.rgb(120, 45);
    expect(left[0]).toBeGreaterThan(200);
    expect(left[2]).toBeLessThan(40);
    expect(right[2]).toBeGreaterThan(200);
    expect(right[0]).toBeLessThan(40);
  });
});

describe('pipeline', () => {
  it.each([
    [0, true],
    [1, true],
    [2, false],
  ])('posterize %d leaves the picture %s', (posterize, unchanged) => {
    const plain = shadeGradient(normalizeGradient({ ...base, look: 'linear', angle: 90, grain: 0 }), W, 4, 3);
    const poster = shadeGradient(normalizeGradient({ ...base, look: 'linear', angle: 90, posterize }), W, 4, 3);
    if (unchanged) expect(poster).toEqual(plain);
    else {
      // Two levels per channel, before the faint dither.
      for (let i = 0; i < poster.length; i += 4) expect(poster[i] <= 1 || poster[i] >= 254).toBe(true);
    }
  });

  it('inverts the final picture', () => {
    const a = picture({ look: 'linear', angle: 90 });
    const b = picture({ look: 'linear', angle: 90, invert: true });
    expect(a.grey(3, 3) + b.grey(3, 3)).toBeGreaterThanOrEqual(254);
    expect(a.grey(3, 3) + b.grey(3, 3)).toBeLessThanOrEqual(256);
  });

  it('holds one look value per halftone block', () => {
    const value = { look: 'linear', angle: 90, treatment: 'halftone', treatmentSize: 8 };
    // Pixel centres of one 8 pixel block give the same colour before the dot mask; the dot
    // centre keeps the colour and the corners darken.
    const centre = shadeGradientPixel(normalizeGradient({ ...base, ...value }), 64, 64, 3, 4, 4);
    const corner = shadeGradientPixel(normalizeGradient({ ...base, ...value }), 64, 64, 3, 0.5, 0.5);
    expect(corner[0]).toBeLessThan(centre[0]);
  });

  it('scales grain blocks and pattern cells with canvas height over 900 pixels', () => {
    const value = normalizeGradient({ ...base, look: 'linear', grain: 1, grainSize: 1 });
    const px = (x: number, y: number, h: number) => shadeGradientPixel(value, 400, h, 3, x, y)[0];
    // At 1,800 pixels high a grain block is 2 pixels: pixels 0 and 1 share their noise.
    const diffTall = px(0.5, 900.5, 1800) - px(1.5, 900.5, 1800);
    expect(Math.abs(diffTall)).toBeLessThan(0.01);
    const diffShort = Math.abs(px(0.5, 450.5, 900) - px(1.5, 450.5, 900));
    expect(diffShort).toBeGreaterThan(0.001);
  });
});

describe('no look produces NaN', () => {
  // Parameters left out take the look's defaults; explicit zeros and out-of-range values are
  // guarded in the formulas.
  const cases = gradientLooks.flatMap((look) => [
    [look.id, 'no parameters', { look: look.id }],
    [look.id, 'all parameters 0', { look: look.id, p: [0, 0, 0, 0] }],
    [look.id, 'negative parameters', { look: look.id, p: [-0.2, -0.04, -0.2, -1] }],
  ]) as [string, string, object][];

  it.each(cases)('%s with %s', (_look, _name, value) => {
    const s = normalizeGradient({ ...value, warp: 0.3, aberration: 0.5, glass: 0.4 });
    for (const [fx, fy] of [[0.5, 0.5], [32.5, 18.5], [40, 30], [63.5, 35.5], [10.25, 20.75]]) {
      const c = shadeGradientPixel(s, 64, 36, 3, fx, fy);
      expect(c.every(Number.isFinite), `${fx},${fy}: ${c}`).toBe(true);
    }
  });
});
