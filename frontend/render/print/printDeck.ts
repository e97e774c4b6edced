// Printing the open deck through the web view's own print dialog: the pages are drawn, fonts and
// pictures are waited for, the dialog opens, and the pages go again whatever the dialog did.
import { whenDeckWhole } from '../../deck/store';
import { invokeRaw } from '../../host/transport';
import { flushTitleFits } from '../structured/measuredTitleFit';
import { stylesheetsReady } from '../structured/stylesheetLinks';
import { setPrinting } from './printStore';

export const STYLESHEET_WAIT_MS = 5000;

/**
 * Where the pages went: to a printer, or into a file (a PDF) with its path when the host tells it;
 * null when nowhere known (cancelled, or a browser's print).
 */
export type PrintedTo = { where: 'printer'; file: null } | { where: 'file'; file: string | null } | null;

export interface PrintDeps {
  setPrinting(on: boolean): void;
  nextFrame(): Promise<void>;
  stylesheetsReady(): Promise<void>;
  fontsReady(): Promise<void>;
  /** The pictures inside the print root. */
  pictures(): HTMLImageElement[];
  delay(ms: number): { done: Promise<void>; cancel(): void };
  print(): PrintedTo | Promise<PrintedTo>;
}

/** A picture whose host never answers delays printing by no more than a stylesheet does. */
export const PICTURE_WAIT_MS = 5000;

async function picturesDecoded(pictures: HTMLImageElement[], deps: PrintDeps): Promise<void> {
  for (const img of pictures) img.loading = 'eager';
  const loading = pictures.filter((img) => !img.complete);
  if (loading.length === 0) return;
  await atMost(
    Promise.all(loading.map((img) => img.decode().catch(() => undefined))).then(() => undefined),
    deps,
    PICTURE_WAIT_MS,
  );
}

async function atMost(work: Promise<void>, deps: PrintDeps, ms: number): Promise<void> {
  const timer = deps.delay(ms);
  try {
    await Promise.race([work.catch(() => undefined), timer.done]);
  } finally {
    timer.cancel();
  }
}

async function printOnce(deps: PrintDeps): Promise<PrintedTo> {
  deps.setPrinting(true);
  try {
    // A frame inside a frame: the pages are rendered and laid out.
    await deps.nextFrame();
    await deps.nextFrame();
    await atMost(deps.stylesheetsReady(), deps, STYLESHEET_WAIT_MS);
    await deps.fontsReady().catch(() => undefined);
    await picturesDecoded(deps.pictures(), deps);
    return await deps.print();
  } finally {
    deps.setPrinting(false);
  }
}

export function createPrintDeck(deps: PrintDeps): () => Promise<PrintedTo> {
  // A second press while the pages are being prepared joins the first run: otherwise the first
  // run's end would remove the pages before the second one's print call.
  let running: Promise<PrintedTo> | null = null;
  return () => {
    running ??= printOnce(deps).finally(() => {
      running = null;
    });
    return running;
  };
}

const browserDeps: PrintDeps = {
  setPrinting,
  nextFrame: () => new Promise((resolve) => requestAnimationFrame(() => resolve())),
  stylesheetsReady,
  fontsReady: async () => {
    if (document.fonts) await document.fonts.ready;
    // Titles refit to faces that came in since the last frame, before the pages are printed.
    flushTitleFits();
  },
  pictures: () => Array.from(document.querySelectorAll<HTMLImageElement>('.print-root img')),
  delay: (ms) => {
    let id: ReturnType<typeof setTimeout> | undefined;
    const done = new Promise<void>((resolve) => {
      id = setTimeout(resolve, ms);
    });
    return { done, cancel: () => clearTimeout(id) };
  },
  // In the desktop window the host prints, on slide-sized paper, and answers once the pages are out
  // with where they went; elsewhere the browser's own print, which does not tell.
  print: async () => {
    if (!window.__tessaronEvents) {
      // A test page may keep the pages by answering with a promise.
      await (window.print() as unknown);
      return null;
    }
    return printedTo(await invokeRaw('window:print'));
  },
};

/** The host's answer to a print: `printedTo` "printer" or "file", and the file's path when it knows it. */
export function printedTo(answer: unknown): PrintedTo {
  const { printedTo: where, file } = (answer ?? {}) as { printedTo?: unknown; file?: unknown };
  if (where === 'printer') return { where, file: null };
  if (where === 'file') return { where, file: typeof file === 'string' && file !== '' ? file : null };
  return null;
}

const printPages = createPrintDeck(browserDeps);

/**
 * Prints every visible slide of the open deck, one per page, and tells where the pages went; fails
 * only when the print call fails.
 */
export async function printDeck(): Promise<PrintedTo> {
  // An opened file's other slides are printed too.
  await whenDeckWhole();
  return printPages();
}
