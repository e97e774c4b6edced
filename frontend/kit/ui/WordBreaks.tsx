import { Fragment } from 'react';

/**
 * A label that may wrap only between its words. With `word-break: keep-all` on its box, scripts
 * written without spaces (Japanese, Chinese, Thai) would otherwise wrap inside a word or not at
 * all; a <wbr> between the words the segmenter finds gives them the same places to wrap as
 * spaced scripts.
 */
export function WordBreaks({ text, lang }: { text: string; lang?: string }) {
  const parts = wordParts(text, lang ?? (typeof document !== 'undefined' ? document.documentElement.lang : undefined));
  if (parts.length < 2) return <>{text}</>;
  return (
    <>
      {parts.map((part, i) => (
        <Fragment key={i}>
          {i > 0 ? <wbr /> : null}
          {part}
        </Fragment>
      ))}
    </>
  );
}

/** The text cut where one word ends and the next begins with no space between them. */
export function wordParts(text: string, lang?: string): string[] {
  if (typeof Intl === 'undefined' || typeof Intl.Segmenter !== 'function') return [text];
  let segmenter: Intl.Segmenter;
  try {
    segmenter = new Intl.Segmenter(lang || undefined, { granularity: 'word' });
  } catch {
    return [text];
  }
  const parts: string[] = [];
  let current = '';
  let lastWasWord = false;
  for (const { segment, isWordLike } of segmenter.segment(text)) {
    const word = Boolean(isWordLike);
    if (word && lastWasWord && current !== '') {
      parts.push(current);
      current = '';
    }
    current += segment;
    lastWasWord = word;
  }
  if (current !== '') parts.push(current);
  return parts;
}
