// The public corpus of .pptx files written by other programs, read by the import and by
// LibreOffice: every file opens, with LibreOffice's slide count and its slide texts.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeAll, describe, expect, test } from 'vitest';
import { importPptx, type PptxImportResult } from './index';
import { corpusFiles, libreOfficeReadings, READINGS_DIR, slideText, wordsOf, type CorpusFile } from './corpusReadings.test-util';
import { memoryMediaStore } from './mediaStore.test-util';

interface Coverage {
  file: string;
  slides: number;
  pages: number;
  theirWords: number;
  found: number;
  ourWords: number;
  ours: number;
  skipped: number;
}

/**
 * A word of one reading is in the other when it is there whole, or cut short by the other's line
 * or box end, or by the page's left edge (LibreOffice clips an unwrapped line wider than the page
 * on both sides; where it cuts depends on the face's widths).
 */
function sharesWord(word: string, other: Set<string>): boolean {
  if (other.has(word)) return true;
  for (const w of other) {
    if ((w.length >= 3 && word.startsWith(w)) || (word.length >= 3 && w.startsWith(word))) return true;
    if (word.length >= 3 && w.endsWith(word)) return true;
  }
  return false;
}

const percent = (part: number, whole: number) => (whole === 0 ? 100 : (100 * part) / whole);

describe('public corpus', () => {
  let files: CorpusFile[] = [];
  let readings = new Map<string, string[] | null>();
  const results = new Map<string, PptxImportResult>();

  beforeAll(async () => {
    files = corpusFiles();
    readings = await libreOfficeReadings(files);
    for (const f of files) results.set(f.name, await importPptx(f.bytes, f.name.replace(/\.[^.]+$/, ''), memoryMediaStore()));
  }, 900_000);

  test('every file opens as free slides with the slide count LibreOffice shows', () => {
    expect(files.length).toBeGreaterThan(0);
    for (const f of files) {
      const result = results.get(f.name)!;
      expect(result.restored, f.name).toBe(false);
      const pages = readings.get(f.digest);
      expect(pages, `LibreOffice read ${f.name}`).not.toBeNull();
      const visible = result.content.slides.filter((s) => s.hidden !== true).length;
      // LibreOffice writes one empty page for a presentation without slides.
      expect(visible, f.name).toBe(visible === 0 ? pages!.length - 1 : pages!.length);
      expect(result.content.meta.slideCount, f.name).toBe(result.content.slides.length);
    }
  });

  test("slide texts match LibreOffice's reading; the coverage table is written", () => {
    const rows: Coverage[] = [];
    for (const f of files) {
      const result = results.get(f.name)!;
      const pages = readings.get(f.digest) ?? [];
      const visible = result.content.slides.filter((s) => s.hidden !== true);
      const row: Coverage = { file: f.name, slides: visible.length, pages: pages.length, theirWords: 0, found: 0, ourWords: 0, ours: 0, skipped: result.skipped };
      visible.forEach((slide, i) => {
        const theirs = wordsOf(pages[i] ?? '');
        const ours = wordsOf(slideText(slide));
        row.theirWords += theirs.size;
        row.ourWords += ours.size;
        for (const w of theirs) if (sharesWord(w, ours)) row.found++;
        for (const w of ours) if (sharesWord(w, theirs)) row.ours++;
      });
      rows.push(row);
    }
    const total = rows.reduce(
      (t, r) => ({ theirs: t.theirs + r.theirWords, found: t.found + r.found, ours: t.ours + r.ourWords, agreed: t.agreed + r.ours }),
      { theirs: 0, found: 0, ours: 0, agreed: 0 },
    );
    const complete = rows.filter((r) => r.skipped === 0);
    const completeTheirs = complete.reduce((n, r) => n + r.theirWords, 0);
    const completeFound = complete.reduce((n, r) => n + r.found, 0);
    const lines = [
      '| file | slides | LibreOffice pages | LibreOffice words | found by the import | coverage % | import words LibreOffice shows % | items left out |',
      '|---|---|---|---|---|---|---|---|',
      ...rows.map(
        (r) =>
          `| ${r.file} | ${r.slides} | ${r.pages} | ${r.theirWords} | ${r.found} | ${percent(r.found, r.theirWords).toFixed(1)} | ${percent(r.ours, r.ourWords).toFixed(1)} | ${r.skipped} |`,
      ),
      '',
      `Total: ${total.found} of ${total.theirs} words LibreOffice shows are in the imported slides (${percent(total.found, total.theirs).toFixed(1)} %); ` +
        `${total.agreed} of ${total.ours} imported words are on LibreOffice's pages (${percent(total.agreed, total.ours).toFixed(1)} %); ` +
        `files with nothing left out (${complete.length} of ${rows.length}): ${completeFound} of ${completeTheirs} words (${percent(completeFound, completeTheirs).toFixed(1)} %).`,
    ];
    mkdirSync(READINGS_DIR, { recursive: true });
    writeFileSync(join(READINGS_DIR, 'text-coverage.md'), lines.join('\n') + '\n');
    console.log(lines[lines.length - 1]);

    // What the import shows, LibreOffice shows too (it drops what overflows a box).
    expect(percent(total.agreed, total.ours)).toBeGreaterThanOrEqual(95);
    // Files without charts, SmartArt or embedded objects lose no text LibreOffice shows.
    for (const r of complete) expect(percent(r.found, r.theirWords), r.file).toBeGreaterThanOrEqual(100);
    expect(complete.length).toBeGreaterThan(files.length / 2);
  });
});
