// The text that names a slide to assistive technology in the rail and the sorter.
import type { Slide } from '../../deck/types';

/** The slide's title, else its quote, else the first paragraph of its first text element. */
export function slideLabelText(slide: Slide): string {
  const title = slide.title?.trim();
  if (title) return title;
  const quote = slide.quote?.text?.trim();
  if (quote) return quote;
  const text = (slide.elements ?? []).find((element) => element.kind === 'text');
  if (text && text.kind === 'text') {
    const first = text.text.paragraphs[0];
    return first ? first.runs.map((run) => run.text).join('').trim() : '';
  }
  return '';
}

export function railItemName(
  slide: Slide,
  index: number,
  t: (key: string, values?: Record<string, unknown>) => string,
): string {
  let name = t('rail.slide', { n: index + 1 });
  const label = slideLabelText(slide);
  if (label) name += ': ' + label;
  if (slide.hidden) name += ' (' + t('show.hidden') + ')';
  return name;
}
