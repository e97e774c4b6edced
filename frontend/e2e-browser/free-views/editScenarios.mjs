// Edits made the same way in each engine, with the paragraphs they must read back as.
// Steps: select [paragraph, start, end?] (a caret when end is absent), press a key chord,
// type text, or run editing commands [name, value] with or without CSS styling.

const body = (paragraphs) => ({ paragraphs, valign: 'top', size: 20, color: '#1F2328', font: null, inset: 7 });

export const editScenarios = [
  {
    name: 'bold from the keyboard, Enter and Shift+Enter',
    body: body([{ runs: [{ text: 'Hello world' }] }]),
    steps: [{ select: [0, 6, 11] }, { press: 'Control+B' }, { press: 'End' }, { press: 'Enter' }, { type: 'Next' }, { press: 'Shift+Enter' }, { type: 'line' }],
    expected: [
      { runs: [{ text: 'Hello ' }, { text: 'world', bold: true }] },
      { runs: [{ text: 'Next', bold: true }] },
      { runs: [{ text: 'line', bold: true }] },
    ],
  },
  {
    name: 'Shift+Enter at the end of a line leaves one empty line',
    body: body([{ runs: [{ text: 'ab' }] }, { runs: [{ text: 'cd' }] }]),
    steps: [{ select: [0, 2] }, { press: 'Shift+Enter' }],
    expected: [{ runs: [{ text: 'ab' }] }, { runs: [{ text: '' }] }, { runs: [{ text: 'cd' }] }],
  },
  {
    name: 'Enter twice keeps two empty paragraphs',
    body: body([{ runs: [{ text: 'a' }] }, { runs: [{ text: 'b' }] }]),
    steps: [{ select: [0, 1] }, { press: 'Enter' }, { press: 'Enter' }],
    expected: [{ runs: [{ text: 'a' }] }, { runs: [{ text: '' }] }, { runs: [{ text: '' }] }, { runs: [{ text: 'b' }] }],
  },
  {
    name: 'Enter in a bulleted, centred paragraph carries its properties',
    body: body([{ runs: [{ text: 'first' }], bullet: 'bullet', level: 1, align: 'center' }]),
    steps: [{ select: [0, 5] }, { press: 'Enter' }, { type: 'second' }],
    expected: [
      { runs: [{ text: 'first' }], bullet: 'bullet', level: 1, align: 'center' },
      { runs: [{ text: 'second' }], bullet: 'bullet', level: 1, align: 'center' },
    ],
  },
  {
    name: 'typing after bold is switched off',
    body: body([{ runs: [{ text: 'bold', bold: true }] }]),
    steps: [{ select: [0, 4] }, { press: 'Control+B' }, { type: ' plain' }],
    expected: [{ runs: [{ text: 'bold', bold: true }, { text: ' plain' }] }],
  },
  ...[false, true].map((css) => ({
    name: `colour, underline and strike ${css ? 'as CSS' : 'as tags'}`,
    body: body([{ runs: [{ text: 'one two three' }] }]),
    steps: [
      { select: [0, 4, 7] },
      { exec: [['styleWithCSS', String(css)], ['foreColor', '#00aa00'], ['underline'], ['strikeThrough']] },
    ],
    expected: [{ runs: [{ text: 'one ' }, { text: 'two', color: '#00AA00', underline: true, strike: true }, { text: ' three' }] }],
  })),
  {
    name: 'bold switched off inside a bold run',
    body: body([{ runs: [{ text: 'abcdef', bold: true, size: 30 }] }]),
    steps: [{ select: [0, 2, 4] }, { press: 'Control+B' }],
    expected: [
      { runs: [{ text: 'ab', bold: true, size: 30 }, { text: 'cd', size: 30 }, { text: 'ef', bold: true, size: 30 }] },
    ],
  },
];

/** Asserts that two paragraphs joined by Backspace keep both texts and the first one's style. */
export const joinScenario = {
  body: body([{ runs: [{ text: 'ab', size: 30, color: '#FF0000' }], align: 'center' }, { runs: [{ text: 'cd' }] }]),
  steps: [{ select: [1, 0] }, { press: 'Backspace' }],
};

/** In-page: focus the editor and select within the first text of a paragraph. */
export function selectInEditor([p, s, e]) {
  const editor = document.getElementById('editor');
  editor.focus();
  const walker = document.createTreeWalker(editor.children[p], NodeFilter.SHOW_TEXT);
  const node = walker.nextNode();
  const range = document.createRange();
  range.setStart(node, s);
  range.setEnd(node, e ?? s);
  const selection = getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
}

/** In-page: run editing commands on the selection. */
export function execInEditor(commands) {
  for (const [name, value] of commands) document.execCommand(name, false, value);
}
