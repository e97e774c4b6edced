// The page half of bench/fidelity: opens a .pptx or a curated template deck as the editor's open
// document, writes the template deck with the export, and prints through the editor's own print
// path, holding the pages until the bench has made its PDF.
import { createRoot } from 'react-dom/client';
import '../../../editor/index.css';
import '../../../render/structured/install';
import { setCatalogPort } from '../../../deck/catalogPort';
import { useDocumentStore } from '../../../deck/store';
import type { Deck } from '../../../deck/types';
import { sampleDeckById, templateById, templateSampleSlides } from '../../../design/catalog';
import { curatedTemplates } from '../../../design/data/curated';
import { newTemplateDeck } from '../../../design/gallery/templateActions';
import { skinFontUrls } from '../../../design/stylesheet/skinFonts';
import { toBase64 } from '../../../host/media';
import { PrintRoot, printDeck } from '../../../render/print';
import { injectStylesheets } from '../../../render/structured/stylesheetLinks';
import { exportPptx } from '../../export';
import { importPptx } from '../../import';
import { pageMediaStore } from '../pageMedia';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
// The curated skins' faces, as the editor page loads them at start.
injectStylesheets(skinFontUrls());

// Imported media stay in the page under web addresses, which the bench answers from here.
const { media, storedMedia } = pageMediaStore();

const fromBase64 = (text: string) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

function show(title: string, content: Deck): number {
  useDocumentStore.getState().open({ title, content, filePath: null, cloud: null });
  return content.slides.filter((s) => !s.hidden).length;
}

async function openPptx(base64: string) {
  const result = await importPptx(fromBase64(base64), 'Bench', media);
  return { pages: show(result.title, result.content), skipped: result.skipped };
}

/** Opens the template's sample deck and gives the file the export writes for it. */
async function openTemplate(id: string) {
  const deck = newTemplateDeck(templateById(id)!, true, 'en');
  const { bytes } = await exportPptx(id, deck, { readMedia: async () => null });
  return { pages: show(id, deck), base64: toBase64(bytes) };
}

let release: () => void = () => {};
let held: Promise<unknown> | null = null;

/** Resolves once the print pages are drawn and loaded; they stay until releasePrint(). */
function holdPrint(): Promise<void> {
  return new Promise((ready) => {
    window.print = () => {
      ready();
      return new Promise<void>((resolve) => (release = resolve)) as unknown as void;
    };
    held = printDeck();
  });
}

async function releasePrint() {
  release();
  await held;
}

createRoot(document.getElementById('root')!).render(<PrintRoot />);

Object.assign(window, {
  bench: {
    curated: curatedTemplates.map((t) => t.id),
    openPptx,
    openTemplate,
    holdPrint,
    releasePrint,
    storedMedia,
  },
});
document.body.dataset.ready = '1';
