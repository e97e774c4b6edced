// LibreOffice as the independent reader of slide backgrounds: each written slide, turned into a
// picture, shows the colours the slide view draws.
import { execFile } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { beforeAll, describe, expect, it } from 'vitest';
import { newSlideId } from '../../deck/ids';
import type { Deck, Slide } from '../../deck/types';
import { assetRef, deckWith, freeSlide, mediaReader, pngBytes, templateDeckWith } from '../testing/exportFixtures';
import { convertWithLibreOffice } from '../testing/libreoffice';
import { exportPptx } from './index';

const OUT = resolve(__dirname, '../../../build/test-artifacts/pptx-backgrounds');
type Rgb = [number, number, number];

const picture = pngBytes(40, 30, [200, 80, 40]);
const PICTURE_REF = assetRef(picture, 'png');

const backgroundsDeck = (): Deck =>
  templateDeckWith('gazette', [freeSlide(null), freeSlide({ color: '#112233', image: PICTURE_REF, frame: { x: 120, y: 0, w: 720, h: 540 } })]);

/** A binary PPM (P6), as pdftoppm writes it: its size and a reader of the pixel at a fraction of it. */
function readPpm(path: string): (fx: number, fy: number) => Rgb {
  const data = readFileSync(path);
  const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(data.subarray(0, 40).toString('latin1'))!;
  const [width, height] = [Number(header[1]), Number(header[2])];
  const start = header[0].length;
  return (fx, fy) => {
    const i = start + (Math.floor(fy * height) * width + Math.floor(fx * width)) * 3;
    return [data[i], data[i + 1], data[i + 2]];
  };
}

const near = (a: Rgb, b: Rgb) => a.every((v, i) => Math.abs(v - b[i]) <= 10);

const structuredDeck = (theme: Deck['theme']): Deck => deckWith([{ id: newSlideId(), layout: 'statement', title: 'Gradient' } as Slide], theme);

describe('LibreOffice shows the written backgrounds', () => {
  const files: [string, () => Deck][] = [
    ['backgrounds', backgroundsDeck],
    ['midnight', () => structuredDeck({ preset: 'midnight' })],
    ['sunset', () => structuredDeck({ preset: 'sunset' })],
    ['style', () => structuredDeck({ preset: 'editorial', style: { bg: '#102030', bg2: '#C04050', background: 'linear', angle: 90 } })],
  ];
  const pages = new Map<string, (fx: number, fy: number) => Rgb>();

  beforeAll(async () => {
    rmSync(OUT, { recursive: true, force: true });
    mkdirSync(OUT, { recursive: true });
    const readMedia = mediaReader(new Map([[PICTURE_REF, picture]]));
    const inputs: string[] = [];
    for (const [name, make] of files) {
      const { bytes } = await exportPptx(name, make(), { readMedia });
      inputs.push(join(OUT, `${name}.pptx`));
      writeFileSync(inputs.at(-1)!, bytes);
    }
    await convertWithLibreOffice(inputs, 'pdf', OUT);
    for (const [name] of files) {
      await promisify(execFile)('pdftoppm', ['-r', '24', join(OUT, `${name}.pdf`), join(OUT, name)]);
      for (const page of readdirSync(OUT).filter((f) => f.startsWith(name + '-') && f.endsWith('.ppm'))) {
        pages.set(page.replace(/-0*(\d+)\.ppm$/, ' $1'), readPpm(join(OUT, page)));
      }
    }
  }, 300_000);

  it('a Blank slide in the template colour', () => {
    expect(pages.get('backgrounds 1')!(0.5, 0.5)).toSatisfy((rgb: Rgb) => near(rgb, [242, 239, 230]));
  });

  it.each([
    ['the left band in the slide colour', 0.06, [17, 34, 51]],
    ['the picture from its area left edge', 0.14, [200, 80, 40]],
    ['the picture at the centre', 0.5, [200, 80, 40]],
    ['the right band in the slide colour', 0.94, [17, 34, 51]],
  ] as [string, number, Rgb][])('a 4:3 picture in its area: %s', (_name, fx, rgb) => {
    expect(pages.get('backgrounds 2')!(fx, 0.5)).toSatisfy((drawn: Rgb) => near(drawn, rgb));
  });

  it.each([
    ['midnight: lighter at the radial centre, top right', 'midnight 1', 0.85, 0.01, [27, 37, 80]],
    ['midnight: the outer colour far from it', 'midnight 1', 0.02, 0.98, [11, 16, 32]],
    ['sunset: the first colour top left', 'sunset 1', 0.01, 0.01, [255, 246, 238]],
    ['a style from its first colour on the left', 'style 1', 0.01, 0.5, [16, 32, 48]],
    ['a style to its second colour on the right', 'style 1', 0.99, 0.5, [192, 64, 80]],
  ] as [string, string, number, number, Rgb][])('a gradient theme: %s', (_name, page, fx, fy, rgb) => {
    expect(pages.get(page)!(fx, fy)).toSatisfy((drawn: Rgb) => near(drawn, rgb));
  });
});
