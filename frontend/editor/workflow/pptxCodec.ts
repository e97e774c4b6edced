// The PowerPoint reader and writer as the workflow sees them; tests put stand-ins in their place.
import type { CloudRef, Deck, MediaRef } from '../../deck/types';
import { exportPptx } from '../../pptx/export';
import { importPptx } from '../../pptx/import';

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
  importPptx(
    bytes: Uint8Array,
    fallbackTitle: string,
    media: ImportMediaAccess,
    options?: { fromCloud?: boolean },
  ): Promise<PptxImportResult>;
  exportPptx(title: string, content: Deck, options: PptxExportOptions): Promise<PptxExportResult>;
}

let codec: PptxCodec = { importPptx, exportPptx };

export function installPptxCodec(next: PptxCodec): void {
  codec = next;
}

export function pptxCodec(): PptxCodec {
  return codec;
}
