// A CPU rendition of the shading program, pixel for pixel, to check the GPU picture against
// and to draw where there is no WebGL. Slow: meant for small canvases.
import type { GradientSettings } from './settings';
import { gradientFrameInputs, type GradientFrameInputs, type GradientPointer } from './frameInputs';
import { gradientRamp } from './ramp';
import { clamp01, linearToSrgb, oklabToLinear, type Vec3 } from './color';

type V2 = [number, number];

const TAU = Math.PI * 2;
const fract = (x: number): number => x - Math.floor(x);
const mod = (x: number, m: number): number => x - m * Math.floor(x / m);
const rnd = (x: number): number => Math.floor(x + 0.5);
const clamp = (x: number, a: number, b: number): number => Math.min(b, Math.max(a, x));
const nz = (x: number): number => (Math.abs(x) < 1e-4 ? (x < 0 ? -1e-4 : 1e-4) : x);
const len = (x: number, y: number): number => Math.sqrt(x * x + y * y);

function sstep(a: number, b: number, x: number): number {
  const d = b - a;
  if (Math.abs(d) < 1e-6) return x < a ? 0 : 1;
  const k = clamp((x - a) / d, 0, 1);
  return k * k * (3 - 2 * k);
}

const rot = (x: number, y: number, a: number): V2 => [x * Math.cos(a) - y * Math.sin(a), x * Math.sin(a) + y * Math.cos(a)];
const atan2s = (y: number, x: number): number => (Math.abs(x) < 1e-20 && Math.abs(y) < 1e-20 ? 0 : Math.atan2(y, x));
const upAngle = (x: number, y: number): number => atan2s(x, -y);

const mod289 = (x: number): number => x - Math.floor(x * (1 / 289)) * 289;
const permute = (x: number): number => mod289((x * 34 + 1) * x);

export function noise(vx: number, vy: number): number {
  const Cx = 0.211324865405187;
  const Cy = 0.366025403784439;
  const Cz = -0.577350269189626;
  const Cw = 0.024390243902439;
  const s = (vx + vy) * Cy;
  let ix = Math.floor(vx + s);
  let iy = Math.floor(vy + s);
  const t = (ix + iy) * Cx;
  const x0x = vx - ix + t;
  const x0y = vy - iy + t;
  const i1x = x0x > x0y ? 1 : 0;
  const i1y = x0x > x0y ? 0 : 1;
  const x1x = x0x + Cx - i1x;
  const x1y = x0y + Cx - i1y;
  const x2x = x0x + Cz;
  const x2y = x0y + Cz;
  ix = mod289(ix);
  iy = mod289(iy);
  const p = [
    permute(permute(iy) + ix),
    permute(permute(iy + i1y) + ix + i1x),
    permute(permute(iy + 1) + ix + 1),
  ];
  const offsets: V2[] = [[x0x, x0y], [x1x, x1y], [x2x, x2y]];
  let sum = 0;
  for (let k = 0; k < 3; k++) {
    const [ox, oy] = offsets[k];
    let m = Math.max(0.5 - (ox * ox + oy * oy), 0);
    m = m * m;
    m = m * m;
    const x = 2 * fract(p[k] * Cw) - 1;
    const h = Math.abs(x) - 0.5;
    const a0 = x - Math.floor(x + 0.5);
    m *= 1.79284291400159 - 0.85373472095314 * (a0 * a0 + h * h);
    sum += m * (a0 * ox + h * oy);
  }
  return 130 * sum;
}

export function fbm(x: number, y: number): number {
  const x1 = 2.02 * x + 13.1;
  const y1 = 2.02 * y + 7.7;
  const x2 = 2.02 * x1 + 13.1;
  const y2 = 2.02 * y1 + 7.7;
  return (0.5 * noise(x, y) + 0.2 * noise(x1, y1) + 0.08 * noise(x2, y2)) / 0.78;
}

const hash = (x: number, y: number): number => fract(Math.sin(12.9898 * x + 78.233 * y) * 43758.5453);
const hash2 = (x: number, y: number): V2 => [
  fract(Math.sin(127.1 * x + 311.7 * y) * 43758.5453),
  fract(Math.sin(269.5 * x + 183.3 * y) * 43758.5453),
];

const luma = (c: Vec3): number => 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];

class Shader {
  constructor(private readonly u: GradientFrameInputs, private readonly rampBytes: Uint8Array) {}

  ramp(t: number): Vec3 {
    const t3 = 1 - Math.abs(1 - mod(t + this.u.u_shift, 2));
    const x = clamp(t3 * 255, 0, 255);
    const i0 = Math.floor(x);
    const i1 = Math.min(255, i0 + 1);
    const f = x - i0;
    const b = this.rampBytes;
    return [0, 1, 2].map((c) => (b[4 * i0 + c] * (1 - f) + b[4 * i1 + c] * f) / 255) as Vec3;
  }

  mesh(px: number, py: number, asp: number): Vec3 {
    const u = this.u;
    const T = u.u_time;
    const sum: Vec3 = [0.12 * u.u_bg[0], 0.12 * u.u_bg[1], 0.12 * u.u_bg[2]];
    let weight = 0.12;
    for (let i = 0; i < 8 && i < u.u_pn; i++) {
      const ox = 0.08 * (Math.sin(0.6 * T + 1.7 * i) - Math.sin(1.7 * i));
      const oy = 0.08 * (Math.cos(0.5 * T + 2.3 * i) - Math.cos(2.3 * i));
      const vx = (px - u.u_pp[2 * i] - ox) * asp;
      const vy = py - u.u_pp[2 * i + 1] - oy;
      const r = u.u_pr[i] * u.u_p[0];
      const k = Math.exp(-(vx * vx + vy * vy) / Math.max(r * r, 1e-8));
      for (let c = 0; c < 3; c++) sum[c] += k * u.u_pc[3 * i + c];
      weight += k;
    }
    const col = sum.map((v) => v / weight) as Vec3;
    if (u.u_oklab < 0.5) return col;
    return oklabToLinear(col).map((v) => linearToSrgb(clamp01(v))) as Vec3;
  }

  look(px: number, py: number): Vec3 {
    const u = this.u;
    const [W, H] = u.u_res;
    const asp = W / H;
    const T = u.u_time;
    const seed = u.u_seed;
    const th = u.u_angle;
    const [A, B, C, D] = u.u_p;
    const qx = (px - 0.5) * asp;
    const qy = py - 0.5;
    const cx = (px - u.u_center[0]) * asp;
    const cy = py - u.u_center[1];
    const look = u.u_look;
    let t = 0;
    let sh = 1;
    switch (look) {
      case 0: {
        const L = Math.abs(W * Math.sin(th)) + Math.abs(H * Math.cos(th));
        t = ((px - 0.5) * W * Math.sin(th) + (py - 0.5) * H * -Math.cos(th)) / Math.max(L, 1e-6) + 0.5;
        break;
      }
      case 1:
        t = len((px - u.u_center[0]) / Math.max(A, 0.01), (py - u.u_center[1]) / Math.max(B, 0.01));
        break;
      case 2: {
        const a = fract((upAngle((px - u.u_center[0]) * W, (py - u.u_center[1]) * H) - th) / TAU);
        t = fract(a * rnd(A));
        if (B > 0.5) t = 1 - Math.abs(2 * t - 1);
        break;
      }
      case 3:
        return this.mesh(px, py, asp);
      case 4: {
        const gx = 0.6 * A * qx + 3.7 * seed;
        const gy = 0.6 * A * qy + 3.7 * seed;
        const tau = 0.08 * T;
        const wx = fbm(gx, gy + tau);
        const wy = fbm(gx + 5.2, gy + 1.3 - tau);
        const n = fbm(gx + 1.5 * B * wx + 1.7 + 0.5 * tau, gy + 1.5 * B * wy + 9.2);
        const k = 1.3 - C;
        t = sstep(-k, k, n);
        break;
      }
      case 5: {
        const [rx, ry] = rot(qx, qy, -th);
        const vx = A * rx;
        const vy = A * ry;
        const y =
          1.6 * vy +
          0.45 * B * Math.sin(2 * C * vx + 0.5 * T + seed) +
          0.25 * B * Math.sin(4.3 * C * vx - 0.35 * T + 1.7 * seed) +
          0.4 * B * noise(0.8 * vx + seed, 0.4 * vy + 0.08 * T);
        t = 0.5 + 0.5 * Math.sin(2.4 * y);
        break;
      }
      case 6: {
        const [vx, vy] = rot(qx, qy, -th);
        const x = A * vx + 0.6 * C * Math.sin(3 * vy + 0.5 * T + seed) + 0.06 * T;
        t = sstep(0.5 - B / 2, 0.5 + B / 2, Math.abs(2 * fract(x) - 1));
        break;
      }
      case 7: {
        const [rx, ry] = rot(px - 0.5, py - 0.5, -th);
        const ux = rx + 0.5;
        const uy = ry + 0.5;
        const n = Math.max(rnd(A), 1);
        const i = Math.floor(n * ux);
        const e = fract(n * ux);
        const m = (i + 0.5) / n;
        let s: number;
        if (B < 0.5) s = 1 - Math.abs(2 * m - 1);
        else if (B < 1.5) s = Math.abs(2 * m - 1);
        else if (B < 2.5) s = 0.5 + 0.5 * Math.sin(9.42 * m + 0.6 * T + seed);
        else s = 0.5 + 0.5 * noise(0.37 * i + seed, 0.15 * T);
        const h = C + (1 - C) * s;
        t = 1 - clamp((1 - uy) / nz(h), 0, 1);
        sh = (1 - 0.4 * D * e) * (1 - 0.5 * D * (1 - sstep(0, 0.03, e)));
        break;
      }
      case 8: {
        const d = len(cx, cy) + 0.15 * C * noise(3 * cx + seed + 0.1 * T, 3 * cy + seed + 0.1 * T);
        t = sstep(0.5 - B / 2, 0.5 + B / 2, Math.abs(2 * fract(A * d - 0.1 * T) - 1));
        break;
      }
      case 9: {
        const x = A * qx;
        const base = fbm(1.2 * x + seed, 0.05 * T);
        const cur = fbm(3 * x + 2 * base, 0.08 * T + 2 * seed);
        const y = 1 - py;
        const top = (0.45 + 0.3 * cur) * B;
        const z = Math.max(y - 0.35 * top, 0) / nz(0.65 * top + 0.01);
        let v = sstep(0, 0.12, y) * Math.exp(-z * z * 2 * C);
        v *= 0.55 + 0.45 * sstep(-0.4, 0.5, fbm(9 * x + seed, 0.6 * y + 0.1 * T));
        t = clamp(v, 0, 1);
        break;
      }
      case 10: {
        const [vx, vy] = rot(cx, cy, -th);
        const e = Math.abs(vx);
        const w = e / nz(0.15 * A + 0.004);
        const core = Math.exp(-w * w);
        const halo = Math.exp(-e / nz(0.5 * B + 0.02));
        t = clamp(core + 0.55 * C * halo, 0, 1) * (0.7 + 0.3 * sstep(1, -1, vy));
        break;
      }
      case 11: {
        const r = len(cx, cy);
        const ux = cx / Math.max(r, 0.0001);
        const uy = cy / Math.max(r, 0.0001);
        const na = 0.5 + 0.5 * noise(A * ux + seed + 0.08 * T, A * uy + seed + 0.08 * T);
        const nb = 0.5 + 0.5 * noise(2.7 * A * ux - seed - 0.05 * T, 2.7 * A * uy - seed - 0.05 * T);
        const ray = Math.max(clamp(0.65 * na + 0.35 * nb, 0, 1), 1e-7) ** (1 + 5 * C);
        t = clamp(1.6 * ray * Math.exp(-r / nz(B + 0.05)) + Math.exp(-30 * r * r), 0, 1);
        break;
      }
      case 12: {
        const n = 0.5 + 0.5 * fbm(A * qx + seed, A * qy + seed + 0.05 * T);
        const x = B * n;
        t = (Math.floor(x) + sstep(0, C, fract(x))) / nz(B);
        break;
      }
      case 13: {
        let F = 0;
        const size = 0.09 * B;
        for (let i = 0; i < 8 && i < A - 0.5; i++) {
          const mx = 0.4 * asp * Math.sin(0.37 * seed + 2.1 * i + 0.3 * T * (1 + 0.13 * i));
          const my = 0.4 * Math.cos(0.21 * seed + 1.7 * i + 0.25 * T);
          F += (size * size) / ((qx - mx) ** 2 + (qy - my) ** 2 + 0.0001);
        }
        t = (1 - C) * sstep(0.9, 1.1, F) + C * (1 - Math.exp(-0.55 * F));
        break;
      }
      case 14: {
        const vx = 3 * A * qx;
        const vy = 3 * A * qy;
        const S =
          Math.sin(B * vx + 0.4 * T + seed) +
          Math.sin(1.3 * B * vy - 0.3 * T) +
          Math.sin(0.7 * (vx + vy) + 0.2 * T) +
          Math.sin(1.5 * B * len(vx + Math.sin(0.2 * T), vy + Math.cos(0.3 * T)));
        t = 0.5 + 0.5 * Math.sin(1.3 * S);
        break;
      }
      case 15: {
        const xx = 2 * A * qx + seed;
        const xy = 2 * A * qy + seed;
        const nx = Math.floor(xx);
        const ny = Math.floor(xy);
        const rx = xx - nx;
        const ry = xy - ny;
        let b1 = 8;
        let b2 = 8;
        let id = 0;
        for (let gy = -1; gy <= 1; gy++) {
          for (let gx = -1; gx <= 1; gx++) {
            const [hx, hy] = hash2(nx + gx, ny + gy);
            const ptx = gx + 0.5 + 0.5 * C * Math.sin(0.4 * T + TAU * hx);
            const pty = gy + 0.5 + 0.5 * C * Math.sin(0.4 * T + TAU * hy);
            const d = (ptx - rx) ** 2 + (pty - ry) ** 2;
            if (d < b1) {
              b2 = b1;
              b1 = d;
              id = hash(nx + gx, ny + gy);
            } else if (d < b2) b2 = d;
          }
        }
        const f1 = Math.sqrt(b1);
        const f2 = Math.sqrt(b2);
        const e = sstep(0, 0.12, f2 - f1);
        sh = 1 + B * (0.45 + 0.55 * e - 1);
        t = clamp(id + 0.25 * (f1 - 0.4), 0, 1);
        break;
      }
      case 16: {
        const r = len(cx, cy);
        const R = 0.5 * A;
        const g = Math.exp(-Math.max(r - R, 0) / nz(0.5 * B + 0.02));
        const edge = sstep(R - (0.2 - 0.196 * C), R, r);
        const m = Math.max(r, 0.0001);
        t = g * edge * (0.92 + 0.08 * noise((1.5 * cx) / m + 0.1 * T + seed, (1.5 * cy) / m + 0.1 * T + seed));
        break;
      }
      case 17: {
        const [vx, vy] = rot(cx, cy, -th);
        const r = len(vx, vy);
        const a = fract(upAngle(vx, vy) / TAU + 0.03 * T);
        const n = Math.max(rnd(A), 1);
        const inner = 0.48 * B;
        const rr = (r - inner) / Math.max(0.48 - inner, 0.001);
        if (rr >= 0 && rr < 1) {
          const x = n * rr;
          const sweep = C * (0.45 + (0.55 * (Math.floor(x) + 1)) / n);
          t = 1 - clamp(a / nz(sweep), 0, 1);
          sh = 1 - 0.4 * D * fract(x);
        } else t = 0;
        break;
      }
      case 18: {
        const r = len(cx, cy);
        const a = atan2s(cy, cx) + A / nz(2 * r * (C + 0.2) + 0.3);
        t = 0.5 + 0.5 * Math.sin(a * rnd(B) + 6 * C * r - 0.6 * T + 0.6 * noise(1.5 * cx + seed, 1.5 * cy + seed));
        break;
      }
      default: {
        const d = py + 0.5 * C * qx * qx - A;
        const glow = Math.exp(-Math.max(-d, 0) / nz(0.4 * B + 0.01));
        t = glow * (1 - sstep(-0.002, 0.004, d));
        break;
      }
    }
    const col = this.ramp(t);
    return [col[0] * sh, col[1] * sh, col[2] * sh];
  }

  /** Colour of the pixel whose centre is (fx, fy), origin bottom-left. */
  pixel(fx: number, fy: number): Vec3 {
    const u = this.u;
    const [W, H] = u.u_res;
    const asp = W / H;
    const s = u.u_px;
    const T = u.u_time;
    const halftone = Math.abs(u.u_treat - 1) < 0.5;
    const cell = Math.max(u.u_pixel, halftone ? u.u_treatSize : 0) * s;
    const bx = cell > 0 ? (Math.floor(fx / cell) + 0.5) * cell : fx;
    const by = cell > 0 ? (Math.floor(fy / cell) + 0.5) * cell : fy;
    const uvx = bx / W;
    const uvy = 1 - by / H;
    let px = uvx;
    let py = uvy;
    let G = 1;

    if (u.u_glass > 0) {
      const N = u.u_glassN;
      const phi = fract(N * px);
      px += (3 * u.u_glass * (phi - 0.5)) / N;
      G = 1 + u.u_glass * (0.2 * sstep(0, 0.12, phi) * (1 - sstep(0.12, 0.5, phi)) - 0.28 * sstep(0.7, 1, phi));
    }
    const [mx, my, mz] = u.u_mouse;
    if (mz !== 0) {
      const dx = (px - mx) * asp;
      const dy = py - my;
      const ex = dx + 0.00001;
      const ey = dy + 0.00001;
      const el = len(ex, ey);
      const k = mz * 0.12 * Math.exp(-14 * (dx * dx + dy * dy));
      px += (k * ex) / el / asp;
      py += (k * ey) / el;
    }
    if (u.u_warp > 0) {
      const wx = uvx * asp * u.u_warpScale + u.u_seed;
      const wy = uvy * u.u_warpScale + u.u_seed;
      px += 0.3 * u.u_warp * noise(wx, wy + 0.15 * T);
      py += 0.3 * u.u_warp * noise(wx + 40.9, wy + 9.2 - 0.15 * T);
    }

    let col: Vec3;
    if (u.u_aberr > 0) {
      const ox = (px - 0.5) * 0.08 * u.u_aberr;
      const oy = (py - 0.5) * 0.08 * u.u_aberr;
      col = [this.look(px + ox, py + oy)[0], this.look(px, py)[1], this.look(px - ox, py - oy)[2]];
    } else col = this.look(px, py);
    col = col.map((c) => c * G) as Vec3;

    for (let i = 0; i < 3 && i < u.u_ln; i++) {
      const dx = (uvx - u.u_lp[2 * i]) * asp;
      const dy = uvy - u.u_lp[2 * i + 1];
      const r = u.u_lr[2 * i];
      const k = Math.exp(-(dx * dx + dy * dy) / (r * r)) * u.u_lr[2 * i + 1];
      col = col.map((c, j) => 1 - (1 - c) * (1 - clamp(u.u_lc[3 * i + j] * k, 0, 1))) as Vec3;
    }

    const [exposure, contrast, saturation, hue] = u.u_grade;
    col = col.map((c) => (c * 2 ** exposure - 0.5) * contrast + 0.5) as Vec3;
    const l0 = luma(col);
    col = col.map((c) => l0 + (c - l0) * saturation) as Vec3;
    if (hue !== 0) {
      const k = 0.57735;
      const ca = Math.cos(hue);
      const sa = Math.sin(hue);
      const [r, g, b] = col;
      const cross: Vec3 = [k * b - k * g, k * r - k * b, k * g - k * r];
      const dot = k * (r + g + b);
      col = [0, 1, 2].map((j) => col[j] * ca + cross[j] * sa + k * dot * (1 - ca)) as Vec3;
    }
    col = col.map(clamp01) as Vec3;
    if (u.u_post > 1) {
      const P = u.u_post - 1;
      col = col.map((c) => Math.floor(c * P + 0.5) / P) as Vec3;
    }
    const L = luma(col);

    switch (u.u_treat) {
      case 1: {
        const gx = fract(fx / cell) - 0.5;
        const gy = fract(fy / cell) - 0.5;
        const rho = 0.62 * Math.sqrt(L) + 0.06;
        const a = 1.2 / cell;
        const k = 1 - sstep(rho - a, rho + a, len(gx, gy));
        col = col.map((c) => 0.06 * c + (c - 0.06 * c) * k) as Vec3;
        break;
      }
      case 2: {
        const div = Math.max(1, Math.floor(0.25 * u.u_treatSize * s));
        const bayer2 = (x: number, y: number): number => fract(Math.floor(x) / 2 + 0.75 * Math.floor(y) ** 2);
        const vx = fx / div;
        const vy = fy / div;
        const b = 0.25 * bayer2(vx / 2, vy / 2) + bayer2(vx, vy);
        col = col.map((c) => Math.floor(3 * c + b) / 3) as Vec3;
        break;
      }
      case 3: {
        const rows = Math.max(2, 0.5 * u.u_treatSize * s);
        if (fract(fy / rows) >= 0.5) col = col.map((c) => c * 0.62) as Vec3;
        break;
      }
      case 4: {
        const size = Math.max(3, u.u_treatSize * s);
        const phi = 2 * Math.abs(fract(((fx + fy) * 0.7071) / size) - 0.5);
        const a = 1.5 / size;
        const k = 1 - sstep(1.1 * L - a, 1.1 * L + a, phi);
        col = col.map((c) => 0.05 * c + (c - 0.05 * c) * k) as Vec3;
        break;
      }
      default:
        break;
    }

    if (u.u_pat > 0) {
      const size = u.u_patv[0] * s;
      const gx = fx / size;
      const gy = fy / size;
      const hx = fract(gx) - 0.5;
      const hy = fract(gy) - 0.5;
      const th = u.u_patv[2] / 2;
      const a = 1.5 / size;
      let mask: number;
      switch (u.u_pat) {
        case 1: mask = 1 - sstep(th, th + a, Math.min(Math.abs(hx), Math.abs(hy))); break;
        case 2: mask = 1 - sstep(2 * th, 2 * th + a, len(hx, hy)); break;
        case 3: mask = 1 - sstep(th, th + a, Math.abs(hy)); break;
        case 4: mask = 1 - sstep(th, th + a, Math.abs(hx)); break;
        case 5: mask = 1 - sstep(th, th + a, Math.abs(fract((gx + gy) * 0.7071) - 0.5)); break;
        case 6: {
          const d1 = Math.max(Math.abs(hx) - th, Math.abs(hy) - 0.28);
          const d2 = Math.max(Math.abs(hy) - th, Math.abs(hx) - 0.28);
          mask = 1 - sstep(0, a, Math.min(d1, d2));
          break;
        }
        case 7: mask = mod(Math.floor(gx) + Math.floor(gy), 2); break;
        case 8: mask = 1 - sstep(th, th + a, Math.abs(fract(gy + 0.25 * Math.sin(3.14159 * gx)) - 0.5)); break;
        default: mask = 1 - sstep(th, th + a, Math.abs(fract(len(fx - W / 2, fy - H / 2) / size) - 0.5)); break;
      }
      const k = mask * u.u_patv[1];
      col = col.map((c, j) => c + (u.u_patColor[j] - c) * k) as Vec3;
    }

    const vig = 1 - u.u_vignette * sstep(0.25, 0.85, len(uvx - 0.5, uvy - 0.5));
    const gs = Math.max(1, u.u_grainSize * s);
    const n = hash(Math.floor(fx / gs) + 17 * u.u_seed, Math.floor(fy / gs) + 17 * u.u_seed);
    const grain = (n - 0.5) * (0.4 * u.u_grain + 0.006);
    col = col.map((c) => clamp01(c * vig + grain)) as Vec3;
    if (u.u_invert > 0.5) col = col.map((c) => 1 - c) as Vec3;
    return col;
  }
}

/** RGBA bytes of the picture, rows from the top, as a canvas holds them. */
export function shadeGradient(
  settings: GradientSettings,
  width: number,
  height: number,
  time: number,
  pointer?: GradientPointer | null,
): Uint8ClampedArray {
  const inputs = gradientFrameInputs(settings, width, height, time, pointer);
  const shader = new Shader(inputs, gradientRamp(settings.stops, settings.space, settings.bias, settings.steps));
  const out = new Uint8ClampedArray(width * height * 4);
  for (let row = 0; row < height; row++) {
    const fy = height - row - 0.5;
    for (let x = 0; x < width; x++) {
      const c = shader.pixel(x + 0.5, fy);
      const o = 4 * (row * width + x);
      out[o] = Math.round(c[0] * 255);
      out[o + 1] = Math.round(c[1] * 255);
      out[o + 2] = Math.round(c[2] * 255);
      out[o + 3] = 255;
    }
  }
  return out;
}

/** The colour of one pixel as 0..1 components, NaN passed through, for checks of single pixels. */
export function shadeGradientPixel(
  settings: GradientSettings,
  width: number,
  height: number,
  time: number,
  fx: number,
  fy: number,
): Vec3 {
  const inputs = gradientFrameInputs(settings, width, height, time);
  return new Shader(inputs, gradientRamp(settings.stops, settings.space, settings.bias, settings.steps)).pixel(fx, fy);
}
