import { describe, expect, test } from 'vitest';
import type { ImageElement, ShapeElement, Slide, TextElement } from '../../deck/types';
import { importPptx, simplifiedKinds, type PptxImportResult } from './index';
import { memoryMediaStore } from './mediaStore.test-util';
import { buildPptx, DEFAULT_THEME, para, relType, sp, type FixtureOptions } from './pptxFixture.test-util';

const EMU = 12700;
const PNG = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 9, 9, 9]);
const solid = (hex: string) => `<a:solidFill><a:srgbClr val="${hex}"/></a:solidFill>`;
const gradient = (first: string, last: string) =>
  `<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="${first}"/></a:gs><a:gs pos="100000"><a:srgbClr val="${last}"/></a:gs></a:gsLst><a:lin ang="0"/></a:gradFill>`;
const pattern = (fg: string, bg: string) =>
  `<a:pattFill prst="dkDnDiag"><a:fgClr><a:srgbClr val="${fg}"/></a:fgClr><a:bgClr><a:srgbClr val="${bg}"/></a:bgClr></a:pattFill>`;
const pictureFill = (extra = '<a:stretch><a:fillRect/></a:stretch>') => `<a:blipFill><a:blip r:embed="rIdImg"/>${extra}</a:blipFill>`;
const photoRel = { id: 'rIdImg', type: relType('image'), target: '../media/image1.png' };
const shadow = '<a:effectLst><a:outerShdw blurRad="40000" dist="20000" dir="5400000"><a:srgbClr val="000000"/></a:outerShdw></a:effectLst>';
// A theme whose second effect style draws nothing and whose third draws a shadow.
const shadowTheme = DEFAULT_THEME.replace(
  '</a:fontScheme>',
  `</a:fontScheme><a:fmtScheme name="s"><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>` +
    `<a:effectStyle>${shadow}</a:effectStyle></a:effectStyleLst></a:fmtScheme>`,
);
const effectRef = (idx: number) =>
  `<p:style><a:lnRef idx="0"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef>` +
  `<a:effectRef idx="${idx}"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>`;

function table(cells: string, columns = 2): string {
  return (
    `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>` +
    `<p:xfrm><a:off x="0" y="0"/><a:ext cx="${400 * EMU}" cy="${200 * EMU}"/></p:xfrm><a:graphic><a:graphicData uri="t"><a:tbl>` +
    `<a:tblPr firstRow="1"/><a:tblGrid>${'<a:gridCol w="100"/>'.repeat(columns)}</a:tblGrid>${cells}</a:tbl></a:graphicData></a:graphic></p:graphicFrame>`
  );
}
const tc = (text: string, attrs = '') => `<a:tc${attrs}><a:txBody><a:bodyPr/><a:lstStyle/>${para(text)}</a:txBody><a:tcPr/></a:tc>`;
const tr = (...cells: string[]) => `<a:tr h="100">${cells.join('')}</a:tr>`;

async function open(options: Partial<FixtureOptions> & { tree?: string; slideRels?: FixtureOptions['slides'][number]['rels']; bg?: string }): Promise<PptxImportResult> {
  const { tree, slideRels, bg, ...rest } = options;
  const bytes = await buildPptx({
    slides: [{ tree: tree ?? '', rels: slideRels, bg }],
    extra: { 'ppt/media/image1.png': PNG },
    ...rest,
  });
  return importPptx(bytes, 'Fixture', memoryMediaStore());
}
const elementsOf = (result: PptxImportResult): NonNullable<Slide['elements']> => result.content.slides[0].elements ?? [];

describe('what the import opens in a simpler form is counted by kind', () => {
  test.each([
    ['a solid rectangle', sp({ spPr: solid('FF0000') }), [], '#FF0000'],
    ['a gradient fill, shown in its first colour', sp({ spPr: gradient('00FF00', '0000FF') }), ['gradientFill'], '#00FF00'],
    ['a pattern fill, shown in its foreground colour', sp({ spPr: pattern('123456', 'FFFFFF') }), ['patternFill'], '#123456'],
    ['a custom outline, drawn as a rectangle', sp({ geom: '<a:custGeom><a:pathLst/></a:custGeom>', spPr: solid('FF0000') }), ['geometry'], '#FF0000'],
    ['a shape with its own shadow', sp({ spPr: solid('FF0000') + shadow }), ['effects'], '#FF0000'],
    ['a gradient outline', sp({ spPr: `<a:noFill/><a:ln w="12700">${gradient('AA0000', '0000AA')}</a:ln>` }), ['gradientFill'], null],
    ['an arrow at a line end', sp({ geom: '<a:prstGeom prst="line"/>', spPr: `<a:ln w="12700">${solid('000000')}<a:tailEnd type="triangle"/></a:ln>` }), ['arrowheads'], null],
    ['a line with plain ends', sp({ geom: '<a:prstGeom prst="line"/>', spPr: `<a:ln w="12700">${solid('000000')}<a:headEnd type="none"/></a:ln>` }), [], null],
  ])('%s', async (_, tree, kinds, fill) => {
    const result = await open({ tree });
    expect(simplifiedKinds(result.simplified)).toEqual(kinds);
    const [el] = elementsOf(result) as ShapeElement[];
    expect(el.fill).toBe(fill);
  });

  test.each([
    ['an empty effect list of its own switches the style shadow off', sp({ spPr: solid('FF0000') + '<a:effectLst/>', style: effectRef(3) }), []],
    ['a style naming an effect style without effects', sp({ spPr: solid('FF0000'), style: effectRef(2) }), []],
    ['a style naming the theme shadow', sp({ spPr: solid('FF0000'), style: effectRef(3) }), ['effects']],
    ['an invisible shape with a shadow draws nothing', sp({ spPr: '<a:noFill/>' + shadow }), []],
  ])('theme effects: %s', async (_, tree, kinds) => {
    expect(simplifiedKinds((await open({ tree, theme: shadowTheme })).simplified)).toEqual(kinds);
  });

  test.each([
    ['two columns merged', tr(tc('Wide', ' gridSpan="2"'), tc('', ' hMerge="1"')) + tr(tc('a'), tc('b')), 2, ['mergedCells']],
    ['two rows merged', tr(tc('Tall', ' rowSpan="2"'), tc('a')) + tr(tc('', ' vMerge="1"'), tc('b')), 2, ['mergedCells']],
    ['no merge', tr(tc('a'), tc('b')) + tr(tc('c'), tc('d')), 2, []],
    ['more columns than the deck keeps', tr(...Array.from({ length: 12 }, (_, i) => tc(String(i)))), 12, ['tableCut']],
  ])('a table with %s', async (_, rows, columns, kinds) => {
    const result = await open({ tree: table(rows, columns) });
    expect(elementsOf(result)[0].kind).toBe('table');
    expect(simplifiedKinds(result.simplified)).toEqual(kinds);
  });

  test('gradient and pattern slide backgrounds are counted too', async () => {
    const bg = (fill: string) => `<p:bg><p:bgPr>${fill}<a:effectLst/></p:bgPr></p:bg>`;
    const gradientBg = await open({ bg: bg(gradient('101010', 'F0F0F0')) });
    expect(gradientBg.content.slides[0].background).toMatchObject({ color: '#101010' });
    expect(simplifiedKinds(gradientBg.simplified)).toEqual(['gradientFill']);
    const patternBg = await open({ bg: bg(pattern('204060', 'FFFFFF')) });
    expect(patternBg.content.slides[0].background).toMatchObject({ color: '#204060' });
    expect(simplifiedKinds(patternBg.simplified)).toEqual(['patternFill']);
  });

  test('a file the deck holds whole counts nothing', async () => {
    const tree = sp({ spPr: solid('FF0000'), text: para('Hi') }) + table(tr(tc('a'), tc('b')));
    expect(simplifiedKinds((await open({ tree })).simplified)).toEqual([]);
  });
});

test('a sound is left out and counted; its picture stays where it was', async () => {
  const sound =
    `<p:pic><p:nvPicPr><p:cNvPr id="3" name="Sound"/><p:cNvPicPr/><p:nvPr><a:audioFile r:link="rIdSnd"/></p:nvPr></p:nvPicPr>` +
    `<p:blipFill><a:blip r:embed="rIdImg"/><a:stretch/></p:blipFill><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="127000" cy="127000"/></a:xfrm></p:spPr></p:pic>`;
  const result = await open({
    tree: sound,
    slideRels: [photoRel, { id: 'rIdSnd', type: relType('audio'), target: '../media/sound1.mp3' }],
    extra: { 'ppt/media/image1.png': PNG, 'ppt/media/sound1.mp3': new Uint8Array([1, 2, 3]) },
  });
  expect(result.skipped).toBe(1);
  expect(elementsOf(result).map((e) => e.kind)).toEqual(['image']);
});

describe('a picture fill opens as the shape\'s picture', () => {
  test('a rectangle filled with a picture is that picture, with its outline, and its text above it', async () => {
    const tree = sp({
      x: 100 * EMU,
      y: 50 * EMU,
      cx: 300 * EMU,
      cy: 200 * EMU,
      spPr: pictureFill() + `<a:ln w="25400">${solid('112233')}</a:ln>`,
      text: para('Caption'),
      style: effectRef(0),
    });
    const result = await open({ tree, slideRels: [photoRel] });
    const [picture, caption] = elementsOf(result) as [ImageElement, TextElement];
    expect(picture).toMatchObject({ kind: 'image', x: 100, y: 50, w: 300, h: 200, fit: 'fill', radius: 0, line: { color: '#112233', width: 2 } });
    expect(picture.src).toMatch(/^asset:[0-9a-f]{32}\.png$/);
    expect(caption).toMatchObject({ kind: 'text', x: 100, y: 50 });
    expect(caption.text.paragraphs[0].runs[0].text).toBe('Caption');
    expect(simplifiedKinds(result.simplified)).toEqual([]);
  });

  test.each([
    ['an ellipse', '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom>', pictureFill(), 100, []],
    ['a triangle, shown in its box', '<a:prstGeom prst="triangle"><a:avLst/></a:prstGeom>', pictureFill(), 0, ['pictureFill']],
    ['a tiled rectangle, shown once', undefined, pictureFill('<a:tile tx="0" ty="0" sx="100000" sy="100000"/>'), 0, ['pictureFill']],
  ])('%s', async (_, geom, fill, radius, kinds) => {
    const result = await open({ tree: sp({ cx: 200 * EMU, cy: 200 * EMU, geom, spPr: fill }), slideRels: [photoRel] });
    expect(elementsOf(result)[0]).toMatchObject({ kind: 'image', radius });
    expect(simplifiedKinds(result.simplified)).toEqual(kinds);
  });

  test('a picture fill whose picture is not in the package is left out and counted', async () => {
    const result = await open({ tree: sp({ spPr: pictureFill() }), slideRels: [{ ...photoRel, target: '../media/missing.png' }] });
    expect(result.skipped).toBe(1);
    expect(elementsOf(result).some((e) => e.kind === 'image')).toBe(false);
  });
});

describe('placeholder text inherits from its layout and master placeholders', () => {
  // A centred grey subtitle: its layout gives the alignment, the colour and no bullets.
  const layoutSubtitle = sp({
    ph: '<p:ph type="subTitle" idx="1"/>',
    x: 100 * EMU,
    y: 300 * EMU,
    text: '<a:p><a:endParaRPr/></a:p>',
  }).replace(
    '<a:lstStyle/>',
    `<a:lstStyle><a:lvl1pPr marL="0" indent="0" algn="ctr"><a:buNone/><a:defRPr sz="2400"><a:solidFill><a:schemeClr val="tx1"><a:tint val="75000"/></a:schemeClr></a:solidFill></a:defRPr></a:lvl1pPr>` +
      `<a:lvl2pPr algn="r"><a:defRPr b="1"><a:solidFill><a:srgbClr val="AA0000"/></a:solidFill></a:defRPr></a:lvl2pPr></a:lstStyle>`,
  );
  const txStyles =
    '<p:txStyles><p:titleStyle><a:lvl1pPr><a:defRPr sz="4400"/></a:lvl1pPr></p:titleStyle>' +
    '<p:bodyStyle><a:lvl1pPr><a:buChar char="•"/><a:defRPr sz="2800"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:defRPr></a:lvl1pPr></p:bodyStyle></p:txStyles>';

  test('alignment, colour, size and bullets come from the layout placeholder; the shape\'s own formatting still wins', async () => {
    const slideSubtitle = sp({
      ph: '<p:ph type="subTitle" idx="1"/>',
      noXfrm: true,
      text: para('Centred and grey') + para('Second level', '<a:pPr lvl="1"/>') + para('Own colour', '', `<a:rPr lang="en-US">${solid('00AA00')}</a:rPr>`) + para('Left', '<a:pPr algn="l"/>'),
    });
    const result = await open({ tree: slideSubtitle, layoutTree: layoutSubtitle, txStyles });
    const [subtitle] = elementsOf(result) as TextElement[];
    // tx1 (black) tinted to 75 %: a grey.
    expect(subtitle.text.color).toBe('#404040');
    const [first, second, own, left] = subtitle.text.paragraphs;
    expect(first).toMatchObject({ align: 'center' });
    expect(first.bullet).toBeUndefined();
    expect(first.runs[0]).toEqual({ text: 'Centred and grey', size: 24 });
    expect(second).toMatchObject({ align: 'right', level: 1 });
    expect(second.runs[0]).toMatchObject({ color: '#AA0000', bold: true });
    expect(own.runs[0].color).toBe('#00AA00');
    expect(left.align).toBeUndefined();
    expect(subtitle).toMatchObject({ x: 100, y: 300 });
  });

  test('a master placeholder\'s list style counts when the layout placeholder says nothing', async () => {
    const masterTitle = sp({ ph: '<p:ph type="title"/>', text: '<a:p/>' }).replace(
      '<a:lstStyle/>',
      `<a:lstStyle><a:lvl1pPr algn="ctr"><a:defRPr><a:solidFill><a:srgbClr val="3366FF"/></a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle>`,
    );
    const layoutTitle = sp({ ph: '<p:ph type="title"/>', text: '<a:p/>' });
    const result = await open({ tree: sp({ ph: '<p:ph type="title"/>', noXfrm: true, text: para('Title') }), layoutTree: layoutTitle, masterTree: masterTitle, txStyles });
    const [title] = elementsOf(result) as TextElement[];
    expect(title.text.color).toBe('#3366FF');
    expect(title.text.paragraphs[0].align).toBe('center');
  });
});
