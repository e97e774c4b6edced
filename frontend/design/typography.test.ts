import { describe, expect, it } from 'vitest';
import { typeGlyphWidths, typographyTypes, type TypographyType } from './data/typographyTypes';
import { koreanDisplayFonts, koreanPairs, scriptFaceTables, scriptGlyphWidths } from './data/scriptFonts';
import { designRows } from './data/designs';
import { generatedRows } from './data/generated';
import { fallbackStacks, fontRegistry, fontStackFor, scriptBaseFaces } from './fonts';
import {
  glyphWidthsOf,
  headingFamilyOf,
  headingFamilyStacks,
  longestWordWidth,
  patternFontUrls,
  patternType,
  scriptFontUrls,
  scriptFonts,
  scriptPatternVars,
  styleFontStackOf,
  styleFontStacks,
  stylePptxFaceOf,
  type ScriptName,
} from './typography';

const typeKeys = `swiss, grotesk, neo, bauhaus, geometric, friendly, rounded, kids, jakarta, sora, unbounded, syne,
bricolage, cinema, anton, oswald, shoulders, orbit, hud, rajdhani, pixel, playfair, abril, bodoni, cormorant, fraunces,
dmserif, lora, academia, deco, limelight, cinzel, marcellus, oldpaper, blackletter, groovy, righteous, comic, chalk,
hand, typewriter, amatic, fiesta, rye, wedding, josefin, italiana, outfit, lexend, quicksand, rubik, dmsans,
nunitoSans, plex, mbb, libre, krGothic, krImpact, krRetro, krSerif, krMyeongjo, krCute, krThesis, jpGothic, jpMincho,
jpOld, jpKaku, jpBrush, jpRound, jpRetro, jpImpact, jpNote, zhSans, zhLight, zhSerif, zhSerifLight, zhBrush, zhGuochao,
zhCute, zhXiaowei, zhWenkai, tcSans, tcSerif, devanagari, indianKids, yatra, thai, thaiFormal, thaiCute, kufi, naskh,
cairo, arabicGov, viet, vietSerif, russo, philosopher, scrapMarker, scrapType, scrapSerif, scrapNote, y2kBubble,
y2kPixel, y2kSpace, y2kBlock, y2kSoft, washSerif, washScript, washCaslon, washPlay, memphisBold, memphisFun,
memphisRound, memphisCond, holoSpace, holoSoft, holoExo, acidHeavy, acidGothic, acidGrotesk, acidAntonio, neonWide,
neonTube, neonTek, neonOx, chalkHand, chalkPrint, chalkMark, newsDidone, newsOld, newsBlack, newsSlab, luxTenor,
luxPrata, luxGilda, luxForum, auroraUrban, auroraHanken, boldUltra, boldSchib, boldSpartan, boldAlfa, groovyChewy,
groovyGloock, pixelPress, pixelScreen, botanicVoll, botanicCrim, risoZilla, risoRok, collageBitter, blueprintPlex,
blueprintTek, cuteRound, cuteSniglet, cuteLucky, corpFig, corpRed, partyBubble, partyLilita, partyShade, vowsAllura,
vowsParis, vowsGarden, menuChewy, menuPacifico, menuSlab, tripBebas, tripYoung, tripType, sportTeko, sportSaira,
sportShoulders, gameRusso, gameTek, careLexend, careOutfit, estateTenor, estateUrban, clayTitan, claySniglet,
kidsLucky, kidsGochi, histCinzel, histFell, gigAnton, gigBowlby, lookDidot, lookInstr, doodleGloria, doodleMarker,
blockAnton, blockBric, grainSyne, grainUnb, scapeMerri`.split(/,\s*/);

const types = Object.values(typographyTypes);
const count = (test: (t: TypographyType) => boolean) => types.filter(test).length;
const range = (values: (number | undefined)[]) => {
  const present = values.filter((v): v is number => v !== undefined);
  return [Math.min(...present), Math.max(...present)];
};
const generatedTypeKeys = new Set(generatedRows.map((row) => row[5]));
const designTypeKeys = new Set(designRows.map((row) => row[5]));

describe('typography type data', () => {
  it('has the 196 keys in table order', () => {
    expect(typeKeys).toHaveLength(196);
    expect(Object.keys(typographyTypes)).toEqual(typeKeys);
  });

  it('has the stated counts of optional fields and flags', () => {
    expect({
      script: count((t) => t.script !== undefined),
      scale: count((t) => t.scale !== undefined),
      labelTrack: count((t) => t.labelTrack !== undefined),
      caps: count((t) => t.caps === true),
      italic: count((t) => t.italic === true),
      labelCapsOff: count((t) => t.labelCaps === false),
    }).toEqual({ script: 19, scale: 110, labelTrack: 97, caps: 40, italic: 9, labelCapsOff: 15 });
  });

  it.each([
    ['hw', (t: TypographyType) => t.hw, [300, 900]],
    ['track', (t: TypographyType) => t.track, [-0.05, 0.08]],
    ['lh', (t: TypographyType) => t.lh, [0.84, 1.26]],
    ['scale', (t: TypographyType) => t.scale, [0.68, 1.56]],
    ['labelTrack', (t: TypographyType) => t.labelTrack, [0.02, 0.32]],
  ] as const)('spans the range of %s', (_, field, expected) => {
    expect(range(types.map(field))).toEqual(expected);
  });

  it('names only registered families', () => {
    for (const t of types) for (const family of [t.display, t.body, t.label, t.script]) if (family) expect(fontRegistry.has(family), family).toBe(true);
  });

  it.each([
    ['swiss', { display: 'Inter Tight', body: 'Inter', label: 'IBM Plex Mono', hw: 800, track: -0.035, lh: 0.98 }],
    ['bauhaus', { display: 'Jost', body: 'Work Sans', label: 'Jost', hw: 700, track: 0.02, lh: 1, caps: true }],
    ['anton', { display: 'Anton', body: 'Inter', label: 'Special Elite', hw: 400, track: 0, lh: 0.98, scale: 1.18, caps: true }],
    ['jakarta', { display: 'Plus Jakarta Sans', body: 'Inter', label: 'Plus Jakarta Sans', hw: 700, track: -0.03, lh: 1.05 }],
    [
      'washScript',
      { display: 'Forum', body: 'Lora', label: 'Lora', script: 'Allura', hw: 400, track: 0.01, lh: 1.08, labelTrack: 0.02, labelCaps: false },
    ],
    [
      'chalkHand',
      { display: 'Rock Salt', body: 'Schoolbell', label: 'Schoolbell', hw: 400, track: 0, lh: 1.24, scale: 0.68, labelTrack: 0.02, labelCaps: false },
    ],
  ])('keeps the telling row %s', (key, row) => {
    expect(typographyTypes[key]).toEqual(row);
  });

  it('matches the types the source rows use: 142 generated, 93 design, 41 shared, two unused', () => {
    const shared = [...designTypeKeys].filter((k) => generatedTypeKeys.has(k));
    expect(generatedTypeKeys.size).toBe(142);
    expect(designTypeKeys.size).toBe(93);
    expect(shared).toHaveLength(41);
    const unused = typeKeys.filter((k) => !generatedTypeKeys.has(k) && !designTypeKeys.has(k));
    expect(unused).toEqual(['jpImpact', 'viet']);
  });
});

describe('glyph width data', () => {
  it('has widths for exactly the generated templates\u2019 types, within range', () => {
    expect(new Set(Object.keys(typeGlyphWidths))).toEqual(generatedTypeKeys);
    const widths = Object.values(typeGlyphWidths);
    expect(range(widths.map((w) => w.display))).toEqual([0.328, 0.96]);
    expect(range(widths.map((w) => w.word))).toEqual([0.42, 1.129]);
  });

  it.each([
    ['jakarta', 0.478, 0.59],
    ['anton', 0.421, 0.526],
    ['chalkHand', 0.625, 0.919],
    ['cormorant', 0.396, 0.555],
    ['y2kPixel', 0.528, 0.692],
    ['swiss', 0.58, 0.64],
    ['no-such-type', 0.58, 0.64],
  ])('%s has display %d and word %d', (key, display, word) => {
    expect(glyphWidthsOf(key)).toEqual({ display, word });
  });
});

describe('script table data', () => {
  it('lists 31 Korean display fonts and 143 Korean pairs', () => {
    expect(koreanDisplayFonts.size).toBe(31);
    expect(koreanPairs.size).toBe(143);
    expect(new Set(koreanPairs.keys())).toEqual(new Set([...generatedTypeKeys, 'krImpact']));
    expect(koreanDisplayFonts.get('Gaegu')).toEqual({ weight: 700, category: 'hand' });
    expect(koreanPairs.get('lora')).toEqual({ display: 'Gowun Batang', body: 'Noto Sans KR' });
  });

  it('has 67 script glyph widths in range, with the stated examples', () => {
    expect(scriptGlyphWidths.size).toBe(67);
    expect(range([...scriptGlyphWidths.values()])).toEqual([0.325, 1.024]);
    for (const [key, width] of [
      ['hangul:Jua', 0.687],
      ['han:Noto Sans SC', 1],
      ['kana:Klee One', 0.997],
      ['arab:Amiri', 0.325],
      ['cyrl:Montserrat', 0.651],
      ['thai:Kanit', 0.449],
      ['viet:Be Vietnam Pro', 0.485],
    ] as const) {
      expect(scriptGlyphWidths.get(key)).toBe(width);
    }
  });

  it('names only registered families', () => {
    const families = [
      ...koreanDisplayFonts.keys(),
      ...[...koreanPairs.values()].flatMap((p) => [p.display, p.body]),
      ...[...scriptFaceTables.values()].flatMap((t) => [t.body, ...Object.values(t.faces).map((f) => f!.family)]),
    ];
    for (const family of families) expect(fontRegistry.has(family), family).toBe(true);
  });
});

describe('patternType and patternFontUrls', () => {
  const url = (spec: string) => `/css2?family=${spec}&display=swap`;

  it.each([
    ['pattern-v2', { id: 'x', type: 'anton', recipe: '' }, 'anton'],
    ['pattern-v2', { id: 'x', type: 'nope', recipe: '' }, 'jakarta'],
    ['pattern-v2', { id: 'x', type: '__proto__', recipe: '' }, 'jakarta'],
    ['pattern-v2', { id: 'x', recipe: '' }, 'jakarta'],
    ['swiss-grid', null, 'swiss'],
  ])('skin %s with %j takes the type %s', (skin, ref, key) => {
    expect(patternType(skin, ref)).toBe(typographyTypes[key]);
  });

  it.each([['sunlit'], ['pattern-v2'], ['toString']])('skin %s without a pattern has no type', (skin) => {
    expect(patternType(skin, null)).toBeNull();
  });

  it('links only Inter Tight and IBM Plex Mono for the swiss design', () => {
    expect(patternFontUrls('swiss-grid', null)).toEqual([url('Inter+Tight:wght@400..900'), url(fontRegistry.get('IBM Plex Mono')!.spec!)]);
  });

  it('drops repeated faces and keeps display, body, label, script order', () => {
    const urls = patternFontUrls('pattern-v2', { id: 'linen-veil', type: 'washScript', recipe: '' });
    expect(urls).toEqual([url(fontRegistry.get('Forum')!.spec!), url(fontRegistry.get('Lora')!.spec!), url('Allura')]);
  });

  it('gives nothing without a skin or a type', () => {
    expect(patternFontUrls(null, { id: 'x', type: 'anton', recipe: '' })).toEqual([]);
    expect(patternFontUrls('sunlit', null)).toEqual([]);
  });
});

describe('scriptFonts', () => {
  it.each<[string | undefined, ScriptName, { display: string; body: string; weight: number }]>([
    ['rounded', 'hangul', { display: 'Jua', body: 'Gowun Dodum', weight: 400 }],
    ['rounded', 'kana', { display: 'Zen Maru Gothic', body: 'Zen Kaku Gothic New', weight: 900 }],
    ['rounded', 'han', { display: 'ZCOOL KuaiLe', body: 'Noto Sans SC', weight: 400 }],
    // A mono Korean face has no Thai match and takes the Thai sans face.
    ['sora', 'thai', { display: 'Kanit', body: 'Sarabun', weight: 700 }],
    ['sora', 'cyrl', { display: 'JetBrains Mono', body: 'PT Sans', weight: 700 }],
    ['krSerif', 'arab', { display: 'Amiri', body: 'Tajawal', weight: 700 }],
    ['chalkHand', 'deva', { display: 'Baloo 2', body: 'Mukta', weight: 600 }],
    // Without a pair: by the class of the display family.
    ['swiss', 'hangul', { display: 'Noto Sans KR', body: 'Noto Sans KR', weight: 800 }],
    ['playfair', 'hangul', { display: 'Noto Serif KR', body: 'Noto Sans KR', weight: 800 }],
    ['playfair', 'kana', { display: 'Shippori Mincho', body: 'Zen Kaku Gothic New', weight: 800 }],
    ['wedding', 'viet', { display: 'Playfair Display', body: 'Be Vietnam Pro', weight: 800 }],
    ['no-such-type', 'viet', { display: 'Be Vietnam Pro', body: 'Be Vietnam Pro', weight: 800 }],
    [undefined, 'hangul', { display: 'Noto Sans KR', body: 'Noto Sans KR', weight: 800 }],
  ])('type %s on %s slides', (type, script, expected) => {
    expect(scriptFonts({ id: 'x', type, recipe: '' }, script)).toEqual(expected);
  });
});

describe('scriptPatternVars and scriptFontUrls', () => {
  const ref = (type: string) => ({ id: 'x', type, recipe: '' });

  it('is empty when either argument is missing', () => {
    expect(scriptPatternVars(null, 'hangul')).toEqual({});
    expect(scriptPatternVars(ref('rounded'), null)).toEqual({});
    expect(scriptFontUrls(null, 'kana')).toEqual([]);
    expect(scriptFontUrls(ref('rounded'), null)).toEqual([]);
  });

  it('switches off the type settings on a Korean slide', () => {
    expect(Object.entries(scriptPatternVars(ref('rounded'), 'hangul'))).toEqual([
      ['--p-display', fontStackFor('Jua')],
      ['--p-body', fontStackFor('Gowun Dodum')],
      ['--p-label', fontStackFor('Gowun Dodum')],
      ['--p-script', fontStackFor('Jua')],
      ['--p-hw', '400'],
      ['--p-case', 'none'],
      ['--p-hstyle', 'normal'],
      ['--p-track', '0em'],
      ['--p-lh', '1.24'],
      ['--p-scale', '1'],
      ['--p-lcase', 'none'],
      ['--p-ltrack', '0.02em'],
      ['--p-gw', '0.687'],
      ['--p-lw', '0.728'],
    ]);
  });

  it.each<[string, ScriptName, Record<string, string | undefined>]>([
    ['krSerif', 'arab', { '--p-lh': '1.66', '--lhx': '1.66', '--p-track': '0em', '--p-gw': '0.325', '--p-lw': '0.345' }],
    ['rounded', 'deva', { '--p-lh': '1.56', '--lhx': '1.56', '--p-gw': '0.62', '--p-lw': '0.657' }],
    ['sora', 'thai', { '--p-lh': '1.46', '--lhx': '1.46', '--p-gw': '0.449', '--p-lw': '0.476' }],
    ['swiss', 'cyrl', { '--p-lh': '1.12', '--lhx': undefined, '--p-track': '-0.01em', '--p-gw': '0.651', '--p-lw': '0.69' }],
    ['swiss', 'viet', { '--p-track': '-0.01em', '--p-gw': '0.485', '--p-lw': '0.514' }],
    ['rounded', 'han', { '--p-lh': '1.24', '--lhx': undefined, '--p-gw': '0.98', '--p-lw': '1.039' }],
  ])('type %s on %s slides', (type, script, expected) => {
    const vars = scriptPatternVars(ref(type), script);
    for (const [name, value] of Object.entries(expected)) expect(vars[name], name).toBe(value);
  });

  it('links one stylesheet when display and body are the same family', () => {
    expect(scriptFontUrls(ref('holoSoft'), 'hangul')).toHaveLength(1);
    expect(scriptFontUrls(ref('rounded'), 'kana')).toHaveLength(2);
    expect(scriptFontUrls(ref('swiss'), 'han')).toEqual(['/css2?family=Noto+Sans+SC:wght@300..900&display=swap']);
  });
});

describe('longestWordWidth', () => {
  it.each([
    ['Growth', 5.9],
    ['MMMM', 6.4],
    ['a', 4],
    ['', 4],
    ['   ', 4],
    ['We grow  Wonderfully\tfast', 10],
    ['iiiiiii', 4.2],
    ['IIIIIII', 4.2],
    ['ДДДД', 5],
    ['Ship it!', 4],
    ['日本語のプレゼンテーションの題名はとても長い', 5.5],
    ['Internationalization 国際化', 5.5],
    ['ภาษาไทยยาวมากมากมาก', 5.5],
    ['Привет', 6.25],
  ])('%j gives %d', (text, width) => {
    expect(longestWordWidth(text)).toBe(width);
  });

  it('never leaves 4..5.5 for Japanese titles and always has two decimals at most', () => {
    for (const title of ['短い', '今期の売上と来期の見通しについての報告', 'AI時代のマーケティング戦略']) {
      const width = longestWordWidth(title);
      expect(width).toBeGreaterThanOrEqual(4);
      expect(width).toBeLessThanOrEqual(5.5);
    }
    for (const text of ['lllll', 'ffffffff', "t'r.i,l", 'WwMm iltr']) expect(Math.round(longestWordWidth(text) * 100) / 100).toBe(longestWordWidth(text));
  });
});

describe('style font classes', () => {
  it.each([
    ['mono', 'mono', 'Courier New'],
    ['typewriter', 'mono', 'Courier New'],
    ['didone', 'serif', 'Bodoni MT'],
    ['slab', 'serif', 'Rockwell'],
    ['display-serif', 'serif', 'Georgia'],
    ['condensed', 'sans', 'Arial Narrow'],
    ['humanist', 'sans', 'Trebuchet MS'],
    ['inter', 'sans', 'Arial'],
  ])('%s is a %s heading set in %s', (font, family, face) => {
    expect(headingFamilyOf(font)).toBe(family);
    expect(stylePptxFaceOf(font)).toBe(face);
    expect(styleFontStackOf(font)).toBe(styleFontStacks[font as keyof typeof styleFontStacks]);
  });

  it.each([['fancy'], [''], [undefined], ['__proto__'], ['constructor']])(
    'an unknown class %j is a sans heading with no stack but an Arial PowerPoint face',
    (font) => {
      expect(headingFamilyOf(font)).toBe('sans');
      expect(styleFontStackOf(font)).toBeNull();
      expect(stylePptxFaceOf(font)).toBe('Arial');
    },
  );

  it('has 14 classes, the inter class sharing the sans fallback stack', () => {
    expect(Object.keys(styleFontStacks)).toHaveLength(14);
    expect(styleFontStacks.inter).toBe(fallbackStacks.sans);
  });
});

describe('script faces of the heading stacks', () => {
  // A heading in Korean, Thai or Arabic on a desktop without such system faces must still find a
  // bundled face before the generic family hands it to the system.
  const tail = scriptBaseFaces.map((f) => `"${f}"`).join(', ');
  const stacks = [
    ...Object.entries(styleFontStacks).map(([name, stack]) => [`class ${name}`, stack] as const),
    ...Object.entries(headingFamilyStacks).map(([name, stack]) => [`family ${name}`, stack] as const),
  ];

  it.each(stacks)('the %s stack names the script faces once, just before its generic families', (_name, stack) => {
    expect(stack).toMatch(new RegExp(`, ${tail}, (system-ui, )?(sans-serif|serif|monospace)$`));
    expect(stack.split(tail)).toHaveLength(2);
  });

  it.each([
    ['rounded', styleFontStacks.rounded, `ui-rounded, "SF Pro Rounded", "Arial Rounded MT Bold", Verdana, "Pretendard", "Apple SD Gothic Neo", ${tail}, sans-serif`],
    ['mono class', styleFontStacks.mono, `var(--font-geist-mono), ui-monospace, "Pretendard", "Apple SD Gothic Neo", ${tail}, monospace`],
    ['mono family', headingFamilyStacks.mono, `var(--font-geist-mono), ui-monospace, "Pretendard", "Apple SD Gothic Neo", "Malgun Gothic", ${tail}, monospace`],
    ['serif family', headingFamilyStacks.serif, `var(--font-instrument-serif), "Noto Serif KR", Georgia, ${tail}, serif`],
  ])('keeps the own faces of the %s stack in order ahead of the script faces', (_name, stack, expected) => {
    expect(stack).toBe(expected);
  });
});
