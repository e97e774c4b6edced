// Speaker notes of a slide: the body placeholder of its notes part, paragraph by paragraph, with
// the run formatting the deck keeps for notes (bold, italic, underline, strike, raised text).
import { notesPlainText } from '../../deck/notes';
import type { TextParagraph, TextRun } from '../../deck/types';
import { attrOf, carry, childNamed, childrenNamed, peekDescendants, textOf, type XmlNode } from '../package';
import { placeholderOf } from './elements';
import { paragraphContent } from './text';

export interface ImportedNotes {
  text: string;
  /** Present only when some run is formatted; plain notes need no more than `text`. */
  rich: TextParagraph[] | null;
}

const on = (value: string | undefined) => value === '1' || value === 'true';

function notesRun(node: XmlNode, text: string): TextRun {
  const run: TextRun = { text };
  const rPr = childNamed(node, 'a:rPr');
  if (!rPr) return run;
  if (on(attrOf(rPr, 'b'))) run.bold = true;
  if (on(attrOf(rPr, 'i'))) run.italic = true;
  const u = attrOf(rPr, 'u');
  if (u !== undefined && u !== 'none') run.underline = true;
  const strike = attrOf(rPr, 'strike');
  if (strike !== undefined && strike !== 'noStrike') run.strike = true;
  const baseline = Number(attrOf(rPr, 'baseline') ?? '0') / 1000;
  if (Number.isFinite(baseline) && baseline !== 0) run.baseline = Math.max(-100, Math.min(100, baseline));
  return run;
}

function notesParagraph(p: XmlNode): TextParagraph {
  const runs: TextRun[] = [];
  for (const child of paragraphContent(p)) {
    if (child.name === 'a:r' || child.name === 'a:fld') {
      const text = childrenNamed(carry(child), 'a:t').map((t) => textOf(t)).join('');
      if (text !== '') runs.push(notesRun(child, text));
    } else if (child.name === 'a:br') {
      carry(child);
      runs.push({ text: '\n' });
    }
  }
  return { runs: runs.length > 0 ? runs : [{ text: '' }] };
}

const isBlank = (p: TextParagraph) => p.runs.every((r) => r.text.trim() === '');

/** Blank paragraphs at either end dropped, and white space at the very ends of the text. */
function trimmed(paragraphs: TextParagraph[]): TextParagraph[] {
  let start = 0;
  let end = paragraphs.length;
  while (start < end && isBlank(paragraphs[start])) start++;
  while (end > start && isBlank(paragraphs[end - 1])) end--;
  const kept = paragraphs.slice(start, end).map((p) => ({ ...p, runs: p.runs.map((r) => ({ ...r })) }));
  if (kept.length === 0) return kept;
  const first = kept[0].runs;
  while (first.length > 1 && first[0].text.trim() === '') first.shift();
  first[0].text = first[0].text.trimStart();
  const last = kept[kept.length - 1].runs;
  while (last.length > 1 && last[last.length - 1].text.trim() === '') last.pop();
  last[last.length - 1].text = last[last.length - 1].text.trimEnd();
  return kept;
}

const formatted = (r: TextRun) => r.bold || r.italic || r.underline || r.strike || r.baseline !== undefined;

/** The notes of a notes part, or null when it has no body text. */
export function importNotes(notes: XmlNode | null): ImportedNotes | null {
  const body = peekDescendants(notes, 'p:sp').find((sp) => placeholderOf(sp)?.type === 'body');
  if (!body) return null;
  const paragraphs = trimmed(childrenNamed(childNamed(body, 'p:txBody'), 'a:p').map(notesParagraph));
  const text = notesPlainText(paragraphs);
  if (text === '') return null;
  return { text, rich: paragraphs.some((p) => p.runs.some(formatted)) ? paragraphs : null };
}
