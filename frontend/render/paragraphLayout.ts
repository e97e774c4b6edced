// A paragraph's list number, which its neighbours decide, and the size and family its lines follow,
// which its runs decide.
import type { TextParagraph, TextRun } from '../deck/types';
import { positiveNumber } from './cssValues';

const levelOf = (paragraph: TextParagraph): number => {
  const level = paragraph.level;
  return typeof level === 'number' && Number.isFinite(level) ? Math.max(0, Math.min(4, Math.trunc(level))) : 0;
};

/**
 * The number each numbered paragraph shows, null for the others. A number continues the last
 * numbered paragraph of its level; deeper paragraphs in between do not interrupt it, while a
 * paragraph of its level without a number, or of a lower level, starts it again at 1.
 */
export function paragraphNumbers(paragraphs: readonly TextParagraph[]): (number | null)[] {
  // counts[level] = the number of the last numbered paragraph of that level still running.
  const counts: number[] = [0, 0, 0, 0, 0];
  return paragraphs.map((paragraph) => {
    const level = levelOf(paragraph);
    for (let deeper = level + 1; deeper < counts.length; deeper++) counts[deeper] = 0;
    if (paragraph.bullet !== 'number') {
      counts[level] = 0;
      return null;
    }
    counts[level] += 1;
    return counts[level];
  });
}

const shownRuns = (paragraph: TextParagraph): TextRun[] =>
  (Array.isArray(paragraph.runs) ? paragraph.runs : []).filter((run) => typeof run?.text === 'string' && run.text !== '');

/**
 * The font size (pt) a paragraph's line boxes and marker follow: that of its first run with text,
 * else of its empty run, else the box's. Lines of small runs in a box of a large default size
 * are then as tall as the runs, not as the box's default.
 */
export function paragraphSize(paragraph: TextParagraph, boxSize: number): number {
  const runs = shownRuns(paragraph);
  const first = runs.length > 0 ? runs[0] : Array.isArray(paragraph.runs) ? paragraph.runs[0] : undefined;
  return positiveNumber(first?.size) ?? boxSize;
}

/**
 * The family every run with text names, or null when they differ or one has none. The paragraph
 * then draws its line boxes and marker in it too, so a box font of other ascent does not push
 * the runs down.
 */
export function paragraphFont(paragraph: TextParagraph): string | null {
  const fonts = new Set(shownRuns(paragraph).map((run) => (typeof run.font === 'string' ? run.font.trim() : '')));
  const [only] = fonts;
  return fonts.size === 1 && only ? only : null;
}
