// Every file either counts something the deck does not keep (and is then never written over), or
// it survives import, save and import again: the two imports hold the same texts, paragraphs, run
// formats, links, tables, notes and slide size, and the two packages the same slide size.
import JSZip from 'jszip';
import { beforeAll, describe, expect, test } from 'vitest';
import type { Deck, TableElement, TextBody } from '../../deck/types';
import { exportPptx } from '../export';
import { importPptx, notKeptKindsOf, type PptxImportResult } from './index';
import { corpusFiles } from './corpusReadings.test-util';
import { memoryMediaStore, type MemoryMediaStore } from './mediaStore.test-util';
import { buildPptx, LATIN_THEME, para, sp } from './pptxFixture.test-util';

const EMU = 12700;

/** Each cell as it shows: its own look over the header, band and table look (a writer may spell either). */
function resolvedCells(table: TableElement): unknown[][] {
  const { style } = table;
  return table.rows.map((row, r) =>
    row.map((cell) => {
      const header = table.header && r === 0;
      const band = table.banded && !header && (table.header ? r % 2 === 0 : r % 2 === 1);
      return {
        ...cell,
        bold: cell.bold ?? header,
        color: cell.color ?? (header ? style.headerColor : style.color),
        fill: cell.fill ?? (header ? style.headerFill : band ? style.bandFill : null),
        size: style.size,
        font: style.font,
        border: style.borderColor,
      };
    }),
  );
}

/** Each run as it shows: its own look over its text body's (a writer may spell either). */
function resolvedParagraphs(body: TextBody): unknown[] {
  const look = { size: body.size, color: body.color, font: body.font, bold: body.bold ?? false, italic: body.italic ?? false, underline: false, strike: false };
  return body.paragraphs.map((p) => ({ ...p, runs: p.runs.map((run) => ({ ...look, ...run })) }));
}

/** Everything a slide's content holds, element kinds and all their text and cell fields, minus ids and boxes. */
function heldContent(deck: Deck): unknown[] {
  return deck.slides.map((slide) => ({
    hidden: slide.hidden === true,
    notes: slide.notes ?? null,
    elements: (slide.elements ?? [])
      .map((el) => {
        const { id: _id, x, y, w: _w, h: _h, ...rest } = el as unknown as Record<string, unknown>;
        const held: Record<string, unknown> = { kind: rest.kind, at: [Math.round(Number(x)), Math.round(Number(y))] };
        const text = rest.text as TextBody | null | undefined;
        if (text && typeof text === 'object') held.paragraphs = resolvedParagraphs(text);
        if (rest.kind === 'table') held.rows = resolvedCells(el as TableElement);
        return held;
      })
      .filter((held) => held.paragraphs !== undefined || held.rows !== undefined),
  }));
}

async function slideSizeOf(bytes: Uint8Array): Promise<string | null> {
  const zip = await JSZip.loadAsync(bytes);
  const text = await zip.file('ppt/presentation.xml')?.async('string');
  const match = text ? /<p:sldSz\b[^>]*?cx="(\d+)"[^>]*?cy="(\d+)"/.exec(text) : null;
  return match ? `${match[1]}x${match[2]}` : null;
}

/** The saved file as another program leaves it: without this editor's own copy of the deck. */
async function asForeignFile(bytes: Uint8Array): Promise<Uint8Array> {
  const zip = await JSZip.loadAsync(bytes);
  for (const path of Object.keys(zip.files)) if (/^customXml\//.test(path)) zip.remove(path);
  return zip.generateAsync({ type: 'uint8array' });
}

function losesSomething(result: PptxImportResult): boolean {
  return result.skipped > 0 || (result.remoteMedia ?? 0) > 0 || notKeptKindsOf(result.notKept).length > 0;
}

async function roundTrip(bytes: Uint8Array, store: MemoryMediaStore, first: PptxImportResult) {
  const written = await exportPptx(first.title, first.content, {
    readMedia: async (ref) => store.stored.get(ref.replace(/^asset:/, '')) ?? null,
    properties: first.properties,
  });
  const second = await importPptx(await asForeignFile(written.bytes), 'Again', store);
  return {
    first: { content: heldContent(first.content), size: first.notKept?.slideSize ?? null, packageSize: await slideSizeOf(bytes) },
    second: { content: heldContent(second.content), size: second.notKept?.slideSize ?? null, packageSize: await slideSizeOf(written.bytes) },
  };
}

/** Files of kinds the public corpus has nothing the deck keeps whole of. */
async function wholeFixtures(): Promise<{ name: string; bytes: Uint8Array }[]> {
  const runs =
    `<a:p><a:pPr algn="ctr"/><a:r><a:rPr lang="en-US" b="1"/><a:t>Bold </a:t></a:r><a:r><a:rPr lang="en-US" i="1" u="sng"/><a:t>slanted </a:t></a:r>` +
    `<a:r><a:rPr lang="en-US" sz="2400" strike="sngStrike"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill><a:latin typeface="Georgia"/></a:rPr><a:t>red</a:t></a:r></a:p>` +
    `<a:p><a:pPr lvl="1"><a:buChar char="•"/></a:pPr><a:r><a:rPr lang="en-US"/><a:t>A point</a:t></a:r></a:p>`;
  const cells =
    `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>` +
    `<p:xfrm><a:off x="${100 * EMU}" y="${300 * EMU}"/><a:ext cx="${400 * EMU}" cy="${100 * EMU}"/></p:xfrm><a:graphic><a:graphicData uri="t"><a:tbl>` +
    `<a:tblPr firstRow="1"/><a:tblGrid><a:gridCol w="100"/><a:gridCol w="100"/></a:tblGrid>` +
    `<a:tr><a:tc><a:txBody><a:bodyPr/>${para('Year')}</a:txBody></a:tc><a:tc><a:txBody><a:bodyPr/>${para('Sales')}</a:txBody></a:tc></a:tr>` +
    `</a:tbl></a:graphicData></a:graphic></p:graphicFrame>`;
  return [
    { name: 'runs and bullets', bytes: await buildPptx({ theme: LATIN_THEME, slides: [{ tree: sp({ x: 50 * EMU, y: 40 * EMU, cx: 600 * EMU, cy: 200 * EMU, text: runs }) }] }) },
    { name: 'notes and a hidden slide', bytes: await buildPptx({ theme: LATIN_THEME, slides: [{ tree: sp({ text: para('One') }), notes: para('Say hello') }, { tree: sp({ text: para('Two') }), attrs: ' show="0"' }] }) },
    // The theme's body face is the one the saved file's theme names too: a table takes its face from the theme.
    { name: 'a table', bytes: await buildPptx({ theme: LATIN_THEME.replace('<a:latin typeface="Verdana"/>', '<a:latin typeface="Calibri"/>'), slides: [{ tree: cells }] }) },
  ];
}

describe('a file is protected or kept whole', () => {
  const files: { name: string; bytes: Uint8Array }[] = [];
  beforeAll(async () => {
    files.push(...corpusFiles(), ...(await wholeFixtures()));
  });

  test('every corpus file and fixture counts what it loses, or survives save and reopening unchanged', async () => {
    const protectedFiles: string[] = [];
    const kept: string[] = [];
    for (const file of files) {
      const store = memoryMediaStore();
      const first = await importPptx(file.bytes, 'File', store);
      if (losesSomething(first)) {
        protectedFiles.push(file.name);
        continue;
      }
      const { first: before, second: after } = await roundTrip(file.bytes, store, first);
      expect(after, file.name).toEqual(before);
      kept.push(file.name);
    }
    console.log(`protected: ${protectedFiles.length}, kept whole: ${kept.length} (${kept.join(', ')})`);
    // The fixtures are files the deck holds whole: the comparison above runs on each of them.
    expect(kept.length).toBeGreaterThanOrEqual(3);
  }, 600_000);
});
