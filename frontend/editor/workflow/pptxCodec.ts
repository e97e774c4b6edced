// The PowerPoint reader and writer as the workflow sees them; tests put stand-ins in their place.
import type { Deck } from '../../deck/types';
import { chunkLoader } from '../../host/chunks';
import type { ExportOptions, ExportResult } from '../../pptx/export';
import { importPptx, type FirstSlideImport, type ImportOptions, type MediaAccess, type PptxImportResult } from '../../pptx/import';

export type { FirstSlideImport, PptxImportResult };
export type ImportMediaAccess = MediaAccess;
export type PptxExportOptions = ExportOptions;
export type PptxExportResult = ExportResult;

export interface PptxCodec {
  importPptx(
    bytes: Uint8Array,
    fallbackTitle: string,
    media: ImportMediaAccess,
    options?: ImportOptions,
  ): Promise<PptxImportResult>;
  exportPptx(title: string, content: Deck, options: PptxExportOptions): Promise<PptxExportResult>;
}

// The writer (our exporter and the library beneath it) is fetched with the first save or export.
const loadPptxWriter = chunkLoader(() => import('../../pptx/export'));

async function exportPptx(title: string, content: Deck, options: PptxExportOptions): Promise<PptxExportResult> {
  return (await loadPptxWriter()).exportPptx(title, content, options);
}

let codec: PptxCodec = { importPptx, exportPptx };

export function installPptxCodec(next: PptxCodec): void {
  codec = next;
}

export function pptxCodec(): PptxCodec {
  return codec;
}
