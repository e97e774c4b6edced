// The CSS picture shown under a live gradient until its canvas has drawn, or instead of it without WebGL.
import type { GradientSettings } from '../design/gradient/settings';

export function gradientFallbackCss(settings: Pick<GradientSettings, 'stops' | 'angle' | 'bg'>): string {
  const stops = [...settings.stops].sort((a, b) => a.pos - b.pos);
  if (stops.length < 2) return settings.bg;
  return `linear-gradient(${settings.angle}deg, ${stops.map((s) => `${s.color} ${Math.round(s.pos * 100)}%`).join(', ')})`;
}
