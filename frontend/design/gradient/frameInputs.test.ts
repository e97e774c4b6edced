import { describe, expect, it } from 'vitest';
import { gradientFrameInputs } from './frameInputs';
import { normalizeGradient } from './settings';
import { srgbToOklab } from './color';

const inputs = (value: object, w = 1600, h = 900, t = 3, pointer?: { x: number; y: number; active: boolean }) =>
  gradientFrameInputs(normalizeGradient(value), w, h, t, pointer);

describe('gradientFrameInputs', () => {
  it.each([
    [900, 1],
    [450, 1],
    [1800, 2],
    [1350, 1.5],
  ])('gives a %d pixel high canvas the pixel scale %d', (h, px) => {
    expect(inputs({}, 1600, h).u_px).toBe(px);
  });

  it.each([
    ['silk', 5],
    ['horizon', 19],
    ['bars', 7],
  ])('numbers the look %s as %d', (look, n) => {
    expect(inputs({ look }).u_look).toBe(n);
  });

  it('shifts the ramp by a fifth of the cycle per second of picture time', () => {
    expect(inputs({ cycle: 1 }, 100, 100, 10).u_shift).toBeCloseTo(2);
    expect(inputs({ cycle: 0 }, 100, 100, 10).u_shift).toBe(0);
  });

  it.each([
    [14.4, 14],
    [14.5, 15],
    [2, 2],
  ])('rounds a glass count of %d half up to %d', (count, n) => {
    expect(inputs({ glassCount: count }).u_glassN).toBe(n);
  });

  it.each<[string, { x: number; y: number; active: boolean } | undefined, number[]]>([
    ['no pointer', undefined, [0.5, 0.5, 0]],
    ['an inactive pointer', { x: 0.2, y: 0.3, active: false }, [0.2, 0.3, 0]],
    ['an active pointer that attracts', { x: 0.2, y: 0.3, active: true }, [0.2, 0.3, -1]],
  ])('reads %s', (_name, pointer, mouse) => {
    expect(inputs({ cursor: 'attract' }, 100, 100, 3, pointer).u_mouse).toEqual(mouse);
  });

  it('ignores the pointer while the cursor is off, and repels with +1', () => {
    expect(inputs({ cursor: 'off' }, 100, 100, 3, { x: 0, y: 0, active: true }).u_mouse[2]).toBe(0);
    expect(inputs({ cursor: 'repel' }, 100, 100, 3, { x: 0, y: 0, active: true }).u_mouse[2]).toBe(1);
  });

  it('hands mesh colours over in OKLab only for the OKLab spaces, lights always in sRGB', () => {
    const value = { points: [{ color: '#ff0000', x: 0.1, y: 0.2, r: 0.01 }], lights: [{ color: '#ff0000', r: 3 }], bg: '#000000' };
    const lab = inputs({ ...value, space: 'oklch' });
    expect(lab.u_oklab).toBe(1);
    expect(lab.u_pc.slice(0, 3)).toEqual(srgbToOklab([1, 0, 0]));
    expect(lab.u_lc.slice(0, 3)).toEqual([1, 0, 0]);
    const rgb = inputs({ ...value, space: 'hsl' });
    expect(rgb.u_oklab).toBe(0);
    expect(rgb.u_pc.slice(0, 6)).toEqual([1, 0, 0, 0, 0, 0]);
    // Radii below 0.02 are raised; the light radius was clamped to 2 by normalisation.
    expect(rgb.u_pr[0]).toBe(0.05);
    expect(rgb.u_lr.slice(0, 2)).toEqual([2, 0.8]);
    expect(rgb.u_pn).toBe(1);
    expect(rgb.u_pp).toHaveLength(16);
  });

  it('numbers treatments and patterns in their listed order', () => {
    const u = inputs({ treatment: 'engrave', pattern: 'rings', angle: 180, hue: -90 });
    expect([u.u_treat, u.u_pat]).toEqual([4, 9]);
    expect(u.u_angle).toBeCloseTo(Math.PI);
    expect(u.u_grade[3]).toBeCloseTo(-Math.PI / 2);
  });
});
