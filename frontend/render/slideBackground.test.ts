import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { slideGradient, surfaceColors } from './slideBackground';

describe('pattern surface colours', () => {
  it('are the colours the deck stylesheet paints its surfaces in', () => {
    const css = readFileSync(join(__dirname, '../design/stylesheet/pattern.css'), 'utf8');
    const painted = Object.fromEntries(
      [...css.matchAll(/\.deck-stage\.deck-pat\.pat-u-([a-z]+) \{ background-color: (#[0-9A-F]{6});/g)].map(([, name, color]) => [name, color]),
    );
    expect(surfaceColors).toEqual(painted);
  });
});

describe('theme gradients', () => {
  it.each([
    ['an angle and stops without places', 'linear-gradient(135deg, #FFF6EE, #ffe4d6, #FBD3E4)', { kind: 'linear', angle: 135, stops: [{ color: '#FFF6EE', at: 0 }, { color: '#FFE4D6', at: 0.5 }, { color: '#FBD3E4', at: 1 }] }],
    ['a side and rgb colours', 'linear-gradient(to right, rgb(1, 2, 3) 10%, #000 90%)', { kind: 'linear', angle: 90, stops: [{ color: '#010203', at: 0.1 }, { color: '#000000', at: 0.9 }] }],
    ['no direction: downwards', 'linear-gradient(#111111, #222222)', { kind: 'linear', angle: 180, stops: [{ color: '#111111', at: 0 }, { color: '#222222', at: 1 }] }],
    ['a centre', 'radial-gradient(120% 90% at 85% 0%, #1B2550 0%, #0B1020 55%)', { kind: 'radial', x: 0.85, y: 0, stops: [{ color: '#1B2550', at: 0 }, { color: '#0B1020', at: 0.55 }] }],
    ['no centre: the middle', 'radial-gradient(#1B2550, #0B1020)', { kind: 'radial', x: 0.5, y: 0.5, stops: [{ color: '#1B2550', at: 0 }, { color: '#0B1020', at: 1 }] }],
    ['a plain colour', '#FFFFFF', null],
    ['one stop', 'linear-gradient(90deg, #FFFFFF)', null],
    ['a stop that is no colour', 'linear-gradient(90deg, #FFFFFF, var(--x))', null],
  ])('%s', (_name, css, expected) => {
    expect(slideGradient(css)).toEqual(expected);
  });
});
