// Captures of the virtual display: Xvfb started with -fbdir keeps its screen as an XWD image in a
// shared file, so a capture is a read of that file: no X client, nothing queued in the server.
import fs from 'node:fs';
import path from 'node:path';
import { encodePng } from '../../tools/png/png.mjs';

/** The screen of display 0 of the Xvfb whose -fbdir is `dir`. */
export function openScreen(dir) {
  const file = path.join(dir, 'Xvfb_screen0');
  const fd = fs.openSync(file, 'r');
  const head = Buffer.alloc(100);
  fs.readSync(fd, head, 0, 100, 0);
  const field = (i) => head.readUInt32BE(i * 4);
  const headerSize = field(0);
  const width = field(4);
  const height = field(5);
  const bitsPerPixel = field(11);
  const bytesPerLine = field(12);
  if (field(7) !== 0) throw new Error('the screen is not stored least significant byte first');
  const colors = field(19);
  if (bitsPerPixel !== 32) throw new Error(`the screen has ${bitsPerPixel} bits per pixel; start Xvfb with depth 24`);
  const offset = headerSize + colors * 12;
  const frame = Buffer.alloc(bytesPerLine * height);
  const words = new Uint32Array(frame.buffer, frame.byteOffset, frame.length >> 2);
  const stride = bytesPerLine >> 2;
  return {
    width,
    height,
    /** The current screen: `at(x, y)` gives 0xRRGGBB. The buffer is reused by the next capture. */
    capture() {
      fs.readSync(fd, frame, 0, frame.length, offset);
      return { width, height, words, stride, at: (x, y) => words[y * stride + x] & 0xffffff };
    },
    close() {
      fs.closeSync(fd);
    },
  };
}

/** A cheap fingerprint of a whole capture, to tell whether anything on screen changed. */
export function fingerprint(capture) {
  let a = 1;
  let b = 0;
  const { words } = capture;
  for (let i = 0; i < words.length; i++) {
    a = (a + (words[i] & 0xffffff)) | 0;
    b = (b + a) | 0;
  }
  return `${a >>> 0}:${b >>> 0}`;
}

/** Every `step`-th pixel of `rect` in both directions, as 0xRRGGBB values. */
export function sample(capture, rect, step = 4) {
  const { words, stride } = capture;
  const out = new Uint32Array(Math.ceil(rect.h / step) * Math.ceil(rect.w / step));
  let i = 0;
  for (let y = rect.y; y < rect.y + rect.h; y += step) {
    const row = y * stride;
    for (let x = rect.x; x < rect.x + rect.w; x += step) out[i++] = words[row + x] & 0xffffff;
  }
  return out;
}

const channelGap = (p, q) =>
  Math.max(Math.abs((p >> 16) - (q >> 16)), Math.abs(((p >> 8) & 255) - ((q >> 8) & 255)), Math.abs((p & 255) - (q & 255)));

/** Share of the sampled pixels that differ by more than a rounding error. */
export function difference(a, b) {
  let differing = 0;
  for (let i = 0; i < a.length; i++) if (channelGap(a[i], b[i]) > 12) differing++;
  return differing / a.length;
}

/**
 * The rectangle where `colour` covers the most: the main slide view, with a slide that is one
 * solid colour, rather than its smaller thumbnails beside it.
 */
export function largestArea(capture, colour) {
  const near = (x, y) => channelGap(capture.at(x, y), colour) <= 12;
  const rows = new Array(capture.height).fill(0);
  for (let y = 0; y < capture.height; y++) for (let x = 0; x < capture.width; x++) if (near(x, y)) rows[y]++;
  const widest = Math.max(...rows);
  if (widest === 0) return null;
  const band = longestRun(rows.map((n) => n >= widest * 0.8));
  const columns = new Array(capture.width).fill(0);
  for (let y = band.from; y < band.to; y++) for (let x = 0; x < capture.width; x++) if (near(x, y)) columns[x]++;
  const tallest = Math.max(...columns);
  const span = longestRun(columns.map((n) => n >= tallest * 0.8));
  return { x: span.from, y: band.from, w: span.to - span.from, h: band.to - band.from };
}

function longestRun(flags) {
  let best = { from: 0, to: 0 };
  let start = -1;
  for (let i = 0; i <= flags.length; i++) {
    if (i < flags.length && flags[i]) {
      if (start < 0) start = i;
    } else if (start >= 0) {
      if (i - start > best.to - best.from) best = { from: start, to: i };
      start = -1;
    }
  }
  return best;
}

/** Writes a capture as a PNG, for looking at what a bench saw. */
export function writePng(capture, file) {
  const { width, height } = capture;
  const pixels = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const p = capture.at(x, y);
      pixels.set([p >> 16, (p >> 8) & 255, p & 255], (y * width + x) * 3);
    }
  }
  fs.writeFileSync(file, encodePng({ width, height, pixels }));
}
