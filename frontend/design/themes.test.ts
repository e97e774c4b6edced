import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import {
  applyBrand,
  headingFamilyStacks,
  resolveTheme,
  styleFontStacks,
  themeClassNames,
  themeCssVars,
  themePresetRecords,
  type ResolvedTheme,
} from './themes';
import { companyRulesToStyle, type CompanyTemplateRules } from './company';
import { patternCssVars } from './patterns';
import { scriptBaseFaces } from './fonts';
import type { ThemeBrand } from '../deck/types';

const baseStyle = {
  background: 'solid',
  bg: '#FFFFFF',
  bg2: null,
  angle: 0,
  fg: '#111111',
  muted: '#555555',
  accent: '#E4412B',
  accentText: '#C0301C',
  accent2: '#2D54C4',
  surface: '#F4F4F4',
  sectionBg: '#111111',
  sectionFg: '#FFFFFF',
  font: 'book-serif',
  weight: 600,
  tracking: -0.02,
  caps: false,
  italic: false,
  motif: 'plain',
  card: 'sharp',
  cover: 'bottom',
  photos: { ids: ['photo-1', 'photo-2'], cards: [], treatment: 'editorial' },
  skin: null as string | null,
};
const styleWith = (patch: Record<string, unknown>) => ({ ...baseStyle, ...patch });

const rules = {
  fileName: 'brand.pptx',
  slide: { widthPt: 960, heightPt: 540 },
  fonts: { heading: 'Noto Sans KR', body: 'Pretendard' },
  sizes: { title: 28, subtitle: 18, body: 16, small: 12 },
  colors: { text: '#222222', background: '#FFFFFF', accents: ['#2563EB'], palette: [] },
  titleAlign: 'left',
  titleColor: null,
  bullet: null,
  table: { headerBg: null, headerFg: null, bodyBg: null, bandBg: null, border: null, borderPt: 0, headerBold: false, fontPt: null, banded: false },
  shapes: [],
  logo: null,
  card: null,
  eyebrow: null,
  bulletRows: false,
  headingWeight: null,
  coverTitlePt: null,
} as CompanyTemplateRules;
const companyStyle = (patch: Record<string, unknown> = {}) =>
  ({ ...companyRulesToStyle({ ...rules, ...patch } as CompanyTemplateRules) }) as Record<string, unknown>;

const brand = (patch: Partial<ThemeBrand>): ThemeBrand => ({ logoUrl: null, accent: null, accent2: null, font: 'theme', ...patch });

const generatedPattern = {
  id: 'bold-grid',
  type: 'memphisBold',
  recipe: 'arrow-l/shard-r/band/none/tile/bar/natural/arrow/hard/16/graph/memphis/marker',
};

describe('resolveTheme from presets', () => {
  it.each([
    [undefined, 'editorial'],
    [null, 'editorial'],
    ['minimal', 'minimal'],
    ['sunset', 'sunset'],
    ['neon', 'editorial'],
    ['constructor', 'editorial'],
  ])('preset %j gives the %s record itself', (preset, id) => {
    expect(resolveTheme(preset, undefined)).toBe(themePresetRecords[id as keyof typeof themePresetRecords]);
  });

  it('ignores a style that is not a record', () => {
    expect(resolveTheme('riso', 'style' as never)).toBe(themePresetRecords.riso);
    expect(resolveTheme('riso', [] as never)).toBe(themePresetRecords.riso);
  });
});

describe('resolveTheme from a template style', () => {
  it.each([
    ['linear with a second colour', { background: 'linear', angle: 135, bg2: '#000000' }, 'linear-gradient(135deg, #FFFFFF, #000000)'],
    ['linear without a second colour', { background: 'linear', angle: 135, bg2: null }, '#FFFFFF'],
    ['radial with a second colour', { background: 'radial', bg2: '#000000' }, 'radial-gradient(120% 120% at 15% 10%, #FFFFFF, #000000)'],
    ['solid with a second colour', { background: 'solid', bg2: '#000000' }, '#FFFFFF'],
  ])('background: %s', (_, patch, background) => {
    const theme = resolveTheme('minimal', styleWith(patch));
    expect(theme.background).toBe(background);
    expect(theme.bgSolid).toBe('#FFFFFF');
  });

  it('takes the style fields as they are', () => {
    const theme = resolveTheme('minimal', styleWith({ caps: true, skin: 'sunlit', motif: 'dots' }));
    expect(theme).toMatchObject({
      id: 'style', fg: '#111111', accentText: '#C0301C', surface: '#F4F4F4', headingFont: 'serif', headingWeight: 600,
      headingTracking: -0.02, pptxHeadingFont: 'Georgia', pptxBodyFont: 'Arial', fontStack: styleFontStacks['book-serif'],
      caps: true, italic: false, motif: 'dots', card: 'sharp', cover: 'bottom', skin: 'sunlit', pattern: null,
      photos: baseStyle.photos,
    });
    expect(theme).not.toHaveProperty('corporate');
  });

  it('gives a font outside the classes the sans family and a face a file can name', () => {
    const theme = resolveTheme('minimal', styleWith({ font: 'comic' }));
    expect(theme.headingFont).toBe('sans');
    expect(theme).not.toHaveProperty('fontStack');
    expect(theme.pptxHeadingFont).toBe('Arial');
    expect(themeCssVars(theme)['--d-heading-font']).toBe(headingFamilyStacks.sans);
  });

  it('resolves a company style as a solid theme with the rules faces', () => {
    const theme = resolveTheme('minimal', { ...companyStyle(), background: 'linear', bg2: '#000000', tracking: 0.3, motif: 'dots' });
    expect(theme).toMatchObject({
      id: 'style', background: '#FFFFFF', bgSolid: '#FFFFFF', headingTracking: 0, motif: 'plain', card: 'soft',
      cover: 'bottom', caps: false, italic: false, photos: null, skin: null, headingWeight: 700,
      pptxHeadingFont: 'Noto Sans KR', pptxBodyFont: 'Pretendard',
      fontStack: `"Noto Sans KR", ${styleFontStacks.inter}`,
      bodyFontStack: `"Pretendard", ${styleFontStacks.inter}`,
    });
    expect(theme.corporate).toMatchObject({ fileName: 'brand.pptx' });
    expect(theme).not.toHaveProperty('pattern');
  });

  it('replaces company colours that fail the colour rules by the ones the rules imply', () => {
    const derived = companyStyle();
    const theme = resolveTheme(null, { ...derived, fg: 'url(https://example.com/t)', accent: '#2563eb', sectionFg: 7 });
    expect(theme.fg).toBe(derived.fg);
    expect(theme.accent).toBe('#2563EB');
    expect(theme.sectionFg).toBe(derived.sectionFg);
  });

  it('quotes company faces so they cannot leave their CSS string', () => {
    // Names outside the reader's face form are not taken at all; the fallback face is quoted.
    const theme = resolveTheme(null, companyStyle({ fonts: { heading: 'Evil"; x: url(a)\n', body: 'B\\"' } }));
    expect(theme.fontStack).toBe(`"Arial", ${styleFontStacks.inter}`);
    expect(theme.bodyFontStack).toBe(`"Arial", ${styleFontStacks.inter}`);
    const named = resolveTheme(null, companyStyle({ fonts: { heading: "Noto Sans KR", body: "D'Nealian 2.0" } }));
    expect(named.fontStack).toBe(`"Noto Sans KR", ${styleFontStacks.inter}`);
    expect(named.bodyFontStack).toBe(`"D'Nealian 2.0", ${styleFontStacks.inter}`);
  });

  it('never fails on company rules with missing parts', () => {
    const theme = resolveTheme(null, { corporate: {} });
    expect(theme.bgSolid).toMatch(/^#[0-9A-F]{6}$/);
    expect(() => themeClassNames(theme)).not.toThrow();
    expect(themeCssVars(theme)['--d-fg']).toMatch(/^#[0-9A-F]{6}$/);
  });
});

describe('applyBrand', () => {
  const minimal = themePresetRecords.minimal;

  it.each([
    ['no brand', undefined],
    ['null', null],
    ['a brand that sets nothing', brand({})],
  ])('returns the same record for %s', (_, b) => {
    expect(applyBrand(minimal, b)).toBe(minimal);
  });

  it.each([
    ['a pale accent keeps the readable accent text', minimal, brand({ accent: '#FFD400' }), { accent: '#FFD400', accentText: '#2563EB' }],
    ['a dark accent becomes the accent text too', minimal, brand({ accent: '#1D4ED8' }), { accent: '#1D4ED8', accentText: '#1D4ED8' }],
    ['lower case is kept as given', minimal, brand({ accent: '#12ab34' }), { accent: '#12ab34' }],
    ['a named colour is ignored', minimal, brand({ accent: 'red' }), { accent: '#2563EB' }],
    ['five hex digits are ignored', minimal, brand({ accent: '#12345' }), { accent: '#2563EB' }],
    ['a second accent', minimal, brand({ accent2: '#00AA55' }), { accent2: '#00AA55', accent: '#2563EB' }],
    // The rgba surface of sunset is left out of the readability test.
    ['only the solid background is tested on sunset', themePresetRecords.sunset, brand({ accent: '#1D4ED8' }), { accentText: '#1D4ED8' }],
    // Readable on the background (4.77:1) but not on the cards (4.29:1).
    ['a surface it cannot be read on keeps the accent text', themePresetRecords.editorial, brand({ accent: '#6B6B6B' }), { accent: '#6B6B6B', accentText: '#B0412A' }],
  ])('%s', (_, theme, b, expected) => {
    const branded = applyBrand(theme, b);
    expect(branded).not.toBe(theme);
    expect(branded).toMatchObject(expected);
  });

  it('copies the theme for a logo alone', () => {
    const branded = applyBrand(minimal, brand({ logoUrl: 'https://example.com/logo.png' }));
    expect(branded).not.toBe(minimal);
    expect(branded).toEqual(minimal);
  });

  it.each([
    ['mono', 'Courier New'],
    ['serif', 'Georgia'],
    ['sans', 'Arial'],
  ] as const)('sets the heading font %s and drops the style stack', (font, face) => {
    const styled = resolveTheme(null, styleWith({ caps: true, italic: true }));
    const branded = applyBrand(styled, brand({ font }));
    expect(branded).toMatchObject({ headingFont: font, pptxHeadingFont: face, caps: false, italic: false });
    expect(branded).not.toHaveProperty('fontStack');
    expect(styled.fontStack).toBe(styleFontStacks['book-serif']);
    const vars = themeCssVars(branded);
    expect(vars['--d-heading-font']).toBe(headingFamilyStacks[font]);
    expect(vars['--d-heading-case']).toBe('none');
    expect(vars['--d-heading-style']).toBe('normal');
  });

  it('keeps the rest of a company theme', () => {
    const company = resolveTheme(null, companyStyle());
    const branded = applyBrand(company, brand({ accent: '#1D4ED8', font: 'serif' }));
    expect(branded.corporate).toBe(company.corporate);
    expect(branded.bodyFontStack).toBe(company.bodyFontStack);
    expect(branded.sectionBg).toBe(company.sectionBg);
  });
});

describe('themeClassNames', () => {
  const companyTheme = (patch: Record<string, unknown>) => resolveTheme(null, companyStyle(patch));
  const card = { bg: '#F5F5F5', fg: '#111111', radiusPt: 8 };

  it.each([
    ['a preset', themePresetRecords.riso, 'deck-theme-riso'],
    [
      'a company theme with bullet, centred titles, cards and rows',
      companyTheme({ bullet: '•', titleAlign: 'center', card, bulletRows: true }),
      'deck-corp deck-corp-bullet deck-corp-center deck-corp-card deck-corp-rows',
    ],
    ['rows without card rules', companyTheme({ bulletRows: true, titleAlign: 'right' }), 'deck-corp deck-corp-right'],
    ['an eyebrow', companyTheme({ eyebrow: { sizePt: 11, case: 'upper' } }), 'deck-corp deck-corp-eyebrow'],
    ['an alignment outside the three', companyTheme({ titleAlign: 'center x' }), 'deck-corp'],
    ['card rules with unusable colours', companyTheme({ card: { bg: 'white', fg: '#111111', radiusPt: 4 } }), 'deck-corp'],
    ['a legacy skin', resolveTheme(null, styleWith({ skin: 'emerald-editorial' })), 'deck-theme-skin deck-skin-emerald-editorial'],
    ['a kit skin', resolveTheme(null, styleWith({ skin: 'sunlit' })), 'deck-theme-skin deck-skin-sunlit deck-kit'],
    [
      'a design',
      resolveTheme(null, styleWith({ skin: 'swiss-grid' })),
      'deck-theme-skin deck-skin-swiss-grid deck-kit deck-pat pat-c-type pat-b-corner pat-s-split pat-d-grid pat-k-line pat-h-underline pat-f-mono pat-l-square pat-p-none',
    ],
    [
      'a generated template',
      resolveTheme(null, styleWith({ skin: 'pattern-v2', pattern: generatedPattern })),
      'deck-theme-skin deck-skin-pattern-v2 deck-kit deck-pat pat-v2 pat-c-arrow-l pat-b-shard-r pat-s-band pat-d-none pat-k-tile pat-h-bar pat-f-natural pat-l-arrow pat-p-hard pat-u-graph pat-x-memphis pat-xv-1 pat-t-marker',
    ],
    ['a skin outside the table', resolveTheme(null, styleWith({ skin: 'x onmouseover=y' })), 'deck-theme-skin'],
    [
      'a skinless style with duotone photos',
      resolveTheme(null, styleWith({ motif: undefined, card: undefined, cover: undefined, photos: { ids: ['a'], treatment: 'duotone' } })),
      'deck-theme-style deck-motif-plain deck-card-soft deck-cover-bottom deck-photos-duotone',
    ],
    [
      'a skinless style with known words',
      resolveTheme(null, styleWith({ motif: 'split-tone', card: 'glass', cover: 'split', photos: null })),
      'deck-theme-style deck-motif-split-tone deck-card-glass deck-cover-split',
    ],
    [
      'a skinless style with words outside the lists',
      resolveTheme(null, styleWith({ motif: 'a b', card: 'rounded"', cover: 'left', photos: { ids: ['a'], treatment: 'sepia' } })),
      'deck-theme-style deck-motif-plain deck-card-soft deck-cover-bottom',
    ],
  ])('%s', (_, theme, expected) => {
    expect(themeClassNames(theme)).toBe(expected);
  });

  it('only ever gives class names made of lower-case words', () => {
    const text = fc.oneof(fc.string(), fc.constantFrom('sunlit', 'pattern-v2', 'swiss-grid', 'grid', 'none'));
    fc.assert(
      fc.property(text, text, text, text, text, text, (skin, motif, card, cover, treatment, recipe) => {
        const pattern = { id: skin, type: 'jakarta', recipe };
        for (const style of [
          styleWith({ skin, pattern }),
          styleWith({ skin: null, motif, card, cover, photos: { ids: ['a'], treatment } }),
        ]) {
          for (const cls of themeClassNames(resolveTheme(null, style)).split(' ')) {
            expect(cls).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
          }
        }
      }),
      { numRuns: 300 },
    );
  });
});

describe('themeCssVars', () => {
  it('writes the fifteen theme variables of a preset in order', () => {
    expect(Object.entries(themeCssVars(themePresetRecords.midnight))).toEqual([
      ['--d-bg', 'radial-gradient(120% 90% at 85% 0%, #1B2550 0%, #0B1020 55%)'],
      ['--d-bg-solid', '#0B1020'],
      ['--d-fg', '#EEF1FF'],
      ['--d-muted', '#9AA3C7'],
      ['--d-accent', '#7C9CFF'],
      ['--d-accent-text', '#7C9CFF'],
      ['--d-accent2', '#45E0C8'],
      ['--d-surface', '#151C36'],
      ['--d-section-bg', '#7C9CFF'],
      ['--d-section-fg', '#0B1020'],
      ['--d-heading-weight', '650'],
      ['--d-heading-tracking', '-0.025em'],
      ['--d-heading-font', headingFamilyStacks.sans],
      ['--d-heading-case', 'none'],
      ['--d-heading-style', 'normal'],
    ]);
  });

  it.each([
    ['editorial', 'serif'],
    ['sunset', 'serif'],
    ['minimal', 'sans'],
  ] as const)('%s headings use the %s family stack', (preset, family) => {
    expect(themeCssVars(themePresetRecords[preset])['--d-heading-font']).toBe(headingFamilyStacks[family]);
  });

  it('writes capitals, italics and the style stack of a style theme', () => {
    const vars = themeCssVars(resolveTheme(null, styleWith({ caps: true, italic: true, font: 'mono' })));
    expect(vars).toMatchObject({
      '--d-heading-case': 'uppercase',
      '--d-heading-style': 'italic',
      '--d-heading-tracking': '-0.02em',
      '--d-heading-font': styleFontStacks.mono,
    });
  });

  it('adds the company variables after the theme variables', () => {
    const keys = Object.keys(themeCssVars(resolveTheme(null, companyStyle({ bullet: '•' }))));
    expect(keys.slice(0, 16)).toEqual([
      '--d-bg', '--d-bg-solid', '--d-fg', '--d-muted', '--d-accent', '--d-accent-text', '--d-accent2', '--d-surface',
      '--d-section-bg', '--d-section-fg', '--d-heading-weight', '--d-heading-tracking', '--d-heading-font',
      '--d-heading-case', '--d-heading-style', '--d-body-font',
    ]);
    expect(keys).toContain('--c-bullet');
    expect(keys.some((k) => k.startsWith('--p-'))).toBe(false);
  });

  it.each([
    ['a design', styleWith({ skin: 'swiss-grid' }), patternCssVars('swiss-grid', null)],
    ['a generated template', styleWith({ skin: 'pattern-v2', pattern: generatedPattern }), patternCssVars('pattern-v2', generatedPattern)],
  ])('adds the pattern variables of %s', (_, style, pattern) => {
    const vars = themeCssVars(resolveTheme(null, style));
    expect(Object.keys(pattern).length).toBeGreaterThan(10);
    expect(vars).toMatchObject(pattern);
  });

  // Theme headings and company body text in Korean, Thai or Arabic must reach a bundled face before
  // the generic family hands them to a system that may have none.
  const scriptTail = new RegExp(`, ${scriptBaseFaces.map((f) => `"${f}"`).join(', ')}, (system-ui, )?(sans-serif|serif|monospace)$`);
  it.each([
    ['a serif preset', resolveTheme('editorial'), ['--d-heading-font']],
    ['a sans preset', resolveTheme('midnight'), ['--d-heading-font']],
    ['a style theme', resolveTheme(null, styleWith({ font: 'typewriter' })), ['--d-heading-font']],
    ['a branded style theme', applyBrand(resolveTheme(null, styleWith({})), brand({ font: 'mono' })), ['--d-heading-font']],
    ['a company theme', resolveTheme(null, companyStyle()), ['--d-heading-font', '--d-body-font']],
    ['a serif company theme', resolveTheme(null, companyStyle({ fonts: { heading: 'Batang', body: 'Gulim' } })), ['--d-heading-font', '--d-body-font']],
  ] as const)('%s names the bundled script faces before the generic families', (_name, theme, names) => {
    const vars = themeCssVars(theme);
    for (const name of names) expect(vars[name], name).toMatch(scriptTail);
  });

  it('adds nothing for a curated skin without a recipe', () => {
    expect(Object.keys(themeCssVars(resolveTheme(null, styleWith({ skin: 'sunlit' }))))).toHaveLength(15);
  });

  it('leaves out values that are not texts or finite numbers', () => {
    const theme = { ...themePresetRecords.minimal, fg: { evil: true }, headingWeight: Number.NaN, headingTracking: '1' } as unknown as ResolvedTheme;
    const vars = themeCssVars(theme);
    expect(vars).not.toHaveProperty('--d-fg');
    expect(vars).not.toHaveProperty('--d-heading-weight');
    expect(vars).not.toHaveProperty('--d-heading-tracking');
    expect(vars['--d-bg']).toBe('#FFFFFF');
  });
});

// ---- styles from strangers --------------------------------------------------------------------

describe('theme functions with hostile style values', () => {
  const loads = /url\(|image-set|image\(|element\(|cross-fade|\\|;|@import|expression/i;
  const hostileColours = [
    'url(https://tracker.example/opened.png)',
    'image-set("https://t.example/a.png" 1x)',
    '#111111; background-image: url(//t.example/x)',
    'linear-gradient(#000, #fff), url(https://t.example/y)',
    'var(--x, url(https://t.example/z))',
    'red',
  ];
  const fields = ['bg', 'fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg'] as const;
  const themeField = { bg: 'bgSolid' } as Record<string, keyof ResolvedTheme>;

  it.each(fields.flatMap((field) => hostileColours.map((value) => [field, value] as const)))(
    '%s = %s takes the preset value and never reaches a variable',
    (field, value) => {
      const theme = resolveTheme('midnight', styleWith({ [field]: value, bg2: field === 'bg' ? '#000000' : null, background: 'linear' }));
      const key = themeField[field] ?? (field as keyof ResolvedTheme);
      expect(theme[key]).toBe(themePresetRecords.midnight[key]);
      const vars = themeCssVars(theme);
      for (const [name, v] of Object.entries(vars)) expect(loads.test(v), `${name}: ${v}`).toBe(false);
    },
  );

  it.each([
    ['bg2', 'url(https://t.example/a)', 'background', '#FFFFFF'],
    ['angle', 'url(x)', 'background', 'linear-gradient(0deg, #FFFFFF, #000000)'],
    ['angle', 1e300, 'background', 'linear-gradient(0deg, #FFFFFF, #000000)'],
    ['weight', 1e300, 'headingWeight', 650],
    ['weight', -1, 'headingWeight', 650],
    ['weight', 'bold', 'headingWeight', 650],
    ['tracking', 1e300, 'headingTracking', -0.025],
    ['tracking', -5, 'headingTracking', -0.025],
    ['caps', 'yes', 'caps', false],
  ])('%s of %s gives %s %s', (field, value, key, expected) => {
    const patch = field === 'bg2' ? { bg2: value, background: 'linear' } : { bg2: '#000000', background: 'linear', [field]: value };
    const theme = resolveTheme('minimal', styleWith(patch));
    expect(theme[key as keyof ResolvedTheme]).toEqual(expected);
  });

  it('writes numbers in range and the preset gradient into the stage variables', () => {
    const vars = themeCssVars(resolveTheme('sunset', styleWith({ bg: 'url(x)', weight: 1e300, tracking: 1e300 })));
    expect(vars['--d-bg']).toBe(themePresetRecords.sunset.background);
    expect(vars['--d-heading-weight']).toBe('400');
    expect(vars['--d-heading-tracking']).toBe('-0.02em');
  });

  it.each([
    ['background', 'url(https://t.example/a.png)'],
    ['background', 'linear-gradient(90deg, #fff, #000), url(https://t.example/a.png)'],
    ['background', 'radial-gradient(circle, image-set("x" 1x), #000)'],
    ['fg', 'rgb(0 0 0 / 0.5) url(x)'],
    ['surface', '#FFF;x:url(a)'],
  ])('themeCssVars replaces a built theme whose %s is %s', (field, value) => {
    const theme = { ...themePresetRecords.editorial, [field]: value } as ResolvedTheme;
    const vars = themeCssVars(theme);
    for (const v of Object.values(vars)) expect(loads.test(v)).toBe(false);
  });

  it('keeps the presets and style gradients as they are', () => {
    for (const preset of Object.values(themePresetRecords)) {
      expect(themeCssVars(preset)['--d-bg']).toBe(preset.background);
      expect(themeCssVars(preset)['--d-surface']).toBe(preset.surface);
    }
    const radial = resolveTheme('minimal', styleWith({ background: 'radial', bg2: '#000000' }));
    expect(themeCssVars(radial)['--d-bg']).toBe('radial-gradient(120% 120% at 15% 10%, #FFFFFF, #000000)');
  });

  it('a font stack that is not family names gives way to the family stack', () => {
    const theme = { ...themePresetRecords.minimal, fontStack: 'x, url(https://t.example/f.woff)' } as ResolvedTheme;
    expect(themeCssVars(theme)['--d-heading-font']).toBe(headingFamilyStacks.sans);
  });

  it('looks at no more than 64 photo ids however many the style lists', () => {
    const ids = Array.from({ length: 250000 }, (_, i) => `photo-${100000000 + i}-abcdef`);
    const theme = resolveTheme('minimal', styleWith({ photos: { ids, cards: ids, treatment: 'editorial' } }));
    expect(theme.photos!.ids).toHaveLength(64);
    expect(theme.photos!.cards).toHaveLength(64);
  });

  it('company rules with hostile values give bounded variables', () => {
    const theme = resolveTheme(null, {
      ...companyRulesToStyle(rules as unknown as CompanyTemplateRules),
      weight: 1e300,
      corporate: {
        ...rules,
        bullet: '•'.repeat(2_000_000),
        sizes: { title: 1e300, subtitle: -1, body: 16, small: 12 },
        eyebrow: { sizePt: 1e300, case: 'upper', prefix: 'N'.repeat(2_000_000) },
        card: { bg: '#FFFFFF', fg: '#000000', radiusPt: 1e300 },
        table: { ...rules.table, borderPt: 1e300, fontPt: 1e300 },
      },
    });
    expect(theme.headingWeight).toBe(700);
    const vars = themeCssVars(theme);
    expect(vars['--c-bullet']).toBe('"•"');
    expect(vars['--c-eyebrow-prefix']).toBe(`"${'N'.repeat(40)}" `);
    expect(vars['--c-title']).toBe('240');
    expect(vars['--c-sub']).toBe('12');
    expect(vars['--c-eyebrow']).toBe('240');
    expect(vars['--cc-r']).toBe('120');
    expect(vars['--t-border-w']).toBe('max(1px, calc(var(--u) * 12))');
    expect(vars['--t-font']).toBe('240');
    expect(vars['--d-heading-weight']).toBe('700');
  });
});
