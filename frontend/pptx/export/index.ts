// Deck to .pptx bytes: native slides drawn by the writer library, text runs tagged with their
// script's language, and the deck itself inside for an exact reopen.
import JSZip from 'jszip';
import { slideFooterParts } from '../../deck/footers';
import { assetNamesIn } from '../../deck/textRules';
import type { CloudRef, Deck, MediaRef } from '../../deck/types';
import { resolveTheme } from '../../design/themes';
import { editFingerprint, mediaDigest, writeDeckPart, type DeckPartPayload } from '../deckPart';
import { buildPresentation, COMPANY_NAME, type WrittenProperties } from './buildPresentation';
import { drawFreeElement, drawFreeSlideFrame, type FreeSlideColors } from './freeElements';
import { withoutFileContentsError } from './failureText';
import { boundedReader, loadMediaData, type ReadMedia } from './media';
import { writeCustomProperties } from './customProperties';
import { notesPatcher } from './notes';
import { shareIdenticalMedia } from './sharedMedia';
import { patchScriptLanguages } from './scriptLanguages';
import { gradientBackgroundPatcher } from './gradientBackgrounds';
import type { SlideGradient } from '../../render/slideBackground';

export { buildPresentation, type BuildOptions, type RenderSlideArgs, type WrittenProperties } from './buildPresentation';
export { drawFreeElement, drawFreeFooter, freeElementBox, freeLineStyle, freeTextRuns } from './freeElements';
export { loadMediaData, loadSlideImages, pictureData, reencodeTemplatePhoto } from './media';
export { withoutFileContents } from './failureText';
export { patchRunLanguage, patchScriptLanguages, ensureScriptTypeface } from './scriptLanguages';
export { drawStructuredSlide } from './structuredSlide';
export { drawChart, chartPalette, drawStructuredChart } from './charts';
export { drawStructuredTable, estimatedTableHeight } from './tables';

export interface ExportOptions {
  readMedia: (ref: MediaRef) => Promise<Uint8Array | null>;
  cloud?: CloudRef | null;
  /** Author and subject of the file the document was opened from, kept when it is written again. */
  properties?: WrittenProperties;
}

export interface ExportResult {
  bytes: Uint8Array;
  missingMedia: number;
}

const MEDIA_ENTRY = /^ppt\/media\/.+\.([A-Za-z0-9]+)$/;

/** Free slides draw with the theme's own colours, without brand or animated background. */
function freeSlideColors(deck: Deck): FreeSlideColors {
  const { muted, bgSolid } = resolveTheme(deck.theme.preset, deck.theme.style);
  return { footer: /^#[0-9A-Fa-f]{6}/.test(muted) ? muted : '#6B7280', background: bgSolid };
}

/** SHA-256 of every embedded picture and video, read once for both asset names and fingerprint. */
async function embeddedMedia(pkg: JSZip): Promise<{ digests: Map<string, string>; assetNames: Set<string> }> {
  const digests = new Map<string, string>();
  const assetNames = new Set<string>();
  const entries: [string, string][] = [];
  pkg.forEach((path, entry) => {
    const match = entry.dir ? null : MEDIA_ENTRY.exec(path);
    if (match) entries.push([path, match[1].toLowerCase()]);
  });
  for (const [path, ext] of entries) {
    const digest = await mediaDigest(pkg, path);
    digests.set(path, digest);
    // The asset store's name: the first 16 bytes of the digest and the extension, jpeg as jpg.
    assetNames.add(digest.slice(0, 32) + '.' + (ext === 'jpeg' ? 'jpg' : ext));
  }
  return { digests, assetNames };
}

async function extraMedia(deck: Deck, embedded: Set<string>, readMedia: ReadMedia): Promise<Map<string, Uint8Array>> {
  const extra = new Map<string, Uint8Array>();
  for (const name of assetNamesIn(deck)) {
    if (embedded.has(name)) continue;
    const bytes = await readMedia('asset:' + name);
    if (bytes) extra.set(name, bytes);
  }
  return extra;
}

/** The writer declares a master per slide whether or not it wrote one; a reader may trip on those. */
async function dropDanglingOverrides(pkg: JSZip): Promise<void> {
  const entry = pkg.file('[Content_Types].xml');
  if (!entry) return;
  const types = await entry.async('string');
  const kept = types.replace(/<Override\b[^>]*PartName="\/([^"]+)"[^>]*\/>/g, (element, part: string) => (pkg.file(part) ? element : ''));
  if (kept !== types) pkg.file('[Content_Types].xml', kept);
}

/** The writer library names the author as the last to change the file; this program did. */
async function markLastModifier(pkg: JSZip): Promise<void> {
  const entry = pkg.file('docProps/core.xml');
  if (!entry) return;
  const core = await entry.async('string');
  const marked = core.replace(/<cp:lastModifiedBy>[^<]*<\/cp:lastModifiedBy>/, `<cp:lastModifiedBy>${COMPANY_NAME}</cp:lastModifiedBy>`);
  if (marked !== core) pkg.file('docProps/core.xml', marked);
}

/** The deck as .pptx bytes; a failure carries no file contents in its text. */
export async function exportPptx(title: string, content: Deck, options: ExportOptions): Promise<ExportResult> {
  try {
    return await writePptx(title, content, options);
  } catch (error) {
    throw withoutFileContentsError(error);
  }
}

async function writePptx(title: string, content: Deck, options: ExportOptions): Promise<ExportResult> {
  const readMedia = boundedReader(options.readMedia);
  const deck = content;
  let failed = 0;
  const loadImage = async (ref: string) => {
    const media = await loadMediaData(readMedia, ref);
    return media ? 'data:' + media.data : null;
  };
  const freeColors = freeSlideColors(deck);
  const footer = (index: number) => slideFooterParts(deck, deck.slides[index], index + 1);
  const gradients = new Map<number, SlideGradient>();

  const built = await buildPresentation(title, deck, {
    properties: options.properties,
    loadImage,
    footer,
    renderSlide: async ({ pptxSlide, pptx, slide, index, renderDefault }) => {
      if (slide.layout === 'free') await drawFreeSlideFrame(pptxSlide, slide, readMedia, footer(index), freeColors);
      else {
        const gradient = renderDefault();
        if (gradient) gradients.set(index + 1, gradient);
      }
      for (const element of slide.elements ?? []) {
        if (!(await drawFreeElement(pptx, pptxSlide, element, readMedia))) failed++;
      }
      if (slide.hidden) pptxSlide.hidden = true;
    },
  });

  const gradientPatch = gradientBackgroundPatcher(gradients);
  const notesPatch = notesPatcher(deck);
  const pkg = await patchScriptLanguages(built.pptx, (name, xml) => notesPatch(name, gradientPatch(name, xml)));
  await shareIdenticalMedia(pkg);
  await dropDanglingOverrides(pkg);
  await markLastModifier(pkg);
  await writeCustomProperties(pkg, options.properties?.custom);
  const embedded = await embeddedMedia(pkg);
  const extra = await extraMedia(deck, embedded.assetNames, readMedia);
  const payload: DeckPartPayload = {
    format: 'tessaron-slides',
    version: 1,
    title,
    content: deck,
    cloud: options.cloud ?? null,
    fingerprint: await editFingerprint(pkg, embedded.digests),
  };
  await writeDeckPart(pkg, payload, extra);
  const bytes = await pkg.generateAsync({ type: 'uint8array', compression: 'DEFLATE', compressionOptions: { level: 6 } });
  return { bytes, missingMedia: failed + built.missingImages.length + (built.missingLogo ? 1 : 0) };
}
