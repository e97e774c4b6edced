// Character and paragraph formatting: inside the open element editor through the browser's editing
// commands (the editor then stores the result), otherwise on all text of the selected elements.
import type { BulletKind, Element, TextAlign, TextBody, VerticalAlign } from '../../deck/types';
import { applyParagraphProps, applyRunProps, type RunProperties } from '../../render/richText';
import { ptToCqw } from '../../render/slideStyles';
import { patchSelectedElements } from '../commands/elementCommands';
import { selectedElements } from '../commands/selection';
import { restoreEditorSelection, saveEditorSelection } from './activeEditor';

export interface TextFormatRequest {
  bold?: boolean;
  italic?: boolean;
  underline?: boolean;
  strike?: boolean;
  color?: string;
  size?: number;
  font?: string | null;
}

export type ParagraphFormatRequest = { align: TextAlign } | { bullet: BulletKind };

export interface TextFormat {
  size: number;
  color: string;
  font: string | null;
  bold: boolean;
  italic: boolean;
  underline: boolean;
}

type TextBearing = Extract<Element, { kind: 'text' | 'shape' }> & { text: TextBody };

export function hasTextBody(element: Element): element is TextBearing {
  return (element.kind === 'text' || element.kind === 'shape') && element.text != null;
}

const exec = (command: string, value?: string) => document.execCommand(command, false, value);

function notifyEditor(editor: HTMLElement): void {
  saveEditorSelection();
  editor.dispatchEvent(new Event('input', { bubbles: true }));
}

/** Sets a font size on the editor's selection as a span in container units. */
export function applyEditorFontSize(editor: HTMLElement, size: number): void {
  exec('fontSize', '7');
  const fonts = Array.from(editor.querySelectorAll('font[size="7"]'));
  const spans: HTMLElement[] = [];
  for (const font of fonts) {
    const span = editor.ownerDocument.createElement('span');
    span.style.fontSize = ptToCqw(size);
    while (font.firstChild) span.appendChild(font.firstChild);
    font.replaceWith(span);
    spans.push(span);
  }
  if (spans.length === 0) return;
  const range = editor.ownerDocument.createRange();
  range.setStartBefore(spans[0]);
  range.setEndAfter(spans[spans.length - 1]);
  const selection = editor.ownerDocument.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
}

const TOGGLES = ['bold', 'italic', 'underline', 'strike'] as const;

/** Each present toggle becomes off when every non-empty run already has it, else on. */
export function resolveRunToggles(body: TextBody, request: TextFormatRequest): TextFormatRequest {
  const out: TextFormatRequest = { ...request };
  for (const name of TOGGLES) {
    if (!(name in request)) continue;
    let allOn = true;
    for (const paragraph of body.paragraphs) {
      for (const run of paragraph.runs) {
        if (run.text === '') continue;
        const own = run[name];
        const value = own ?? (name === 'bold' ? body.bold : name === 'italic' ? body.italic : false);
        if (!value) allOn = false;
      }
    }
    out[name] = !allOn;
  }
  return out;
}

export function formatText(request: TextFormatRequest): void {
  const editor = restoreEditorSelection();
  if (editor) {
    if ('bold' in request) exec('bold');
    if ('italic' in request) exec('italic');
    if ('underline' in request) exec('underline');
    if ('strike' in request) exec('strikeThrough');
    if (request.color) exec('foreColor', request.color);
    if (typeof request.size === 'number') applyEditorFontSize(editor, request.size);
    if (typeof request.font === 'string' && request.font) exec('fontName', request.font);
    notifyEditor(editor);
    return;
  }
  patchSelectedElements((element) => {
    if (!hasTextBody(element)) return null;
    const resolved = resolveRunToggles(element.text, request);
    const props: RunProperties = {};
    for (const name of TOGGLES) if (name in resolved) props[name] = resolved[name];
    if ('color' in resolved && resolved.color) props.color = resolved.color;
    if ('size' in resolved && typeof resolved.size === 'number') props.size = resolved.size;
    if ('font' in resolved) props.font = resolved.font ?? undefined;
    let text = applyRunProps(element.text, props);
    if (resolved.size) text = { ...text, size: resolved.size };
    if (resolved.color) text = { ...text, color: resolved.color };
    if (resolved.font) text = { ...text, font: resolved.font };
    if ('font' in resolved && !resolved.font) text = { ...text, paragraphs: text.paragraphs.map(clearRunFonts) };
    return { text };
  });
}

function clearRunFonts(paragraph: TextBody['paragraphs'][number]) {
  return { ...paragraph, runs: paragraph.runs.map(({ font: _dropped, ...run }) => run) };
}

const ALIGN_COMMANDS: Record<TextAlign, string> = {
  left: 'justifyLeft',
  center: 'justifyCenter',
  right: 'justifyRight',
  justify: 'justifyFull',
};

function anchorParagraph(editor: HTMLElement): HTMLElement | null {
  const anchor = editor.ownerDocument.getSelection()?.anchorNode;
  const start = anchor ? (anchor.nodeType === 1 ? (anchor as HTMLElement) : anchor.parentElement) : null;
  const block = start?.closest<HTMLElement>('[data-p]');
  return block && editor.contains(block) ? block : null;
}

export function formatParagraph(request: ParagraphFormatRequest): void {
  const editor = restoreEditorSelection();
  if (editor && 'align' in request) {
    exec(ALIGN_COMMANDS[request.align]);
    notifyEditor(editor);
    return;
  }
  if (editor && 'bullet' in request) {
    const block = anchorParagraph(editor);
    if (block) {
      block.setAttribute('data-bullet', block.getAttribute('data-bullet') === request.bullet ? 'none' : request.bullet);
      editor.dispatchEvent(new Event('input', { bubbles: true }));
      return;
    }
  }
  patchSelectedElements((element) => {
    if (!hasTextBody(element)) return null;
    if ('align' in request) return { text: applyParagraphProps(element.text, { align: request.align }) };
    const all = element.text.paragraphs.every((p) => p.bullet === request.bullet);
    return { text: applyParagraphProps(element.text, { bullet: all ? undefined : request.bullet }) };
  });
}

export function setTextValign(valign: VerticalAlign): void {
  patchSelectedElements((element) => (hasTextBody(element) ? { text: { ...element.text, valign } } : null));
}

export function selectionTextFormat(state?: Parameters<typeof selectedElements>[0]): TextFormat | null {
  const element = selectedElements(state).find(hasTextBody);
  if (!element) return null;
  const body = element.text;
  let run: TextBody['paragraphs'][number]['runs'][number] = { text: '' };
  outer: for (const paragraph of body.paragraphs) {
    for (const candidate of paragraph.runs) {
      if (candidate.text !== '') {
        run = candidate;
        break outer;
      }
    }
  }
  return {
    size: run.size ?? body.size,
    color: run.color ?? body.color,
    font: run.font ?? body.font,
    bold: Boolean(run.bold ?? body.bold),
    italic: Boolean(run.italic ?? body.italic),
    underline: Boolean(run.underline),
  };
}
