// How much of a deck the editor takes in at once. The normaliser bounds every list on its own,
// but its limits multiply (slides × elements × paragraphs × runs): a deck at all of them at once
// is far more than the page can draw. A deck coming in is cut to a total budget of content units,
// keeping slides from the front and, in the slide where the budget ends, elements from the back.
import type { ChartData, Deck, Element, Slide, SlideTable, TextBody } from './types';

/** Units a deck may hold when it is opened: far above any deck people make, far below what exhausts the page. */
export const DECK_LOAD_BUDGET = 60_000;

/** Characters of text that count as one unit. */
const CHARS_PER_UNIT = 50;

const textUnits = (text: string | null | undefined) => (typeof text === 'string' ? Math.floor(text.length / CHARS_PER_UNIT) : 0);

const listUnits = (texts: readonly string[] | null | undefined) =>
  Array.isArray(texts) ? texts.reduce((sum, text) => sum + 1 + textUnits(text), 0) : 0;

function bodyUnits(body: TextBody | null | undefined): number {
  if (!body) return 0;
  let units = 0;
  for (const paragraph of body.paragraphs) {
    units += 1;
    for (const run of paragraph.runs) units += 1 + textUnits(run.text);
  }
  return units;
}

const chartUnits = (chart: ChartData | null | undefined) =>
  chart ? chart.categories.length * Math.max(1, chart.series.length) : 0;

const tableUnits = (table: SlideTable | null | undefined) =>
  table ? listUnits(table.headers) + table.rows.reduce((sum, row) => sum + listUnits(row), 0) + textUnits(table.caption) : 0;

/** Paragraphs and runs of a formatted copy of a plain text. */
const formattedUnits = (paragraphs: readonly { runs: readonly unknown[] }[] | null | undefined) =>
  Array.isArray(paragraphs) ? paragraphs.reduce((sum, p) => sum + 1 + p.runs.length, 0) : 0;

export function elementUnits(element: Element): number {
  switch (element.kind) {
    case 'text':
    case 'shape':
      return 1 + bodyUnits(element.text);
    case 'table':
      return 1 + element.rows.reduce((sum, row) => sum + row.reduce((cells, cell) => cells + 1 + textUnits(cell.text) + formattedUnits(cell.paragraphs), 0), 0);
    case 'chart':
      return 1 + chartUnits(element.chart);
    case 'image':
      return 1 + textUnits(element.alt);
    default:
      return 1;
  }
}

/** A slide's own content, without its elements. */
export function slideUnits(slide: Slide): number {
  let units = 1;
  for (const text of [slide.eyebrow, slide.title, slide.subtitle, slide.body, slide.notes]) units += textUnits(text);
  units += formattedUnits(slide.notesRich);
  units += listUnits(slide.bullets);
  for (const column of slide.columns ?? []) units += 1 + textUnits(column.heading) + textUnits(column.body) + listUnits(column.bullets);
  for (const stat of slide.stats ?? []) units += 1 + textUnits(stat.label);
  if (slide.quote) units += 1 + textUnits(slide.quote.text);
  for (const step of slide.steps ?? []) units += 1 + textUnits(step.label) + textUnits(step.detail);
  if (slide.image) units += 1;
  units += tableUnits(slide.table) + chartUnits(slide.chart);
  return units;
}

export interface BudgetedDeck {
  deck: Deck;
  /** Whether anything was left out. */
  cut: boolean;
}

/**
 * The deck within the budget: whole slides from the front while they fit; the slide where the
 * budget runs out keeps its elements from the back (the bottom of the stack) while they fit, and
 * the slides after it are left out. A deck within the budget comes back as it is.
 */
export function fitDeckToLoadBudget(deck: Deck, budget: number = DECK_LOAD_BUDGET): BudgetedDeck {
  let used = 0;
  const slides: Slide[] = [];
  for (const slide of deck.slides) {
    const own = slideUnits(slide);
    if (used + own > budget) break;
    used += own;
    const elements = slide.elements ?? [];
    let kept = 0;
    for (const element of elements) {
      const units = elementUnits(element);
      if (used + units > budget) break;
      used += units;
      kept++;
    }
    if (kept === elements.length) {
      slides.push(slide);
      continue;
    }
    slides.push({ ...slide, elements: elements.slice(0, kept) });
    break;
  }
  if (slides.length === deck.slides.length && slides.every((slide, i) => slide === deck.slides[i])) return { deck, cut: false };
  return { deck: { ...deck, meta: { ...deck.meta, slideCount: slides.length }, slides }, cut: true };
}
