// Pixel size of a picture from its header, so that cover and contain crop to the picture's own
// proportions (the writer cannot look inside the bytes).
import { base64ToBytes } from '../deckPart/payload';

export interface PixelSize {
  w: number;
  h: number;
}

const be16 = (b: Uint8Array, i: number) => (b[i] << 8) | b[i + 1];
const le16 = (b: Uint8Array, i: number) => b[i] | (b[i + 1] << 8);
const be32 = (b: Uint8Array, i: number) => ((b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]) >>> 0;
const le24 = (b: Uint8Array, i: number) => b[i] | (b[i + 1] << 8) | (b[i + 2] << 16);

function jpegSize(b: Uint8Array): PixelSize | null {
  let i = 2;
  while (i + 9 < b.length) {
    if (b[i] !== 0xff) return null;
    const marker = b[i + 1];
    if (marker === 0xff) {
      i++;
      continue;
    }
    const length = be16(b, i + 2);
    const sof = marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;
    if (sof) return { h: be16(b, i + 5), w: be16(b, i + 7) };
    i += 2 + length;
  }
  return null;
}

export function pictureSize(b: Uint8Array): PixelSize | null {
  let size: PixelSize | null = null;
  if (b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47) {
    size = { w: be32(b, 16), h: be32(b, 20) };
  } else if (b.length >= 4 && b[0] === 0xff && b[1] === 0xd8) {
    size = jpegSize(b);
  } else if (b.length >= 10 && b[0] === 0x47 && b[1] === 0x49 && b[2] === 0x46) {
    size = { w: le16(b, 6), h: le16(b, 8) };
  } else if (b.length >= 26 && b[0] === 0x42 && b[1] === 0x4d) {
    size = { w: Math.abs(b[18] | (b[19] << 8) | (b[20] << 16) | (b[21] << 24)), h: Math.abs(b[22] | (b[23] << 8) | (b[24] << 16) | (b[25] << 24)) };
  } else if (b.length >= 30 && b[0] === 0x52 && b[1] === 0x49 && b[8] === 0x57 && b[9] === 0x45) {
    const kind = String.fromCharCode(b[12], b[13], b[14], b[15]);
    if (kind === 'VP8 ') size = { w: le16(b, 26) & 0x3fff, h: le16(b, 28) & 0x3fff };
    else if (kind === 'VP8L') {
      const bits = b[21] | (b[22] << 8) | (b[23] << 16) | (b[24] << 24);
      size = { w: (bits & 0x3fff) + 1, h: ((bits >> 14) & 0x3fff) + 1 };
    } else if (kind === 'VP8X') size = { w: le24(b, 24) + 1, h: le24(b, 27) + 1 };
  }
  return size && size.w > 0 && size.h > 0 ? size : null;
}

/** The size of a picture given as (data URL or the writer's) Base64 data; only its start is decoded. */
export function dataPictureSize(data: string): PixelSize | null {
  const comma = data.indexOf(',');
  if (comma < 0) return null;
  const head = data.slice(comma + 1, comma + 1 + 87_384);
  const bytes = base64ToBytes(head.slice(0, head.length - (head.length % 4)));
  return bytes ? pictureSize(bytes) : null;
}
