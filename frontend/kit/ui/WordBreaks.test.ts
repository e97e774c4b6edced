import { describe, expect, it } from 'vitest';
import { wordParts } from './WordBreaks';

describe('wordParts', () => {
  it.each([
    ['ja', 'その他のテンプレート', ['その他', 'の', 'テンプレート']],
    ['en', 'Header & footer', ['Header & footer']],
    ['ta', 'தொடக்கத்திலிருந்து', ['தொடக்கத்திலிருந்து']],
    ['en', '', []],
  ])('cuts %s text only between two words that touch: %s', (lang, text, parts) => {
    expect(wordParts(text, lang)).toEqual(parts);
  });

  it('keeps every character of the label', () => {
    expect(wordParts('新しいスライドを追加', 'ja').join('')).toBe('新しいスライドを追加');
  });
});
