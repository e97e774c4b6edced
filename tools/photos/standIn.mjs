// Draws a deterministic stand-in photograph as a binary PPM: a sky-to-ground gradient in the
// topic's hue, one of several compositions (ridges, bokeh, blocks, a subject, waves), soft
// cloud noise and light grain, so filters, scrims and duotone have real tones to work on.

import { mulberry32 } from '../lib/seededRandom.mjs';

/** Bumped whenever the drawing changes, so existing files are redrawn. */
export const standInVersion = 4;

function hashString(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 16777619);
  }
  return h >>> 0;
}

function hslToRgb(h, s, l) {
  h = ((h % 1) + 1) % 1;
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  const f = (t) => {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1 / 6) return p + (q - p) * 6 * t;
    if (t < 1 / 2) return q;
    if (t < 2 / 3) return p + (q - p) * (2 / 3 - t) * 6;
    return p;
  };
  return [f(h + 1 / 3) * 255, f(h) * 255, f(h - 1 / 3) * 255];
}

// Smooth value noise on a coarse lattice, sampled in unit coordinates.
function makeNoise(random, cells) {
  const size = cells + 2;
  const grid = Float32Array.from({ length: size * size }, () => random());
  const smooth = (t) => t * t * (3 - 2 * t);
  return (x, y) => {
    const gx = x * cells;
    const gy = y * cells;
    const ix = Math.floor(gx);
    const iy = Math.floor(gy);
    const fx = smooth(gx - ix);
    const fy = smooth(gy - iy);
    const at = (cx, cy) => grid[Math.min(size - 1, cy) * size + Math.min(size - 1, cx)];
    const top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
    const bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
  };
}

const compositions = ['ridges', 'bokeh', 'blocks', 'subject', 'waves'];

/** Scene parameters of one photo: the topic key sets the palette, the id the rest. */
export function sceneOf(id, topicKey) {
  const topicRandom = mulberry32(hashString(topicKey));
  const random = mulberry32(hashString(id));
  const hue = topicRandom() + (random() - 0.5) * 0.12;
  const brightness = 0.22 + random() * 0.5;
  return {
    hue,
    accentHue: hue + 0.08 + topicRandom() * 0.4,
    saturation: 0.25 + topicRandom() * 0.45,
    brightness,
    composition: compositions[Math.floor(random() * compositions.length)],
    seed: hashString(`${id}/scene`),
  };
}

/** Renders the photo at the given size; the same scene at any size. */
export function renderPpm(id, topicKey, width, height) {
  const scene = sceneOf(id, topicKey);
  const random = mulberry32(scene.seed);
  const clouds = makeNoise(random, 5);
  const detail = makeNoise(random, 17);
  const texture = makeNoise(random, 160);
  const sky = hslToRgb(scene.hue, scene.saturation, Math.min(0.92, scene.brightness + 0.3));
  const ground = hslToRgb(scene.hue + 0.04, scene.saturation * 0.9, scene.brightness * 0.55);
  const accent = hslToRgb(scene.accentHue, Math.min(1, scene.saturation + 0.3), 0.35 + random() * 0.4);
  const horizon = 0.45 + random() * 0.3;

  // Shapes in unit coordinates so both sizes show the same picture.
  const shapes = [];
  const count = 3 + Math.floor(random() * 6);
  for (let i = 0; i < count; i++) {
    shapes.push({
      x: random(),
      y: random(),
      r: 0.04 + random() * 0.22,
      w: 0.05 + random() * 0.25,
      h: 0.15 + random() * 0.6,
      phase: random() * Math.PI * 2,
      tone: 0.5 + random() * 0.5,
    });
  }
  const aspect = width / height;
  const header = Buffer.from(`P6\n${width} ${height}\n255\n`, 'ascii');
  const pixels = Buffer.alloc(width * height * 3);
  const grainRandom = mulberry32(scene.seed ^ 0x9e3779b9);
  // Soft edges, as out-of-focus shapes in a photo.
  const edge = (d, softness) => Math.min(1, Math.max(0, (1 - d) / softness));

  for (let py = 0; py < height; py++) {
    const y = py / height;
    for (let px = 0; px < width; px++) {
      const x = px / width;
      const t = Math.min(1, Math.max(0, (y - horizon + 0.25) / 0.5));
      let r = sky[0] + (ground[0] - sky[0]) * t;
      let g = sky[1] + (ground[1] - sky[1]) * t;
      let b = sky[2] + (ground[2] - sky[2]) * t;
      let mix = 0;

      switch (scene.composition) {
        case 'ridges':
          for (let i = 0; i < 3; i++) {
            const s = shapes[i];
            const ridge = horizon - 0.12 + i * 0.09 + Math.sin(x * (4 + i * 3) + s.phase) * 0.05 + (detail(x, y * 0.2) - 0.5) * 0.08;
            mix = Math.max(mix, edge((ridge - y) / 0.02 + 1, 1) * (0.35 + i * 0.2));
          }
          break;
        case 'bokeh':
          for (const s of shapes) {
            const d = Math.hypot((x - s.x) * aspect, y - s.y) / s.r;
            if (d < 1.05) mix = Math.max(mix, edge(d, 0.08) * (1 - d * d * 0.6) * s.tone);
          }
          break;
        case 'blocks':
          for (const s of shapes) {
            const inside = Math.min(edge(Math.abs(x - s.x) / (s.w / 2), 0.04), edge((1 - s.h - y) / 0.01 + 1, 1));
            // Rows of windows give the blocks a building's rhythm.
            const windows = Math.sin(y * 140) > 0.6 && Math.sin(x * 220) > 0 ? 0.12 : 0;
            mix = Math.max(mix, inside * (s.tone * 0.9 - windows));
          }
          break;
        case 'subject': {
          const s = shapes[0];
          const cx = 0.3 + s.x * 0.4;
          const head = Math.hypot((x - cx) * aspect, y - 0.38) / 0.12;
          const body = Math.hypot(((x - cx) * aspect) / 1.6, (y - 0.95) / 1.1) / 0.3;
          mix = Math.max(edge(Math.min(head, body), 0.06) * 0.85, Math.max(0, 0.25 - (Math.min(head, body) - 1) * 0.5));
          break;
        }
        default: {
          const wave = Math.sin(x * 9 + shapes[0].phase + Math.sin(y * 7) * 1.5) * 0.5 + 0.5;
          const below = Math.min(1, Math.max(0, (y - horizon) / 0.08 + 0.5));
          mix = wave * (0.15 + 0.45 * below);
        }
      }

      r += (accent[0] - r) * mix;
      g += (accent[1] - g) * mix;
      b += (accent[2] - b) * mix;

      const light = (clouds(x, y) - 0.5) * 46 + (detail(x, y) - 0.5) * 14 + (1 - Math.hypot(x - 0.5, y - 0.45) * 0.9) * 18;
      const grain = (grainRandom() - 0.5) * 7 + (texture(x, y) - 0.5) * 22;
      const o = (py * width + px) * 3;
      pixels[o] = Math.max(0, Math.min(255, r + light + grain));
      pixels[o + 1] = Math.max(0, Math.min(255, g + light + grain));
      pixels[o + 2] = Math.max(0, Math.min(255, b + light + grain));
    }
  }
  return Buffer.concat([header, pixels]);
}
