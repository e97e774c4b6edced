// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import type { TextBody, TextParagraph } from '../deck/types';
import {
  applyParagraphProps,
  applyRunProps,
  cssColorToHex,
  cssSizeToPt,
  escapeHtml,
  htmlToParagraphs,
  runStyleText,
  textBodyToHtml,
} from './richText';

const body = (paragraphs: TextParagraph[]): TextBody => ({
  paragraphs,
  valign: 'top',
  size: 24,
  color: '#1F2328',
  font: null,
  inset: 7,
});

function read(html: string, width = 960): TextParagraph[] {
  const root = document.createElement('div');
  root.innerHTML = html;
  return htmlToParagraphs(root, width);
}

const one = (text: string, extra: Partial<TextParagraph['runs'][number]> = {}): TextParagraph[] => [
  { runs: [{ text, ...extra }] },
];

describe('textBodyToHtml', () => {
  it('writes the documented paragraph form', () => {
    const html = textBodyToHtml(
      body([{ runs: [{ text: 'Hi', bold: true }], align: 'center', bullet: 'bullet', level: 1 }]),
    );
    expect(html).toBe(
      '<div data-p data-bullet="bullet" data-level="1" style="text-align:center"><span style="font-weight:700">Hi</span></div>',
    );
  });

  it.each([
    [{ text: 'a' }, ''],
    [{ text: 'a', bold: false, italic: false }, ''],
    [
      { text: 'a', bold: true, italic: true, underline: true, strike: true, color: '#0A141E', size: 18, font: 'Noto Sans KR' },
      "font-weight:700;font-style:italic;text-decoration:underline line-through;color:#0A141E;font-size:1.8750cqw;font-family:'Noto Sans KR'",
    ],
    [{ text: 'a', strike: true }, 'text-decoration:line-through'],
    [{ text: 'a', size: 13.3 }, 'font-size:1.3854cqw'],
    [{ text: 'a', font: 'Calibri' }, "font-family:'Calibri','Carlito'"],
  ])('run style of %j', (run, expected) => {
    expect(runStyleText(run)).toBe(expected);
  });

  it('writes empty paragraphs as a line break and skips empty runs', () => {
    expect(textBodyToHtml(body([{ runs: [{ text: '' }] }, { runs: [{ text: '' }, { text: 'x' }] }]))).toBe(
      '<div data-p><br></div><div data-p>x</div>',
    );
  });

  it('escapes text in the documented order and leaves apostrophes and line feeds', () => {
    expect(escapeHtml(`a&b<c>"d"'e\nf&amp;`)).toBe(`a&amp;b&lt;c&gt;&quot;d&quot;'e\nf&amp;amp;`);
  });

  it('keeps hostile bodies inert: only paragraph markup reaches the page', () => {
    const hostile = {
      paragraphs: [
        {
          runs: [
            { text: '<img src=x onerror=alert(1)>' },
            { text: 'x', color: 'red;background:url(javascript:alert(1))' },
            { text: 'y', font: `x'";}</style><script>alert(1)</script>` },
            { text: 'z', size: '1px;position:fixed' as unknown as number },
          ],
          bullet: '"><img src=x onerror=alert(1)>',
          level: '1" onclick="alert(1)' as unknown as number,
          align: 'center" onmouseover="alert(1)',
        },
      ],
    } as unknown as TextBody;
    const root = document.createElement('div');
    root.innerHTML = textBodyToHtml(hostile);
    const elements = Array.from(root.querySelectorAll('*'));
    expect(elements.map((e) => e.tagName).every((t) => t === 'DIV' || t === 'SPAN' || t === 'BR')).toBe(true);
    for (const el of elements) {
      for (const attr of Array.from(el.attributes)) expect(['data-p', 'style']).toContain(attr.name);
    }
    expect(root.querySelectorAll('span')).toHaveLength(0);
    expect(read(root.innerHTML)).toEqual(one('<img src=x onerror=alert(1)>xyz'));
  });

  it('quotes a font name with an apostrophe so the style stays one declaration', () => {
    const html = textBodyToHtml(body([{ runs: [{ text: 'a', font: "O'Brien Sans", bold: true }] }]));
    expect(read(html)).toEqual(one('a', { bold: true, font: "O'Brien Sans" }));
  });
});

describe('round trip through the HTML form', () => {
  const cases: [string, TextParagraph[]][] = [
    ['plain text', one('Hello')],
    ['an empty body paragraph', one('')],
    ['all run properties', one('x', { bold: true, italic: true, underline: true, strike: true, color: '#FF0000', size: 18, font: 'Noto Sans KR' })],
    ['a size of 13.3 pt', one('x', { size: 13.3 })],
    ['an Office family with its stand-in face', one('x', { font: 'Times New Roman' })],
    [
      'mixed runs, escaping and paragraph properties',
      [
        { runs: [{ text: 'a < b & "c"' }, { text: ' bold', bold: true }], align: 'right' },
        { runs: [{ text: '' }] },
        { runs: [{ text: 'one' }], bullet: 'number', level: 2 },
        { runs: [{ text: 'two' }], bullet: 'bullet', align: 'justify' },
      ],
    ],
    ['Korean, Thai and Arabic', one('안녕하세요 สวัสดี مرحبا', { color: '#00AA00' })],
    ['spaces and tabs', one('  two  spaces\tand tab ')],
  ];
  it.each(cases)('%s', (_name, paragraphs) => {
    expect(read(textBodyToHtml(body(paragraphs)))).toEqual(paragraphs);
  });

  it('writes a paragraph in its runs\' size and family, and reads text typed into it the same way', () => {
    const paragraphs: TextParagraph[] = [{ runs: [{ text: 'small', size: 20, font: 'Calibri' }, { text: ' plain', font: 'Calibri' }] }];
    const html = textBodyToHtml({ ...body(paragraphs), size: 44 });
    expect(html).toBe(
      `<div data-p style="font-size:2.0833cqw;font-family:'Calibri','Carlito'">` +
        `<span style="font-size:2.0833cqw;font-family:'Calibri','Carlito'">small</span>` +
        `<span style="font-size:4.5833cqw;font-family:'Calibri','Carlito'"> plain</span></div>`,
    );
    // The unsized run keeps the box's size; a new run typed straight into the paragraph takes its.
    const typed = html.replace('</div>', ' typed</div>');
    expect(read(typed)).toEqual([
      { runs: [{ text: 'small', size: 20, font: 'Calibri' }, { text: ' plain', size: 44, font: 'Calibri' }, { text: ' typed', size: 20, font: 'Calibri' }] },
    ]);
  });

  it('reads back false flags as unset', () => {
    expect(read(textBodyToHtml(body(one('x', { bold: false, italic: false }))))).toEqual(one('x'));
  });
});

// The same edit as each engine writes it in a contentEditable box.
describe('htmlToParagraphs reads both engines', () => {
  const engineCases: [string, string[], TextParagraph[]][] = [
    [
      'bold',
      [
        '<div data-p=""><b>Hi</b></div>',
        '<div data-p=""><span style="font-weight: 700;">Hi</span></div>',
        '<div data-p=""><span style="font-weight: bold;">Hi</span></div>',
        '<div data-p=""><strong>Hi</strong></div>',
      ],
      one('Hi', { bold: true }),
    ],
    [
      'underline',
      [
        '<div data-p=""><u>u</u></div>',
        '<div data-p=""><span style="text-decoration-line: underline;">u</span></div>',
        '<div data-p=""><span style="text-decoration: underline;">u</span></div>',
        '<div data-p=""><span style="text-decoration: underline solid rgb(0, 0, 0);">u</span></div>',
      ],
      one('u', { underline: true }),
    ],
    [
      'strike',
      ['<div data-p=""><strike>s</strike></div>', '<div data-p=""><s>s</s></div>', '<div data-p=""><span style="text-decoration-line: line-through;">s</span></div>'],
      one('s', { strike: true }),
    ],
    [
      'colour',
      [
        '<div data-p=""><font color="#ff0000">c</font></div>',
        '<div data-p=""><span style="color: rgb(255, 0, 0);">c</span></div>',
        '<div data-p=""><span style="color: rgba(255, 0, 0, 0.5);">c</span></div>',
        '<div data-p=""><span style="color: #f00;">c</span></div>',
      ],
      one('c', { color: '#FF0000' }),
    ],
    [
      'font family',
      [
        '<div data-p=""><span style="font-family: &quot;Noto Sans KR&quot;, Pretendard, system-ui, sans-serif;">f</span></div>',
        "<div data-p=\"\"><span style=\"font-family: 'Noto Sans KR', Pretendard, sans-serif;\">f</span></div>",
        '<div data-p=""><font face="Noto Sans KR">f</font></div>',
        "<div data-p=\"\"><span style=\"font-family:'Noto Sans KR'\">f</span></div>",
      ],
      one('f', { font: 'Noto Sans KR' }),
    ],
    [
      'Enter at the end of a bold line (the typing style wraps the filler break)',
      [
        '<div data-p=""><b>Hi</b></div><div data-p=""><b><br></b></div>',
        '<div data-p=""><span style="font-weight: 700;">Hi</span></div><div data-p=""><span style="font-weight: 700;"><br></span></div>',
      ],
      [{ runs: [{ text: 'Hi', bold: true }] }, { runs: [{ text: '' }] }],
    ],
    [
      'Shift+Enter at the end of a line',
      ['<div data-p="">ab<br><br></div>', '<div data-p="">ab<br><span><br></span></div>', '<div data-p="">ab\n\n</div>', '<div data-p="">ab\n<br></div>'],
      [{ runs: [{ text: 'ab' }] }, { runs: [{ text: '' }] }],
    ],
    [
      'Shift+Enter inside a bold line',
      ['<div data-p=""><b>ab<br>cd</b></div>', '<div data-p=""><b>ab\ncd</b></div>', '<div data-p=""><b>ab\ncd\n</b></div>'],
      [{ runs: [{ text: 'ab', bold: true }] }, { runs: [{ text: 'cd', bold: true }] }],
    ],
    [
      'typing into an emptied box',
      ['abc<br>', 'abc', '<span>abc</span><br>', 'abc<br>&#8203;'],
      one('abc'),
    ],
    [
      'Enter after text typed into an emptied box',
      ['abc<div>def</div>', 'abc<div data-p="">def</div>'],
      [{ runs: [{ text: 'abc' }] }, { runs: [{ text: 'def' }] }],
    ],
    [
      'merged paragraphs keeping computed styles in pixels (editor 480 px wide)',
      [
        '<div data-p="">a<span style="color: rgb(31, 35, 40); font-size: 24px;">b</span></div>',
        '<div data-p="">a<span style="font-size: 24px; color: rgb(31, 35, 40);">b</span></div>',
      ],
      [{ runs: [{ text: 'a' }, { text: 'b', color: '#1F2328', size: 48 }] }],
    ],
  ];

  describe.each(engineCases)('%s', (_name, variants, expected) => {
    it.each(variants)('%s', (html) => {
      expect(read(html, 480)).toEqual(expected);
    });
  });

  it.each([
    ['no content', '', one('')],
    ['only white space', ' ', one(' ')],
    ['the initial box of a new text', '<div data-p=""><br></div>', one('')],
    ['a zero-width space only', '<div data-p="">\u200b</div>', one('')],
    ['no-break and zero-width spaces', '<div data-p="">a\u00a0b\u200bc</div>', one('a bc')],
    ['a comment', '<div data-p="">a<!-- x -->b</div>', one('ab')],
    ['a style element from pasted markup', '<style>p{color:red}</style><div data-p="">a</div>', one('a')],
  ])('%s', (_name, html, expected) => {
    expect(read(html)).toEqual(expected);
  });

  it('keeps an empty paragraph between two filled ones', () => {
    expect(read('<div data-p="">a</div><div data-p=""><br></div><div data-p="">b</div>')).toEqual([
      { runs: [{ text: 'a' }] },
      { runs: [{ text: '' }] },
      { runs: [{ text: 'b' }] },
    ]);
  });

  it('splits a paragraph at a line break, both halves keeping the block properties', () => {
    const props = { align: 'center', bullet: 'number', level: 2 } as const;
    expect(read('<div data-p data-bullet="number" data-level="2" style="text-align:center">a<br>b</div>')).toEqual([
      { runs: [{ text: 'a' }], ...props },
      { runs: [{ text: 'b' }], ...props },
    ]);
  });

  it('makes text between two blocks a paragraph of its own', () => {
    expect(read('<div>a</div> <div>b</div>')).toEqual([
      { runs: [{ text: 'a' }] },
      { runs: [{ text: ' ' }] },
      { runs: [{ text: 'b' }] },
    ]);
  });

  it('merges bold from tags and styles of the same colour into one run', () => {
    expect(
      read('<div><b>a</b><strong>b</strong><span style="font-weight:700">c</span><font color="#000000"><b>d</b></font></div>'),
    ).toEqual([{ runs: [{ text: 'abc', bold: true }, { text: 'd', bold: true, color: '#000000' }] }]);
  });

  it.each([
    ['<ol><li>a</li><li>b</li><li>c</li></ol>', 'number', 3],
    ['<ul><li>a</li><li>b</li></ul>', 'bullet', 2],
    ['<ol><li data-bullet="bullet">a</li></ol>', 'bullet', 1],
  ])('reads list items of %s', (html, bullet, count) => {
    const paragraphs = read(html);
    expect(paragraphs).toHaveLength(count);
    for (const p of paragraphs) expect(p.bullet).toBe(bullet);
  });

  it.each([
    ['7', 4],
    ['2', 2],
    ['0', undefined],
    ['x', undefined],
  ])('reads data-level %s as %s', (level, expected) => {
    expect(read(`<div data-level="${level}">a</div>`)[0].level).toBe(expected);
  });

  it.each([
    ['font-weight:600', true],
    ['font-weight:500', false],
    ['font-weight:bolder', false],
    ['font-weight:normal', false],
  ])('reads %s', (style, bold) => {
    expect(read(`<span style="${style}">x</span>`)[0].runs[0].bold ?? false).toBe(bold);
  });

  it('lets an inline weight of 400 clear the bold of a b tag', () => {
    expect(read('<b style="font-weight: 400;">x</b>')).toEqual(one('x'));
  });

  it('keeps the inherited colour for a named colour', () => {
    expect(read('<font color="#00ff00"><span style="color: red;">x</span></font>')).toEqual(one('x', { color: '#00FF00' }));
  });

  it('ignores units other than cqw and px', () => {
    expect(read('<span style="font-size: 12pt;">a</span><span style="font-size: 2em;">b</span>')).toEqual(one('ab'));
  });
});

describe('CSS values', () => {
  it.each([
    ['#a1b2c3', '#A1B2C3'],
    [' #ABC ', '#AABBCC'],
    ['rgb(10, 20, 30)', '#0A141E'],
    ['rgba(10, 20, 30, 0.2)', '#0A141E'],
    ['rgb(10 20 30)', '#0A141E'],
    ['rgb(300, 0, 0)', '#FF0000'],
    ['red', null],
    ['#12345', null],
    ['transparent', null],
    ['', null],
  ])('colour %j', (value, expected) => {
    expect(cssColorToHex(value)).toBe(expected);
  });

  it.each([
    ['1.8750cqw', 960, 18],
    ['1.3854cqw', 960, 13.3],
    ['24px', 960, 24],
    ['24px', 480, 48],
    ['24px', 0, null],
    ['12pt', 960, null],
    ['1.5em', 960, null],
    ['-2px', 960, null],
  ])('size %j at width %d', (value, width, expected) => {
    expect(cssSizeToPt(value, width)).toBe(expected);
  });
});

describe('whole-body formatting', () => {
  const original = (): TextBody =>
    body([
      { runs: [{ text: 'a', bold: true, color: '#111111' }, { text: 'b', italic: true }], align: 'center' },
      { runs: [{ text: 'c' }], bullet: 'bullet', level: 1 },
    ]);

  it('sets run properties on every run and keeps the others', () => {
    const input = original();
    const snapshot = structuredClone(input);
    const out = applyRunProps(input, { bold: false, size: 30 });
    expect(input).toEqual(snapshot);
    expect(out.paragraphs.flatMap((p) => p.runs)).toEqual([
      { text: 'a', bold: false, color: '#111111', size: 30 },
      { text: 'b', italic: true, bold: false, size: 30 },
      { text: 'c', bold: false, size: 30 },
    ]);
    expect(out.paragraphs[0].align).toBe('center');
  });

  it('sets paragraph properties on every paragraph and leaves runs alone', () => {
    const input = original();
    const snapshot = structuredClone(input);
    const out = applyParagraphProps(input, { align: 'right', bullet: 'number' });
    expect(input).toEqual(snapshot);
    expect(out.paragraphs.map((p) => [p.align, p.bullet, p.level])).toEqual([
      ['right', 'number', undefined],
      ['right', 'number', 1],
    ]);
    expect(out.paragraphs[0].runs).toEqual(input.paragraphs[0].runs);
  });
});

describe('links, highlight and raised text through the editing box', () => {
  it.each([
    ['a link', { link: 'https://example.com/?a=1&b="2"' }],
    ['a highlight', { highlight: '#FFFF00' }],
    ['superscript', { baseline: 30 }],
    ['subscript with a colour', { baseline: -25, color: '#C00000' }],
  ])('%s reads back as written', (_, extra) => {
    const paragraphs: TextParagraph[] = [{ runs: [{ text: 'plain ' }, { text: 'marked', ...extra }, { text: ' plain' }] }];
    expect(read(textBodyToHtml(body(paragraphs)))).toEqual(paragraphs);
  });

  it('runs with different links stay apart', () => {
    const paragraphs: TextParagraph[] = [{ runs: [{ text: 'a', link: 'https://a.example' }, { text: 'b', link: 'https://b.example' }] }];
    expect(read(textBodyToHtml(body(paragraphs)))).toEqual(paragraphs);
  });
});
