// How much text one free slide draws. A deck may hold far more text than a 960 x 540 pt slide can
// show (400 boxes of 300 paragraphs of 200 runs); laying all of it out would stall the page for
// seconds. Each box draws no more than it can show, and the slide draws elements in order until
// its budget is spent; the deck keeps everything.
import { SLIDE_HEIGHT, type Element, type TableCell, type TextBody, type TextParagraph } from '../deck/types';

/** Characters a slide draws, paragraphs and table cells counting one each as well. */
export const SLIDE_TEXT_BUDGET = 20000;

interface Budget {
  left: number;
}

const finiteOr = (value: unknown, fallback: number) =>
  typeof value === 'number' && Number.isFinite(value) ? value : fallback;

/** Drawing cost of a text body: its characters, and one for each paragraph. */
function bodyCost(body: TextBody): number {
  let cost = 0;
  for (const p of Array.isArray(body.paragraphs) ? body.paragraphs : []) {
    cost += 1;
    for (const run of Array.isArray(p?.runs) ? p.runs : []) cost += typeof run?.text === 'string' ? run.text.length : 0;
  }
  return cost;
}

/**
 * Height in points that the box's text can show in: text runs on beyond the box, as far as the
 * slide's edge in the direction its anchor lets it grow (down from the top, up from the bottom,
 * both ways from the middle).
 */
function roomForText(y: number, h: number, valign: unknown): number {
  const below = SLIDE_HEIGHT - y - h;
  const grown = valign === 'bottom' ? h + y : valign === 'middle' ? h + 2 * Math.min(y, below) : h + below;
  return Math.max(h, grown);
}

/**
 * Characters that can show in the box at `y`: the slide clips its text, so more than this is laid
 * out for nothing (a box 1 pt wide would lay out one line per character). Lines hold the narrowest
 * glyphs, about a fifth of the size wide; the box's own lines are counted twice for room to spare,
 * the lines that run on beyond it once.
 */
export function boxTextCapacity(w: number, h: number, body: TextBody, y = 0): number {
  let size = finiteOr(body.size, 18);
  for (const p of Array.isArray(body.paragraphs) ? body.paragraphs : []) {
    for (const run of Array.isArray(p?.runs) ? p.runs : []) size = Math.min(size, finiteOr(run?.size, size));
  }
  size = Math.max(4, size);
  const inset = Math.min(72, Math.max(0, finiteOr(body.inset, 7)));
  const width = Math.max(1, finiteOr(w, 0) - 2 * inset);
  const boxHeight = Math.max(0, finiteOr(h, 0));
  const height = Math.max(1, boxHeight - 2 * inset);
  const beyond = roomForText(Math.min(SLIDE_HEIGHT, Math.max(0, finiteOr(y, 0))), boxHeight, body.valign) - boxHeight;
  const lineHeight = 1.2 * Math.max(0.5, finiteOr(body.lineHeight, 1)) * size;
  const glyphs = Math.ceil(width / (0.2 * size));
  const lines = Math.ceil(height / lineHeight) + 1;
  return 2 * (glyphs + 1) * lines + glyphs * Math.ceil(beyond / lineHeight);
}

/**
 * The part of the body's text stream (paragraph breaks counting one) that shows: the start of a
 * top-aligned box, the end of a bottom-aligned one, the middle of a centred one.
 */
function windowOf(body: TextBody, keep: number): TextBody {
  const total = bodyCost(body);
  if (total <= keep) return body;
  const valign = body.valign;
  const start = valign === 'bottom' ? total - keep : valign === 'middle' ? Math.floor((total - keep) / 2) : 0;
  const end = start + keep;
  const kept: TextParagraph[] = [];
  let pos = 0;
  for (const p of Array.isArray(body.paragraphs) ? body.paragraphs : []) {
    const paragraphStart = pos;
    pos += 1;
    const runs = [];
    for (const run of Array.isArray(p?.runs) ? p.runs : []) {
      const text = typeof run?.text === 'string' ? run.text : '';
      const a = Math.max(pos, start);
      const b = Math.min(pos + text.length, end);
      if (a < b) runs.push(a === pos && b === pos + text.length ? run : { ...run, text: text.slice(a - pos, b - pos) });
      pos += text.length;
    }
    if (pos > start && paragraphStart < end) kept.push({ ...p, runs });
    if (paragraphStart >= end) break;
  }
  return { ...body, paragraphs: kept };
}

function cutBody(body: TextBody, box: { y: number; w: number; h: number }, budget: Budget): TextBody {
  const keep = Math.max(0, Math.min(boxTextCapacity(box.w, box.h, body, box.y), budget.left));
  const drawn = windowOf(body, keep);
  budget.left -= Math.min(keep, bodyCost(drawn));
  return drawn;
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
      const text = cutBody(element.text, element, budget);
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
