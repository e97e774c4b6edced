import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { shapeGeometries } from '../deck/types';
import { shapePath } from './shapes';

// Every geometry in a 100 x 50 box (roundRect in 100 x 60, where its corner is a round 10).
const paths100x50: [string, string][] = [
  ['rect', 'M0.00,0.00 L100.00,0.00 L100.00,50.00 L0.00,50.00 Z'],
  ['triangle', 'M50.00,0.00 L100.00,50.00 L0.00,50.00 Z'],
  ['rtTriangle', 'M0.00,0.00 L100.00,50.00 L0.00,50.00 Z'],
  ['diamond', 'M50.00,0.00 L100.00,25.00 L50.00,50.00 L0.00,25.00 Z'],
  ['pentagon', 'M50.00,0.00 L100.00,19.00 L81.00,50.00 L19.00,50.00 L0.00,19.00 Z'],
  ['hexagon', 'M25.00,0.00 L75.00,0.00 L100.00,25.00 L75.00,50.00 L25.00,50.00 L0.00,25.00 Z'],
  ['parallelogram', 'M25.00,0.00 L100.00,0.00 L75.00,50.00 L0.00,50.00 Z'],
  ['trapezoid', 'M25.00,0.00 L75.00,0.00 L100.00,50.00 L0.00,50.00 Z'],
  ['rightArrow', 'M0.00,12.50 L50.00,12.50 L50.00,0.00 L100.00,25.00 L50.00,50.00 L50.00,37.50 L0.00,37.50 Z'],
  ['leftArrow', 'M100.00,12.50 L50.00,12.50 L50.00,0.00 L0.00,25.00 L50.00,50.00 L50.00,37.50 L100.00,37.50 Z'],
  ['upArrow', 'M25.00,50.00 L25.00,25.00 L0.00,25.00 L50.00,0.00 L100.00,25.00 L75.00,25.00 L75.00,50.00 Z'],
  ['downArrow', 'M25.00,0.00 L75.00,0.00 L75.00,25.00 L100.00,25.00 L50.00,50.00 L0.00,25.00 L25.00,25.00 Z'],
  ['chevron', 'M0.00,0.00 L75.00,0.00 L100.00,25.00 L75.00,50.00 L0.00,50.00 L25.00,25.00 Z'],
  ['ellipse', 'M0.00,25.00 A50.00,25.00 0 1 0 100.00,25.00 A50.00,25.00 0 1 0 0.00,25.00 Z'],
  [
    'heart',
    'M50.00,12.50 C50.00,0.00 0.00,0.00 0.00,15.00 C0.00,30.00 50.00,40.00 50.00,50.00 ' +
      'C50.00,40.00 100.00,30.00 100.00,15.00 C100.00,0.00 50.00,0.00 50.00,12.50 Z',
  ],
  ['line', 'M0,0 L100.00,50.00'],
];

describe('shapePath', () => {
  it.each(paths100x50)('%s in 100 x 50', (geom, expected) => {
    expect(shapePath(geom, 100, 50)).toBe(expected);
  });

  it('rounds the corners of roundRect by a sixth of the shorter side', () => {
    expect(shapePath('roundRect', 100, 60)).toBe(
      'M10.00,0.00 H90.00 Q100.00,0.00 100.00,10.00 V50.00 Q100.00,60.00 90.00,60.00 ' +
        'H10.00 Q0.00,60.00 0.00,50.00 V10.00 Q0.00,0.00 10.00,0.00 Z',
    );
  });

  it('puts the star tips on the top edge and near the bottom', () => {
    const d = shapePath('star5', 100, 100)!;
    const points = d.match(/-?\d+\.\d\d,-?\d+\.\d\d/g)!;
    expect(points).toHaveLength(10);
    expect(points[0]).toBe('50.00,0.00');
    expect(points[4]).toBe('79.39,94.97');
    expect(points[6]).toBe('20.61,94.97');
    expect(d.startsWith('M50.00,0.00 L')).toBe(true);
    expect(d.endsWith(' Z')).toBe(true);
  });

  it.each([
    ['long right arrow: head as long as the box is high', 'rightArrow', 200, 50, 'L150.00,0.00 L200.00,25.00'],
    ['narrow right arrow: head of half the width', 'rightArrow', 40, 50, 'L20.00,0.00 L40.00,25.00'],
    ['long left arrow', 'leftArrow', 200, 50, 'L50.00,0.00 L0.00,25.00'],
    ['tall up arrow: head as long as the box is wide', 'upArrow', 40, 200, 'L0.00,40.00 L20.00,0.00'],
    ['tall down arrow', 'downArrow', 40, 200, 'L40.00,160.00 L20.00,200.00'],
    ['square chevron: notch and point half the side deep', 'chevron', 100, 100, 'L50.00,0.00 L100.00,50.00'],
  ])('%s', (_name, geom, w, h, fragment) => {
    expect(shapePath(geom, w, h)).toContain(fragment);
  });

  it('draws a horizontal line along the top edge', () => {
    expect(shapePath('line', 100, 0)).toBe('M0,0 L100.00,0.00');
  });

  it.each(['', 'circle', 'toString', 'constructor', 'RECT'])('gives no path for %j', (geom) => {
    expect(shapePath(geom, 100, 50)).toBeUndefined();
  });

  it('keeps every geometry inside its box', () => {
    fc.assert(
      fc.property(
        fc.constantFrom(...shapeGeometries),
        fc.double({ min: 0.1, max: 2000, noNaN: true }),
        fc.double({ min: 0.1, max: 2000, noNaN: true }),
        (geom, w, h) => {
          const d = shapePath(geom, w, h);
          expect(d).toMatch(/^M/);
          if (geom !== 'line' && geom !== 'ellipse') {
            const numbers = d!.match(/-?\d+(?:\.\d+)?,-?\d+(?:\.\d+)?/g)!;
            for (const pair of numbers) {
              const [x, y] = pair.split(',').map(Number);
              expect(x).toBeGreaterThanOrEqual(-0.005);
              expect(x).toBeLessThanOrEqual(w + 0.005);
              expect(y).toBeGreaterThanOrEqual(-0.005);
              expect(y).toBeLessThanOrEqual(h + 0.005);
            }
          }
        },
      ),
    );
  });

  it('writes a path for each of the 18 geometries', () => {
    expect(shapeGeometries).toHaveLength(18);
    for (const geom of shapeGeometries) expect(shapePath(geom, 24, 24), geom).toMatch(/^M\S/);
  });
});
