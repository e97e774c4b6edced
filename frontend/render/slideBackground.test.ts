import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { surfaceColors } from './slideBackground';

describe('pattern surface colours', () => {
  it('are the colours the deck stylesheet paints its surfaces in', () => {
    const css = readFileSync(join(__dirname, '../design/stylesheet/pattern.css'), 'utf8');
    const painted = Object.fromEntries(
      [...css.matchAll(/\.deck-stage\.deck-pat\.pat-u-([a-z]+) \{ background-color: (#[0-9A-F]{6});/g)].map(([, name, color]) => [name, color]),
    );
    expect(surfaceColors).toEqual(painted);
  });
});
