// LibreOffice as the independent reader of slide backgrounds: each written slide, turned into a
// picture, shows the colours the slide view draws.
import { execFile } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { beforeAll, describe, expect, it } from 'vitest';
import { setCatalogPort } from '../../deck/catalogPort';
import { newSlideId } from '../../deck/ids';
import type { Deck, Slide, SlideBackground } from '../../deck/types';
import { sampleDeckById, templateById, templateSampleSlides } from '../../design/catalog';
import { newTemplateDeck } from '../../design/gallery/templateActions';
import { assetRef, mediaReader, pngBytes } from '../testing/exportFixtures';
import { convertWithLibreOffice } from '../testing/libreoffice';
import { exportPptx } from './index';

const OUT = resolve(__dirname, '../../../build/test-artifacts/pptx-backgrounds');
type Rgb = [number, number, number];

const picture = pngBytes(40, 30, [200, 80, 40]);
const PICTURE_REF = assetRef(picture, 'png');

const free = (background: SlideBackground | null): Slide => ({ id: newSlideId(), layout: 'free', elements: [], ...(background ? { background } : {}) });

function backgroundsDeck(): Deck {
  setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
  const deck = newTemplateDeck(templateById('gazette')!, true, (key) => key, 'en');
  return {
    ...deck,
    slides: [free(null), free({ color: '#112233', image: PICTURE_REF, frame: { x: 120, y: 0, w: 720, h: 540 } })],
  };
}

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

describe('LibreOffice shows the written backgrounds', () => {
  const pages: ((fx: number, fy: number) => Rgb)[] = [];

  beforeAll(async () => {
    rmSync(OUT, { recursive: true, force: true });
    mkdirSync(OUT, { recursive: true });
    const { bytes } = await exportPptx('backgrounds', backgroundsDeck(), { readMedia: mediaReader(new Map([[PICTURE_REF, picture]])) });
    const input = join(OUT, 'backgrounds.pptx');
    writeFileSync(input, bytes);
    await convertWithLibreOffice([input], 'pdf', OUT);
    await promisify(execFile)('pdftoppm', ['-r', '24', join(OUT, 'backgrounds.pdf'), join(OUT, 'page')]);
    pages.push(readPpm(join(OUT, 'page-1.ppm')), readPpm(join(OUT, 'page-2.ppm')));
  }, 300_000);

  it('a Blank slide in the template colour', () => {
    expect(pages[0](0.5, 0.5)).toSatisfy((rgb: Rgb) => near(rgb, [242, 239, 230]));
  });

  it.each([
    ['the left band in the slide colour', 0.06, [17, 34, 51]],
    ['the picture from its area left edge', 0.14, [200, 80, 40]],
    ['the picture at the centre', 0.5, [200, 80, 40]],
    ['the right band in the slide colour', 0.94, [17, 34, 51]],
  ] as [string, number, Rgb][])('a 4:3 picture in its area: %s', (_name, fx, rgb) => {
    expect(pages[1](fx, 0.5)).toSatisfy((drawn: Rgb) => near(drawn, rgb));
  });
});
