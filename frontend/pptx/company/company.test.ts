import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import { pngBytes } from '../testing/exportFixtures';
import { convertWithLibreOffice } from '../testing/libreoffice';
import { buildPptx, DEFAULT_THEME, NS, para, relType, sp, type FixtureOptions } from '../import/pptxFixture.test-util';
import { corpusFiles } from '../import/corpusReadings.test-util';
import { mutate, mutationKinds, seededRandom } from '../import/fuzz.test-util';
import { CompanyTemplateError, companyTemplateName, extractCompanyRules, isTemplateFileName, readCompanyTemplate } from './index';

const EMU_W = 12192000;
const EMU_H = 6858000;
const solid = (hex: string) => `<a:solidFill><a:srgbClr val="${hex}"/></a:solidFill>`;
const bar = (x: number, y: number, w: number, h: number, hex: string, extra: Partial<Parameters<typeof sp>[0]> = {}) =>
  sp({ x: Math.round((x / 100) * EMU_W), y: Math.round((y / 100) * EMU_H), cx: Math.round((w / 100) * EMU_W), cy: Math.round((h / 100) * EMU_H), spPr: solid(hex), ...extra });
const logoPic = (x: number, y: number, w: number, h: number) =>
  `<p:pic><p:nvPicPr><p:cNvPr id="7" name="Logo"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rLogo"/><a:stretch/></p:blipFill>` +
  `<p:spPr><a:xfrm><a:off x="${Math.round((x / 100) * EMU_W)}" y="${Math.round((y / 100) * EMU_H)}"/><a:ext cx="${Math.round((w / 100) * EMU_W)}" cy="${Math.round((h / 100) * EMU_H)}"/></a:xfrm><a:prstGeom prst="rect"/></p:spPr></p:pic>`;
const logoRel = { id: 'rLogo', type: relType('image'), target: '../media/logo.png' };
const LOGO = pngBytes(40, 20, [10, 120, 200]);

const txStyles = (bullet: string, titleColor = '1F497D') =>
  `<p:txStyles><p:titleStyle><a:lvl1pPr algn="ctr"><a:defRPr sz="3600"><a:solidFill><a:srgbClr val="${titleColor}"/></a:solidFill><a:latin typeface="+mj-lt"/></a:defRPr></a:lvl1pPr></p:titleStyle>` +
  `<p:bodyStyle><a:lvl1pPr>${bullet}<a:defRPr sz="2200"><a:solidFill><a:srgbClr val="222222"/></a:solidFill><a:latin typeface="+mn-lt"/></a:defRPr></a:lvl1pPr>` +
  `<a:lvl2pPr><a:defRPr sz="1800"/></a:lvl2pPr><a:lvl3pPr><a:defRPr sz="1500"/></a:lvl3pPr></p:bodyStyle><p:otherStyle/></p:txStyles>`;

function template(overrides: Partial<FixtureOptions> = {}): FixtureOptions {
  return {
    txStyles: txStyles('<a:buFont typeface="Wingdings"/><a:buChar char="§"/>'),
    masterTree: bar(0, 0, 100, 8, '0B5394') + bar(0, 92, 100, 8, '0B5394') + bar(0, 0, 100, 100, 'FFFFFF') + bar(10, 50, 50, 0.01, '000000') + logoPic(85, 2, 10, 5),
    masterRels: [logoRel],
    slides: [{ tree: sp({ ph: '<p:ph type="title"/>', text: para('Quarterly review') }) + sp({ ph: '<p:ph idx="1"/>', text: para('Growth in every region') }) }],
    extra: { 'ppt/media/logo.png': LOGO },
    ...overrides,
  };
}

async function rulesOf(options: FixtureOptions, fileName = 'Acme.potx', fallback?: 'Hang' | 'Jpan' | 'latin') {
  return readCompanyTemplate(await buildPptx(options), fileName, fallback);
}

describe('company template entry', () => {
  test.each([
    ['Deck.PPTX', true],
    ['Deck.potx  ', true],
    ['Deck.pdf', false],
    ['Deck.pptm', false],
  ])('isTemplateFileName(%j) is %s', (name, ok) => expect(isTemplateFileName(name)).toBe(ok));

  test.each([
    ['Brand Book.potx', 'Brand Book'],
    ['.pptx', '.pptx'],
    ['x.PDF', 'x'],
  ])('companyTemplateName(%j) is %j', (name, expected) => expect(companyTemplateName(name)).toBe(expected));

  test.each([
    ['type', () => readCompanyTemplate(new Uint8Array(10), 'a.pdf')],
    ['size', () => readCompanyTemplate(new Uint8Array(104_857_601), 'a.pptx')],
    ['read', () => readCompanyTemplate(new Uint8Array(500).fill(3), 'a.pptx')],
    ['not-pptx', async () => {
      const zip = new JSZip();
      zip.file('word/document.xml', '<w:document/>');
      return readCompanyTemplate(await zip.generateAsync({ type: 'uint8array' }), 'a.pptx');
    }],
    ['not-pptx', async () => {
      const zip = new JSZip();
      zip.file('ppt/presentation.xml', `<p:presentation ${NS}/>`);
      return readCompanyTemplate(await zip.generateAsync({ type: 'uint8array' }), 'a.pptx');
    }],
  ])('fails with reason %s', async (reason, run) => {
    const error = await run().catch((e: unknown) => e);
    expect(error).toBeInstanceOf(CompanyTemplateError);
    expect((error as CompanyTemplateError).reason).toBe(reason);
  });
});

describe('company template rules', () => {
  test('fonts, sizes, colours, bullet, bars and logo of a master', async () => {
    const { rules, info, samples } = await rulesOf(template(), '  Acme   Brand.potx ');
    expect(rules).toMatchObject({
      fileName: 'Acme Brand.potx',
      slide: { widthPt: 960, heightPt: 540 },
      fonts: { heading: 'Georgia', body: 'Verdana' },
      sizes: { title: 36, subtitle: 22, body: 22, small: 15 },
      colors: { text: '#222222', background: '#FFFFFF', accents: ['#4F81BD', '#C0504D', '#9BBB59', '#8064A2', '#4BACC6', '#F79646'] },
      titleAlign: 'center',
      titleColor: '#1F497D',
      bullet: '■',
      card: null,
      source: 'pptx',
    });
    expect(rules.colors.palette).toHaveLength(12);
    expect(rules.shapes).toEqual([
      { x: 0, y: 0, w: 100, h: 8, fill: '#0B5394', layer: 'all' },
      { x: 0, y: 92, w: 100, h: 8, fill: '#0B5394', layer: 'all' },
    ]);
    expect(rules.logo).toMatchObject({ x: 85, y: 2, w: 10, h: 5 });
    expect(rules.logo!.dataUrl).toMatch(/^data:image\/png;base64,/);
    expect(info).toEqual({ slides: 1, wide: true, script: 'latin', tableFromSlides: false, themeName: 'Fixture' });
    expect(samples).toEqual([{ title: 'Quarterly review', texts: ['Growth in every region'] }]);
    // No table anywhere: the fallback look from the first accent.
    expect(rules.table).toEqual({
      headerBg: '#4F81BD',
      headerFg: '#111111',
      bodyBg: null,
      bandBg: '#EAF0F7',
      border: '#D3D3D3',
      borderPt: 0.75,
      headerBold: true,
      fontPt: null,
      banded: true,
    });
  });

  test.each([
    ['<a:buAutoNum type="arabicPeriod"/>', null],
    ['', '•'],
    ['<a:buNone/>', null],
    ['<a:buChar char="–"/>', '–'],
  ])('body bullet %j gives %j', async (bulletXml, expected) => {
    expect((await rulesOf(template({ txStyles: txStyles(bulletXml) }))).rules.bullet).toBe(expected);
  });

  test('a title colour like the text or too faint has no title colour', async () => {
    expect((await rulesOf(template({ txStyles: txStyles('', '222223') }))).rules.titleColor).toBeNull();
    expect((await rulesOf(template({ txStyles: txStyles('', 'F4F4F4') }))).rules.titleColor).toBeNull();
  });

  test('Korean slides pick the script fonts; few letters fall back to the given script', async () => {
    const korean = template({ slides: [{ tree: sp({ ph: '<p:ph type="title"/>', text: para('분기별 실적 보고서 안내') }) }], txStyles: '' });
    const { rules, info } = await rulesOf(korean);
    expect(info.script).toBe('Hang');
    expect(rules.fonts).toEqual({ heading: 'Batang', body: 'Gulim' });
    expect((await rulesOf(template({ slides: [] }), 'a.pptx', 'Jpan')).info.script).toBe('Jpan');
  });

  test('no accents and no theme: defaults', async () => {
    const { rules } = await rulesOf({ slides: [], theme: null }, 'a.pptx');
    expect(rules.colors).toEqual({ text: '#000000', background: '#FFFFFF', accents: ['#4472C4'], palette: ['#000000', '#FFFFFF'] });
    expect(rules.fonts).toEqual({ heading: 'Arial', body: 'Arial' });
    expect(rules.sizes).toEqual({ title: 40, subtitle: 24, body: 24, small: 17.3 });
  });

  test('sizes come from the content layout, found by type; a 4:3 template is not wide', async () => {
    const content = sp({ ph: '<p:ph type="title"/>', text: '<a:p><a:r><a:rPr sz="3000"/><a:t>T</a:t></a:r></a:p>' });
    const { rules, info } = await rulesOf(
      template({ layoutType: 'title', layoutTree: sp({ ph: '<p:ph type="subTitle" idx="1"/>', text: '<a:p><a:endParaRPr sz="2000"/></a:p>' }), moreLayouts: [{ type: 'titleOnly', tree: content }], size: { cx: 9144000, cy: 6858000 } }),
    );
    expect(rules.sizes).toMatchObject({ title: 30, subtitle: 20 });
    expect(rules.slide).toEqual({ widthPt: 720, heightPt: 540 });
    expect(info.wide).toBe(false);
  });

  test('shapes: rotated, text, rounded and full bars are passed over; a hidden master becomes content; twelve largest kept', async () => {
    const masterTree =
      bar(0, 0, 100, 10, 'AA0000') +
      bar(0, 20, 100, 10, 'AA0000', { xfrmAttrs: ' rot="0"' }) +
      bar(0, 40, 50, 10, 'AA0000', { text: para('Label') }) +
      bar(0, 60, 50, 10, 'AA0000', { geom: '<a:prstGeom prst="roundRect"/>' });
    const hidden = await rulesOf(template({ masterTree, layoutType: 'title', layoutAttrs: ' showMasterSp="0"', masterRels: [] }));
    expect(hidden.rules.shapes).toEqual([{ x: 0, y: 0, w: 100, h: 10, fill: '#AA0000', layer: 'content' }]);
    const many = Array.from({ length: 14 }, (_, i) => bar(i * 5, 0, 4, 10 + i, '00AA00')).join('');
    const { rules } = await rulesOf(template({ masterTree: many, masterRels: [] }));
    expect(rules.shapes.map((s) => s.h)).toEqual([12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23]);
  });

  test('a logo too wide is no candidate; a large one is shrunk or given up', async () => {
    const wide = await rulesOf(template({ masterTree: logoPic(0, 0, 40, 10) }));
    expect(wide.rules.logo).toBeNull();
    const huge = pngBytes(400, 400, [1, 2, 3], true);
    const zip = await JSZip.loadAsync(await buildPptx(template({ extra: { 'ppt/media/logo.png': huge } })));
    const access = {
      text: async (p: string) => (zip.file(p) ? zip.file(p)!.async('string') : null),
      base64: async (p: string) => (zip.file(p) ? zip.file(p)!.async('base64') : null),
    };
    const asked: number[] = [];
    const shrunk = await extractCompanyRules(access, { fileName: 'a.pptx', shrinkImage: async (url) => (asked.push(url.length), 'data:image/webp;base64,AAAA') });
    expect(asked[0]).toBeGreaterThan(307_200);
    expect(shrunk.rules.logo?.dataUrl).toBe('data:image/webp;base64,AAAA');
    expect((await extractCompanyRules(access, { fileName: 'a.pptx' })).rules.logo).toBeNull();
  });

  test('a table on the slides with a built-in style and no own look gets that style from the theme', async () => {
    const tbl =
      `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x="0" y="0"/><a:ext cx="100" cy="100"/></p:xfrm>` +
      `<a:graphic><a:graphicData uri="t"><a:tbl><a:tblPr firstRow="1" bandRow="0"><a:tableStyleId>{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}</a:tableStyleId></a:tblPr>` +
      `<a:tblGrid><a:gridCol w="100"/></a:tblGrid>` +
      ['H', 'a', 'b', 'c'].map((t, i) => `<a:tr h="1"><a:tc><a:txBody><a:bodyPr/><a:p><a:r><a:rPr sz="${i === 3 ? 1200 : 1400}"/><a:t>${t}</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc></a:tr>`).join('') +
      `</a:tbl></a:graphicData></a:graphic></p:graphicFrame>`;
    const { rules, info, samples } = await rulesOf(template({ slides: [{ tree: tbl }] }));
    expect(info.tableFromSlides).toBe(true);
    expect(samples[0].texts).toEqual(['H', 'a', 'b', 'c']);
    expect(rules.table).toEqual({
      headerBg: '#4F81BD',
      headerFg: '#FFFFFF',
      bodyBg: '#DCE6F2',
      bandBg: '#B9CDE5',
      border: '#FFFFFF',
      borderPt: 1,
      headerBold: true,
      fontPt: 14,
      banded: false,
    });
  });
});

describe('damaged templates', () => {
  test('every damaged corpus file gives rules or a reader error', async () => {
    const files = corpusFiles().filter((f) => f.bytes.length < 100_000);
    const random = seededRandom(7);
    for (let round = 0; round < 24; round++) {
      const kind = mutationKinds[round % mutationKinds.length];
      const damaged = await mutate(files[Math.floor(random() * files.length)].bytes, random, kind);
      const outcome = await readCompanyTemplate(damaged, 'x.pptx').then(
        (r) => r.rules.colors.accents.length > 0,
        (e: unknown) => e instanceof CompanyTemplateError,
      );
      expect(outcome, `${kind} in round ${round}`).toBe(true);
    }
  }, 60_000);
});

describe('company template written by LibreOffice', () => {
  test('gives the rules of what LibreOffice wrote: colours, sizes, bars, logo and its theme fonts', async () => {
    const work = mkdtempSync(join(tmpdir(), 'lo-company-'));
    try {
      writeFileSync(join(work, 'brand.pptx'), await buildPptx(template({ theme: DEFAULT_THEME })));
      mkdirSync(join(work, 'out'));
      await convertWithLibreOffice([join(work, 'brand.pptx')], 'pptx', join(work, 'out'));
      const written = new Uint8Array(readFileSync(join(work, 'out', 'brand.pptx')));
      const { rules } = await readCompanyTemplate(written, 'brand.pptx');

      // LibreOffice writes a theme of its own fonts: the rules name the fonts the file now has.
      const theme = await (await JSZip.loadAsync(written)).file('ppt/theme/theme1.xml')!.async('string');
      const face = (font: string) => new RegExp(`<a:${font}>\\s*<a:latin typeface="([^"]+)"`).exec(theme)![1];
      expect(rules.fonts).toEqual({ heading: face('majorFont'), body: face('minorFont') });
      expect(rules.colors.accents).toEqual(['#4F81BD', '#C0504D', '#9BBB59', '#8064A2', '#4BACC6', '#F79646']);
      expect(rules.sizes).toMatchObject({ title: 36, body: 22 });
      expect(rules.shapes).toHaveLength(2);
      for (const [shape, y] of [[rules.shapes[0], 0], [rules.shapes[1], 92]] as const) {
        expect(shape).toMatchObject({ x: 0, w: 100, fill: '#0B5394', layer: 'all' });
        expect(shape.y).toBeCloseTo(y, 1);
        expect(shape.h).toBeCloseTo(8, 1);
      }
      expect(rules.logo).toMatchObject({ x: 85, y: 2, w: 10, h: 5 });
      expect(rules.logo!.dataUrl).toMatch(/^data:image\/png;base64,/);
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  }, 240_000);
});
