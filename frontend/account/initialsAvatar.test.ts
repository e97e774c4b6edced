import { describe, expect, it } from 'vitest';
import { avatarInitial, avatarSlot, initialsAvatar, slotColors } from './initialsAvatar';

describe('initialsAvatar', () => {
  it.each([
    ['Kim', 268],
    ['kim', 268],
    ['Éva', 125],
    ['김철수', 155],
    ['', 393],
    [null, 393],
    ['  x  ', 23 * 26 + 23],
  ])('puts %j in slot %i', (name, slot) => {
    expect(avatarSlot(name)).toBe(slot);
  });

  it.each([
    [268, '#146724', '#d9fce0'],
    [0, '#842a2a', '#fcd9d9'],
    [1, '#a9efbe', '#12682b'],
  ])('gives slot %i the colours %s on %s', (slot, background, foreground) => {
    expect(slotColors(slot)).toEqual({ background, foreground });
  });

  it('names the same colours for names that share their first letters', () => {
    expect(initialsAvatar('Kim')).toEqual(initialsAvatar('kimberly'));
  });

  it.each([
    ['  ann', undefined, 'A'],
    ['', undefined, '?'],
    ['   ', '·', '·'],
    ['éva', undefined, 'É'],
    ['😀 smile', undefined, '😀'],
  ])('takes the initial of %j', (name, fallback, initial) => {
    expect(avatarInitial(name, fallback)).toBe(initial);
  });
});
