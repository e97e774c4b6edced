// Runs the export in a real page (picture decoding, canvas, WebGL gradient) for the browser spec.
import JSZip from 'jszip';
import { newSlideId } from '../../../deck/ids';
import type { Deck } from '../../../deck/types';
import { normalizeDeck } from '../../../deck/normalize';
import { templateCatalog, templateSampleSlides } from '../../../design/catalog';
import { defaultGradient, encodeGradient } from '../../../design/gradient';
import { exportPptx } from '../../export';

function templateDeck(index: number, withGradient: boolean): Deck {
  const template = templateCatalog[index];
  const slides = templateSampleSlides(template).map((s) => ({ ...structuredClone(s), id: newSlideId() }));
  // Every sample slide twice: the photos recur, and each must still be read once.
  const doubled = [...slides, ...slides.map((s) => ({ ...structuredClone(s), id: newSlideId() }))];
  return normalizeDeck({
    version: '2.0',
    theme: {
      preset: 'editorial',
      style: structuredClone(template.style),
      templateId: template.id,
      ...(withGradient ? { background: encodeGradient(defaultGradient) } : {}),
    },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: doubled.length },
    slides: doubled,
  })!;
}

async function run(index: number, withGradient: boolean) {
  const deck = templateDeck(index, withGradient);
  const { bytes, missingMedia } = await exportPptx('Browser export', deck, { readMedia: async () => null });
  const pkg = await JSZip.loadAsync(bytes);
  const media = Object.keys(pkg.files).filter((n) => n.startsWith('ppt/media/') && !pkg.files[n].dir);
  const jpegs: string[] = [];
  for (const name of media) {
    const head = await pkg.file(name)!.async('uint8array');
    if (head[0] === 0xff && head[1] === 0xd8) jpegs.push(name);
  }
  const slideXml = await pkg.file('ppt/slides/slide1.xml')!.async('string');
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return {
    templateId: deck.theme.templateId,
    slides: deck.slides.length,
    photoIds: [...new Set([...(deck.theme.style as { photos?: { ids?: string[]; cards?: string[] } }).photos?.ids ?? [], ...((deck.theme.style as { photos?: { cards?: string[] } }).photos?.cards ?? [])])],
    missingMedia,
    media: media.length,
    jpegs: jpegs.length,
    pictureBackground: /<a:blip /.test(/<p:bg>[\s\S]*?<\/p:bg>/.exec(slideXml)?.[0] ?? ""),
    base64: btoa(binary),
  };
}

const RED_SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80"><rect width="120" height="80" fill="#ff0000"/></svg>';

/** A free slide with an SVG picture filling it, and optionally a second picture no page can draw. */
async function runSvgExport(withBroken: boolean) {
  const good = 'asset:' + '0'.repeat(32) + '.svg';
  const broken = 'asset:' + '1'.repeat(32) + '.svg';
  const picture = (id: string, src: string) => ({ id, kind: 'image', x: 0, y: 0, w: 960, h: 540, src, fit: 'fill', alt: null, radius: 0, line: null });
  const deck = normalizeDeck({
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 1 },
    slides: [{ id: newSlideId(), layout: 'free', elements: [picture('e_000000000001', good), ...(withBroken ? [picture('e_000000000002', broken)] : [])] }],
  })!;
  const files = new Map([
    [good, new TextEncoder().encode(RED_SVG)],
    [broken, new TextEncoder().encode('<svg this is not a picture')],
  ]);
  try {
    const { bytes, missingMedia } = await exportPptx('SVG export', deck, { readMedia: async (ref) => files.get(ref) ?? null });
    const pkg = await JSZip.loadAsync(bytes);
    const media = Object.keys(pkg.files).filter((n) => n.startsWith('ppt/media/') && !pkg.files[n].dir);
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { error: null, missingMedia, media, base64: btoa(binary) };
  } catch (error) {
    return { error: error instanceof Error ? error.message : String(error) };
  }
}

(window as unknown as { runExport: typeof run }).runExport = run;
(window as unknown as { runSvgExport: typeof runSvgExport }).runSvgExport = runSvgExport;
document.body.dataset.ready = '1';
