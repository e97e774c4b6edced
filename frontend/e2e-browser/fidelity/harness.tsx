// Test page for drawing imported slides, driven by pptx-fidelity.spec.mjs: a package is built from
// the test's XML, opened by the import and drawn 960 px wide, so one point is one pixel.
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { pageMediaStore } from '../../pptx/testing/pageMedia';
import { importPptx } from '../../pptx/import/index';
import { buildPptx, para, relType, sp, type FixtureOptions } from '../../pptx/import/pptxFixture.test-util';
import { skinFontUrls } from '../../design/stylesheet/skinFonts';
import { injectStylesheets, stylesheetsReady } from '../../render/structured/stylesheetLinks';
import { SlideView } from '../../render/SlideView';

// The web faces the editor links at start, as slides are drawn there.
injectStylesheets(skinFontUrls());

const root = createRoot(document.getElementById('root')!);

const { media, storedMedia } = pageMediaStore();

/** Opens the package the options describe and draws its first slide; gives the imported slide. */
async function draw(options: FixtureOptions) {
  const result = await importPptx(await buildPptx(options), 'Fixture', media);
  const slide = result.content.slides[0];
  flushSync(() =>
    root.render(
      <div data-testid="stage" style={{ width: 960 }}>
        <SlideView slide={slide} content={result.content} />
      </div>,
    ),
  );
  await stylesheetsReady();
  await document.fonts.ready;
  return slide;
}

/** PNG bytes of one colour, as a picture for a package. */
async function solidPng(color: string, width: number, height: number): Promise<number[]> {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d')!;
  ctx.fillStyle = color;
  ctx.fillRect(0, 0, width, height);
  const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'));
  return [...new Uint8Array(await blob.arrayBuffer())];
}

/** The colours of a PNG screenshot at the given points, as "#RRGGBB". */
async function pixelsOf(pngBase64: string, points: [number, number][]): Promise<string[]> {
  const img = new Image();
  img.src = 'data:image/png;base64,' + pngBase64;
  await img.decode();
  const canvas = document.createElement('canvas');
  canvas.width = img.naturalWidth;
  canvas.height = img.naturalHeight;
  const ctx = canvas.getContext('2d')!;
  ctx.drawImage(img, 0, 0);
  return points.map(([x, y]) => {
    const [r, g, b] = ctx.getImageData(x, y, 1, 1).data;
    return '#' + [r, g, b].map((c) => c.toString(16).padStart(2, '0').toUpperCase()).join('');
  });
}

Object.assign(window, { fixture: { draw, para, relType, sp, solidPng, pixelsOf, storedMedia } });
document.body.dataset.ready = '';
