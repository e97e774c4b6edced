import { describe, expect, it } from 'vitest';
import type { SlideTable } from '../../deck/types';
import { drawnTable } from './tableModel';

const table = (headers: number, rows: number, cell = 'v'): SlideTable => ({
  headers: Array.from({ length: headers }, (_, i) => `H${i}`),
  rows: Array.from({ length: rows }, () => Array.from({ length: headers }, () => cell)),
  caption: null,
});

describe('drawnTable density', () => {
  it.each([
    ['3 headers, 4 rows', table(3, 4), 0],
    ['3 headers, 5 rows', table(3, 5), 1],
    ['3 headers, 7 rows', table(3, 7), 2],
    ['5 headers', table(5, 2), 1],
    ['6 headers', table(6, 2), 2],
    ['a cell of 41', table(3, 3, 'x'.repeat(41)), 1],
    ['a cell of 71', table(3, 3, 'x'.repeat(71)), 2],
  ])('%s', (_name, t, density) => {
    expect(drawnTable(t)?.density).toBe(density);
  });

  it('does not count header lengths', () => {
    expect(drawnTable({ headers: ['x'.repeat(90)], rows: [['a']], caption: null })?.density).toBe(0);
  });
});

describe('drawnTable cells', () => {
  it('draws nothing without headers', () => {
    expect(drawnTable({ headers: [], rows: [['a']], caption: null })).toBeNull();
    expect(drawnTable(null)).toBeNull();
  });

  it('cuts to 6 headers and 8 rows and pads short rows with empty cells', () => {
    const t = drawnTable({
      headers: ['a', 'b', 'c', 'd', 'e', 'f', 'g'],
      rows: [['1'], ...Array.from({ length: 10 }, () => ['x', 'x', 'x', 'x', 'x', 'x', 'x'])],
      caption: 'Source',
    })!;
    expect(t.headers).toHaveLength(6);
    expect(t.rows).toHaveLength(8);
    expect(t.rows[0]).toEqual(['1', '', '', '', '', '']);
    expect(t.caption).toBe('Source');
  });

  it('treats a row that is not a list as empty', () => {
    const t = drawnTable({ headers: ['a', 'b'], rows: ['oops' as never], caption: null })!;
    expect(t.rows).toEqual([['', '']]);
  });
});
