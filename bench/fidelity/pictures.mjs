// Pictures of PDF pages (poppler's pdftoppm), their difference, and side-by-side PNGs.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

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

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([Buffer.from(type, 'ascii'), data])), 0);
  return Buffer.concat([head, data, crc]);
}

/** Writes pictures of one size next to each other, a grey gap between, as a PNG. */
export function writeSideBySide(path, pictures) {
  const gap = 8;
  const { height } = pictures[0];
  const width = pictures.reduce((w, p) => w + p.width, 0) + gap * (pictures.length - 1);
  const raw = Buffer.alloc((width * 3 + 1) * height, 0x80);
  for (let y = 0; y < height; y++) {
    raw[y * (width * 3 + 1)] = 0;
    let x0 = 0;
    for (const p of pictures) {
      p.rgb.copy(raw, y * (width * 3 + 1) + 1 + x0 * 3, y * p.width * 3, (y + 1) * p.width * 3);
      x0 += p.width + gap;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  writeFileSync(path, Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]));
}
