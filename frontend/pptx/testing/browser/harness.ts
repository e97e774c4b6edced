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

(window as unknown as { runExport: typeof run }).runExport = run;
document.body.dataset.ready = '1';
