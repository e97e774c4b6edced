// Writers for paletted pictures: an animated GIF (GIF89a, looping, LZW) and a PNG (colour type 3).
import { encodePng as encodePngPicture } from '../png/png.mjs';

const hexToRgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

/** Palette padded to 2^n entries for the GIF colour table. */
function gifColourTable(palette) {
  let bits = 1;
  while (1 << bits < palette.length) bits++;
  const table = new Uint8Array((1 << bits) * 3);
  palette.forEach((hex, i) => table.set(hexToRgb(hex), i * 3));
  return { table, bits };
}

/** LZW code stream of one frame's indices, packed into sub-blocks. */
function lzwBlocks(indices, minCodeSize) {
  const clear = 1 << minCodeSize;
  const end = clear + 1;
  const out = [];
  let bitBuffer = 0;
  let bitCount = 0;
  let codeSize = minCodeSize + 1;
  const emit = (code) => {
    bitBuffer |= code << bitCount;
    bitCount += codeSize;
    while (bitCount >= 8) {
      out.push(bitBuffer & 0xff);
      bitBuffer >>>= 8;
      bitCount -= 8;
    }
  };
  let dictionary = new Map();
  let nextCode = end + 1;
  emit(clear);
  let prefix = indices[0];
  for (let i = 1; i < indices.length; i++) {
    const k = indices[i];
    const key = prefix * 4096 + k;
    const known = dictionary.get(key);
    if (known !== undefined) {
      prefix = known;
      continue;
    }
    emit(prefix);
    if (nextCode < 4096) {
      // The decoder grows its code size one code later than the encoder adds the entry.
      if (nextCode === 1 << codeSize) codeSize++;
      dictionary.set(key, nextCode++);
    } else {
      emit(clear);
      dictionary = new Map();
      nextCode = end + 1;
      codeSize = minCodeSize + 1;
    }
    prefix = k;
  }
  emit(prefix);
  emit(end);
  if (bitCount > 0) out.push(bitBuffer & 0xff);
  const blocks = [];
  for (let i = 0; i < out.length; i += 255) {
    const chunk = out.slice(i, i + 255);
    blocks.push(chunk.length, ...chunk);
  }
  blocks.push(0);
  return blocks;
}

/** frames: IndexedImage list of one size; delayCs: hundredths of a second per frame. */
export function encodeGif(frames, palette, delayCs) {
  const { width, height } = frames[0];
  const { table, bits } = gifColourTable(palette);
  const minCodeSize = Math.max(2, bits);
  const bytes = [];
  const u16 = (v) => bytes.push(v & 0xff, (v >> 8) & 0xff);
  bytes.push(...Buffer.from('GIF89a', 'ascii'));
  u16(width);
  u16(height);
  bytes.push(0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0);
  bytes.push(...table);
  bytes.push(0x21, 0xff, 0x0b, ...Buffer.from('NETSCAPE2.0', 'ascii'), 0x03, 0x01, 0x00, 0x00, 0x00);
  for (const frame of frames) {
    bytes.push(0x21, 0xf9, 0x04, 0x04);
    u16(delayCs);
    bytes.push(0x00, 0x00);
    bytes.push(0x2c);
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    bytes.push(0x00, minCodeSize);
    bytes.push(...lzwBlocks(frame.pixels, minCodeSize));
  }
  bytes.push(0x3b);
  return Buffer.from(bytes);
}

export function encodePng(image, palette) {
  const { width, height, pixels } = image;
  return encodePngPicture({ width, height, pixels, palette: palette.map(hexToRgb), level: 9 });
}
