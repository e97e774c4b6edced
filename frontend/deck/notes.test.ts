import { describe, expect, it } from 'vitest';
import { normalizeSlide } from './normalize';

describe('formatted notes', () => {
  const rich = [{ runs: [{ text: 'Hello', bold: true }] }, { runs: [{ text: 'x' }, { text: '2', baseline: 30 }] }];

  it.each([
    ['kept while they say the notes', 'Hello\nx2', rich, rich],
    ['dropped once the notes were edited', 'Hello\nx3', rich, undefined],
    ['dropped without notes', undefined, rich, undefined],
    ['dropped when not a list', 'Hello', { runs: [] }, undefined],
    ['dropped when a paragraph is no paragraph', 'Hello', [{ runs: [{ text: 'Hello' }] }, 'x'], undefined],
    ['an older slide without them loads as before', 'Hello', undefined, undefined],
  ])('%s', (_, notes, notesRich, expected) => {
    const slide = normalizeSlide({ id: 's1', layout: 'free', notes, notesRich });
    expect(slide?.notesRich).toEqual(expected);
    expect(slide?.notes).toBe(notes);
  });
});
