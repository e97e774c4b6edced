import { describe, expect, it } from 'vitest';
import {
  companyCardStyle,
  companyContentInsets,
  companyCoverTitlePt,
  companyCssVars,
  companyFontClass,
  companyFooterInsets,
  companyInsetVars,
  companyLayerShapes,
  companyLogo,
  companyRulesToStyle,
  companySlideScale,
  quoteCssString,
  readableAccent,
  type CompanyTemplateRules,
} from './company';

const baseRules: CompanyTemplateRules = {
  fileName: 'brand.pptx',
  slide: { widthPt: 960, heightPt: 540 },
  fonts: { heading: 'Noto Sans KR', body: 'Noto Sans KR' },
  sizes: { title: 28, subtitle: 18, body: 16, small: 12 },
  colors: { text: '#222222', background: '#FFFFFF', accents: ['#FFC300'], palette: [] },
  titleAlign: 'left',
  titleColor: null,
  bullet: null,
  table: {
    headerBg: null, headerFg: null, bodyBg: null, bandBg: null, border: null,
    borderPt: 0, headerBold: false, fontPt: null, banded: false,
  },
  shapes: [],
  logo: null,
  card: null,
  eyebrow: null,
  bulletRows: false,
  headingWeight: null,
  coverTitlePt: null,
  source: 'pptx',
};

type Patch = { [K in keyof CompanyTemplateRules]?: unknown };
const rulesWith = (patch: Patch): CompanyTemplateRules => ({ ...baseRules, ...patch }) as CompanyTemplateRules;
const colours = (text: string, background: string, accents: unknown[]) =>
  rulesWith({ colors: { text, background, accents, palette: [] } });
const pngLogo = 'data:image/png;base64,iVBORw0KGgo=';

describe('companyRulesToStyle', () => {
  it('derives the palette of a light template with a pale accent', () => {
    expect(companyRulesToStyle(baseRules)).toMatchObject({
      background: 'solid', bg: '#FFFFFF', bg2: null, angle: 0, fg: '#222222',
      muted: '#606060', accent: '#FFC300', accentText: '#7A6214', accent2: '#FFC300', surface: '#FFFBED',
      sectionBg: '#FFC300', sectionFg: '#111111', font: 'inter', weight: 700, tracking: 0,
      caps: false, italic: false, motif: 'plain', card: 'soft', cover: 'bottom', photos: null, skin: null,
    });
    expect(companyRulesToStyle(baseRules).corporate).toBe(baseRules);
  });

  it.each([
    ['an accent mixed at 0.55', colours('#333333', '#FFFFFF', ['#00B0FF']), { accentText: '#1778A3' }],
    ['an accent readable as it is', colours('#222222', '#FFFFFF', ['#2563EB']), { accentText: '#2563EB', sectionFg: '#FFFFFF' }],
    ['a second accent', colours('#222222', '#FFFFFF', ['#2563EB', '#10B981']), { accent2: '#10B981' }],
    ['a heading weight', rulesWith({ headingWeight: 500 }), { weight: 500 }],
    ['a serif heading face', rulesWith({ fonts: { heading: 'Batang', body: 'Dotum' } }), { font: 'book-serif' }],
    // Colours that fail the colour rules are dropped, never passed on into CSS or colour maths.
    ['invalid text and background colours', colours('red', '#FFF', ['#2563EB']), { fg: '#111111', bg: '#FFFFFF' }],
    ['invalid accents skipped, lower case taken', colours('#222222', '#FFFFFF', ['url(x)', '#10b981']), { accent: '#10B981' }],
    ['no usable accent at all', colours('#222222', '#FFFFFF', ['nope']), { accent: '#4472C4', accent2: '#4472C4' }],
    ['colours that are missing entirely', rulesWith({ colors: undefined }), { fg: '#111111', bg: '#FFFFFF', accent: '#4472C4' }],
  ])('%s', (_, rules, expected) => {
    expect(companyRulesToStyle(rules)).toMatchObject(expected);
  });

  it('never writes a colour that is not #RRGGBB', () => {
    const style = companyRulesToStyle(colours('javascript:1', '', [null, 7]));
    for (const key of ['bg', 'fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg'] as const) {
      expect(style[key], key).toMatch(/^#[0-9A-F]{6}$/);
    }
  });
});

describe('readableAccent', () => {
  it.each([
    ['#FFC300', '#FFFFFF', '#222222', '#7A6214'],
    ['#00B0FF', '#FFFFFF', '#333333', '#1778A3'],
    ['#2563EB', '#FFFFFF', '#222222', '#2563EB'],
    // On a mid grey nothing reaches 4.5:1, so the text colour itself is used.
    ['#777777', '#777777', '#808080', '#808080'],
  ])('%s on %s with text %s gives %s', (accent, background, text, expected) => {
    expect(readableAccent(accent, background, text)).toBe(expected);
  });
});

describe('companyFontClass', () => {
  it.each([
    ['Consolas', 'mono'],
    ['Noto Sans Mono', 'mono'],
    ['Source Code Pro', 'mono'],
    ['Noto Serif KR', 'book-serif'],
    ['Batang', 'book-serif'],
    ['Times New Roman', 'book-serif'],
    ['나눔명조', 'book-serif'],
    ['MS Mincho', 'book-serif'],
    ['Noto Sans KR', 'inter'],
    ['Arial', 'inter'],
    ['PT Serif Sans', 'inter'],
  ])('%s is %s', (face, expected) => {
    expect(companyFontClass(face)).toBe(expected);
  });
});

describe('sizes and scale', () => {
  it.each([
    [{ widthPt: 960, heightPt: 540 }, 2],
    [{ widthPt: 720, heightPt: 540 }, 2],
    [{ widthPt: 1280, heightPt: 720 }, 1.5],
    // A size outside the limits is held to them instead of dividing by zero.
    [{ widthPt: 0, heightPt: 0 }, 10.8],
    [{ widthPt: Number.NaN, heightPt: 540 }, 2],
  ])('scale of %o is %d', (slide, expected) => {
    expect(companySlideScale(rulesWith({ slide }))).toBeCloseTo(expected, 10);
  });

  it.each([
    [28, null, 40.6],
    [100, null, 120],
    [28, 54, 54],
  ])('cover title of title %d with cover size %s is %d', (title, coverTitlePt, expected) => {
    const rules = rulesWith({ sizes: { ...baseRules.sizes, title }, coverTitlePt });
    expect(companyCoverTitlePt(rules)).toBeCloseTo(expected, 10);
  });
});

describe('companyCardStyle', () => {
  it('is null without card rules or with card colours that fail the colour rules', () => {
    expect(companyCardStyle(baseRules)).toBeNull();
    expect(companyCardStyle(rulesWith({ card: { bg: 'white', fg: '#111111', radiusPt: 4 } }))).toBeNull();
  });

  it('keeps readable card colours and scales the radius', () => {
    const rules = rulesWith({
      colors: { ...baseRules.colors, accents: ['#FFC300', '#1D4ED8'] },
      card: { bg: '#FFFFFF', fg: '#111111', muted: '#555555', radiusPt: 6.33, border: '#dddddd' },
    });
    expect(companyCardStyle(rules)).toEqual({
      bg: '#FFFFFF', fg: '#111111', muted: '#555555', accent: '#1D4ED8', radius: 12.7, border: '#DDDDDD',
    });
  });

  it('mixes a muted colour that is too faint and falls back to fg without a readable accent', () => {
    const rules = rulesWith({ card: { bg: '#FFFFFF', fg: '#000000', muted: '#EEEEEE', radiusPt: 0 } });
    expect(companyCardStyle(rules)).toEqual({ bg: '#FFFFFF', fg: '#000000', muted: '#383838', accent: '#000000', radius: 0 });
  });
});

describe('quoteCssString', () => {
  it.each([
    ['Noto Sans KR', '"Noto Sans KR"'],
    ['•', '"•"'],
    ['a"b\\c', '"abc"'],
    ['x\ny\r\u0000z\u007f\u2028', '"xyz"'],
    ['"); } body { x: url(', '"); } body { x: url("'],
  ])('%j gives %s', (text, expected) => {
    expect(quoteCssString(text)).toBe(expected);
  });
});

describe('companyCssVars', () => {
  it('writes every variable in order for full rules', () => {
    const rules = rulesWith({
      sizes: { title: 28.33, subtitle: 18, body: 16, small: 12 },
      titleAlign: 'center',
      titleColor: '#0a0a0a',
      bullet: '•',
      table: {
        headerBg: '#1D4ED8', headerFg: '#FFFFFF', bodyBg: '#F8F8F8', bandBg: '#EEEEEE', border: '#CCCCCC',
        borderPt: 0.75, headerBold: true, fontPt: 14, banded: true,
      },
      card: { bg: '#F5F5F5', fg: '#111111', radiusPt: 8 },
      eyebrow: { sizePt: 11, case: 'upper', prefix: 'No.' },
      shapes: [{ x: 0, y: 0, w: 100, h: 12, fill: '#1D4ED8', layer: 'all' }],
    });
    const vars = companyCssVars(rules, { bodyFontStack: '"Noto Sans KR", sans-serif' });
    expect(Object.entries(vars)).toEqual([
      ['--d-body-font', '"Noto Sans KR", sans-serif'],
      ['--c-title', '56.7'],
      ['--c-cover', '82.2'],
      ['--c-sub', '36'],
      ['--c-body', '32'],
      ['--c-small', '24'],
      ['--c-align', 'center'],
      ['--t-font', '28'],
      ['--t-head-weight', '700'],
      ['--t-border-w', 'max(1px, calc(var(--u) * 1.5))'],
      ['--t-band-bg', '#EEEEEE'],
      ['--t-body-bg', '#F8F8F8'],
      ['--c-bullet', '"•"'],
      ['--c-title-color', '#0A0A0A'],
      ['--cc-bg', '#F5F5F5'],
      ['--cc-fg', '#111111'],
      ['--cc-muted', '#434343'],
      ['--cc-accent', '#111111'],
      ['--cc-r', '16'],
      ['--cc-border', 'transparent'],
      ['--c-eyebrow', '22'],
      ['--c-eyebrow-case', 'uppercase'],
      ['--c-eyebrow-prefix', '"No." '],
      ['--t-head-bg', '#1D4ED8'],
      ['--t-head-fg', '#FFFFFF'],
      ['--t-border', '#CCCCCC'],
      ['--c-in-top', '15.00%'],
      ['--c-in-top-cover', '15.00%'],
    ]);
  });

  it('writes the minimum for bare rules', () => {
    expect(companyCssVars(baseRules, {})).toEqual({
      '--d-body-font':
        'var(--font-inter), "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", "Noto Sans KR", "Zen Kaku Gothic New", ' +
        '"Noto Sans SC", "Mukta", "Sarabun", "Tajawal", "PT Sans", "Be Vietnam Pro", system-ui, sans-serif',
      '--c-title': '56',
      '--c-cover': '81.2',
      '--c-sub': '36',
      '--c-body': '32',
      '--c-small': '24',
      '--c-align': 'left',
      '--t-font': '27.2',
      '--t-head-weight': '400',
      '--t-border-w': '0px',
      '--t-band-bg': 'transparent',
      '--t-body-bg': 'transparent',
    });
  });

  it.each([
    ['a banded table without a band colour uses the body colour', { banded: true, bodyBg: '#FAFAFA' }, { '--t-band-bg': '#FAFAFA', '--t-body-bg': '#FAFAFA' }],
    ['an unbanded table ignores its band colour', { banded: false, bandBg: '#EEEEEE' }, { '--t-band-bg': 'transparent' }],
  ])('%s', (_, table, expected) => {
    expect(companyCssVars(rulesWith({ table: { ...baseRules.table, ...table } }), {})).toMatchObject(expected);
  });

  it('drops colours, alignments and sizes that could break out of their property', () => {
    const rules = rulesWith({
      titleColor: 'red; background: url(https://example.com/x)',
      titleAlign: 'center; color: red',
      sizes: { title: Number.POSITIVE_INFINITY, subtitle: '18', body: 16, small: 12 },
      table: { ...baseRules.table, headerBg: 'url(x)', headerFg: '#fff', bodyBg: 'transparent;x', border: 3 },
      card: { bg: '#FFFFFF', fg: '#111111', radiusPt: 4, border: 'expression(x)' },
      eyebrow: { sizePt: 'big', case: 'upper', prefix: 'A"\n}' },
    });
    const vars = companyCssVars(rules, {});
    for (const name of ['--c-title-color', '--c-title', '--c-sub', '--t-head-bg', '--t-head-fg', '--t-border', '--c-eyebrow']) {
      expect(vars, name).not.toHaveProperty(name);
    }
    expect(vars['--c-align']).toBe('left');
    expect(vars['--t-body-bg']).toBe('transparent');
    expect(vars['--cc-border']).toBe('transparent');
    expect(vars['--c-eyebrow-prefix']).toBe('"A}" ');
  });
});

describe('insets', () => {
  const shape = (x: number, y: number, w: number, h: number, layer: string) => ({ x, y, w, h, fill: '#123456', layer });

  it.each([
    ['a full-width top band on every slide', [shape(0, 0, 100, 12, 'all')], { '--c-in-top': '15.00%', '--c-in-top-cover': '15.00%' }],
    ['a left bar on covers only', [shape(0, 0, 30, 100, 'cover')], { '--c-in-left-cover': '33.00%' }],
    ['a bottom band on content slides', [shape(0, 90, 100, 10, 'content')], { '--c-in-bottom': '17.00%' }],
    ['a right bar', [shape(80, 0, 20, 100, 'all')], { '--c-in-right': '23.00%', '--c-in-right-cover': '23.00%' }],
    ['a band 30 % high', [shape(0, 0, 100, 30, 'all')], {}],
    ['a bar 58 % wide', [shape(0, 0, 58, 100, 'all')], {}],
    ['a shape of an unknown layer', [shape(0, 0, 100, 12, 'sometimes')], {}],
    ['the larger of two bands', [shape(0, 0, 100, 5, 'all'), shape(0, 0, 100, 20, 'content')], { '--c-in-top': '23.00%', '--c-in-top-cover': '8.00%' }],
    ['the widest bar that still counts', [shape(0, 0, 55, 100, 'content')], { '--c-in-left': '58.00%' }],
  ])('%s', (_, shapes, expected) => {
    expect(companyInsetVars(rulesWith({ shapes }))).toEqual(expected);
  });

  it('ignores shapes past the twelve a rules record holds', () => {
    const filler = Array.from({ length: 12 }, () => shape(40, 40, 10, 10, 'all'));
    const rules = rulesWith({ shapes: [...filler, shape(0, 0, 100, 12, 'all')] });
    expect(companyInsetVars(rules)).toEqual({});
    expect(companyLayerShapes(rules, false)).toHaveLength(12);
  });

  it('keeps insets as numbers for the file writer', () => {
    const rules = rulesWith({ shapes: [shape(0, 0, 100, 12, 'all'), shape(0, 0, 30, 100, 'cover')] });
    expect(companyContentInsets(rules, true)).toEqual({ top: 15, right: 0, bottom: 0, left: 33 });
    expect(companyContentInsets(rules, false)).toEqual({ top: 15, right: 0, bottom: 0, left: 0 });
  });

  it.each([
    ['a bottom-right logo', { x: 85, y: 88, w: 10, h: 8 }, { left: 0, right: 17 }, { '--c-foot-right': '17.00%' }],
    ['the same logo higher up', { x: 85, y: 40, w: 10, h: 8 }, { left: 0, right: 0 }, {}],
    ['a bottom-left logo', { x: 5, y: 88, w: 10, h: 8 }, { left: 17, right: 0 }, { '--c-foot-left': '17.00%' }],
    ['a wide logo centred right of the middle', { x: 20, y: 85, w: 70, h: 10 }, { left: 0, right: 82 }, { '--c-foot-right': '60.00%' }],
    ['a logo whose bottom edge is exactly at 80 %', { x: 85, y: 70, w: 10, h: 10 }, { left: 0, right: 17 }, { '--c-foot-right': '17.00%' }],
  ])('%s', (_, box, insets, vars) => {
    const rules = rulesWith({ logo: { dataUrl: pngLogo, ...box } });
    expect(companyFooterInsets(rules)).toEqual(insets);
    expect(companyInsetVars(rules)).toEqual(vars);
  });
});

describe('company decor', () => {
  it('draws the shapes of the slide kind with valid fills and boxes only', () => {
    const rules = rulesWith({
      shapes: [
        { x: 0, y: 0, w: 100, h: 5, fill: '#1d4ed8', layer: 'all' },
        { x: 0, y: 0, w: 20, h: 100, fill: '#111111', layer: 'cover' },
        { x: 0, y: 95, w: 100, h: 5, fill: '#222222', layer: 'content' },
        { x: 0, y: 0, w: 10, h: 10, fill: 'url(https://example.com/t.png)', layer: 'all' },
        { x: 'left', y: 0, w: 10, h: 10, fill: '#333333', layer: 'all' },
      ],
    });
    expect(companyLayerShapes(rules, true)).toEqual([
      { x: 0, y: 0, w: 100, h: 5, fill: '#1D4ED8' },
      { x: 0, y: 0, w: 20, h: 100, fill: '#111111' },
    ]);
    expect(companyLayerShapes(rules, false).map((s) => s.fill)).toEqual(['#1D4ED8', '#222222']);
    expect(companyLayerShapes(rulesWith({ shapes: 'none' }), false)).toEqual([]);
  });

  it.each([
    ['a PNG data URL', pngLogo, true],
    ['a WebP data URL', 'data:image/webp;base64,UklGRg==', true],
    ['an SVG data URL', 'data:image/svg+xml;base64,PHN2Zz4=', false],
    ['a web address', 'https://example.com/logo.png', false],
    ['a script address', 'javascript:alert(1)', false],
    ['a data URL over the size limit', `data:image/png;base64,${'A'.repeat(307_200)}`, false],
  ])('keeps the logo for %s: %s', (_, dataUrl, kept) => {
    const logo = companyLogo(rulesWith({ logo: { dataUrl, x: 80, y: 5, w: 15, h: 8 } }));
    expect(logo !== null).toBe(kept);
  });
});
