import { describe, expect, it } from 'vitest';
import type { Slide } from '../../deck/types';
import { designUnitCalc, partAttributes, partPlacementStyle } from './partPlacement';

describe('designUnitCalc', () => {
  it.each([
    [12.34, 'calc(var(--u) * 24.7)'],
    [10, 'calc(var(--u) * 20)'],
    [-3.26, 'calc(var(--u) * -6.5)'],
    [0, 'calc(var(--u) * 0)'],
    [Number.NaN, 'calc(var(--u) * 0)'],
  ])('%f pt', (pt, css) => {
    expect(designUnitCalc(pt)).toBe(css);
  });
});

describe('partPlacementStyle', () => {
  it.each([
    ['no offset', null, undefined],
    ['a zero move', { dx: 0, dy: 0 }, undefined],
    ['only the stored height, which the view ignores', { dx: 0, dy: 0, h: 40 }, undefined],
    ['a move along x', { dx: 10, dy: 0 }, { translate: 'calc(var(--u) * 20) calc(var(--u) * 0)' }],
    [
      'a width',
      { dx: 0, dy: 0, w: 300 },
      { width: 'calc(var(--u) * 600)', maxWidth: 'none', minWidth: 0, boxSizing: 'border-box', flexShrink: 0 },
    ],
    ['a line height box', { dx: 0, dy: 0, lh: 50 }, { height: 'calc(var(--u) * 100)', flexShrink: 0, overflow: 'visible' }],
  ])('%s', (_name, offset, expected) => {
    expect(partPlacementStyle(offset as never)).toEqual(expected);
  });

  it('ignores values that are not finite numbers instead of writing NaN into a style', () => {
    expect(partPlacementStyle({ dx: Number.POSITIVE_INFINITY, dy: 'x' as never, w: Number.NaN })).toBeUndefined();
  });
});

describe('partAttributes', () => {
  const slide = (place?: Slide['place']): Slide => ({ id: 's_1', layout: 'cover', title: 'T', place });

  it('marks the part even without any style', () => {
    expect(partAttributes(slide(), 'title')).toEqual({ 'data-part': 'title' });
    expect(partAttributes(slide({ title: { dx: 0, dy: 0, h: 10 } }), 'title')).toEqual({ 'data-part': 'title' });
  });

  it('lets the user placement win over the extra style', () => {
    const attrs = partAttributes(slide({ title: { dx: 0, dy: 0, w: 100 } }), 'title', { width: '1px', '--word': 5 });
    expect(attrs.style).toMatchObject({ width: 'calc(var(--u) * 200)', '--word': 5 });
  });

  it('reads only the placement of its own part', () => {
    expect(partAttributes(slide({ subtitle: { dx: 5, dy: 5 } }), 'title')).toEqual({ 'data-part': 'title' });
  });
});
