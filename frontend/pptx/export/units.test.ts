import { describe, expect, it } from 'vitest';
import { cssFill } from './units';

describe('cssFill', () => {
  it.each([
    ['#1a2b3c', { color: '1A2B3C', transparency: 0 }],
    ['#abc', { color: 'AABBCC', transparency: 0 }],
    ['rgb(255, 0, 16)', { color: 'FF0010', transparency: 0 }],
    ['rgba(255, 255, 255, 0.25)', { color: 'FFFFFF', transparency: 75 }],
    ['rgba(0, 0, 0, 2)', { color: '000000', transparency: 0 }],
    ['url(https://x.example/a.png)', { color: '000000', transparency: 0 }],
  ])('%s', (css, fill) => {
    expect(cssFill(css)).toEqual(fill);
  });
});
