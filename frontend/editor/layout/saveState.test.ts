import { describe, expect, it } from 'vitest';
import { committedTitle, saveStateOf } from './saveState';

describe('save state', () => {
  it.each([
    [{ dirty: true, filePath: '/a.pptx', cloudPath: 'Slides/a.pptx' }, { key: 'top.unsaved', cloud: true }],
    [{ dirty: false, filePath: '/a.pptx', cloudPath: 'Slides/a.pptx' }, { key: 'top.savedLocal', cloud: true }],
    [{ dirty: false, filePath: null, cloudPath: 'Slides/a.pptx' }, { key: 'top.savedCloud', cloud: true }],
    [{ dirty: false, filePath: '/a.pptx', cloudPath: null }, { key: 'top.savedLocal', cloud: false }],
    [{ dirty: false, filePath: null, cloudPath: null }, { key: 'top.notSaved', cloud: false }],
    [{ dirty: true, filePath: null, cloudPath: null }, { key: 'top.unsaved', cloud: false }],
  ])('%j says %j', (input, expected) => {
    expect(saveStateOf(input)).toEqual(expected);
  });
});

describe('committed title', () => {
  it.each([
    ['  Board  ', 'Board'],
    ['   ', 'Presentation'],
    ['', 'Presentation'],
    ['\tQ3\n', 'Q3'],
  ])('%j commits as %j', (draft, expected) => {
    expect(committedTitle(draft, 'Presentation')).toBe(expected);
  });
});
