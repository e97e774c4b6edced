import { describe, expect, it } from 'vitest';
import { avatarImageUrl, formatAvatarSpec, parseAvatarSpec, randomAvatarSpec, shownAvatarUrl } from './avatarCatalog';
import { avatarImageBase } from './siteUrls';

describe('avatar specs', () => {
  it.each([
    ['fox.c07.happy', { shape: 'fox', color: 'c07', expression: 'happy' }],
    ['witch-hat.c23.right', { shape: 'witch-hat', color: 'c23', expression: 'right' }],
    ['fox.c24.happy', null],
    ['fox.c07', null],
    ['fox.c07.happy.x', null],
    ['Fox.c07.happy', null],
    ['.c07.happy', null],
    ['', null],
  ])('reads %j', (text, parts) => {
    expect(parseAvatarSpec(text)).toEqual(parts);
  });

  it('writes back what it reads and draws only valid specs', () => {
    expect(formatAvatarSpec(parseAvatarSpec('owl.c00.left')!)).toBe('owl.c00.left');
    for (const value of [0, 0.5, 0.999999]) {
      expect(parseAvatarSpec(formatAvatarSpec(randomAvatarSpec(() => value)))).not.toBeNull();
    }
    expect(formatAvatarSpec(randomAvatarSpec(() => 0))).toBe('apple.c00.neutral');
  });
});

describe('avatar pictures', () => {
  it('draws every generated avatar through the page itself, also one the service names by the public folder', () => {
    expect(avatarImageUrl('fox.c07.happy')).toBe('/avatars/fox.c07.happy.webp');
    expect(shownAvatarUrl(`${avatarImageBase}/witch-hat.c23.right.webp`)).toBe('/avatars/witch-hat.c23.right.webp');
  });

  it.each([
    ['an uploaded photo', 'https://storage.example.test/u/1/photo.jpg'],
    ['an unknown spec in the folder', `${avatarImageBase}/fox.c99.happy.webp`],
    ['a path out of the folder', `${avatarImageBase}/../x.webp`],
  ])('shows %s as it is', (_, url) => {
    expect(shownAvatarUrl(url)).toBe(url);
  });
});
