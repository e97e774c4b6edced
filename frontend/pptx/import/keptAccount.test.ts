import { describe, expect, test } from 'vitest';
import { attrOf, childNamed, parseXml } from '../package';
import { importPptx, notKeptKindsOf, type PptxImportResult } from './index';
import { KeptAccount, slideSizeNotKept } from './keptAccount';
import { memoryMediaStore } from './mediaStore.test-util';
import { buildPptx, LATIN_THEME, para, relType, sp, type FixtureOptions, type FixtureSlide } from './pptxFixture.test-util';


const EMU = 12700;
const hyperlinkRel = { id: 'rIdLink', type: relType('hyperlink'), target: 'https://example.com/', external: true };
const withRun = (rPr: string) => sp({ text: `<a:p><a:r>${rPr}<a:t>Linked</a:t></a:r></a:p>` });
const table = (cell: string) =>
  `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>` +
  `<p:xfrm><a:off x="0" y="0"/><a:ext cx="${400 * EMU}" cy="${200 * EMU}"/></p:xfrm><a:graphic><a:graphicData uri="t"><a:tbl>` +
  `<a:tblPr/><a:tblGrid><a:gridCol w="100"/></a:tblGrid><a:tr><a:tc><a:txBody><a:bodyPr/>${para('Cell')}</a:txBody>${cell}</a:tc></a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>`;

async function open(slide: FixtureSlide, options: Partial<FixtureOptions> = {}): Promise<PptxImportResult> {
  const bytes = await buildPptx({ theme: LATIN_THEME, ...options, slides: [{ tree: sp({ text: para('Kept') }), ...slide }] });
  return importPptx(bytes, 'Fixture', memoryMediaStore());
}

describe('what the import does not carry counts as not kept, by kind', () => {
  test.each<[string, FixtureSlide, Partial<FixtureOptions>, string[]]>([
    ['a file of plain text the deck holds whole', {}, {}, []],
    ['ids, names, spelling languages and creation ids change nothing',
      { tree: sp({ text: para('Kept', '', '<a:rPr lang="de-DE" altLang="en-US" dirty="0" err="1"/>') }).replace('<p:nvPr>', '<p:nvPr><p:extLst><p:ext uri="{x}"><p14:creationId val="1"/></p:ext></p:extLst>') },
      {}, []],
    ['a 4:3 slide size', {}, { size: { cx: 9144000, cy: 6858000 } }, ['slideSize']],
    ['a slide transition', { after: '<p:transition spd="slow"><p:fade/></p:transition>' }, {}, ['transitions']],
    ['animation timing', { after: '<p:timing><p:tnLst><p:par><p:cTn id="1" dur="indefinite" nodeType="tmRoot"/></p:par></p:tnLst></p:timing>' }, {}, ['transitions']],
    ['a run hyperlink and its relationship, which the deck carries', { tree: withRun('<a:rPr lang="en-US"><a:hlinkClick r:id="rIdLink"/></a:rPr>'), rels: [hyperlinkRel] }, {}, []],
    ['a click that jumps to a slide, which the deck does not carry', { tree: withRun('<a:rPr lang="en-US"><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/></a:rPr>') }, {}, ['hyperlinks']],
    ['text highlight, which the deck carries', { tree: withRun('<a:rPr lang="en-US"><a:highlight><a:srgbClr val="FFFF00"/></a:highlight></a:rPr>') }, {}, []],
    ['table cell borders, which the deck carries', { tree: table('<a:tcPr><a:lnL w="12700"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:lnL></a:tcPr>') }, {}, []],
    ['line spacing of a paragraph', { tree: sp({ text: para('Kept', '<a:pPr><a:lnSpc><a:spcPct val="150000"/></a:lnSpc></a:pPr>') }) }, {}, ['spacing']],
    ['a superscript run, which the deck carries', { tree: withRun('<a:rPr lang="en-US" baseline="30000"/>') }, {}, []],
    ['character spacing of a run, which the deck does not carry', { tree: withRun('<a:rPr lang="en-US" spc="300"/>') }, {}, ['textFormatting']],
    ['bold in speaker notes, which the deck carries', { notes: '<a:p><a:r><a:rPr lang="en-US" b="1"/><a:t>Say this</a:t></a:r></a:p>' }, {}, []],
    ['a colour in speaker notes, which the deck does not carry', { notes: '<a:p><a:r><a:rPr lang="en-US"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:rPr><a:t>Say this</a:t></a:r></a:p>' }, {}, ['notesFormatting']],
    ['a text block the import meets but does not place', { tree: sp({ text: para('Kept') }) + sp({ noXfrm: true, text: para('Lost words') }) }, {}, ['text']],
    ['an element nobody reads', { tree: sp({ text: para('Kept') }).replace('</p:sp>', '<p:custDataLst><p:tags r:id="rIdTags"/></p:custDataLst></p:sp>') }, {}, ['other']],
    ['a comments part of a slide', { rels: [{ id: 'rIdC', type: relType('comments'), target: '../comments/comment1.xml' }] }, { extra: { 'ppt/comments/comment1.xml': '<p:cmLst/>' } }, ['comments']],
  ])('%s', async (_, slide, options, kinds) => {
    const result = await open(slide, options);
    expect(notKeptKindsOf(result.notKept), (result.notKept?.where ?? []).join('\n')).toEqual(kinds);
  });

  test('sections and custom document properties of the package', async () => {
    const sections =
      '<p:extLst><p:ext uri="{521415D9-36F7-43E2-AB2F-B90AF26B5E84}"><p14:sectionLst xmlns:p14="p14"><p14:section name="Intro" id="{1}"><p14:sldIdLst><p14:sldId id="256"/></p14:sldIdLst></p14:section></p14:sectionLst></p:ext></p:extLst>';
    const bytes = await buildPptx({ theme: LATIN_THEME, slides: [{ tree: sp({ text: para('Kept') }) }] });
    const JSZip = (await import('jszip')).default;
    const zip = await JSZip.loadAsync(bytes);
    const presentation = (await zip.file('ppt/presentation.xml')!.async('string')).replace('</p:presentation>', `${sections}</p:presentation>`);
    zip.file('ppt/presentation.xml', presentation);
    zip.file('docProps/custom.xml', '<Properties xmlns="x"><property name="Client" pid="2"><vt:lpwstr>Acme</vt:lpwstr></property></Properties>');
    zip.file(
      '_rels/.rels',
      '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
        `<Relationship Id="rId1" Type="${relType('officeDocument')}" Target="ppt/presentation.xml"/>` +
        `<Relationship Id="rId2" Type="${relType('custom-properties')}" Target="docProps/custom.xml"/></Relationships>`,
    );
    const result = await importPptx(await zip.generateAsync({ type: 'uint8array' }), 'Fixture', memoryMediaStore());
    expect(notKeptKindsOf(result.notKept)).toEqual(['sections', 'properties']);
  });

  test('what a reader takes through the package accessors counts as kept, with nothing else to change', () => {
    const slide = parseXml('<p:sld><p:cSld><a:hlinkClick r:id="rId1" tooltip="Go"/></p:cSld></p:sld>')!;
    const before = new KeptAccount();
    before.part('ppt/slides/slide1.xml', slide);
    expect(before.result().counts).toEqual({ hyperlinks: 1 });

    const read = parseXml('<p:sld><p:cSld><a:hlinkClick r:id="rId1" tooltip="Go"/></p:cSld></p:sld>')!;
    const link = childNamed(childNamed(read, 'p:cSld'), 'a:hlinkClick');
    attrOf(link, 'r:id');
    const partly = new KeptAccount();
    partly.part('ppt/slides/slide1.xml', read);
    // The tooltip was not read: the hyperlink is carried without it.
    expect(partly.result().counts).toEqual({ hyperlinks: 1 });
    attrOf(link, 'tooltip');
    const whole = new KeptAccount();
    whole.part('ppt/slides/slide1.xml', read);
    expect(whole.result().counts).toEqual({});
  });
});

describe('the slide size', () => {
  test.each([
    ['12192000', '6858000', null],
    ['12192001', '6858000', null],
    [undefined, undefined, null],
    ['9144000', '6858000', '4:3'],
    ['6858000', '9144000', '3:4'],
    ['13004800', '9753600', '4:3'],
    ['24384000', '13716000', '26.67 x 15 in'],
    ['12192000', '7315200', '13.33 x 8 in'],
    ['9906000', '6858000', '10.83 x 7.5 in'],
  ])('%s x %s EMU is named %s', (cx, cy, named) => {
    expect(slideSizeNotKept(cx, cy)).toBe(named);
  });
});
