// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import type { TextBody } from '../../deck/types';
import { htmlToParagraphs, textBodyToHtml } from '../../render/richText';
import { lineNodes, textBodyNodes } from './editorDom';
import { editorLines, oneLinePaste } from './editorLines';

const body = (paragraphs: TextBody['paragraphs']): TextBody => ({ paragraphs, valign: 'top', size: 18, color: '#000000', font: null, inset: 7 });

const bodies: [string, TextBody][] = [
  ['plain and styled runs', body([{ runs: [{ text: 'Hi ' }, { text: 'there', bold: true, color: '#FF0000', size: 13.3, font: 'Noto Sans KR' }] }])],
  ['list, level and alignment', body([{ runs: [{ text: 'a' }], bullet: 'number', level: 2, align: 'center' }, { runs: [{ text: '' }] }])],
  ['mark-up in the text stays text', body([{ runs: [{ text: '<img src=x onerror="alert(1)">&amp;' }] }])],
  ['a hostile font name', body([{ runs: [{ text: 'x', font: '"><script>alert(1)</script>' }] }])],
];

describe('textBodyNodes', () => {
  it.each(bodies)('%s: builds the same form as the HTML writer and reads back', (_name, b) => {
    const box = document.createElement('div');
    box.appendChild(textBodyNodes(document, b));
    const written = document.createElement('div');
    written.innerHTML = textBodyToHtml(b);
    expect(box.isEqualNode(written)).toBe(true);
    expect(box.querySelector('script, img')).toBeNull();
    expect(htmlToParagraphs(box, 960).map((p) => p.runs.map((r) => r.text).join(''))).toEqual(
      b.paragraphs.map((p) => p.runs.map((r) => r.text).join('')),
    );
  });

  it('gives one empty paragraph without a body', () => {
    const box = document.createElement('div');
    box.appendChild(textBodyNodes(document, null));
    expect(box.innerHTML).toBe('<div data-p=""><br></div>');
  });
});

describe('part editor lines', () => {
  it.each([
    ['one block per line', '<div>a</div><div><br></div><div>b</div>', ['a', '', 'b']],
    ['inline text before blocks', 'x<div>y</div>', ['x', 'y']],
    ['line breaks split', 'a<br>b', ['a', 'b']],
    ['empty last lines dropped', '<div>a</div><div><br></div><div><br></div>', ['a']],
    ['nothing at all', '', ['']],
  ])('%s', (_name, html, lines) => {
    const box = document.createElement('div');
    box.innerHTML = html;
    expect(editorLines(box)).toEqual(lines);
  });

  it('fills lines as text, never as mark-up', () => {
    const box = document.createElement('div');
    box.appendChild(lineNodes(document, '<b>x</b>\n\nz'));
    expect(box.innerHTML).toBe('<div>&lt;b&gt;x&lt;/b&gt;</div><div><br></div><div>z</div>');
    expect(editorLines(box)).toEqual(['<b>x</b>', '', 'z']);
  });

  it('joins pasted lines for one-line parts', () => {
    expect(oneLinePaste('one \n  two\r\nthree')).toBe('one two three');
  });
});
