// Adapts a resolved theme's text colours to the gradient behind the slide.
import { decodeGradient, type GradientSettings } from './settings';
import { hexToUnit } from './color';
import { mixColors, relativeLuminance } from '../colors';

/** The fields of a resolved theme that a gradient background changes or reads. */
export interface GradientThemeFields {
  bgSolid: string;
  fg: string;
  muted: string;
  accentText: string;
  sectionFg: string;
  surface: string;
  corporate?: unknown;
}

export function gradientAverageColor(settings: GradientSettings): string {
  const colors = [...settings.stops.map((stop) => stop.color), settings.bg].map(hexToUnit);
  const sum = [0, 0, 0];
  for (const c of colors) for (let i = 0; i < 3; i++) sum[i] += c[i];
  const n = Math.max(1, colors.length);
  return `#${sum
    .map((v) => Math.round(Math.min(1, Math.max(0, v / n)) * 255).toString(16).padStart(2, '0'))
    .join('')
    .toUpperCase()}`;
}

export function applyGradientToTheme<T extends GradientThemeFields>(theme: T, id: string | null | undefined): T {
  const settings = id ? decodeGradient(id) : null;
  if (!settings || theme.corporate) return theme;
  const avg = gradientAverageColor(settings);
  if (relativeLuminance(avg) < 0.35) {
    return { ...theme, bgSolid: avg, fg: '#FFFFFF', accentText: '#FFFFFF', sectionFg: '#FFFFFF', muted: '#E6E6EA', surface: mixColors('#FFFFFF', avg, 0.14) };
  }
  return { ...theme, bgSolid: avg, fg: '#111111', accentText: '#111111', sectionFg: '#111111', muted: '#3A3A40', surface: mixColors('#FFFFFF', avg, 0.55) };
}
