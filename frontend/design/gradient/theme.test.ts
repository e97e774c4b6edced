import { describe, expect, it } from 'vitest';
import { applyGradientToTheme, gradientAverageColor, type GradientThemeFields } from './theme';
import { encodeGradient } from './encode';
import { normalizeGradient } from './settings';

const theme = {
  id: 'editorial',
  background: '#F6F2EA',
  bgSolid: '#F6F2EA',
  fg: '#1C1A17',
  muted: '#5F5851',
  accent: '#B4432B',
  accentText: '#B0412A',
  accent2: '#1C1A17',
  surface: '#EDE6D8',
  sectionBg: '#1C1A17',
  sectionFg: '#F6F2EA',
  headingWeight: 400,
} satisfies GradientThemeFields & Record<string, unknown>;

const blackWhite = { stops: [{ color: '#000000', pos: 0 }, { color: '#ffffff', pos: 1 }], bg: '#05060f' };

describe('gradientAverageColor', () => {
  it.each([
    ['stops and base colour together', blackWhite, '#57575A'],
    ['default stops and base colour', {}, '#53378C'],
    ['pure colours', { stops: [{ color: '#ff0000', pos: 0 }, { color: '#0000ff', pos: 1 }], bg: '#00ff00' }, '#555555'],
  ])('%s', (_name, input, expected) => {
    expect(gradientAverageColor(normalizeGradient(input))).toBe(expected);
  });
});

describe('applyGradientToTheme', () => {
  it('puts light text on a dark gradient', () => {
    const out = applyGradientToTheme(theme, encodeGradient(blackWhite));
    expect(out).toEqual({
      ...theme,
      bgSolid: '#57575A',
      fg: '#FFFFFF',
      accentText: '#FFFFFF',
      sectionFg: '#FFFFFF',
      muted: '#E6E6EA',
      surface: '#6F6F71',
    });
    expect(theme.fg).toBe('#1C1A17');
  });

  it('puts dark text on a light gradient', () => {
    const light = { stops: [{ color: '#ffffff', pos: 0 }, { color: '#f0e0d0', pos: 1 }], bg: '#ffffff' };
    const out = applyGradientToTheme(theme, encodeGradient(light));
    expect(out).toMatchObject({ fg: '#111111', accentText: '#111111', sectionFg: '#111111', muted: '#3A3A40' });
    expect(out.bgSolid).toBe('#FAF5EF');
    // 55 % white into the average.
    expect(out.surface).toBe('#FDFBF8');
  });

  it.each([
    ['no id', null],
    ['an empty id', ''],
    ['an id that does not decode', '%%%'],
  ])('returns the same theme for %s', (_name, id) => {
    expect(applyGradientToTheme(theme, id)).toBe(theme);
  });

  it('leaves a company theme unchanged even with a valid gradient', () => {
    const corporate = { ...theme, corporate: { rules: true } };
    expect(applyGradientToTheme(corporate, encodeGradient(blackWhite))).toBe(corporate);
  });
});
