// Fills an editable box from a text body by building nodes: deck text never passes through an HTML
// parser, so text from files, AI replies or MCP calls cannot become mark-up.
import { runStyleText } from '../../render/richText';
import type { TextBody, TextParagraph } from '../../deck/types';

const WRITTEN_ALIGNS: ReadonlySet<unknown> = new Set(['center', 'right', 'justify']);

function levelOf(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.min(4, Math.max(0, Math.trunc(value))) : 0;
}

function paragraphNode(doc: Document, paragraph: TextParagraph): HTMLElement {
  const div = doc.createElement('div');
  div.setAttribute('data-p', '');
  if (paragraph.bullet === 'bullet' || paragraph.bullet === 'number') div.setAttribute('data-bullet', paragraph.bullet);
  const level = levelOf(paragraph.level);
  if (level > 0) div.setAttribute('data-level', String(level));
  if (WRITTEN_ALIGNS.has(paragraph.align)) div.setAttribute('style', 'text-align:' + paragraph.align);
  for (const run of Array.isArray(paragraph.runs) ? paragraph.runs : []) {
    if (typeof run?.text !== 'string' || run.text === '') continue;
    const text = doc.createTextNode(run.text);
    // The style text is built from checked colours, numbers and quoted font names only.
    const style = runStyleText(run);
    if (style) {
      const span = doc.createElement('span');
      span.setAttribute('style', style);
      span.appendChild(text);
      div.appendChild(span);
    } else {
      div.appendChild(text);
    }
  }
  if (!div.hasChildNodes()) div.appendChild(doc.createElement('br'));
  return div;
}

/** The paragraph blocks of a body (one empty paragraph without a body). */
export function textBodyNodes(doc: Document, body: TextBody | null | undefined): DocumentFragment {
  const fragment = doc.createDocumentFragment();
  const paragraphs = Array.isArray(body?.paragraphs) && body.paragraphs.length > 0 ? body.paragraphs : [{ runs: [] }];
  for (const paragraph of paragraphs) fragment.appendChild(paragraphNode(doc, paragraph));
  return fragment;
}

/** One block per line, text as text nodes; an empty line holds a line break. */
export function lineNodes(doc: Document, text: string): DocumentFragment {
  const fragment = doc.createDocumentFragment();
  for (const line of text.split('\n')) {
    const div = doc.createElement('div');
    if (line === '') div.appendChild(doc.createElement('br'));
    else div.appendChild(doc.createTextNode(line));
    fragment.appendChild(div);
  }
  return fragment;
}
