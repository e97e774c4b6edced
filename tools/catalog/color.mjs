// Colour helpers for palette generation (WCAG 2.0 contrast).
export function hexToRgb(hex) {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

export function rgbToHex([r, g, b]) {
  const h = (v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0');
  return ('#' + h(r) + h(g) + h(b)).toUpperCase();
}

export function luminance(hex) {
  const lin = (c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  const [r, g, b] = hexToRgb(hex);
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

export function contrast(a, b) {
  const la = luminance(a);
  const lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

/** `t` of the way from a to b. */
export function mix(a, b, t) {
  const x = hexToRgb(a);
  const y = hexToRgb(b);
  return rgbToHex(x.map((v, i) => v + (y[i] - v) * t));
}

export function hsl(h, s, l) {
  h = ((h % 360) + 360) % 360;
  const c = (1 - Math.abs(2 * l - 1)) * s;
  const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
  const m = l - c / 2;
  const [r, g, b] =
    h < 60 ? [c, x, 0] : h < 120 ? [x, c, 0] : h < 180 ? [0, c, x] : h < 240 ? [0, x, c] : h < 300 ? [x, 0, c] : [c, 0, x];
  return rgbToHex([(r + m) * 255, (g + m) * 255, (b + m) * 255]);
}

/** Moves `color` towards `target` until it reaches `min` contrast on `bg`. */
export function ensureContrast(color, bg, min, target) {
  let c = color;
  for (let t = 0.06; contrast(c, bg) < min && t <= 1.0001; t += 0.06) c = mix(color, target, Math.min(1, t));
  return c;
}

export const isDark = (hex) => luminance(hex) < 0.18;

/** The nine colours of a palette from a background and two accents. */
export function derivePalette(bg, accent, accent2, sectionChoice) {
  const dark = isDark(bg);
  const extreme = dark ? '#FFFFFF' : '#000000';
  const fg = ensureContrast(mix(extreme, accent, dark ? 0.06 : 0.14), bg, 9, extreme);
  const muted = ensureContrast(mix(fg, bg, 0.34), bg, 4.8, fg);
  const accentText = ensureContrast(accent, bg, 4.8, extreme);
  const surface = dark ? mix(bg, '#FFFFFF', 0.06) : luminance(bg) > 0.9 ? mix(bg, fg, 0.05) : mix(bg, '#FFFFFF', 0.45);
  let sectionBg;
  if (dark) sectionBg = sectionChoice === 0 ? mix(bg, '#000000', 0.35) : sectionChoice === 1 ? accent : mix(accent, '#000000', 0.55);
  else sectionBg = sectionChoice === 0 ? fg : sectionChoice === 1 ? accent : mix(accent2, '#000000', 0.35);
  const candidates = [bg, '#FFFFFF', fg, '#111111', accent];
  let sectionFg = candidates[0];
  for (const c of candidates) if (contrast(c, sectionBg) > contrast(sectionFg, sectionBg) + 0.5) sectionFg = c;
  if (contrast(sectionFg, sectionBg) < 3) {
    sectionBg = fg;
    sectionFg = bg;
  }
  return [bg, fg, muted, accent, accentText, accent2, surface, sectionBg, sectionFg].map((c) => c.toUpperCase());
}
