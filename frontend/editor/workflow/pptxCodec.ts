// The PowerPoint reader and writer as the workflow sees them. The page installs the real ones at
// start; until then (and in unit tests without them) opening and saving fail like any other error.
import type { CloudRef, Deck, MediaRef } from '../../deck/types';

export interface ImportMediaAccess {
  putMedia(bytes: Uint8Array, ext: string): Promise<MediaRef>;
  missingAssets(names: string[]): Promise<string[]>;
  assetNameFor(bytes: Uint8Array, ext: string): Promise<string>;
}

export interface PptxImportResult {
  title: string;
  content: Deck;
  cloud: CloudRef | null;
  restored: boolean;
  editedElsewhere: boolean;
  skipped: number;
}

export interface PptxExportOptions {
  readMedia(ref: MediaRef): Promise<Uint8Array | null>;
  cloud?: CloudRef | null;
}

export interface PptxExportResult {
  bytes: Uint8Array;
  missingMedia: number;
}

export interface PptxCodec {
  importPptx(bytes: Uint8Array, fallbackTitle: string, media: ImportMediaAccess): Promise<PptxImportResult>;
  exportPptx(title: string, content: Deck, options: PptxExportOptions): Promise<PptxExportResult>;
}

const unavailable = (): Promise<never> => Promise.reject(new Error('PowerPoint support is not loaded'));

let codec: PptxCodec = { importPptx: unavailable, exportPptx: unavailable };

export function installPptxCodec(next: PptxCodec): void {
  codec = next;
}

export function pptxCodec(): PptxCodec {
  return codec;
}
