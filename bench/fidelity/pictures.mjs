// Pictures of PDF pages (poppler's pdftoppm), their difference, and side-by-side PNGs.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { encodePng } from '../../tools/png/png.mjs';

/** Every page of a PDF as { width, height, rgb }, each scaled to the given pixel size. */
export function pagePictures(pdf, width, height) {
  const dir = mkdtempSync(join(tmpdir(), 'fidelity-pages-'));
  try {
    execFileSync('pdftoppm', ['-scale-to-x', String(width), '-scale-to-y', String(height), pdf, join(dir, 'p')], { maxBuffer: 256 << 20 });
    // pdftoppm numbers the files with as many digits as the page count needs.
    const files = readdirSync(dir).sort((a, b) => Number(/(\d+)\.ppm$/.exec(a)[1]) - Number(/(\d+)\.ppm$/.exec(b)[1]));
    return files.map((f) => readPpm(readFileSync(join(dir, f))));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** One page as { width, height, rgb }, scaled to the given pixel size. */
export function pagePicture(pdf, page, width, height) {
  return readPpm(
    execFileSync('pdftoppm', ['-f', String(page), '-l', String(page), '-scale-to-x', String(width), '-scale-to-y', String(height), pdf], {
      maxBuffer: 256 << 20,
    }),
  );
}

function readPpm(ppm) {
  // P6 header: magic, width, height, maximum, each followed by one white space.
  let offset = 0;
  const fields = [];
  while (fields.length < 4) {
    while (/\s/.test(String.fromCharCode(ppm[offset]))) offset++;
    const start = offset;
    while (!/\s/.test(String.fromCharCode(ppm[offset]))) offset++;
    fields.push(ppm.subarray(start, offset).toString('latin1'));
  }
  return { width: Number(fields[1]), height: Number(fields[2]), rgb: ppm.subarray(offset + 1) };
}

/** The part of a picture inside a box of pixels. */
export function crop(picture, x0, y0, width, height) {
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    const from = ((y0 + y) * picture.width + x0) * 3;
    picture.rgb.copy(rgb, y * width * 3, from, from + width * 3);
  }
  return { width, height, rgb };
}

/** Share of pixels (0..1) whose colours differ by more than a quarter of the range in a channel. */
export function pictureDifference(a, b) {
  let differing = 0;
  const pixels = a.width * a.height;
  for (let i = 0; i < pixels; i++) {
    const o = i * 3;
    const d = Math.max(Math.abs(a.rgb[o] - b.rgb[o]), Math.abs(a.rgb[o + 1] - b.rgb[o + 1]), Math.abs(a.rgb[o + 2] - b.rgb[o + 2]));
    if (d > 64) differing++;
  }
  return differing / pixels;
}

/** Writes pictures of one size next to each other, a grey gap between, as a PNG. */
export function writeSideBySide(path, pictures) {
  const gap = 8;
  const { height } = pictures[0];
  const width = pictures.reduce((w, p) => w + p.width, 0) + gap * (pictures.length - 1);
  const pixels = Buffer.alloc(width * 3 * height, 0x80);
  for (let y = 0; y < height; y++) {
    let x0 = 0;
    for (const p of pictures) {
      p.rgb.copy(pixels, (y * width + x0) * 3, y * p.width * 3, (y + 1) * p.width * 3);
      x0 += p.width + gap;
    }
  }
  writeFileSync(path, encodePng({ width, height, pixels }));
}
