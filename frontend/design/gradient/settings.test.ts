import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import {
  decodeGradient,
  defaultGradient,
  gradientLookOf,
  gradientLooks,
  gradientNeedsAnimation,
  normalizeGradient,
  normalizeGradientColor,
  type GradientSettings,
} from './settings';
import { encodeGradient } from './encode';

const idOf = (json: string): string => btoa(json).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
const withoutIds = (s: GradientSettings) => ({
  ...s,
  stops: s.stops.map(({ color, pos }) => ({ color, pos })),
  points: s.points.map(({ color, x, y, r }) => ({ color, x, y, r })),
  lights: s.lights.map(({ color, x, y, r, intensity }) => ({ color, x, y, r, intensity })),
});
const defaults = withoutIds(defaultGradient as GradientSettings);

describe('decodeGradient', () => {
  const linearId = idOf('{"look":"linear"}');

  it('reads the unpadded base64url form of {"look":"linear"} and fills every other field', () => {
    expect(linearId).toHaveLength(23);
    const s = decodeGradient(linearId)!;
    expect(s.look).toBe('linear');
    expect(s.bias).toBe(0);
    expect(s.p).toEqual([0, 0, 0, 0]);
    expect(withoutIds(s).stops).toEqual(defaults.stops);
    expect(s.seed).toBe(12);
  });

  it.each([
    ['empty text', ''],
    ['a lone "#"', '#'],
    ['a length that leaves 1 over', `${linearId}AA`],
    ['a character outside the alphabet', `${linearId.slice(0, 10)}*${linearId.slice(11)}`],
    ['base64 of text that is not JSON', idOf('{look:linear}')],
    ['base64 of truncated JSON', idOf('{"look":"lin')],
  ])('gives null for %s', (_name, id) => {
    expect(decodeGradient(id)).toBeNull();
  });

  it.each([
    ['a leading "#"', `#${linearId}`],
    ['"=" padding', `${linearId}=`],
    ['ASCII white space inside', `${linearId.slice(0, 8)} \n${linearId.slice(8)}`],
  ])('accepts %s', (_name, id) => {
    expect(withoutIds(decodeGradient(id)!)).toEqual(withoutIds(decodeGradient(linearId)!));
  });

  it('reads the base64url characters "-" and "_"', () => {
    // "?>" and "?" encode to "/" and "+" in standard base64.
    const json = '{"look":"rings","label":"??>>"}';
    const id = idOf(json);
    expect(id).toMatch(/[-_]/);
    expect(decodeGradient(id)!.look).toBe('rings');
  });

  it.each(['null', '42', '"silk"', 'true'])('decodes the JSON value %s to the default settings', (json) => {
    const s = decodeGradient(idOf(json))!;
    expect(withoutIds(s)).toEqual(defaults);
    expect(s.bias).toBe(0.3);
    expect(s.p).toEqual([1.1, 0.7, 1.2, 0]);
  });

  it('decodes {} to silk with the look\'s own parameters and the fallbacks of the other fields', () => {
    const s = decodeGradient(idOf('{}'))!;
    expect(s).toMatchObject({ look: 'silk', p: [1.1, 0.7, 1.2, 0], bias: 0, seed: 12, angle: 20, lights: [] });
    expect(withoutIds(s).stops).toEqual(defaults.stops);
    expect(withoutIds(s).points).toEqual(defaults.points);
  });

  it('round-trips what the encoder writes, including text beyond ASCII', () => {
    const value = { look: 'orbit', seed: 3, stops: [{ color: '#123456', pos: 0 }, { color: '#abcdef', pos: 1 }], note: 'ü€' };
    const id = encodeGradient(value);
    expect(id).toMatch(/^[A-Za-z0-9_-]+$/);
    expect(withoutIds(decodeGradient(id)!)).toEqual(withoutIds(normalizeGradient(value)));
  });
});

describe('normalizeGradient: look parameters', () => {
  it.each([
    // A missing parameter takes the look's default: zero would divide by zero in the shading.
    ['mesh with no p', { look: 'mesh' }, [1, 0, 0, 0]],
    ['contour with no p', { look: 'contour' }, [1.2, 5, 0.25, 0]],
    ['contour with only a scale', { look: 'contour', p: [2] }, [2, 5, 0.25, 0]],
    ['orbit with a text and a null entry', { look: 'orbit', p: ['3', null, 0.5] }, [9, 0.35, 0.5, 0.5]],
    ['unknown look falls back to silk', { look: 'Silk' }, [1.1, 0.7, 1.2, 0]],
    ['p that is not a list', { look: 'stripes', p: 7 }, [5, 0.9, 0, 0]],
    ['values kept outside the look range, clamped to -100..100', { look: 'rings', p: [0, -250, 250, 3, 9] }, [0, -100, 100, 3]],
  ])('%s', (_name, input, p) => {
    expect(normalizeGradient(input).p).toEqual(p);
  });
});

describe('normalizeGradient: fields', () => {
  it.each<[string, object, Partial<GradientSettings>]>([
    ['numbers are clamped', { angle: 999, speed: 0, cx: -3, grainSize: 9, patternThickness: 1 }, { angle: 360, speed: 0.1, cx: -0.5, grainSize: 6, patternThickness: 0.5 }],
    ['numbers are not rounded', { seed: 12.7, steps: 2.5, glassCount: 14.4 }, { seed: 12.7, steps: 2.5, glassCount: 14.4 }],
    ['numbers written as text take the fallback', { seed: '5', bias: '0.5', exposure: '1' }, { seed: 12, bias: 0, exposure: 0 }],
    ['non-finite numbers are not JSON numbers', { contrast: Number.NaN, hue: Infinity }, { contrast: 1, hue: 0 }],
    ['animate only turns off for exactly false', { animate: 'false' }, { animate: true }],
    ['animate false', { animate: false }, { animate: false }],
    ['invert only turns on for exactly true', { invert: 1 }, { invert: false }],
    ['invert true', { invert: true }, { invert: true }],
    ['enumerations match exactly', { space: 'OKLAB', treatment: 'dither', pattern: 'Grid', cursor: 'repel' }, { space: 'oklab', treatment: 'dither', pattern: 'none', cursor: 'repel' }],
    ['colours are normalised or fall back', { bg: ' #ABC ', patternColor: '#12345' }, { bg: '#aabbcc', patternColor: '#ffffff' }],
  ])('%s', (_name, input, expected) => {
    expect(normalizeGradient(input)).toMatchObject(expected);
  });

  it('reads stops field by field and keeps their given order', () => {
    const s = normalizeGradient({ stops: [{ color: 'ABC', pos: 1.5 }, { color: '#abcd', pos: '0.5' }, { pos: 0.25 }] });
    expect(withoutIds(s).stops).toEqual([
      { color: '#aabbcc', pos: 1 },
      { color: '#000000', pos: 0 },
      { color: '#000000', pos: 0.25 },
    ]);
  });

  it('falls back to the default stops when fewer than two entries are kept', () => {
    expect(withoutIds(normalizeGradient({ stops: [{ color: '#fff', pos: 0 }, 'x', 3] })).stops).toEqual(defaults.stops);
    expect(withoutIds(normalizeGradient({ stops: 'none' })).stops).toEqual(defaults.stops);
  });

  it('takes the first ten stop entries and drops invalid ones without letting the eleventh in', () => {
    const stops = Array.from({ length: 12 }, (_, i) => (i === 3 ? null : { color: '#000000', pos: i / 100 }));
    const kept = normalizeGradient({ stops }).stops.map((s) => s.pos);
    expect(kept).toEqual([0, 0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09]);
  });

  it('limits points to eight and lights to three, with their own fallbacks', () => {
    const s = normalizeGradient({ points: Array(9).fill({}), lights: [{}, {}, {}, {}] });
    expect(s.points).toHaveLength(8);
    expect(withoutIds(s).points[0]).toEqual({ color: '#000000', x: 0.5, y: 0.5, r: 0.4 });
    expect(withoutIds(s).lights).toEqual(Array(3).fill({ color: '#ffffff', x: 0.5, y: 0, r: 0.5, intensity: 0.8 }));
    expect(normalizeGradient({ points: [] }).points).toHaveLength(4);
    expect(normalizeGradient({ lights: 'x' }).lights).toEqual([]);
  });

  it('gives every entry a fresh id and never keeps a stored one', () => {
    const input = { stops: [{ id: 'keepme', color: '#000', pos: 0 }, { id: 'keepme2', color: '#fff', pos: 1 }] };
    const a = normalizeGradient(input).stops.map((s) => s.id);
    const b = normalizeGradient(input).stops.map((s) => s.id);
    for (const id of [...a, ...b]) expect(id).toMatch(/^[0-9a-z]{1,8}$/);
    expect(a).not.toContain('keepme');
    expect(a).not.toEqual(b);
  });

  it('treats a list like an object with no fields', () => {
    expect(normalizeGradient([1, 2, 3])).toMatchObject({ look: 'silk', bias: 0 });
  });

  it('turns any JSON value into settings whose numbers lie in range', () => {
    fc.assert(
      fc.property(fc.jsonValue(), (value) => {
        const s = normalizeGradient(value);
        expect(gradientLooks.some((look) => look.id === s.look)).toBe(true);
        expect(s.stops.length).toBeGreaterThanOrEqual(2);
        expect(s.p.every((x) => Number.isFinite(x) && Math.abs(x) <= 100)).toBe(true);
        expect(s.stops.every((st) => /^#[0-9a-f]{6}$/.test(st.color) && st.pos >= 0 && st.pos <= 1)).toBe(true);
      }),
    );
  });
});

describe('normalizeGradientColor', () => {
  it.each([
    ['#A1B2C3', '#a1b2c3'],
    ['  abc ', '#aabbcc'],
    ['#fff', '#ffffff'],
    ['##ffffff', null],
    ['#abcd', null],
    ['#ggg', null],
    ['', null],
  ])('%j gives %j', (input, expected) => {
    expect(normalizeGradientColor(input)).toBe(expected);
  });
});

describe('looks', () => {
  it('lists the 20 looks in their fixed order with the still flag only on the classic gradients', () => {
    expect(gradientLooks.map((l) => l.id).join(' ')).toBe(
      'linear radial conic mesh fluid silk stripes bars rings aurora beam rays contour blobs plasma cells halo orbit vortex horizon',
    );
    expect(gradientLooks.filter((l) => l.still).map((l) => l.id)).toEqual(['linear', 'radial', 'conic']);
  });

  it('finds a look by id and the first look for an unknown id', () => {
    expect(gradientLookOf('bars').label).toBe('Pillars');
    expect(gradientLookOf('nope').id).toBe('linear');
  });

  it('has default parameters within each look\'s own range', () => {
    for (const look of gradientLooks) {
      for (const p of look.params) expect(p.value >= p.min && p.value <= p.max, `${look.id} ${p.label}`).toBe(true);
    }
  });
});

describe('gradientNeedsAnimation', () => {
  it.each<[string, object, boolean]>([
    ['linear standing still', { look: 'linear', animate: true, cycle: 0, warp: 0 }, false],
    ['linear with a cycling ramp', { look: 'linear', cycle: 0.5 }, true],
    ['conic with warp', { look: 'conic', warp: 0.2 }, true],
    ['silk', { look: 'silk' }, true],
    ['silk with animation off', { look: 'silk', animate: false }, false],
    ['linear with cycle but animation off', { look: 'linear', cycle: 1, animate: false }, false],
  ])('%s', (_name, input, expected) => {
    expect(gradientNeedsAnimation(normalizeGradient(input))).toBe(expected);
  });
});
