// A gradient as a JPEG picture for exported files.
import { decodeGradient } from './settings';
import { createGradientRenderer } from './renderer';
import { STILL_TIME } from './stills';

export function gradientToJpeg(id: string, width = 1920, height = 1080): string | null {
  const settings = decodeGradient(id);
  if (!settings || typeof document === 'undefined') return null;
  try {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const renderer = createGradientRenderer(canvas);
    if (!renderer) return null;
    renderer.render(settings, STILL_TIME);
    const drawn = !renderer.failed();
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    if (drawn) copy.getContext('2d')?.drawImage(canvas, 0, 0);
    renderer.dispose(true);
    if (!drawn) return null;
    const url = copy.toDataURL('image/jpeg', 0.9);
    return url.startsWith('data:image/jpeg') ? url : null;
  } catch {
    return null;
  }
}
