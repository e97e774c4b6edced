// Kinds the deck holds exactly: each comes through opening a file, saving it and opening the
// saved file again unchanged.
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import type { Deck, Element, TextRun } from '../../deck/types';
import { exportPptx } from '../export/index';
import { importPptx, type PptxImportResult } from './index';
import { packageProblems } from '../testing/packageChecks';
import { memoryMediaStore, type MemoryMediaStore } from './mediaStore.test-util';
import { buildPptx, relType, sp, type FixtureOptions } from './pptxFixture.test-util';

const LINK_REL = relType('hyperlink');

async function roundTrip(options: FixtureOptions): Promise<{ first: PptxImportResult; second: PptxImportResult; saved: JSZip }> {
  const store: MemoryMediaStore = memoryMediaStore();
  const first = await importPptx(await buildPptx(options), 'Fixture', store);
  const readMedia = async (ref: string) => store.stored.get(ref.replace(/^asset:/, '')) ?? null;
  const { bytes } = await exportPptx('Fixture', first.content, { readMedia });
  // Opened as a file another program changed: the slides are read again, not the deck part.
  const saved = await JSZip.loadAsync(bytes);
  saved.remove('customXml/item1.xml');
  const again = await saved.generateAsync({ type: 'uint8array' });
  const second = await importPptx(again, 'Fixture', store);
  return { first, second, saved };
}

/** Every run of every text element, in the colour it shows. */
function runsOf(deck: Deck): TextRun[][] {
  return deck.slides.map((slide) =>
    (slide.elements ?? []).flatMap((el: Element) => {
      const body = (el.kind === 'text' || el.kind === 'shape') && el.text ? el.text : null;
      return body ? body.paragraphs.flatMap((p) => p.runs.map((r) => ({ ...r, color: r.color ?? body.color }))) : [];
    }),
  );
}

const run = (text: string, rPr = '<a:rPr lang="en-US"/>') => `<a:r>${rPr}<a:t>${text}</a:t></a:r>`;
const box = (runs: string) => sp({ x: 914400, y: 914400, cx: 4572000, cy: 914400, text: `<a:p>${runs}</a:p>` });

describe('run formatting that survives open, save and open again', () => {
  test.each([
    {
      kind: 'a link to a web address, in the theme link colour and underlined',
      runs: run('see ') + run('the site', '<a:rPr lang="en-US"><a:hlinkClick r:id="rIdH"/></a:rPr>'),
      rels: [{ id: 'rIdH', type: LINK_REL, target: 'https://example.com/a?b=1&amp;c=2', external: true }],
      expected: [{ text: 'see ' }, { text: 'the site', link: 'https://example.com/a?b=1&c=2', color: '#0000FF', underline: true }],
    },
    {
      kind: 'a link that keeps its own colour and no underline',
      runs: run(
        'mail us',
        '<a:rPr lang="en-US" u="none"><a:solidFill><a:srgbClr val="C00000"/></a:solidFill><a:hlinkClick r:id="rIdH"><a:extLst><a:ext uri="{A12FA001-AC4F-418D-AE19-62706E023703}"><ahyp:hlinkClr val="tx"/></a:ext></a:extLst></a:hlinkClick></a:rPr>',
      ),
      rels: [{ id: 'rIdH', type: LINK_REL, target: 'mailto:someone@example.com', external: true }],
      expected: [{ text: 'mail us', link: 'mailto:someone@example.com', color: '#C00000' }],
    },
    {
      kind: 'an unsafe address, kept as written',
      runs: run('run me', '<a:rPr lang="en-US"><a:hlinkClick r:id="rIdH"/></a:rPr>'),
      rels: [{ id: 'rIdH', type: LINK_REL, target: 'javascript:alert(1)', external: true }],
      expected: [{ text: 'run me', link: 'javascript:alert(1)', underline: true }],
    },
    {
      kind: 'a jump to another slide, which is no link',
      runs: run('next', '<a:rPr lang="en-US"><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/></a:rPr>'),
      rels: [],
      expected: [{ text: 'next' }],
    },
    {
      kind: 'highlighted runs in two colours',
      runs:
        run('yellow', '<a:rPr lang="en-US"><a:highlight><a:srgbClr val="FFFF00"/></a:highlight></a:rPr>') +
        run(' green', '<a:rPr lang="en-US"><a:highlight><a:srgbClr val="00FF00"/></a:highlight></a:rPr>'),
      rels: [],
      expected: [{ text: 'yellow', highlight: '#FFFF00' }, { text: ' green', highlight: '#00FF00' }],
    },
    {
      kind: 'superscript and subscript',
      runs: run('E=mc') + run('2', '<a:rPr lang="en-US" baseline="30000"/>') + run(' H') + run('2', '<a:rPr lang="en-US" baseline="-25000"/>') + run('O'),
      rels: [],
      expected: [{ text: 'E=mc' }, { text: '2', baseline: 30 }, { text: ' H' }, { text: '2', baseline: -25 }, { text: 'O' }],
    },
  ])('$kind', async ({ runs, rels, expected }) => {
    const { first, second } = await roundTrip({ slides: [{ tree: box(runs), rels }] });
    const firstRuns = runsOf(first.content)[0];
    expect(firstRuns).toHaveLength(expected.length);
    expected.forEach((want, i) => expect(firstRuns[i]).toMatchObject(want));
    // Fields the first opening did not give must not appear either.
    for (const [i, got] of firstRuns.entries()) {
      for (const key of ['link', 'highlight', 'baseline'] as const) if (!(key in expected[i])) expect(got[key], key).toBeUndefined();
    }
    const pick = (r: TextRun) => ({ text: r.text, link: r.link, highlight: r.highlight, baseline: r.baseline, underline: r.underline ?? false, color: r.color });
    expect(runsOf(second.content)[0].map(pick)).toEqual(firstRuns.map(pick));
  });
});

describe('speaker notes', () => {
  const notesXml = async (saved: JSZip) => (await saved.file('ppt/notesSlides/notesSlide1.xml')!.async('string')).replace(/[\s\S]*<p:ph type="body"/, '').split('</p:txBody>')[0];

  test('paragraphs with bold, italic and superscript runs come back as they were', async () => {
    const notes =
      `<a:p>${run('Say this first', '<a:rPr lang="en-US" b="1"/>')}</a:p>` +
      `<a:p>${run('then ')}${run('this', '<a:rPr lang="en-US" i="1"/>')}${run(' and cite')}${run('3', '<a:rPr lang="en-US" baseline="30000"/>')}</a:p>` +
      `<a:p>${run('last line')}</a:p>`;
    const { first, second, saved } = await roundTrip({ slides: [{ tree: box(run('x')), notes }] });
    const slide = first.content.slides[0];
    expect(slide.notes).toBe('Say this first\nthen this and cite3\nlast line');
    expect(slide.notesRich).toEqual([
      { runs: [{ text: 'Say this first', bold: true }] },
      { runs: [{ text: 'then ' }, { text: 'this', italic: true }, { text: ' and cite' }, { text: '3', baseline: 30 }] },
      { runs: [{ text: 'last line' }] },
    ]);
    expect(second.content.slides[0].notes).toBe(slide.notes);
    expect(second.content.slides[0].notesRich).toEqual(slide.notesRich);
    const body = await notesXml(saved);
    expect(body.match(/<a:p>/g)).toHaveLength(3);
    expect(body).not.toMatch(/\r|\n/);
  });

  test.each([
    ['plain lines', 'one\ntwo\n\nfour', undefined],
    ['formatted notes edited since: the text wins', 'edited text', [{ runs: [{ text: 'old', bold: true }] }]],
  ])('%s are written one paragraph per line', async (_, notes, notesRich) => {
    const { exportPptx: write } = await import('../export/index');
    const deck: Deck = {
      version: '2.0',
      theme: { preset: 'minimal' },
      meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 1 },
      slides: [{ id: 's1', layout: 'free', elements: [], notes, ...(notesRich ? { notesRich } : {}) }],
    };
    const { bytes } = await write('Notes', deck, { readMedia: async () => null });
    const saved = await JSZip.loadAsync(bytes);
    saved.remove('customXml/item1.xml');
    const again = await importPptx(await saved.generateAsync({ type: 'uint8array' }), 'Notes', memoryMediaStore());
    expect(again.content.slides[0].notes).toBe(notes);
    expect(again.content.slides[0].notesRich).toBeUndefined();
    expect((await notesXml(saved)).match(/<a:p>/g)).toHaveLength(notes.split('\n').length);
  });
});

describe('tables', () => {
  const frame = (rows: string, cols = 2) =>
    `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>` +
    `<p:xfrm><a:off x="914400" y="914400"/><a:ext cx="6096000" cy="1828800"/></p:xfrm><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table">` +
    `<a:tbl><a:tblPr firstRow="1"/><a:tblGrid>${'<a:gridCol w="3048000"/>'.repeat(cols)}</a:tblGrid>${rows}</a:tbl></a:graphicData></a:graphic></p:graphicFrame>`;
  const tc = (paragraphs: string, tcPr = '<a:tcPr/>') => `<a:tc><a:txBody><a:bodyPr/><a:lstStyle/>${paragraphs}</a:txBody>${tcPr}</a:tc>`;
  const line = (side: string, w: number, hex: string) => `<a:${side} w="${w}"><a:solidFill><a:srgbClr val="${hex}"/></a:solidFill></a:${side}>`;

  async function tableOf(result: PptxImportResult) {
    const table = result.content.slides[0].elements!.find((el) => el.kind === 'table');
    if (table?.kind !== 'table') throw new Error('no table');
    return table;
  }

  test('a cell of differently formatted runs keeps each run as it was', async () => {
    const mixed =
      '<a:p>' +
      run('red ', '<a:rPr lang="en-US"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:rPr>') +
      run('bold ', '<a:rPr lang="en-US" b="1"/>') +
      run('italic ', '<a:rPr lang="en-US" i="1"/>') +
      run('arial', '<a:rPr lang="en-US" sz="1200"><a:latin typeface="Arial"/></a:rPr>') +
      '</a:p><a:p>' +
      run('plain') +
      '</a:p>';
    const { first, second } = await roundTrip({ slides: [{ tree: frame(`<a:tr h="914400">${tc(mixed)}${tc('<a:p>' + run('x') + '</a:p>')}</a:tr>`) }] });
    const cell = (await tableOf(first)).rows[0][0];
    expect(cell.text).toBe('red bold italic arial\nplain');
    expect(cell.paragraphs).toEqual([
      { runs: [{ text: 'red ', color: '#FF0000' }, { text: 'bold ', bold: true }, { text: 'italic ', italic: true }, { text: 'arial', size: 12, font: 'Arial' }] },
      { runs: [{ text: 'plain' }] },
    ]);
    const table = await tableOf(second);
    const shown = (r: TextRun) => ({ text: r.text, bold: r.bold ?? true, italic: r.italic ?? false, color: r.color ?? '#FFFFFF', size: r.size ?? 14, font: r.font ?? 'Verdana' });
    expect(table.rows[0][0].paragraphs!.map((p) => p.runs.map(shown))).toEqual(cell.paragraphs!.map((p) => p.runs.map(shown)));
    // An unformatted cell stays plain text.
    expect(table.rows[0][1].paragraphs).toBeUndefined();
  });

  test('cell borders keep their width and colour on every side', async () => {
    const borders = `<a:tcPr>${line('lnL', 12700, '000000')}${line('lnR', 25400, 'FF0000')}${line('lnT', 12700, '000000')}<a:lnB w="12700"><a:noFill/></a:lnB></a:tcPr>`;
    const { first, second } = await roundTrip({ slides: [{ tree: frame(`<a:tr h="914400">${tc('<a:p>' + run('a') + '</a:p>', borders)}${tc('<a:p>' + run('b') + '</a:p>')}</a:tr>`) }] });
    const expected = {
      top: { color: '#000000', width: 1, dash: 'solid' },
      right: { color: '#FF0000', width: 2, dash: 'solid' },
      bottom: null,
      left: { color: '#000000', width: 1, dash: 'solid' },
    };
    expect((await tableOf(first)).rows[0][0].borders).toEqual(expected);
    expect((await tableOf(second)).rows[0][0].borders).toEqual(expected);
  });
});

describe('custom document properties', () => {
  const custom =
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">' +
    '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="Client &amp; case"><vt:lpwstr>ACME &lt;42&gt;</vt:lpwstr></property>' +
    '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="3" name="Reviewed"><vt:bool>true</vt:bool></property>' +
    '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="4" name="Version"><vt:i4>7</vt:i4></property>' +
    '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="5" name="Due"><vt:filetime>2024-05-01T00:00:00Z</vt:filetime></property>' +
    '</Properties>';

  test('come back by name, type and value after a save that is handed them', async () => {
    const store = memoryMediaStore();
    const first = await importPptx(await buildPptx({ slides: [{ tree: box(run('x')) }], extra: { 'docProps/custom.xml': custom } }), 'P', store);
    const expected = [
      { name: 'Client & case', type: 'lpwstr', value: 'ACME <42>' },
      { name: 'Reviewed', type: 'bool', value: 'true' },
      { name: 'Version', type: 'i4', value: '7' },
      { name: 'Due', type: 'filetime', value: '2024-05-01T00:00:00Z' },
    ];
    expect(first.properties?.custom).toEqual(expected);
    const { bytes } = await exportPptx('P', first.content, { readMedia: async () => null, properties: first.properties });
    const pkg = await JSZip.loadAsync(bytes);
    expect(await pkg.file('_rels/.rels')!.async('string')).toContain('Target="docProps/custom.xml"');
    expect(await pkg.file('[Content_Types].xml')!.async('string')).toContain('PartName="/docProps/custom.xml"');
    expect(await packageProblems(bytes)).toEqual([]);
    const again = await importPptx(bytes, 'P', store);
    expect(again.properties?.custom).toEqual(expected);
  });

  test('a file without them gets none', async () => {
    const first = await importPptx(await buildPptx({ slides: [{ tree: box(run('x')) }] }), 'P', memoryMediaStore());
    expect(first.properties?.custom).toBeUndefined();
    const { bytes } = await exportPptx('P', first.content, { readMedia: async () => null, properties: first.properties });
    expect((await JSZip.loadAsync(bytes)).file('docProps/custom.xml')).toBeNull();
  });
});
