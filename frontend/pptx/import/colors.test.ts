import { describe, expect, test } from 'vitest';
import { parseXml } from '../package';
import { alphaOf, colorOf, fillOf, schemeColor, themeColors, themeFonts, type ColorContext } from './colors';
import { DEFAULT_THEME } from './pptxFixture.test-util';

const ctx: ColorContext = {
  scheme: { dk1: '#111111', lt1: '#FAFAFA', dk2: '#222222', lt2: '#EEEEEE', accent1: '#4F81BD', accent2: '#C0504D' },
  map: { bg1: 'dk1', tx1: 'lt1' },
};
const holder = (inner: string) => parseXml(`<a:solidFill>${inner}</a:solidFill>`);

describe('colorOf', () => {
  test.each([
    ['<a:srgbClr val="F0A"/>', '#FF00AA'],
    ['<a:srgbClr val="12345678"/>', '#123456'],
    ['<a:srgbClr val="xyz"/>', null],
    ['<a:sysClr val="windowText"/>', '#000000'],
    ['<a:sysClr val="window"/>', '#FFFFFF'],
    ['<a:prstClr val="grey"/>', '#808080'],
    ['<a:prstClr val="navy"/>', null],
    ['<a:schemeClr val="bg1"/>', '#111111'],
    ['<a:schemeClr val="bg2"/>', '#EEEEEE'],
    ['<a:schemeClr val="accent2"/>', '#C0504D'],
    ['<a:schemeClr val="accent9"/>', null],
    ['<a:schemeClr val="phClr"/>', null],
    // Linear-light scRGB is brought to sRGB: 50 % linear is 188, not 128.
    ['<a:scrgbClr r="100000" g="50000" b="0"/>', '#FFBC00'],
    ['<a:scrgbClr r="0" g="0" b="0"/>', '#000000'],
    ['<a:hslClr hue="0" sat="100000" lum="50000"/>', '#FF0000'],
    ['<a:schemeClr val="accent1"><a:lumMod val="75000"/></a:schemeClr>', '#376092'],
    ['<a:srgbClr val="000000"><a:tint val="20000"/></a:srgbClr>', '#CCCCCC'],
    ['<a:srgbClr val="FFFFFF"><a:shade val="50000"/><a:alpha val="10000"/></a:srgbClr>', '#808080'],
  ])('%s gives %s', (inner, expected) => {
    expect(colorOf(holder(inner), ctx)).toBe(expected);
  });

  test('phClr takes the placeholder colour with its own transforms', () => {
    expect(colorOf(holder('<a:schemeClr val="phClr"><a:shade val="50000"/></a:schemeClr>'), ctx, '#FF0000')).toBe('#800000');
  });

  test('the first colour element counts, whatever follows', () => {
    expect(colorOf(holder('<a:hslClr/><a:srgbClr val="FF0000"/>'), ctx)).toBe('#000000');
  });
});

describe('fills and transparency', () => {
  test.each([
    ['<p:spPr><a:noFill/><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></p:spPr>', 'none'],
    ['<p:spPr><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="00FF00"/></a:gs><a:gs pos="1"><a:srgbClr val="0000FF"/></a:gs></a:gsLst></a:gradFill></p:spPr>', '#00FF00'],
    ['<p:spPr><a:pattFill/></p:spPr>', null],
  ])('fillOf %s', (xml, expected) => {
    expect(fillOf(parseXml(xml), ctx)).toBe(expected);
  });

  test('alpha of a colour element', () => {
    expect(alphaOf(holder('<a:srgbClr val="FF0000"><a:alpha val="25000"/></a:srgbClr>'))).toBe(0.25);
    expect(alphaOf(holder('<a:srgbClr val="FF0000"/>'))).toBe(1);
  });
});

describe('theme', () => {
  test('scheme colours, missing ones filled, and the colour map', () => {
    const scheme = themeColors(parseXml(DEFAULT_THEME));
    expect(scheme).toMatchObject({ dk1: '#000000', lt1: '#FFFFFF', dk2: '#1F497D', accent6: '#F79646', folHlink: '#800080' });
    expect(themeColors(null)).toEqual({ dk1: '#000000', lt1: '#FFFFFF', dk2: '#000000', lt2: '#FFFFFF' });
    expect(schemeColor('tx2', { scheme, map: {} })).toBe('#1F497D');
    expect(schemeColor('tx1', { scheme, map: { tx1: 'lt1' } })).toBe('#FFFFFF');
  });

  test('fonts', () => {
    expect(themeFonts(parseXml(DEFAULT_THEME))).toEqual({ major: 'Georgia', minor: 'Verdana' });
    expect(themeFonts(null)).toEqual({ major: null, minor: null });
  });
});
