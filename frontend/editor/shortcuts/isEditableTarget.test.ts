// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { isDeckField, isEditableTarget } from './isEditableTarget';

describe('isEditableTarget', () => {
  document.body.innerHTML =
    '<input id="i"><textarea id="t"></textarea><select id="s"></select>' +
    '<div contenteditable="true" id="ce"><span id="inner">x</span></div><div contenteditable="false" id="off">y</div><div id="plain">z</div>';
  const byId = (id: string) => document.getElementById(id);
  it.each([
    ['an input', byId('i'), true],
    ['a textarea', byId('t'), true],
    ['a select', byId('s'), true],
    ['an element inside an editable box', byId('inner'), true],
    ['a text node inside an editable box', byId('inner')!.firstChild, true],
    ['a box with editing switched off', byId('off'), false],
    ['a plain element', byId('plain'), false],
    ['the window', window, false],
  ])('%s', (_name, target, expected) => {
    expect(isEditableTarget(target as EventTarget)).toBe(expected);
  });
});

describe('isDeckField', () => {
  it.each([
    ['a marked text area', '<textarea id="x" data-deck-fields></textarea>', true],
    ['an input in a marked pane', '<div data-deck-fields><label><input id="x"></label></div>', true],
    ['a select in a marked pane', '<div data-deck-fields><select id="x"></select></div>', true],
    ['a button in a marked pane', '<div data-deck-fields><button id="x">b</button></div>', false],
    ['an input elsewhere (the title field)', '<input id="x">', false],
    ['an editable box in a marked pane', '<div data-deck-fields><div contenteditable="true" id="x">t</div></div>', false],
  ])('%s', (_name, html, expected) => {
    document.body.innerHTML = html;
    expect(isDeckField(document.getElementById('x'))).toBe(expected);
  });
});
