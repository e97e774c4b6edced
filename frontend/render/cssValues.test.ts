import { describe, expect, it } from 'vitest';
import postcss from 'postcss';
import type { TableElement, TextBody } from '../deck/types';
import { scriptGlyphsTail } from '../design/fonts';
import { chartTextStyle } from './charts/ChartSvg';
import { fontStack } from './cssValues';
import { TableView } from './elements/TableView';
import { runStyle } from './elements/TextBodyView';
import { textBodyStyle } from './slideStyles';

const tail = scriptGlyphsTail;

describe('free element font stacks', () => {
  it.each([
    ['the text tail', 'Noto Sans KR', undefined, `"Noto Sans KR", Pretendard, ${tail}, system-ui, sans-serif`],
    ['the table tail', 'Georgia', 'Pretendard, sans-serif', `"Georgia", Pretendard, ${tail}, sans-serif`],
    ['a tail without generic families', 'Georgia', 'Pretendard', `"Georgia", Pretendard, ${tail}`],
    ['a tail that already names the script faces', 'Georgia', `Pretendard, ${tail}, serif`, `"Georgia", Pretendard, ${tail}, serif`],
    ['a trimmed name', '  Gowun Dodum ', undefined, `"Gowun Dodum", Pretendard, ${tail}, system-ui, sans-serif`],
  ])('puts the bundled script faces before the generic families of %s', (_name, font, tailOf, expected) => {
    expect(fontStack(font, tailOf)).toBe(expected);
  });

  const sans = `Pretendard, ${tail}, system-ui, sans-serif`;
  it.each([
    ['Calibri', 'Carlito', sans],
    ['cambria', 'Caladea', sans],
    [' Arial ', 'Liberation Sans', sans],
    ['Times New Roman', 'Liberation Serif', sans],
    ['Courier New', 'Liberation Mono', `${tail}, monospace`],
    ['Helvetica', 'Liberation Sans', sans],
    ['Times', 'Liberation Serif', sans],
    ['courier', 'Liberation Mono', `${tail}, monospace`],
  ])('draws %s with the bundled face of its metrics, %s', (font, face, rest) => {
    expect(fontStack(font)).toBe(`"${face}", "${font.trim()}", ${rest}`);
  });

  it.each([
    ['Consolas', `"Consolas", ${tail}, monospace`],
    [' andale mono', `"andale mono", ${tail}, monospace`],
    ['Verdana', `"Verdana", ${sans}`],
    ['Consolas Pro', `"Consolas Pro", ${sans}`],
  ])('falls back from %s to a generic family of its kind', (font, stack) => {
    expect(fontStack(font)).toBe(stack);
  });

  it.each([[''], ['a";}body{x:y'], ['A, B'], [null], [42]])('gives %j no stack', (font) => {
    expect(fontStack(font)).toBeUndefined();
  });

  it('stays one font-family declaration in CSS', () => {
    const root = postcss.parse(`.x { font-family: ${fontStack("O'Brien Sans")}; }`);
    const props: string[] = [];
    root.walkDecls((d) => void props.push(d.prop));
    expect(props).toEqual(['font-family']);
  });

  // Every free element that sets its own family must keep the script faces ahead of the system.
  const table = {
    id: 't', kind: 'table', x: 0, y: 0, w: 480, h: 270, rows: [[{ text: '표' }]], cols: [1], header: false, banded: false,
    style: { size: 14, font: 'Noto Sans KR' },
  } as unknown as TableElement;
  const body = { paragraphs: [], valign: 'top', size: 18, font: 'Noto Sans KR', inset: 7 } as unknown as TextBody;
  it.each([
    ['a text box', () => textBodyStyle(body).fontFamily],
    ['a text run', () => runStyle({ text: 'สวัสดี', font: 'Noto Sans KR' }).fontFamily],
    ['a table', () => (TableView({ table }).props as { style: { fontFamily?: string } }).style.fontFamily],
    ['chart text', () => chartTextStyle({ fills: [], text: '#111111', font: 'Noto Sans KR' }, false)?.fontFamily],
  ])('%s lists the script faces before its generic families', (_name, familyOf) => {
    const family = familyOf();
    expect(family).toMatch(/^"Noto Sans KR", Pretendard, /);
    expect(family).toMatch(new RegExp(`, ${tail}, (system-ui, )?sans-serif$`));
  });
});
