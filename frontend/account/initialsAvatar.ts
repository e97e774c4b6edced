// The letter avatar of an account without a profile image: the name's first letter on two colours
// chosen from the name, readable against each other (contrast at least 4.5 where reachable).

export interface AvatarColors {
  background: string;
  foreground: string;
}

const SLOTS = 676;
const cache = new Map<number, AvatarColors>();

/** 0 … 675: from the first two Latin letters of the name, else from a hash of its code points. */
export function avatarSlot(name: string | null | undefined): number {
  const trimmed = (name ?? '').trim();
  const letters = trimmed
    .normalize('NFKD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z]/g, '');
  const a = 'a'.charCodeAt(0);
  if (letters.length > 0) {
    const first = letters.charCodeAt(0) - a;
    const second = (letters.length > 1 ? letters.charCodeAt(1) : letters.charCodeAt(0)) - a;
    return first * 26 + second;
  }
  let hash = 2166136261;
  for (const char of trimmed) {
    hash = Math.imul((hash ^ char.codePointAt(0)!) >>> 0, 16777619) >>> 0;
  }
  return hash % SLOTS;
}

type Rgb = [number, number, number];

/** The CSS Color HSL conversion, channels rounded with halves upward. */
function hslToRgb(hue: number, saturation: number, lightness: number): Rgb {
  const l = lightness / 100;
  const a = (saturation / 100) * Math.min(l, 1 - l);
  const channel = (n: number) => {
    const k = (n + hue / 30) % 12;
    return Math.floor(255 * (l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1))) + 0.5);
  };
  return [channel(0), channel(8), channel(4)];
}

function luminance([r, g, b]: Rgb): number {
  const linear = (c: number) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(x: number, y: number): number {
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

const hex = (rgb: Rgb) => '#' + rgb.map((c) => c.toString(16).padStart(2, '0')).join('');

export function slotColors(slot: number): AvatarColors {
  const known = cache.get(slot);
  if (known) return known;
  const hue = (slot * 137.508) % 360;
  const even = slot % 2 === 0;
  const band = Math.floor(slot / 2) % 3;
  const saturation = (even ? 52 : 68) + 8 * band;
  let lightness = even ? 34 + 2 * band : 80 - 2 * band;
  let background = hslToRgb(hue, saturation, lightness);
  if (even) {
    while (luminance(background) > 0.1 && lightness > 12) background = hslToRgb(hue, saturation, --lightness);
  } else {
    while (luminance(background) < 0.45 && lightness < 94) background = hslToRgb(hue, saturation, ++lightness);
  }
  const backLum = luminance(background);
  const light = backLum > 0.18;
  const fgSaturation = light ? 70 : 85;
  let fgLightness = light ? 24 : 92;
  let foreground = hslToRgb(hue, fgSaturation, fgLightness);
  while (contrast(backLum, luminance(foreground)) < 4.5 && fgLightness > 6 && fgLightness < 98) {
    fgLightness += light ? -2 : 1;
    foreground = hslToRgb(hue, fgSaturation, fgLightness);
  }
  const colors = { background: hex(background), foreground: hex(foreground) };
  cache.set(slot, colors);
  return colors;
}

export function initialsAvatar(name: string | null | undefined): AvatarColors {
  return slotColors(avatarSlot(name));
}

export function initialsAvatarStyle(name: string | null | undefined): { backgroundColor: string; color: string } {
  const { background, foreground } = initialsAvatar(name);
  return { backgroundColor: background, color: foreground };
}

/** The first code point of the trimmed name, upper-cased; `fallback` for an empty name. */
export function avatarInitial(name: string | null | undefined, fallback = '?'): string {
  const first = (name ?? '').trim().codePointAt(0);
  return first === undefined ? fallback : String.fromCodePoint(first).toUpperCase();
}
