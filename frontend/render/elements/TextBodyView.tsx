// The text of text boxes and shapes: paragraphs of styled runs, all through React's escaping.

import type { CSSProperties } from 'react';
import type { TextBody, TextParagraph, TextRun } from '../../deck/types';
import { baselineShift, fontStack, positiveNumber, ptToCqw, safeColor } from '../cssValues';
import { paragraphFont, paragraphNumbers, paragraphSize } from '../paragraphLayout';
import { textBodyStyle } from '../slideStyles';

/** The size a text box draws unsized runs at. */
const boxSizeOf = (body: TextBody): number => positiveNumber(body.size) ?? 18;

export function runStyle(run: TextRun): CSSProperties {
  const style: CSSProperties = {};
  if (run.bold === true) style.fontWeight = 700;
  else if (run.bold === false) style.fontWeight = 400;
  if (run.italic === true) style.fontStyle = 'italic';
  const lines = [run.underline === true ? 'underline' : '', run.strike === true ? 'line-through' : ''].filter(Boolean);
  if (lines.length > 0) style.textDecoration = lines.join(' ');
  const color = safeColor(run.color);
  if (color) style.color = color;
  const size = positiveNumber(run.size);
  if (size !== undefined) style.fontSize = ptToCqw(size);
  const family = fontStack(run.font);
  if (family) style.fontFamily = family;
  const highlight = safeColor(run.highlight);
  if (highlight) style.backgroundColor = highlight;
  const shift = baselineShift(run.baseline);
  if (shift) style.verticalAlign = shift;
  return style;
}

/** A run's style inside a paragraph drawn at another size than the box: unsized runs keep the box's. */
function runStyleIn(run: TextRun, boxSize: number | null): CSSProperties {
  const style = runStyle(run);
  if (boxSize !== null && style.fontSize === undefined) style.fontSize = ptToCqw(boxSize);
  return style;
}

const ALIGNS: ReadonlySet<unknown> = new Set(['left', 'center', 'right', 'justify']);

export interface ParagraphViewProps {
  paragraph: TextParagraph;
  /** The box's own size in points, which runs without a size keep. */
  boxSize?: number;
  /** The list number a numbered paragraph shows. */
  number?: number | null;
}

export function ParagraphView({ paragraph, boxSize = 18, number = null }: ParagraphViewProps) {
  const bullet = paragraph.bullet === 'bullet' || paragraph.bullet === 'number' ? paragraph.bullet : undefined;
  const style: CSSProperties = {
    textAlign: ALIGNS.has(paragraph.align) ? (paragraph.align as CSSProperties['textAlign']) : 'left',
  };
  // The paragraph's own size and family set the height of its line boxes and its marker.
  const size = paragraphSize(paragraph, boxSize);
  const resized = size !== boxSize;
  if (resized) style.fontSize = ptToCqw(size);
  const family = fontStack(paragraphFont(paragraph));
  if (family) style.fontFamily = family;
  if (bullet === 'number' && number !== null) style.counterSet = `list-item ${number}`;
  const level = typeof paragraph.level === 'number' && Number.isFinite(paragraph.level) ? Math.min(4, paragraph.level) : 0;
  if (level > 0) style.marginLeft = `${Math.round((1.1 + 1.6 * level) * 1000) / 1000}em`;
  const runs = (Array.isArray(paragraph.runs) ? paragraph.runs : []).filter(
    (run) => typeof run?.text === 'string' && run.text !== '',
  );
  return (
    <div data-p="" data-bullet={bullet} style={style}>
      {runs.length > 0 ? runs.map((run, i) => <span key={i} style={runStyleIn(run, resized ? boxSize : null)}>{run.text}</span>) : <br />}
    </div>
  );
}

export function TextBodyView({ body, area }: { body: TextBody; area?: CSSProperties }) {
  const paragraphs = (Array.isArray(body.paragraphs) ? body.paragraphs : []).filter(
    (p): p is TextParagraph => typeof p === 'object' && p !== null,
  );
  const valign = body.valign === 'middle' || body.valign === 'bottom' ? body.valign : 'top';
  const numbers = paragraphNumbers(paragraphs);
  const boxSize = boxSizeOf(body);
  return (
    <div className="sv-text" data-valign={valign} style={area ? { ...textBodyStyle(body), ...area } : textBodyStyle(body)}>
      {paragraphs.map((paragraph, i) => (
        <ParagraphView key={i} paragraph={paragraph} boxSize={boxSize} number={numbers[i]} />
      ))}
    </div>
  );
}
