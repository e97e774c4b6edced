// How much text one free slide draws. A deck may hold far more text than a 960 x 540 pt slide can
// show (400 boxes of 300 paragraphs of 200 runs); laying all of it out would stall the page for
// seconds. The view draws elements in order until the budget is spent; the deck keeps everything.
import type { Element, TableCell, TextBody, TextParagraph } from '../deck/types';

/** Characters a slide draws, paragraphs and table cells counting one each as well. */
export const SLIDE_TEXT_BUDGET = 20000;

interface Budget {
  left: number;
}

function cutBody(body: TextBody, budget: Budget): TextBody {
  const paragraphs = Array.isArray(body.paragraphs) ? body.paragraphs : [];
  let cost = 0;
  for (const p of paragraphs) {
    cost += 1;
    for (const run of Array.isArray(p?.runs) ? p.runs : []) cost += typeof run?.text === 'string' ? run.text.length : 0;
  }
  if (cost <= budget.left) {
    budget.left -= cost;
    return body;
  }
  const kept: TextParagraph[] = [];
  for (const p of paragraphs) {
    if (budget.left <= 0) break;
    budget.left -= 1;
    const runs = [];
    for (const run of Array.isArray(p?.runs) ? p.runs : []) {
      if (budget.left <= 0) break;
      const text = typeof run?.text === 'string' ? run.text : '';
      const part = text.length <= budget.left ? text : text.slice(0, budget.left);
      budget.left -= part.length;
      runs.push(part === text ? run : { ...run, text: part });
    }
    kept.push({ ...p, runs });
  }
  budget.left = 0;
  return { ...body, paragraphs: kept };
}

function cutTable(rows: TableCell[][], budget: Budget): TableCell[][] {
  const out: TableCell[][] = [];
  let changed = false;
  for (const row of rows) {
    if (budget.left <= 0) {
      changed = true;
      break;
    }
    const cells = Array.isArray(row) ? row : [];
    const kept = cells.map((cell) => {
      const text = typeof cell?.text === 'string' ? cell.text : '';
      const room = Math.max(0, budget.left - 1);
      budget.left -= 1 + Math.min(text.length, room);
      if (text.length <= room) return cell;
      changed = true;
      return { ...cell, text: text.slice(0, room) };
    });
    out.push(kept);
  }
  return changed ? out : rows;
}

/**
 * The elements as the view draws them: the same objects while the budget lasts, then copies with
 * their text cut, and no text at all once it is spent. `cut` tells whether anything was left out.
 */
export function budgetedElements(elements: readonly Element[], limit = SLIDE_TEXT_BUDGET): { elements: Element[]; cut: boolean } {
  const budget: Budget = { left: limit };
  let cut = false;
  const out = elements.map((element) => {
    if ((element.kind === 'text' || element.kind === 'shape') && element.text) {
      const text = cutBody(element.text, budget);
      if (text === element.text) return element;
      cut = true;
      return { ...element, text } as Element;
    }
    if (element.kind === 'table' && Array.isArray(element.rows)) {
      const rows = cutTable(element.rows, budget);
      if (rows === element.rows) return element;
      cut = true;
      return { ...element, rows } as Element;
    }
    return element;
  });
  return { elements: out, cut };
}
