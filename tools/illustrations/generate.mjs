// Draws the empty-state pictures: for every scene a light and a dark animated GIF and their still
// PNGs (240 x 200) in frontend/assets/illustrations/. Seeded, so every run draws the same pictures;
// files of the current drawing version are kept, so a second run does nothing.
// Run: node tools/illustrations/generate.mjs [--force]
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { replaceFile } from '../lib/buildCache.mjs';
import { mulberry32, randomDraws } from '../lib/seededRandom.mjs';
import { encodeGif, encodePng } from './encoders.mjs';
import { IndexedImage } from './indexedImage.mjs';
import { C, drawBackdrop, palettes, scenes } from './scenes.mjs';

/** Raise when a drawing changes, so existing files are redrawn. */
export const illustrationVersion = 1;
export const WIDTH = 240;
export const HEIGHT = 200;
export const FRAMES = 12;
export const FRAME_DELAY_CS = 10;

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const defaultOutDir = join(root, 'frontend/assets/illustrations');

export const sceneNames = Object.keys(scenes);

export function fileNames(scene) {
  return ['light.gif', 'dark.gif', 'light-still.png', 'dark-still.png'].map((suffix) => `${scene}-${suffix}`);
}

function sparklesFor(scene, seed) {
  const draw = randomDraws(mulberry32(seed));
  return Array.from({ length: 4 }, () => ({
    x: draw.pick([draw.int(18, 50), draw.int(190, 222)]),
    y: draw.int(24, 176),
    size: draw.int(3, 6),
    phase: draw.between(0, 1),
    colour: draw.pick([C.key, C.keyLight, C.blue]),
  }));
}

/** The frames of one scene (the same in both appearances; only the palette differs). */
export function sceneFrames(scene, index) {
  const sparkles = sparklesFor(scene, 0x7e55a + index * 7919);
  return Array.from({ length: FRAMES }, (_, f) => {
    const img = new IndexedImage(WIDTH, HEIGHT, C.clear);
    const t = f / FRAMES;
    drawBackdrop(img, t, sparkles);
    scenes[scene](img, t);
    return img;
  });
}

export function drawScene(scene, index) {
  const frames = sceneFrames(scene, index);
  const files = {};
  for (const theme of ['light', 'dark']) {
    files[`${scene}-${theme}.gif`] = encodeGif(frames, palettes[theme], FRAME_DELAY_CS);
    files[`${scene}-${theme}-still.png`] = encodePng(frames[0], palettes[theme]);
  }
  return files;
}

function main() {
  const force = process.argv.includes('--force');
  const outDir = defaultOutDir;
  const stampFile = join(outDir, '.version');
  mkdirSync(outDir, { recursive: true });
  const upToDate =
    !force &&
    existsSync(stampFile) &&
    readFileSync(stampFile, 'utf8').trim() === String(illustrationVersion) &&
    sceneNames.every((scene) => fileNames(scene).every((name) => existsSync(join(outDir, name))));
  if (upToDate) return;
  replaceFile(stampFile, 'partial\n');
  sceneNames.forEach((scene, index) => {
    for (const [name, bytes] of Object.entries(drawScene(scene, index))) {
      // Written beside and renamed, so an interrupted run never leaves a half picture behind.
      writeFileSync(join(outDir, name + '.tmp'), bytes);
      renameSync(join(outDir, name + '.tmp'), join(outDir, name));
    }
  });
  replaceFile(stampFile, `${illustrationVersion}\n`);
  console.log(`empty-state pictures: ${sceneNames.length * 4} files`);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) main();
