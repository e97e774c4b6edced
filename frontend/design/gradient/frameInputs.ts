// Per-frame inputs of the shading program, computed on the CPU from the settings.
import { gradientLookIndex, gradientPatterns, gradientTreatments, type GradientSettings } from './settings';
import { hexToUnit, srgbToOklab, type Vec3 } from './color';

export interface GradientPointer {
  x: number;
  y: number;
  active: boolean;
}

export const MAX_POINTS = 8;
export const MAX_LIGHTS = 3;

export interface GradientFrameInputs {
  u_res: [number, number];
  u_look: number;
  u_time: number;
  u_shift: number;
  u_p: [number, number, number, number];
  u_seed: number;
  u_angle: number;
  u_center: [number, number];
  u_pn: number;
  u_pc: number[];
  u_pp: number[];
  u_pr: number[];
  u_bg: Vec3;
  u_oklab: number;
  u_ln: number;
  u_lc: number[];
  u_lp: number[];
  u_lr: number[];
  u_grade: [number, number, number, number];
  u_grain: number;
  u_grainSize: number;
  u_px: number;
  u_warp: number;
  u_warpScale: number;
  u_aberr: number;
  u_glass: number;
  u_glassN: number;
  u_vignette: number;
  u_pixel: number;
  u_post: number;
  u_invert: number;
  u_treat: number;
  u_treatSize: number;
  u_pat: number;
  u_patv: Vec3;
  u_patColor: Vec3;
  u_mouse: Vec3;
}

const radians = (deg: number): number => (deg * Math.PI) / 180;

export function gradientFrameInputs(
  s: GradientSettings,
  width: number,
  height: number,
  time: number,
  pointer?: GradientPointer | null,
): GradientFrameInputs {
  const oklab = s.space === 'oklab' || s.space === 'oklch';
  const meshColor = (hex: string): Vec3 => (oklab ? srgbToOklab(hexToUnit(hex)) : hexToUnit(hex));

  const points = s.points.slice(0, MAX_POINTS);
  const u_pc = new Array<number>(MAX_POINTS * 3).fill(0);
  const u_pp = new Array<number>(MAX_POINTS * 2).fill(0);
  const u_pr = new Array<number>(MAX_POINTS).fill(0);
  points.forEach((pt, i) => {
    u_pc.splice(i * 3, 3, ...meshColor(pt.color));
    u_pp.splice(i * 2, 2, pt.x, pt.y);
    u_pr[i] = Math.max(0.02, pt.r);
  });

  const lights = s.lights.slice(0, MAX_LIGHTS);
  const u_lc = new Array<number>(MAX_LIGHTS * 3).fill(0);
  const u_lp = new Array<number>(MAX_LIGHTS * 2).fill(0);
  const u_lr = new Array<number>(MAX_LIGHTS * 2).fill(0);
  lights.forEach((light, i) => {
    u_lc.splice(i * 3, 3, ...hexToUnit(light.color));
    u_lp.splice(i * 2, 2, light.x, light.y);
    u_lr.splice(i * 2, 2, Math.max(0.02, light.r), light.intensity);
  });

  let z = 0;
  if (pointer?.active && s.cursor !== 'off') z = s.cursor === 'attract' ? -1 : 1;

  return {
    u_res: [width, height],
    u_look: gradientLookIndex(s.look),
    u_time: time,
    u_shift: time * s.cycle * 0.2,
    u_p: [s.p[0], s.p[1], s.p[2], s.p[3]],
    u_seed: s.seed,
    u_angle: radians(s.angle),
    u_center: [s.cx, s.cy],
    u_pn: points.length,
    u_pc,
    u_pp,
    u_pr,
    u_bg: meshColor(s.bg),
    u_oklab: oklab ? 1 : 0,
    u_ln: lights.length,
    u_lc,
    u_lp,
    u_lr,
    u_grade: [s.exposure, s.contrast, s.saturation, radians(s.hue)],
    u_grain: s.grain,
    u_grainSize: s.grainSize,
    u_px: Math.max(1, height / 900),
    u_warp: s.warp,
    u_warpScale: s.warpScale,
    u_aberr: s.aberration,
    u_glass: s.glass,
    u_glassN: Math.max(1, Math.floor(s.glassCount + 0.5)),
    u_vignette: s.vignette,
    u_pixel: s.pixelate,
    u_post: s.posterize,
    u_invert: s.invert ? 1 : 0,
    u_treat: Math.max(0, gradientTreatments.indexOf(s.treatment)),
    u_treatSize: s.treatmentSize,
    u_pat: Math.max(0, gradientPatterns.indexOf(s.pattern)),
    u_patv: [s.patternScale, s.patternOpacity, s.patternThickness],
    u_patColor: hexToUnit(s.patternColor),
    u_mouse: [pointer ? pointer.x : 0.5, pointer ? pointer.y : 0.5, z],
  };
}

