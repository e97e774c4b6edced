// Browser harness of the gradient code: exposes the modules and a few drawing helpers on window.
import { createElement } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { flushSync } from 'react-dom';
import * as gradient from '../../design/gradient';
import { createStillQueue } from '../../design/gradient/stills';
import { AnimatedGradient } from '../../render/AnimatedGradient';
import { GradientBackdrop } from '../../render/GradientBackdrop';

const nextFrame = () => new Promise<number>((resolve) => requestAnimationFrame(resolve));

// One renderer for every read-back: compiling the program in software WebGL takes seconds.
let readBack: gradient.GradientRenderer | null = null;

/** Draws the settings with WebGL and returns the pixels, rows from the top. */
async function gpuPixels(value: object, width: number, height: number, time: number) {
  const settings = gradient.normalizeGradient(value);
  readBack ??= gradient.createGradientRenderer(document.createElement('canvas'));
  const renderer = readBack;
  if (!renderer) throw new Error('no WebGL renderer');
  while (!renderer.ready()) {
    if (renderer.failed()) throw new Error('link failed');
    await nextFrame();
  }
  const canvas = renderer.canvas as HTMLCanvasElement;
  canvas.width = width;
  canvas.height = height;
  renderer.render(settings, time);
  const copy = document.createElement('canvas');
  copy.width = width;
  copy.height = height;
  const ctx = copy.getContext('2d', { willReadFrequently: true })!;
  ctx.drawImage(canvas, 0, 0);
  return Array.from(ctx.getImageData(0, 0, width, height).data);
}

function cpuPixels(value: object, width: number, height: number, time: number) {
  return Array.from(gradient.shadeGradient(gradient.normalizeGradient(value), width, height, time));
}

let root: Root | null = null;
function mount(kind: 'animated' | 'still' | 'picture' | 'none', id: string) {
  root ??= createRoot(document.getElementById('root')!);
  flushSync(() => {
    if (kind === 'none') root!.render(null);
    else if (kind === 'animated')
      root!.render(createElement('div', { style: { position: 'relative', width: '480px', height: '270px' } }, createElement(AnimatedGradient, { value: id })));
    else
      root!.render(
        createElement(
          'div',
          { style: { position: 'relative', width: '480px', height: '270px' } },
          createElement(GradientBackdrop, { value: id, still: kind === 'still', picture: kind === 'picture' }),
        ),
      );
  });
}

Object.assign(window, { gradient, gpuPixels, cpuPixels, mount, nextFrame, createStillQueue });
(window as unknown as { harnessReady: boolean }).harnessReady = true;
