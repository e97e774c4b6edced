import { describe, expect, test, vi } from 'vitest';
import type { Element, ShapeElement, Slide, TableElement, TextElement } from '../../deck/types';
import { importPptx } from './index';
import { memoryMediaStore } from './mediaStore.test-util';
import { buildPptx, para, relType, sp, type FixtureOptions } from './pptxFixture.test-util';

const PNG = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
const EMU = 12700;

async function open(options: FixtureOptions, store = memoryMediaStore()) {
  return importPptx(await buildPptx(options), 'Fallback', store);
}
async function firstSlide(options: FixtureOptions): Promise<Slide> {
  return (await open(options)).content.slides[0];
}
const texts = (el: Element | undefined) =>
  el && (el.kind === 'text' || el.kind === 'shape') && el.text ? el.text.paragraphs.map((p) => p.runs.map((r) => r.text).join('')) : [];

const pic = (embed: string, x = 0, extra = '') =>
  `<p:pic><p:nvPicPr><p:cNvPr id="3" name="p" descr="A cat"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>` +
  `<p:blipFill><a:blip r:embed="${embed}">${extra}</a:blip><a:stretch/></p:blipFill>` +
  `<p:spPr><a:xfrm><a:off x="${x}" y="0"/><a:ext cx="1270000" cy="1270000"/></a:xfrm><a:prstGeom prst="rect"/></p:spPr></p:pic>`;
const mediaRel = (id: string, target: string, external = false) => ({ id, type: relType('image'), target, external });
const solid = (hex: string, inner = '') => `<a:solidFill><a:srgbClr val="${hex}">${inner}</a:srgbClr></a:solidFill>`;

describe('free import: positions', () => {
  test('a 16:9 slide maps 1:1 and a 4:3 slide is centred between bands', async () => {
    const shape = sp({ x: 914400, y: 914400, cx: 914400, cy: 914400, spPr: solid('FF0000') });
    expect((await firstSlide({ slides: [{ tree: shape }] })).elements![0]).toMatchObject({ x: 72, y: 72, w: 72, h: 72 });
    const narrow = await firstSlide({ slides: [{ tree: shape }], size: { cx: 9144000, cy: 6858000 } });
    expect(narrow.elements![0]).toMatchObject({ x: 192, y: 72, w: 72 });
  });

  test('a group maps its child space, and its rotation and flips carry to the children', async () => {
    const child = sp({ x: 0, y: 0, cx: 200 * EMU, cy: 100 * EMU, spPr: solid('00FF00'), xfrmAttrs: ' rot="600000"' });
    const group = (attrs: string) =>
      `<p:grpSp><p:nvGrpSpPr><p:cNvPr id="9" name="g"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm${attrs}>` +
      `<a:off x="${100 * EMU}" y="${100 * EMU}"/><a:ext cx="${200 * EMU}" cy="${100 * EMU}"/>` +
      `<a:chOff x="0" y="0"/><a:chExt cx="${400 * EMU}" cy="${200 * EMU}"/></a:xfrm></p:grpSpPr>${child}${sp({ x: 200 * EMU, y: 0, cx: 200 * EMU, cy: 100 * EMU, spPr: solid('0000FF') })}</p:grpSp>`;
    const plain = (await firstSlide({ slides: [{ tree: group('') }] })).elements as ShapeElement[];
    expect(plain[0]).toMatchObject({ x: 100, y: 100, w: 100, h: 50, rot: 10 });
    expect(plain[1]).toMatchObject({ x: 200, y: 100, w: 100, h: 50 });

    // The children fill the top half of the group. Mirrored and turned half way round is mirrored
    // top to bottom: the halves keep their sides and move to the bottom half.
    const turned = (await firstSlide({ slides: [{ tree: group(' rot="10800000" flipH="1"') }] })).elements as ShapeElement[];
    expect(turned[1]).toMatchObject({ x: 200, y: 150, rot: 180, flipH: true });
    expect(turned[0]).toMatchObject({ x: 100, y: 150, rot: 170, flipH: true });
    expect(turned[0].flipV).toBeUndefined();
    // A quarter turn about the group's centre (200, 150) swings the right child below it.
    const quarter = (await firstSlide({ slides: [{ tree: group(' rot="5400000"') }] })).elements as ShapeElement[];
    expect(quarter[1]).toMatchObject({ x: 175, y: 175, w: 100, h: 50, rot: 90 });
    expect(quarter[0]).toMatchObject({ x: 175, y: 75, rot: 100 });
  });

  test('a placeholder without a position takes its layout placeholder by idx, then the master by type', async () => {
    const layoutTitle = sp({ ph: '<p:ph type="title"/>', x: 10 * EMU, y: 20 * EMU, bodyPr: ' anchor="b"', text: '<a:p/>' });
    const layoutBody = sp({ ph: '<p:ph idx="1"/>', x: 30 * EMU, y: 40 * EMU });
    const masterFooter = sp({ ph: '<p:ph type="ftr" idx="11"/>', x: 50 * EMU, y: 500 * EMU });
    const opened = await open({
      layoutTree: layoutTitle + layoutBody,
      masterTree: masterFooter,
      slides: [
        {
          tree:
            sp({ ph: '<p:ph type="title"/>', noXfrm: true, text: para('Title') }) +
            sp({ ph: '<p:ph type="body" idx="1"/>', noXfrm: true, text: para('Body') }) +
            sp({ ph: '<p:ph type="ftr" idx="11"/>', noXfrm: true, text: para('Foot') }) +
            sp({ ph: '<p:ph type="pic" idx="7"/>', noXfrm: true, text: para('Lost') }),
        },
      ],
    });
    const els = opened.content.slides[0].elements as TextElement[];
    expect(els.map((e) => [texts(e)[0], e.x, e.y])).toEqual([
      ['Title', 10, 20],
      ['Body', 30, 40],
      ['Foot', 50, 500],
    ]);
    expect(els[0].text.valign).toBe('bottom');
    // The text that has no place anywhere is not shown, and counted as left out.
    expect(opened.skipped).toBe(1);
  });
});

describe('free import: placeholders numbered differently on layout and master', () => {
  test('a slide placeholder without a position takes the master placeholder its layout placeholder names', async () => {
    const opened = await open({
      layoutTree: sp({ ph: '<p:ph type="dt" idx="20"/>', noXfrm: true }),
      masterTree: sp({ ph: '<p:ph type="dt" idx="10"/>', x: 60 * EMU, y: 480 * EMU }),
      slides: [{ tree: sp({ ph: '<p:ph idx="20"/>', noXfrm: true, text: para('June 2024') }) }],
    });
    const els = opened.content.slides[0].elements as TextElement[];
    expect(els.map((e) => [texts(e)[0], e.x, e.y])).toEqual([['June 2024', 60, 480]]);
    expect(opened.skipped).toBe(0);
  });
});

describe('free import: text in alternative forms', () => {
  const alternate = (choice: string, fallback: string) =>
    `<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"><mc:Choice xmlns:a14="http://schemas.microsoft.com/office/drawing/2010/main" Requires="a14">${choice}</mc:Choice><mc:Fallback>${fallback}</mc:Fallback></mc:AlternateContent>`;
  test.each([
    ['an equation shows its fallback text', alternate('<a14:m><m:oMathPara xmlns:m="m"><m:r><m:t>x²</m:t></m:r></m:oMathPara></a14:m>', '<a:r><a:rPr lang="en-US"/><a:t>x2 = y</a:t></a:r>'), 'Area: x2 = y'],
    ['an empty fallback gives way to the choice', alternate('<a:r><a:rPr lang="en-US"/><a:t>chosen</a:t></a:r>', ''), 'Area: chosen'],
  ])('%s', async (_, content, expected) => {
    const text = `<a:p><a:r><a:rPr lang="en-US"/><a:t>Area: </a:t></a:r>${content}</a:p>`;
    const slide = await firstSlide({ slides: [{ tree: sp({ text }) }] });
    expect(texts(slide.elements![0])).toEqual([expected]);
  });
});

describe('free import: text', () => {
  const txStyles =
    '<p:txStyles><p:titleStyle><a:lvl1pPr algn="ctr"><a:defRPr sz="4000" b="1"/></a:lvl1pPr></p:titleStyle>' +
    '<p:bodyStyle><a:lvl1pPr><a:buChar char="•"/><a:defRPr sz="3200"><a:solidFill><a:srgbClr val="333333"/></a:solidFill></a:defRPr></a:lvl1pPr>' +
    '<a:lvl2pPr><a:defRPr sz="2400"/></a:lvl2pPr></p:bodyStyle><p:otherStyle/></p:txStyles>';

  test('body sizes, bullets and levels from the master; subtitles have no bullets', async () => {
    const body = sp({ ph: '<p:ph idx="1"/>', text: para('one') + para('two', '<a:pPr lvl="1"/>') + para('  ', '') });
    const sub = sp({ ph: '<p:ph type="subTitle" idx="2"/>', text: para('sub') });
    const title = sp({ ph: '<p:ph type="title"/>', text: para('head') });
    const [b, s, t] = (await firstSlide({ txStyles, slides: [{ tree: body + sub + title }] })).elements as TextElement[];
    expect(b.text).toMatchObject({ size: 32, color: '#333333', font: 'Verdana' });
    expect(b.text.paragraphs[0]).toEqual({ runs: [{ text: 'one' }], bullet: 'bullet' });
    expect(b.text.paragraphs[1]).toEqual({ runs: [{ text: 'two', size: 24 }], bullet: 'bullet', level: 1 });
    expect(b.text.paragraphs[2].bullet).toBeUndefined();
    expect(s.text.paragraphs[0].bullet).toBeUndefined();
    expect(t.text).toMatchObject({ size: 40, bold: true, font: 'Georgia' });
    expect(t.text.paragraphs[0].align).toBe('center');
  });

  test('a line break stays a break inside its paragraph; fields, run styles and autofit', async () => {
    const p =
      '<a:p><a:pPr algn="r"/><a:r><a:rPr b="1" i="1" u="sng" strike="sngStrike" sz="2000"><a:solidFill><a:schemeClr val="accent2"/></a:solidFill><a:latin typeface="+mj-lt"/></a:rPr><a:t>one</a:t></a:r>' +
      '<a:br><a:rPr sz="2000"/></a:br><a:fld id="x" type="slidenum"><a:t>7</a:t></a:fld></a:p>';
    const el = (await firstSlide({ slides: [{ tree: sp({ text: p, bodyPr: ' anchor="ctr"', bodyPrChildren: '<a:normAutofit fontScale="62500"/>' }) }] })).elements![0] as TextElement;
    expect(el.kind).toBe('text');
    expect(el.text.paragraphs).toHaveLength(1);
    expect(el.text.paragraphs[0].align).toBe('right');
    expect(el.text.paragraphs[0].runs).toEqual([
      { text: 'one', bold: true, italic: true, underline: true, strike: true, size: 12.5, color: '#C0504D', font: 'Georgia' },
      { text: '\n', size: 12.5 },
      { text: '7' },
    ]);
    expect(el.text).toMatchObject({ valign: 'middle', size: 11.3, inset: 7.2 });
  });

  test('an empty paragraph keeps the size of its end mark', async () => {
    const text = para('a', '', '<a:rPr lang="en-US" sz="2000"/>') + '<a:p><a:endParaRPr lang="en-US" sz="2000"/></a:p><a:p/>';
    const el = (await firstSlide({ slides: [{ tree: sp({ ph: '<p:ph type="title"/>', text }) }] })).elements![0] as TextElement;
    expect(el.text.paragraphs.map((p) => p.runs)).toEqual([[{ text: 'a', size: 20 }], [{ text: '', size: 20 }], [{ text: '' }]]);
  });

  test.each([
    ['the defaults: a top inset of half the left one', '', { inset: 7.2, insets: { top: 3.6, right: 7.2, bottom: 3.6 } }],
    ['each side as written', ' lIns="0" tIns="12700" rIns="25400" bIns="38100"', { inset: 0, insets: { top: 1, right: 2, bottom: 3 } }],
    ['four equal sides as the one inset', ' lIns="91440" tIns="91440" bIns="91440"', { inset: 7.2 }],
  ])('text insets: %s', async (_name, attrs, expected) => {
    const el = (await firstSlide({ slides: [{ tree: sp({ text: para('x'), bodyPr: attrs }) }] })).elements![0] as TextElement;
    expect({ inset: el.text.inset, insets: el.text.insets }).toEqual({ insets: undefined, ...expected });
  });

  test('rectangles without fill and outline are text boxes; other geometry stays a shape', async () => {
    const els = (
      await firstSlide({
        slides: [{ tree: sp({ text: para('box') }) + sp({ geom: '<a:prstGeom prst="ellipse"/>', text: para('oval') }) + sp({}) + sp({ geom: '<a:custGeom/>', spPr: solid('FF0000') }) }],
      })
    ).elements!;
    expect(els.map((e) => e.kind)).toEqual(['text', 'shape', 'shape']);
    expect((els[1] as ShapeElement).geom).toBe('ellipse');
    expect(els[2]).toMatchObject({ geom: 'rect', fill: '#FF0000' });
  });

  test('style references give fill and outline; a line with text always shows its line, a bare connector is nothing', async () => {
    const style =
      '<p:style><a:lnRef idx="2"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1"><a:schemeClr val="accent2"/></a:fillRef>' +
      '<a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor"><a:srgbClr val="FFFFFF"/></a:fontRef></p:style>';
    const line = sp({ geom: '<a:prstGeom prst="line"/>', text: para('label') });
    const cxn = '<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="4" name="c"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="12700" cy="0"/></a:xfrm><a:prstGeom prst="line"/></p:spPr></p:cxnSp>';
    const els = (await firstSlide({ slides: [{ tree: sp({ style, text: para('x') }) + line + cxn }] })).elements as ShapeElement[];
    expect(els).toHaveLength(2);
    const [shape, labelled] = els;
    expect(shape).toMatchObject({ fill: '#C0504D', line: { color: '#4F81BD', width: 0.75, dash: 'solid' } });
    expect(shape.text!.color).toBe('#FFFFFF');
    expect(labelled).toMatchObject({ geom: 'line', line: { color: '#000000', width: 1 } });
  });
});

describe('free import: transparency, pictures, tables', () => {
  test('a translucent fill keeps its text opaque; a fully transparent fill draws nothing', async () => {
    const els = (
      await firstSlide({
        slides: [
          {
            tree:
              sp({ geom: '<a:prstGeom prst="ellipse"/>', spPr: solid('FF0000', '<a:alpha val="40000"/>'), text: para('over') }) +
              sp({ spPr: solid('00FF00', '<a:alpha val="0"/>'), text: para('clear') }) +
              sp({ spPr: solid('0000FF', '<a:alpha val="50000"/>') }) +
              sp({ spPr: `<a:ln w="25400">${solid('000000', '<a:alpha val="0"/>')}</a:ln>` }),
          },
        ],
      })
    ).elements!;
    expect(els.map((e) => [e.kind, e.opacity])).toEqual([
      ['shape', 0.4],
      ['text', undefined],
      ['text', undefined],
      ['shape', 0.5],
    ]);
    expect((els[0] as ShapeElement).text).toBeNull();
    expect(texts(els[1])).toEqual(['over']);
    expect(texts(els[2])).toEqual(['clear']);
  });

  test('pictures are stored once, cropped ones cover their box, unsupported and external ones are left out unfetched', async () => {
    const fetched = vi.spyOn(globalThis, 'fetch');
    const store = memoryMediaStore();
    const rels = [mediaRel('rI', '../media/image1.png'), mediaRel('rE', '../media/image2.emf'), mediaRel('rX', 'https://example.com/x.png', true)];
    const slide = {
      tree: pic('rI') + pic('rI', 0, '<a:alphaModFix amt="50000"/>') + pic('rE') + pic('rX'),
      rels,
    };
    const result = await open({ slides: [slide, { tree: pic('rI').replace('<a:stretch/>', '<a:srcRect l="10000"/><a:stretch/>'), rels }], extra: { 'ppt/media/image1.png': PNG, 'ppt/media/image2.emf': PNG } }, store);
    expect(store.puts).toBe(1);
    const [a, b] = result.content.slides[0].elements!;
    expect(a).toMatchObject({ kind: 'image', fit: 'fill', alt: 'A cat', src: expect.stringMatching(/^asset:[0-9a-f]{32}\.png$/) });
    expect(b.opacity).toBe(0.5);
    expect(result.content.slides[1].elements![0]).toMatchObject({ fit: 'cover' });
    expect(result.skipped).toBe(2);
    expect(fetched).not.toHaveBeenCalled();
    fetched.mockRestore();
  });

  test('pictures are stored while the import reads on; it ends only when every store has, and fails with a store', async () => {
    const PNG2 = new Uint8Array([...PNG, 9]);
    const options: FixtureOptions = {
      slides: [{ tree: pic('rA') + pic('rB'), rels: [mediaRel('rA', '../media/image1.png'), mediaRel('rB', '../media/image2.png')] }],
      extra: { 'ppt/media/image1.png': PNG, 'ppt/media/image2.png': PNG2 },
    };
    const memory = memoryMediaStore();
    const held: (() => void)[] = [];
    const holding = { ...memory, putMedia: (bytes: Uint8Array, ext: string) => new Promise<string>((resolve) => held.push(() => void memory.putMedia(bytes, ext).then(resolve))) };
    let done = false;
    const opening = importPptx(await buildPptx(options), 'Fallback', holding).then((result) => ((done = true), result));
    await vi.waitFor(() => expect(held).toHaveLength(2));
    expect(done).toBe(false);
    held.forEach((release) => release());
    const result = await opening;
    expect(result.content.slides[0].elements!.map((e) => (e as { src?: string }).src)).toEqual([...memory.stored.keys()].map((name) => 'asset:' + name));

    const failing = { ...memory, putMedia: async () => Promise.reject(new Error('disk full')) };
    await expect(importPptx(await buildPptx(options), 'Fallback', failing)).rejects.toThrow('disk full');
  });

  test('the first slide is handed on alone, its pictures stored; the other slides are read after it settles and hold it as handed', async () => {
    const options: FixtureOptions = {
      slides: [
        { tree: pic('rA'), rels: [mediaRel('rA', '../media/image1.png')] },
        { tree: pic('rB'), rels: [mediaRel('rB', '../media/image2.png')] },
      ],
      extra: { 'ppt/media/image1.png': PNG, 'ppt/media/image2.png': new Uint8Array([...PNG, 9]) },
    };
    const memory = memoryMediaStore();
    const handed: { slides: Slide[]; storedThen: number; title: string }[] = [];
    let release!: () => void;
    const opening = importPptx(await buildPptx(options), 'Fallback', memory, {
      onFirstSlide: (first) => {
        handed.push({ slides: first.content.slides, storedThen: memory.stored.size, title: first.title });
        return new Promise<void>((resolve) => (release = resolve));
      },
    });
    await vi.waitFor(() => expect(handed).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(memory.puts).toBe(1);
    release();
    const result = await opening;
    expect(memory.puts).toBe(2);
    expect(handed).toHaveLength(1);
    expect(handed[0]).toMatchObject({ storedThen: 1, title: result.title });
    expect(handed[0].slides).toEqual([result.content.slides[0]]);
    expect(result.content.slides).toHaveLength(2);
  });

  test('a master picture in a format the editor cannot show counts once on every slide that shows it', async () => {
    const result = await open({
      masterTree: pic('rE'),
      masterRels: [mediaRel('rE', '../media/logo.emf')],
      slides: [{}, {}, { attrs: ' showMasterSp="0"' }],
      extra: { 'ppt/media/logo.emf': PNG },
    });
    expect(result.skipped).toBe(2);
  });

  test('tables are cut to 40 rows and 10 columns; merged-away cells show their origin', async () => {
    const cell = (text: string, attrs = '', fill = '') =>
      `<a:tc${attrs}><a:txBody><a:bodyPr/><a:p><a:r><a:rPr sz="1200" b="1"/><a:t>${text}</a:t></a:r></a:p></a:txBody><a:tcPr>${fill}</a:tcPr></a:tc>`;
    const row = (r: number) =>
      `<a:tr h="1">${Array.from({ length: 12 }, (_, c) =>
        r === 0 && c === 1 ? cell('gone', ' hMerge="1"') : r === 1 && c === 0 ? cell('gone', ' vMerge="1"') : cell(`${r}.${c}`, r === 0 && c === 0 ? ' gridSpan="2" rowSpan="2"' : '', r === 0 && c === 0 ? solid('ABCDEF') : ''),
      ).join('')}</a:tr>`;
    const tbl =
      `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>` +
      `<p:xfrm><a:off x="0" y="0"/><a:ext cx="${600 * EMU}" cy="${400 * EMU}"/></p:xfrm><a:graphic><a:graphicData uri="x"><a:tbl>` +
      `<a:tblPr firstRow="1" bandRow="1"/><a:tblGrid>${'<a:gridCol w="100"/>'.repeat(12)}</a:tblGrid>` +
      Array.from({ length: 50 }, (_, r) => row(r)).join('') +
      `</a:tbl></a:graphicData></a:graphic></p:graphicFrame>`;
    const table = (await firstSlide({ slides: [{ tree: tbl }] })).elements![0] as TableElement;
    expect(table.rows).toHaveLength(40);
    expect(table.cols).toHaveLength(10);
    expect(table.cols.reduce((a, b) => a + b, 0)).toBeCloseTo(1, 9);
    // A table without a table style whose cells name no line shows no borders.
    const none = { top: null, right: null, bottom: null, left: null };
    expect(table.rows[0][0]).toEqual({ text: '0.0', bold: true, fill: '#ABCDEF', borders: none });
    expect(table.rows[0][1]).toEqual({ text: '', bold: true, fill: '#ABCDEF', borders: none });
    expect(table.rows[1][0]).toEqual({ text: '', bold: true, fill: '#ABCDEF', borders: none });
    expect(table.rows[39][9].text).toBe('39.9');
    expect(table).toMatchObject({ header: true, banded: true, style: { size: 12, headerFill: '#4F81BD', font: 'Verdana' } });
  });
});

describe('free import: slides', () => {
  test('hidden slides, notes, backgrounds through the chain, fallback content and master decoration', async () => {
    const result = await open({
      title: '  Quarterly  ',
      masterBg: `<p:bg><p:bgPr>${solid('101010')}</p:bgPr></p:bg>`,
      masterTree: sp({ spPr: solid('FF0000') }) + sp({ ph: '<p:ph type="title"/>', spPr: solid('00FF00') }),
      layoutTree: sp({ spPr: solid('0000FF') }),
      slides: [
        { attrs: ' show="0"', notes: para('Say') + para('more'), bg: `<p:bg><p:bgRef idx="1001"><a:schemeClr val="accent1"/></p:bgRef></p:bg>` },
        {
          tree: '<mc:AlternateContent xmlns:mc="m"><mc:Choice Requires="p14">' + sp({ spPr: solid('111111') }) + '</mc:Choice><mc:Fallback>' + sp({ spPr: solid('222222') }) + '</mc:Fallback></mc:AlternateContent>',
        },
      ],
    });
    const [first, second] = result.content.slides;
    expect(result.title).toBe('Quarterly');
    expect(first).toMatchObject({ hidden: true, notes: 'Say\nmore', background: { color: '#4F81BD', image: null } });
    expect(first.elements!.map((e) => (e as ShapeElement).fill)).toEqual(['#FF0000', '#0000FF']);
    expect(second.background).toEqual({ color: '#101010', image: null });
    expect(second.elements!.map((e) => (e as ShapeElement).fill)).toEqual(['#FF0000', '#0000FF', '#222222']);
    expect(second.hidden).toBeUndefined();
    expect(first.id).toMatch(/^s_0/);
    expect(second.id).toMatch(/^s_1/);
  });

  test.each([
    ['4:3', { cx: 9144000, cy: 6858000 }, { color: '#FFFFFF', frame: { x: 120, y: 0, w: 720, h: 540 } }],
    ['16:10', { cx: 9144000, cy: 5715000 }, { color: '#FFFFFF', frame: { x: 48, y: 0, w: 864, h: 540 } }],
    ['16:9', undefined, { color: null }],
  ])('a %s background picture covers the frame of the slide, the bands take the plain colour', async (_name, size, expected) => {
    const bg = '<p:bg><p:bgPr><a:blipFill><a:blip r:embed="rI"/><a:stretch><a:fillRect/></a:stretch></a:blipFill></p:bgPr></p:bg>';
    const slide = await firstSlide({ size, slides: [{ bg, rels: [mediaRel('rI', '../media/image1.png')] }], extra: { 'ppt/media/image1.png': PNG } });
    expect(slide.background).toEqual({ image: expect.stringMatching(/^asset:/), ...expected });
  });

  test('a layout that hides master shapes keeps its own; a slide that hides them drops both', async () => {
    const base = { masterTree: sp({ spPr: solid('FF0000') }), layoutTree: sp({ spPr: solid('0000FF') }) };
    expect((await firstSlide({ ...base, layoutAttrs: ' showMasterSp="0"', slides: [{}] })).elements).toHaveLength(1);
    expect((await firstSlide({ ...base, slides: [{ attrs: ' showMasterSp="0"' }] })).elements).toHaveLength(0);
  });

  test('a slide of many placeholders over a layout of many placeholders is read in one pass each', async () => {
    const n = 20_000;
    const phs = (withBox: boolean) =>
      Array.from({ length: n }, (_, i) => sp({ ph: `<p:ph type="body" idx="${i + 1}"/>`, noXfrm: !withBox, x: (i % 900) * EMU, text: withBox ? undefined : para('t') })).join('');
    const slide = await firstSlide({ layoutTree: phs(true), slides: [{ tree: phs(false) }] });
    expect(slide.elements).toHaveLength(400);
    expect(slide.elements![399].x).toBe(399);
  }, 60_000);

  test('the deck meets the deck rules: long runs are cut, 400 elements at most, valid ids', async () => {
    const long = 'x'.repeat(6000);
    const tree = sp({ text: para(long) }) + Array.from({ length: 450 }, () => sp({ spPr: solid('FF0000') })).join('');
    const result = await open({ slides: [{ tree }] });
    const slide = result.content.slides[0];
    expect(slide.elements).toHaveLength(400);
    expect(texts(slide.elements![0])[0]).toHaveLength(5000);
    for (const el of slide.elements!) expect(el.id).toMatch(/^[A-Za-z0-9_-]{1,64}$/);
    expect(result.content).toMatchObject({ version: '2.0', theme: { preset: 'minimal' }, meta: { language: 'en', slideCount: 1 } });
  });
});
