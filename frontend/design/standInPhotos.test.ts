import { describe, expect, it } from 'vitest';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
// @ts-expect-error plain build script without type declarations
import { renderPpm, standInVersion } from '../../tools/photos/standIn.mjs';
import { localPhotoIds, templatePhotoUrl } from './photos';

interface Picture {
  width: number;
  height: number;
  pixels: Uint8Array;
}

function parsePpm(ppm: Uint8Array): Picture {
  const head = /^P6\n(\d+) (\d+)\n255\n/.exec(new TextDecoder('ascii').decode(ppm.subarray(0, 32)))!;
  return { width: Number(head[1]), height: Number(head[2]), pixels: ppm.subarray(head[0].length) };
}

const draw = (id: string, topic: string, width = 160, height = 90): Picture => parsePpm(renderPpm(id, topic, width, height));

function meanColor({ pixels }: Picture): [number, number, number] {
  const sum = [0, 0, 0];
  for (let i = 0; i < pixels.length; i += 3) for (let c = 0; c < 3; c++) sum[c] += pixels[i + c];
  const n = pixels.length / 3;
  return [sum[0] / n, sum[1] / n, sum[2] / n];
}

function lumaSpread({ pixels }: Picture): number {
  let lo = 255;
  let hi = 0;
  for (let i = 0; i < pixels.length; i += 3) {
    const y = 0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2];
    lo = Math.min(lo, y);
    hi = Math.max(hi, y);
  }
  return hi - lo;
}

const [a, b, c] = localPhotoIds;

describe('stand-in photo drawing', () => {
  it('draws the asked size as 8-bit RGB', () => {
    const picture = draw(a, 'quarterly-review', 48, 27);
    expect([picture.width, picture.height, picture.pixels.length]).toEqual([48, 27, 48 * 27 * 3]);
  });

  it('draws the same bytes for the same photo every time', () => {
    expect(Buffer.compare(renderPpm(a, 'wedding', 64, 36), renderPpm(a, 'wedding', 64, 36))).toBe(0);
  });

  it('varies between photos and topics', () => {
    const distance = (p: Picture, q: Picture) => Math.hypot(...meanColor(p).map((v, i) => v - meanColor(q)[i]));
    expect(distance(draw(a, 'wedding'), draw(b, 'wedding'))).toBeGreaterThan(0);
    const topics = ['wedding', 'tech-talk', 'hindu-temple', 'finance-budget', 'kids-class', 'climate-sustainability'];
    const means = topics.map((t) => draw(c, t));
    const spreads = means.flatMap((p, i) => means.slice(i + 1).map((q) => distance(p, q)));
    expect(Math.max(...spreads)).toBeGreaterThan(40);
  });

  it('has real tonal range for filters and scrims to work on', () => {
    for (const id of localPhotoIds.slice(0, 12)) expect(lumaSpread(draw(id, 'portfolio')), id).toBeGreaterThan(50);
  });

  it('is versioned for incremental builds', () => {
    expect(Number.isInteger(standInVersion)).toBe(true);
  });
});

// Checks the build output when the generator has run in this tree.
const photoDir = join(__dirname, '../assets/templates/photos');
const built = existsSync(join(photoDir, '.stand-in-version')) && readFileSync(join(photoDir, '.stand-in-version'), 'utf8').trim() === String(standInVersion);

describe.skipIf(!built)('generated stand-in photo files', () => {
  it('has both sizes of every local photo at the addresses the editor asks for', () => {
    for (const id of localPhotoIds) {
      for (const size of ['lg', 'sm'] as const) {
        const file = join(photoDir, templatePhotoUrl(id, size)!.replace('/templates/photos/', ''));
        expect(existsSync(file), file).toBe(true);
      }
    }
  });

  it('writes lossy WebP files of 1280x720 and 480x270', () => {
    for (const [size, width, height] of [['lg', 1280, 720], ['sm', 480, 270]] as const) {
      const bytes = readFileSync(join(photoDir, templatePhotoUrl(localPhotoIds[0], size)!.replace('/templates/photos/', '')));
      expect(bytes.subarray(0, 4).toString('ascii')).toBe('RIFF');
      expect(bytes.subarray(8, 16).toString('ascii')).toBe('WEBPVP8 ');
      // VP8 key frame: the 14-bit dimensions follow the start code.
      expect([bytes.readUInt16LE(26) & 0x3fff, bytes.readUInt16LE(28) & 0x3fff]).toEqual([width, height]);
    }
  });
});
