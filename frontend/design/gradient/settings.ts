// Gradient background settings: the record, its looks, defaults, normalisation and decoding.

export type GradientLookId =
  | 'linear' | 'radial' | 'conic' | 'mesh' | 'fluid' | 'silk' | 'stripes' | 'bars' | 'rings' | 'aurora'
  | 'beam' | 'rays' | 'contour' | 'blobs' | 'plasma' | 'cells' | 'halo' | 'orbit' | 'vortex' | 'horizon';
export type GradientColorSpace = 'oklab' | 'oklch' | 'srgb' | 'linear' | 'hsl';
export type GradientTreatment = 'none' | 'halftone' | 'dither' | 'scanlines' | 'engrave';
export type GradientPattern =
  | 'none' | 'grid' | 'dots' | 'rows' | 'columns' | 'diagonal' | 'plus' | 'checker' | 'waves' | 'rings';
export type GradientCursor = 'off' | 'attract' | 'repel';

export interface GradientStop {
  id: string;
  color: string;
  pos: number;
}

export interface GradientPoint {
  id: string;
  color: string;
  x: number;
  y: number;
  r: number;
}

export interface GradientLight {
  id: string;
  color: string;
  x: number;
  y: number;
  r: number;
  intensity: number;
}

export interface GradientSettings {
  look: GradientLookId;
  p: [number, number, number, number];
  seed: number;
  angle: number;
  cx: number;
  cy: number;
  space: GradientColorSpace;
  stops: GradientStop[];
  bias: number;
  steps: number;
  points: GradientPoint[];
  bg: string;
  lights: GradientLight[];
  exposure: number;
  contrast: number;
  saturation: number;
  hue: number;
  grain: number;
  grainSize: number;
  warp: number;
  warpScale: number;
  aberration: number;
  glass: number;
  glassCount: number;
  vignette: number;
  pixelate: number;
  posterize: number;
  invert: boolean;
  treatment: GradientTreatment;
  treatmentSize: number;
  pattern: GradientPattern;
  patternScale: number;
  patternOpacity: number;
  patternThickness: number;
  patternColor: string;
  animate: boolean;
  speed: number;
  cycle: number;
  cursor: GradientCursor;
}

export interface GradientParam {
  label: string;
  min: number;
  max: number;
  step: number;
  value: number;
  options?: string[];
}

export interface GradientLook {
  id: GradientLookId;
  label: string;
  group: 'Classic' | 'Flow' | 'Structure' | 'Light';
  params: GradientParam[];
  angle?: true;
  center?: true;
  still?: true;
  points?: true;
}

const param = (label: string, min: number, max: number, value: number, step = 0.01, options?: string[]): GradientParam =>
  options ? { label, min, max, step, value, options } : { label, min, max, step, value };

export const gradientLooks: readonly GradientLook[] = [
  { id: 'linear', label: 'Linear', group: 'Classic', params: [], angle: true, still: true },
  { id: 'radial', label: 'Radial', group: 'Classic', params: [param('Width', 0.05, 2, 0.7), param('Height', 0.05, 2, 0.7)], center: true, still: true },
  {
    id: 'conic', label: 'Conic', group: 'Classic',
    params: [param('Repeat', 1, 8, 1, 1), param('Mirror', 0, 1, 1, 1, ['Off', 'On'])],
    angle: true, center: true, still: true,
  },
  { id: 'mesh', label: 'Mesh', group: 'Classic', params: [param('Softness', 0.4, 2, 1)], points: true },
  { id: 'fluid', label: 'Fluid', group: 'Flow', params: [param('Scale', 0.3, 5, 1.4), param('Flow', 0, 1.5, 0.6), param('Contrast', 0.1, 1, 0.5)] },
  { id: 'silk', label: 'Silk', group: 'Flow', params: [param('Scale', 0.3, 4, 1.1), param('Waves', 0, 1.5, 0.7), param('Folds', 0.3, 4, 1.2)], angle: true },
  {
    id: 'stripes', label: 'Stripes', group: 'Structure',
    params: [param('Count', 1, 24, 5, 0.5), param('Softness', 0.02, 1, 0.9), param('Wobble', 0, 1, 0)], angle: true,
  },
  {
    id: 'bars', label: 'Pillars', group: 'Structure',
    params: [
      param('Count', 2, 40, 9, 1),
      param('Shape', 0, 3, 0, 1, ['Pyramid', 'Valley', 'Wave', 'Noise']),
      param('Min depth', 0.05, 1, 0.45),
      param('Relief', 0, 1, 0.55),
    ],
    angle: true,
  },
  {
    id: 'rings', label: 'Rings', group: 'Structure',
    params: [param('Count', 1, 24, 6, 0.5), param('Softness', 0.02, 1, 0.9), param('Distort', 0, 1, 0)], center: true,
  },
  { id: 'aurora', label: 'Aurora', group: 'Light', params: [param('Scale', 0.3, 4, 1.2), param('Height', 0.2, 1.5, 0.8), param('Sharpness', 0.2, 2, 0.8)] },
  {
    id: 'beam', label: 'Light beam', group: 'Light',
    params: [param('Width', 0.02, 1, 0.25), param('Spread', 0.02, 1, 0.5), param('Glow', 0, 1, 0.7)], angle: true, center: true,
  },
  {
    id: 'rays', label: 'Rays', group: 'Light',
    params: [param('Density', 0.5, 8, 2.5), param('Length', 0.1, 2, 0.8), param('Sharpness', 0, 1, 0.4)], center: true,
  },
  { id: 'contour', label: 'Contour', group: 'Flow', params: [param('Scale', 0.3, 5, 1.2), param('Bands', 1, 16, 5, 0.5), param('Edge', 0.02, 1, 0.25)] },
  { id: 'blobs', label: 'Blobs', group: 'Flow', params: [param('Count', 1, 8, 5, 1), param('Size', 0.3, 3, 1.2), param('Softness', 0.05, 1, 0.6)] },
  { id: 'plasma', label: 'Plasma', group: 'Flow', params: [param('Scale', 0.3, 4, 1), param('Complexity', 0.2, 3, 1)] },
  { id: 'cells', label: 'Glass cells', group: 'Structure', params: [param('Scale', 0.5, 8, 2.2), param('Edge', 0, 1, 0.5), param('Jitter', 0, 1, 0.9)] },
  {
    id: 'halo', label: 'Halo', group: 'Light',
    params: [param('Radius', 0.05, 1.2, 0.5), param('Spread', 0.02, 1.5, 0.45), param('Rim', 0, 1, 0.9)], center: true,
  },
  {
    id: 'orbit', label: 'Orbit', group: 'Structure',
    params: [param('Count', 2, 24, 9, 1), param('Inner radius', 0, 0.9, 0.35), param('Sweep', 0.1, 1, 0.8), param('Relief', 0, 1, 0.5)],
    angle: true, center: true,
  },
  {
    id: 'vortex', label: 'Vortex', group: 'Flow',
    params: [param('Twist', -3, 3, 1.4), param('Arms', 1, 8, 3, 1), param('Tightness', 0, 3, 1)], center: true,
  },
  { id: 'horizon', label: 'Horizon', group: 'Light', params: [param('Height', 0.1, 0.95, 0.68), param('Glow', 0.02, 1.5, 0.5), param('Curve', 0, 2, 0.8)] },
];

export const gradientColorSpaces: readonly { id: GradientColorSpace; label: string }[] = [
  { id: 'oklab', label: 'OKLab' },
  { id: 'oklch', label: 'OKLCH' },
  { id: 'srgb', label: 'sRGB' },
  { id: 'linear', label: 'Linear RGB' },
  { id: 'hsl', label: 'HSL' },
];

export const gradientTreatments: readonly GradientTreatment[] = ['none', 'halftone', 'dither', 'scanlines', 'engrave'];
export const gradientPatterns: readonly GradientPattern[] = [
  'none', 'grid', 'dots', 'rows', 'columns', 'diagonal', 'plus', 'checker', 'waves', 'rings',
];
export const gradientCursors: readonly GradientCursor[] = ['off', 'attract', 'repel'];

/** Position of the look in `gradientLooks`; 0 (linear) for an unknown id. */
export function gradientLookIndex(id: string): number {
  const index = gradientLooks.findIndex((look) => look.id === id);
  return index < 0 ? 0 : index;
}

export function gradientLookOf(id: string): GradientLook {
  return gradientLooks[gradientLookIndex(id)];
}

/** The look's own parameter defaults, padded with 0 where it has fewer than four. */
export function lookParamDefaults(id: string): [number, number, number, number] {
  const params = gradientLookOf(id).params;
  return [0, 1, 2, 3].map((i) => params[i]?.value ?? 0) as [number, number, number, number];
}

const spreadStops = (colors: string[]): GradientStop[] =>
  colors.map((color, i) => ({ id: `s${i}`, color, pos: colors.length > 1 ? i / (colors.length - 1) : 0 }));

const defaultStops = (): GradientStop[] => spreadStops(['#03020a', '#17105c', '#3b3dff', '#9a5cff', '#ff9ad5']);

const defaultPoints = (): GradientPoint[] => [
  { id: 'p0', color: '#00f5a0', x: 0.18, y: 0.24, r: 0.42 },
  { id: 'p1', color: '#00c2ff', x: 0.78, y: 0.18, r: 0.4 },
  { id: 'p2', color: '#7a5cff', x: 0.58, y: 0.82, r: 0.48 },
  { id: 'p3', color: '#0b3bff', x: 0.08, y: 0.88, r: 0.4 },
];

function makeDefault(): GradientSettings {
  return {
    look: 'silk',
    p: [1.1, 0.7, 1.2, 0],
    seed: 12,
    angle: 20,
    cx: 0.5,
    cy: 0.5,
    space: 'oklab',
    stops: defaultStops(),
    bias: 0.3,
    steps: 0,
    points: defaultPoints(),
    bg: '#05060f',
    lights: [],
    exposure: 0,
    contrast: 1,
    saturation: 1,
    hue: 0,
    grain: 0.1,
    grainSize: 1,
    warp: 0,
    warpScale: 1.5,
    aberration: 0,
    glass: 0,
    glassCount: 14,
    vignette: 0,
    pixelate: 0,
    posterize: 0,
    invert: false,
    treatment: 'none',
    treatmentSize: 8,
    pattern: 'none',
    patternScale: 24,
    patternOpacity: 0.3,
    patternThickness: 0.08,
    patternColor: '#ffffff',
    animate: true,
    speed: 1,
    cycle: 0,
    cursor: 'off',
  };
}

export const defaultGradient: Readonly<GradientSettings> = Object.freeze(makeDefault());

export function normalizeGradientColor(value: string): string | null {
  if (typeof value !== 'string') return null;
  let digits = value.trim();
  if (digits.startsWith('#')) digits = digits.slice(1);
  digits = digits.toLowerCase();
  if (/^[0-9a-f]{6}$/.test(digits)) return `#${digits}`;
  if (/^[0-9a-f]{3}$/.test(digits)) return `#${[...digits].map((d) => d + d).join('')}`;
  return null;
}

type Fields = { [key: string]: unknown };

const isRecord = (value: unknown): value is Fields => typeof value === 'object' && value !== null;

function num(value: unknown, min: number, max: number, fallback: number): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return fallback;
  return Math.min(max, Math.max(min, value));
}

function color(value: unknown, fallback: string): string {
  return (typeof value === 'string' && normalizeGradientColor(value)) || fallback;
}

function choice<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return typeof value === 'string' && (allowed as readonly string[]).includes(value) ? (value as T) : fallback;
}

const freshId = (): string => Math.random().toString(36).slice(2, 10);

function entries(value: unknown, limit: number): Fields[] {
  if (!Array.isArray(value)) return [];
  return value.slice(0, limit).filter(isRecord) as Fields[];
}

const lookIds = gradientLooks.map((look) => look.id);
const spaceIds = gradientColorSpaces.map((space) => space.id);

function cloneDefault(): GradientSettings {
  return makeDefault();
}

/** Any JSON value to a complete settings record; never fails. */
export function normalizeGradient(value: unknown): GradientSettings {
  if (!isRecord(value)) return cloneDefault();
  const v = value;
  const look = choice(v.look, lookIds, 'silk');
  // A parameter that is missing takes the look's own default: a zero softness, band count
  // or radius would divide by zero in the shading.
  const lookDefaults = lookParamDefaults(look);
  const rawP = Array.isArray(v.p) ? v.p : [];
  const p = lookDefaults.map((fallback, i) => num(rawP[i], -100, 100, fallback)) as GradientSettings['p'];

  const stops = entries(v.stops, 10).map((s) => ({ id: freshId(), color: color(s.color, '#000000'), pos: num(s.pos, 0, 1, 0) }));
  const points = entries(v.points, 8).map((s) => ({
    id: freshId(),
    color: color(s.color, '#000000'),
    x: num(s.x, -0.5, 1.5, 0.5),
    y: num(s.y, -0.5, 1.5, 0.5),
    r: num(s.r, 0.05, 1.5, 0.4),
  }));
  const lights = entries(v.lights, 3).map((s) => ({
    id: freshId(),
    color: color(s.color, '#ffffff'),
    x: num(s.x, -0.5, 1.5, 0.5),
    y: num(s.y, -0.5, 1.5, 0),
    r: num(s.r, 0.05, 2, 0.5),
    intensity: num(s.intensity, 0, 2, 0.8),
  }));

  return {
    look,
    p,
    seed: num(v.seed, 0, 99, 12),
    angle: num(v.angle, -360, 360, 20),
    cx: num(v.cx, -0.5, 1.5, 0.5),
    cy: num(v.cy, -0.5, 1.5, 0.5),
    space: choice(v.space, spaceIds, 'oklab'),
    stops: stops.length >= 2 ? stops : defaultStops().map((s) => ({ ...s, id: freshId() })),
    bias: num(v.bias, -1, 1, 0),
    steps: num(v.steps, 0, 16, 0),
    points: points.length >= 1 ? points : defaultPoints().map((s) => ({ ...s, id: freshId() })),
    bg: color(v.bg, '#05060f'),
    lights,
    exposure: num(v.exposure, -2, 2, 0),
    contrast: num(v.contrast, 0, 2, 1),
    saturation: num(v.saturation, 0, 2, 1),
    hue: num(v.hue, -180, 180, 0),
    grain: num(v.grain, 0, 1, 0.1),
    grainSize: num(v.grainSize, 1, 6, 1),
    warp: num(v.warp, 0, 1, 0),
    warpScale: num(v.warpScale, 0.2, 6, 1.5),
    aberration: num(v.aberration, 0, 1, 0),
    glass: num(v.glass, 0, 1, 0),
    glassCount: num(v.glassCount, 2, 60, 14),
    vignette: num(v.vignette, 0, 1, 0),
    pixelate: num(v.pixelate, 0, 80, 0),
    posterize: num(v.posterize, 0, 16, 0),
    invert: v.invert === true,
    treatment: choice(v.treatment, gradientTreatments, 'none'),
    treatmentSize: num(v.treatmentSize, 3, 40, 8),
    pattern: choice(v.pattern, gradientPatterns, 'none'),
    patternScale: num(v.patternScale, 6, 120, 24),
    patternOpacity: num(v.patternOpacity, 0, 1, 0.3),
    patternThickness: num(v.patternThickness, 0.01, 0.5, 0.08),
    patternColor: color(v.patternColor, '#ffffff'),
    animate: v.animate !== false,
    speed: num(v.speed, 0.1, 4, 1),
    cycle: num(v.cycle, 0, 2, 0),
    cursor: choice(v.cursor, gradientCursors, 'off'),
  };
}

/** A background id to settings; null when it is empty or is not base64url of JSON text. */
export function decodeGradient(id: string): GradientSettings | null {
  if (typeof id !== 'string') return null;
  const body = id.startsWith('#') ? id.slice(1) : id;
  if (body === '') return null;
  let parsed: unknown;
  try {
    // atob is the forgiving decoder: optional padding, ASCII white space ignored, bad lengths refused.
    const latin1 = atob(body.replace(/-/g, '+').replace(/_/g, '/'));
    parsed = JSON.parse(latin1);
  } catch {
    return null;
  }
  return normalizeGradient(parsed);
}

export function gradientNeedsAnimation(settings: GradientSettings): boolean {
  if (!settings.animate) return false;
  return !gradientLookOf(settings.look).still || settings.cycle > 0 || settings.warp > 0;
}
