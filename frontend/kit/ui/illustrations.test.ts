// The build-time empty-state pictures: one drawing per scene the editor names, valid GIF and PNG
// files of 240 x 200, the same bytes on every run, and a GIF whose first frame is the still PNG.
import { inflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
// @ts-expect-error plain build script without type declarations
import { FRAMES, HEIGHT, WIDTH, drawScene, sceneNames } from '../../../tools/illustrations/generate.mjs';
import { emptyStateScenes, scenePictures } from './emptyStateScenes';

type Files = Record<string, Uint8Array>;

/** Palette index lists of every frame of a GIF written without local tables or interlacing. */
function decodeGif(bytes: Uint8Array): { width: number; height: number; frames: Uint8Array[] } {
  expect(new TextDecoder().decode(bytes.subarray(0, 6))).toBe('GIF89a');
  const width = bytes[6] | (bytes[7] << 8);
  const height = bytes[8] | (bytes[9] << 8);
  let at = 13 + (bytes[10] & 0x80 ? 3 * (1 << ((bytes[10] & 7) + 1)) : 0);
  const frames: Uint8Array[] = [];
  const skipBlocks = () => {
    while (bytes[at] !== 0) at += bytes[at] + 1;
    at++;
  };
  while (bytes[at] !== 0x3b) {
    if (bytes[at] === 0x21) {
      at += 2;
      skipBlocks();
      continue;
    }
    expect(bytes[at]).toBe(0x2c);
    at += 10;
    const minCodeSize = bytes[at++];
    const data: number[] = [];
    while (bytes[at] !== 0) {
      data.push(...bytes.subarray(at + 1, at + 1 + bytes[at]));
      at += bytes[at] + 1;
    }
    at++;
    frames.push(lzwDecode(data, minCodeSize, width * height));
  }
  return { width, height, frames };
}

function lzwDecode(data: number[], minCodeSize: number, size: number): Uint8Array {
  const clear = 1 << minCodeSize;
  const out = new Uint8Array(size);
  let written = 0;
  let table: number[][] = [];
  let codeSize = minCodeSize + 1;
  let previous: number[] | null = null;
  let bit = 0;
  const reset = () => {
    table = Array.from({ length: clear + 2 }, (_, i) => [i]);
    codeSize = minCodeSize + 1;
    previous = null;
  };
  reset();
  while (bit + codeSize <= data.length * 8) {
    let code = 0;
    for (let i = 0; i < codeSize; i++, bit++) code |= ((data[bit >> 3] >> (bit & 7)) & 1) << i;
    if (code === clear) {
      reset();
      continue;
    }
    if (code === clear + 1) break;
    const entry: number[] = code < table.length ? table[code] : [...previous!, previous![0]];
    if (previous) table.push([...previous, entry[0]]);
    for (const value of entry) out[written++] = value;
    previous = entry;
    if (table.length === 1 << codeSize && codeSize < 12) codeSize++;
  }
  expect(written).toBe(size);
  return out;
}

function decodePng(bytes: Uint8Array): { width: number; height: number; indices: Uint8Array } {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let at = 8;
  let width = 0;
  let height = 0;
  const idat: Uint8Array[] = [];
  while (at < bytes.length) {
    const length = view.getUint32(at);
    const type = new TextDecoder().decode(bytes.subarray(at + 4, at + 8));
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = view.getUint32(at + 8);
      height = view.getUint32(at + 12);
      expect([body[8], body[9]]).toEqual([8, 3]);
    }
    if (type === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const indices = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    expect(raw[y * (width + 1)]).toBe(0);
    indices.set(raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1)), y * width);
  }
  return { width, height, indices };
}

describe('empty-state pictures', () => {
  it('draws exactly the scenes the editor names', () => {
    expect([...sceneNames].sort()).toEqual([...emptyStateScenes].sort());
  });

  it('names the files the page asks for', () => {
    const files = drawScene('inbox', 3) as Files;
    const wanted = Object.values(scenePictures('inbox')).map((url) => url.replace('/illustrations/', ''));
    expect(Object.keys(files).sort()).toEqual(wanted.sort());
  });

  it.each(emptyStateScenes.map((scene, index) => [scene, index] as const))('%s: animated GIFs whose first frame is the still', (scene, index) => {
    const files = drawScene(scene, index) as Files;
    for (const theme of ['light', 'dark']) {
      const gif = decodeGif(files[`${scene}-${theme}.gif`]);
      const still = decodePng(files[`${scene}-${theme}-still.png`]);
      expect([gif.width, gif.height, still.width, still.height]).toEqual([WIDTH, HEIGHT, WIDTH, HEIGHT]);
      expect(gif.frames).toHaveLength(FRAMES);
      expect(Buffer.from(gif.frames[0]).equals(Buffer.from(still.indices))).toBe(true);
      expect(gif.frames.some((frame) => !Buffer.from(frame).equals(Buffer.from(gif.frames[0])))).toBe(true);
      // A picture, not a blank: several colours in use.
      expect(new Set(still.indices).size).toBeGreaterThan(3);
    }
  });

  it('draws the same bytes on every run', () => {
    const first = drawScene('analytics', 7) as Files;
    const second = drawScene('analytics', 7) as Files;
    for (const name of Object.keys(first)) expect(Buffer.from(first[name]).equals(Buffer.from(second[name]))).toBe(true);
  });
});
