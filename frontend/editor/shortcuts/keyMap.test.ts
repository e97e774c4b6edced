import { describe, expect, it } from 'vitest';
import { rectShape } from '../../deck/testDecks.test-util';
import type { Slide } from '../../deck/types';
import { decideKey, type KeyContext, type KeyDecision, type KeyInput } from './keyMap';
import { pastedMediaName, planPaste } from './paste';
import { clipboardMarker } from '../commands/clipboard';

const slide: Slide = {
  id: 's',
  layout: 'bullets',
  title: 'T',
  bullets: ['a'],
  elements: [
    { id: 'txt', kind: 'text', x: 0, y: 0, w: 10, h: 10, fill: null, line: null, text: { paragraphs: [], valign: 'top', size: 18, color: '#000000', font: null, inset: 7 } },
    { id: 'line', kind: 'shape', x: 0, y: 0, w: 10, h: 0, geom: 'line', fill: null, line: null, text: null },
    rectShape('rect'),
  ],
};

const ctx = (over: Partial<KeyContext> = {}): KeyContext => ({
  showRunning: false,
  backstageOpen: false,
  hasDocument: true,
  selected: [],
  slide,
  slideIndex: 3,
  signedIn: false,
  aiOpen: false,
  ...over,
});

const key = (k: string, mods: Partial<Omit<KeyInput, 'key'>> = {}): KeyInput => ({
  key: k,
  ctrl: false,
  shift: false,
  alt: false,
  editableTarget: false,
  deckField: false,
  ...mods,
});

const run = (name: string, extra: object = {}, prevent = true): KeyDecision => ({ command: { name, ...extra } as never, prevent });

const cases: [string, KeyInput, Partial<KeyContext>, KeyDecision][] = [
  // global group: everywhere
  ['Ctrl+S saves', key('s', { ctrl: true }), {}, run('save')],
  ['Ctrl+S in a field saves', key('s', { ctrl: true, editableTarget: true }), {}, run('save')],
  ['Ctrl+Shift+S with Caps Lock saves as', key('S', { ctrl: true, shift: true }), {}, run('saveAs')],
  ['F12 with Alt saves as', key('F12', { alt: true }), {}, run('saveAs')],
  ['Ctrl+O in the File screen opens', key('o', { ctrl: true }), { backstageOpen: true, hasDocument: false }, run('open')],
  ['Ctrl+N in the File screen makes a new deck', key('n', { ctrl: true }), { backstageOpen: true }, run('newBlank')],
  ['Ctrl+Shift+N does nothing', key('N', { ctrl: true, shift: true }), {}, null],
  ['nothing while the show runs', key('s', { ctrl: true }), { showRunning: true }, null],
  // editing group: conditions
  ['Ctrl+Z undoes', key('z', { ctrl: true }), {}, run('undo')],
  ['Ctrl+Shift+Z redoes', key('Z', { ctrl: true, shift: true }), {}, run('redo')],
  ['Ctrl+Z in a field is left to it', key('z', { ctrl: true, editableTarget: true }), {}, null],
  // fields whose typing changes the deck step the deck's history, keeping what the pane shows
  ['Ctrl+Z in the notes undoes', key('z', { ctrl: true, editableTarget: true, deckField: true }), {}, run('undo', { inField: true })],
  ['Ctrl+Shift+Z in a pane field redoes', key('Z', { ctrl: true, shift: true, editableTarget: true, deckField: true }), {}, run('redo', { inField: true })],
  ['Ctrl+Y in a pane field redoes', key('y', { ctrl: true, editableTarget: true, deckField: true }), {}, run('redo', { inField: true })],
  ['Ctrl+M in a pane field is left to it', key('m', { ctrl: true, editableTarget: true, deckField: true }), {}, null],
  ['Delete in a pane field is left to it', key('Delete', { editableTarget: true, deckField: true }), { selected: ['rect'] }, null],
  ['Ctrl+S in a pane field saves', key('s', { ctrl: true, editableTarget: true, deckField: true }), {}, run('save')],
  ['Ctrl+Z in a pane field without a document does nothing', key('z', { ctrl: true, editableTarget: true, deckField: true }), { hasDocument: false }, null],
  ['Ctrl+Z in the File screen does nothing', key('z', { ctrl: true }), { backstageOpen: true }, null],
  ['Delete in the File screen does nothing', key('Delete'), { backstageOpen: true, selected: ['rect'] }, null],
  ['Ctrl+Y redoes', key('y', { ctrl: true }), {}, run('redo')],
  ['Ctrl+M adds a slide', key('m', { ctrl: true }), {}, run('addSlide')],
  ['Ctrl+D with a selection duplicates elements', key('d', { ctrl: true }), { selected: ['rect'] }, run('duplicateElements')],
  ['Ctrl+D without one duplicates slides', key('d', { ctrl: true }), {}, run('duplicateSlides')],
  ['Ctrl+A selects all', key('a', { ctrl: true }), {}, run('selectAll')],
  ['Ctrl+C copies', key('c', { ctrl: true }), {}, run('copy')],
  ['Ctrl+X cuts', key('x', { ctrl: true }), {}, run('cut')],
  ['Ctrl+J signed out asks to sign in', key('j', { ctrl: true }), {}, run('signInForAi')],
  ['Ctrl+J signed in toggles the panel', key('j', { ctrl: true }), { signedIn: true, aiOpen: true }, run('toggleAi', { open: false })],
  ['Ctrl+B with a selection formats', key('b', { ctrl: true }), { selected: ['txt'] }, run('format', { toggle: 'bold' })],
  ['Ctrl+U with a selection formats', key('u', { ctrl: true }), { selected: ['txt'] }, run('format', { toggle: 'underline' })],
  ['Ctrl+B without a selection does nothing', key('b', { ctrl: true }), {}, null],
  ['F5 starts from the first slide', key('F5'), {}, run('startShow', { index: 0 })],
  ['Shift+F5 starts from the current slide', key('F5', { shift: true }), {}, run('startShow', { index: 3 })],
  ['Delete with a selection deletes', key('Delete'), { selected: ['rect'] }, run('delete')],
  ['Backspace with a selection deletes', key('Backspace'), { selected: ['rect'] }, run('delete')],
  ['Backspace without one does nothing', key('Backspace'), {}, null],
  ['ArrowRight nudges 1 pt', key('ArrowRight'), { selected: ['rect'] }, run('nudge', { dx: 1, dy: 0 })],
  ['Shift+ArrowUp nudges 10 pt', key('ArrowUp', { shift: true }), { selected: ['rect'] }, run('nudge', { dx: 0, dy: -10 })],
  ['Ctrl+ArrowLeft nudges like ArrowLeft', key('ArrowLeft', { ctrl: true }), { selected: ['rect'] }, run('nudge', { dx: -1, dy: 0 })],
  ['arrows without a selection do nothing', key('ArrowDown'), {}, null],
  ['Enter on a title part edits it', key('Enter'), { selected: ['part:title'] }, run('editPart', { part: 'title' })],
  ['F2 on the bullets part edits it', key('F2'), { selected: ['part:bullets'] }, run('editPart', { part: 'bullets' })],
  ['Enter on a part the slide does not offer is left', key('Enter'), { selected: ['part:subtitle'] }, null],
  ['Q on a title part types into it', key('Q'), { selected: ['part:title'] }, run('editPart', { part: 'title', typed: 'Q' })],
  ['a space on a title part types into it', key(' '), { selected: ['part:title'] }, run('editPart', { part: 'title', typed: ' ' })],
  ['Alt+Q on a title part does nothing', key('q', { alt: true }), { selected: ['part:title'] }, null],
  ['Q with a text element selected does nothing', key('Q'), { selected: ['txt'] }, null],
  ['Enter on a text element edits it', key('Enter'), { selected: ['txt'] }, run('editElement', { id: 'txt' })],
  ['Enter on a rectangle edits it', key('Enter'), { selected: ['rect'] }, run('editElement', { id: 'rect' })],
  ['Enter on a line is left to the browser', key('Enter'), { selected: ['line'] }, null],
  ['Enter with two selected does nothing', key('Enter'), { selected: ['txt', 'rect'] }, null],
  ['Escape clears the selection without preventing', key('Escape'), { selected: ['rect'] }, run('clearSelection', {}, false)],
  ['PageDown pages forward', key('PageDown'), {}, run('page', { step: 1 })],
  ['PageUp pages back', key('PageUp'), {}, run('page', { step: -1 })],
  ['Ctrl+V is no key command', key('v', { ctrl: true }), { selected: ['rect'] }, null],
  ['a letter with nothing selected is left', key('x'), {}, null],
];

describe('key map', () => {
  it.each(cases)('%s', (_name, input, over, expected) => {
    expect(decideKey(input, ctx(over))).toEqual(expected);
  });
});

describe('paste', () => {
  const file = (name: string, type: string) => new File(['x'], name, { type });
  it.each([
    ['keeps a single .png', 'shot.png', 'image/png', 'shot.png'],
    ['.PNG counts as the same', 'shot.PNG', 'image/png', 'shot.PNG'],
    ['nameless svg', '', 'image/svg+xml', 'pasted.svg'],
    ['jpeg as jpg', 'photo', 'image/jpeg', 'photo.jpg'],
    ['video type', 'clip.mp4', 'video/mp4', 'clip.mp4'],
  ])('media name: %s', (_name, name, type, expected) => {
    expect(pastedMediaName(name, type)).toBe(expected);
  });

  it.each([
    ['a picture wins over text', [file('a.png', 'image/png')], 'hello', true, 'media'],
    ['the marker pastes the editor clipboard', [], clipboardMarker, true, 'clipboard'],
    ['empty text pastes the editor clipboard', [], '', true, 'clipboard'],
    ['other text becomes a text box even with an editor clipboard', [], 'from elsewhere', true, 'text'],
    ['only spaces without an editor clipboard do nothing', [], '   ', false, null],
    ['a non-media file with no text does nothing', [file('a.pdf', 'application/pdf')], '', false, null],
  ] as const)('%s', (_name, files, text, hasClip, kind) => {
    const plan = planPaste(files as unknown as File[], text, hasClip, true);
    expect(plan?.kind ?? null).toBe(kind);
  });

  it('trims pasted text', () => {
    expect(planPaste([], '  two\nlines  ', false, true)).toEqual({ kind: 'text', text: 'two\nlines' });
  });
});

describe('pasted text box', () => {
  it('keeps the first 5,000 characters and selects the new box', async () => {
    const { useDocumentStore } = await import('../../deck/store');
    const { deckOf } = await import('../../deck/testDecks.test-util');
    const { pasteTextBox } = await import('./paste');
    const store = useDocumentStore.getState();
    store.open({ title: 't', content: deckOf([{ id: 's', layout: 'free', elements: [] }]), filePath: null, cloud: null });
    pasteTextBox('x'.repeat(6000));
    const [box] = useDocumentStore.getState().doc!.content.slides[0].elements!;
    expect(box.kind === 'text' && box.text.paragraphs[0].runs[0].text.length).toBe(5000);
    expect(useDocumentStore.getState().selected).toEqual([box.id]);
  });
});
