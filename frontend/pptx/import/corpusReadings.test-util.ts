// LibreOffice's own reading of the public .pptx corpus: each file converted to PDF once, in one
// LibreOffice run for all files not yet read, and the page texts kept under build/ by file digest.
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Slide } from '../../deck/types';
import { convertWithLibreOffice, pdfPageTexts } from '../testing/libreoffice';

const here = dirname(fileURLToPath(import.meta.url));
export const CORPUS_DIR = process.env.PPTX_CORPUS ?? resolve(here, '../../../../shared/corpus/pptx');
export const READINGS_DIR = resolve(here, '../../../build/pptx-import-corpus');

export interface CorpusFile {
  name: string;
  path: string;
  digest: string;
  bytes: Uint8Array;
}

export function corpusFiles(dir: string = CORPUS_DIR): CorpusFile[] {
  return readdirSync(dir)
    .filter((name) => /\.(pptx|ppsx|potx|pptm)$/i.test(name))
    .sort()
    .map((name) => {
      const path = join(dir, name);
      const bytes = new Uint8Array(readFileSync(path));
      return { name, path, bytes, digest: createHash('sha256').update(bytes).digest('hex').slice(0, 32) };
    });
}

/** Page texts of LibreOffice's PDF of each file, by digest; null where LibreOffice made no PDF. */
export async function libreOfficeReadings(files: CorpusFile[]): Promise<Map<string, string[] | null>> {
  mkdirSync(READINGS_DIR, { recursive: true });
  const cached = (digest: string) => join(READINGS_DIR, `${digest}.pages.json`);
  const missing = files.filter((f) => !existsSync(cached(f.digest)));
  if (missing.length > 0) {
    const work = mkdtempSync(join(tmpdir(), 'pptx-corpus-'));
    try {
      const inputs = missing.map((f) => {
        const input = join(work, `${f.digest}.pptx`);
        copyFileSync(f.path, input);
        return input;
      });
      const out = join(work, 'out');
      mkdirSync(out);
      await convertWithLibreOffice(inputs, 'pdf', out, 600_000);
      for (const f of missing) {
        const pdf = join(out, `${f.digest}.pdf`);
        const pages = existsSync(pdf) ? await pdfPageTexts(pdf) : null;
        writeFileSync(cached(f.digest), JSON.stringify(pages));
      }
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  }
  const readings = new Map<string, string[] | null>();
  for (const f of files) readings.set(f.digest, JSON.parse(readFileSync(cached(f.digest), 'utf8')) as string[] | null);
  return readings;
}

/** Words of a text for comparison: letters and digits, lower case, at least two characters. */
export function wordsOf(text: string): Set<string> {
  const words = new Set<string>();
  for (const match of text.normalize('NFKC').toLowerCase().matchAll(/[\p{L}\p{N}]+/gu)) {
    if (match[0].length >= 2) words.add(match[0]);
  }
  return words;
}

/** Every text the user can see on a slide: text bodies and table cells. */
export function slideText(slide: Slide): string {
  const parts: string[] = [];
  for (const el of slide.elements ?? []) {
    const body = el.kind === 'text' || el.kind === 'shape' ? el.text : null;
    if (body) for (const p of body.paragraphs) parts.push(p.runs.map((r) => r.text).join(''));
    if (el.kind === 'table') for (const row of el.rows) for (const cell of row) parts.push(cell.text);
  }
  return parts.join('\n');
}

