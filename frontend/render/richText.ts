// The HTML form of a text body for in-place editing, and reading edited HTML back into paragraphs.
// The HTML is built as text for the editable box, so every value in it is escaped or whitelisted:
// text bodies come from files, AI replies and MCP calls as well as from the user.

import { SLIDE_WIDTH, type BulletKind, type TextAlign, type TextBody, type TextParagraph, type TextRun } from '../deck/types';
import { baselineShift, cssString, positiveNumber, ptToCqw, safeColor, safeFontName } from './cssValues';
import { metricCompatibleFace } from './metricFaces';
import { paragraphFont, paragraphSize } from './paragraphLayout';

export function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const WRITTEN_ALIGNS: ReadonlySet<unknown> = new Set(['center', 'right', 'justify']);
const isBulletKind = (value: unknown): value is BulletKind => value === 'bullet' || value === 'number';

function levelOf(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.min(4, Math.max(0, Math.trunc(value))) : 0;
}

function decorationOf(underline: unknown, strike: unknown): string | null {
  const lines = [underline === true ? 'underline' : '', strike === true ? 'line-through' : ''].filter(Boolean);
  return lines.length > 0 ? lines.join(' ') : null;
}

/** The inline style text of a run: declarations joined by ";" without a final one. */
export function runStyleText(run: TextRun): string {
  const parts: string[] = [];
  if (run.bold === true) parts.push('font-weight:700');
  if (run.italic === true) parts.push('font-style:italic');
  const decoration = decorationOf(run.underline, run.strike);
  if (decoration) parts.push('text-decoration:' + decoration);
  const color = safeColor(run.color);
  if (color) parts.push('color:' + color);
  const size = positiveNumber(run.size);
  if (size !== undefined) parts.push('font-size:' + ptToCqw(size));
  const font = safeFontName(run.font);
  if (font) {
    // The editing box draws an Office family with the same stand-in face as the slide. The family
    // read back is the first one, so the stand-in comes second here and the browser's match of
    // the family, if any, draws it: the metrics are the same.
    const face = metricCompatibleFace(font);
    parts.push('font-family:' + cssString(font, "'") + (face ? ',' + cssString(face, "'") : ''));
  }
  const highlight = safeColor(run.highlight);
  if (highlight) parts.push('background-color:' + highlight);
  const shift = baselineShift(run.baseline);
  if (shift) parts.push('vertical-align:' + shift);
  return parts.join(';');
}

function paragraphHtml(paragraph: TextParagraph, boxSize: number): string {
  let open = '<div data-p';
  if (isBulletKind(paragraph.bullet)) open += ` data-bullet="${paragraph.bullet}"`;
  const level = levelOf(paragraph.level);
  if (level > 0) open += ` data-level="${level}"`;
  // As drawn, the paragraph's lines follow its runs' size and shared family; both read back as
  // run properties, so text typed into the paragraph takes them too.
  const size = paragraphSize(paragraph, boxSize);
  const resized = size !== boxSize;
  const blockStyle = [
    WRITTEN_ALIGNS.has(paragraph.align) ? 'text-align:' + paragraph.align : '',
    runStyleText({ text: '', size: resized ? size : undefined, font: paragraphFont(paragraph) ?? undefined }),
  ].filter(Boolean);
  if (blockStyle.length > 0) open += ` style="${escapeHtml(blockStyle.join(';'))}"`;
  open += '>';
  const runs = Array.isArray(paragraph.runs) ? paragraph.runs : [];
  let content = '';
  for (const run of runs) {
    if (typeof run?.text !== 'string' || run.text === '') continue;
    // A run without a size keeps the box's inside a paragraph of another size.
    const style = runStyleText(resized && positiveNumber(run.size) === undefined ? { ...run, size: boxSize } : run);
    const text = escapeHtml(run.text);
    // The link rides along for the edit only: the editing box never follows it.
    const link = typeof run.link === 'string' && run.link !== '' ? ` data-link="${escapeHtml(run.link)}"` : '';
    content += style || link ? `<span${link}${style ? ` style="${escapeHtml(style)}"` : ''}>${text}</span>` : text;
  }
  return open + (content || '<br>') + '</div>';
}

/** The editable HTML of all paragraphs of a body. */
export function textBodyToHtml(body: TextBody): string {
  const paragraphs = Array.isArray(body?.paragraphs) ? body.paragraphs : [];
  const boxSize = positiveNumber(body?.size) ?? 18;
  return paragraphs
    .filter((p) => typeof p === 'object' && p !== null)
    .map((p) => paragraphHtml(p, boxSize))
    .join('');
}

// ---- reading HTML back ----------------------------------------------------------------------

export const blockTags: ReadonlySet<string> = new Set([
  'DIV', 'P', 'LI', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'BLOCKQUOTE',
]);
// Their text is never shown, so it must not become slide text (pasted markup may carry them).
const HIDDEN_TAGS: ReadonlySet<string> = new Set(['STYLE', 'SCRIPT', 'TEMPLATE']);

interface RunProps {
  bold?: boolean;
  italic?: boolean;
  underline?: boolean;
  strike?: boolean;
  color?: string;
  size?: number;
  font?: string;
  highlight?: string;
  link?: string;
  baseline?: number;
}

const TEXT_NODE = 3;
const ELEMENT_NODE = 1;

const cleanText = (text: string) => text.replace(/\u00a0/g, ' ').replace(/\u200b/g, '');

/** "#RRGGBB" from a hex or rgb()/rgba() colour as engines write it; null for anything else. */
export function cssColorToHex(value: string): string | null {
  const t = value.trim();
  if (/^#[0-9a-f]{6}$/i.test(t)) return t.toUpperCase();
  if (/^#[0-9a-f]{3}$/i.test(t)) return ('#' + t[1] + t[1] + t[2] + t[2] + t[3] + t[3]).toUpperCase();
  // Comma form from both engines; the space-separated form is accepted too.
  const m = /^rgba?\(\s*(\d+)\s*(?:,\s*|\s+)(\d+)\s*(?:,\s*|\s+)(\d+)/i.exec(t);
  if (!m) return null;
  const hex = (d: string) => Math.min(255, Number(d)).toString(16).padStart(2, '0').toUpperCase();
  return '#' + hex(m[1]) + hex(m[2]) + hex(m[3]);
}

/** Points from "…cqw" (of the slide width) or "…px" (of the on-screen width); null otherwise. */
export function cssSizeToPt(value: string, width: number): number | null {
  const m = /^(\d+(?:\.\d*)?|\.\d+)(cqw|px)$/i.exec(value.trim());
  if (!m) return null;
  const n = Number(m[1]);
  let points: number;
  if (m[2].toLowerCase() === 'cqw') points = (n / 100) * SLIDE_WIDTH;
  else if (width > 0) points = (n / width) * SLIDE_WIDTH;
  else return null;
  return Math.round(points * 10) / 10;
}

/** Inline declarations by lower-case property name; later ones win, as in CSS. */
export function styleDeclarations(styleText: string | null): Map<string, string> {
  const declarations = new Map<string, string>();
  if (!styleText) return declarations;
  const pieces: string[] = [];
  let current = '';
  let quote = '';
  let depth = 0;
  for (let i = 0; i < styleText.length; i++) {
    const ch = styleText[i];
    if (quote) {
      current += ch;
      if (ch === '\\' && i + 1 < styleText.length) current += styleText[++i];
      else if (ch === quote) quote = '';
      continue;
    }
    if (ch === '"' || ch === "'") quote = ch;
    else if (ch === '(') depth++;
    else if (ch === ')') depth = Math.max(0, depth - 1);
    else if (ch === ';' && depth === 0) {
      pieces.push(current);
      current = '';
      continue;
    }
    current += ch;
  }
  pieces.push(current);
  for (const piece of pieces) {
    const colon = piece.indexOf(':');
    if (colon < 0) continue;
    const name = piece.slice(0, colon).trim().toLowerCase();
    const value = piece.slice(colon + 1).replace(/!\s*important\s*$/i, '').trim();
    if (name) declarations.set(name, value);
  }
  return declarations;
}

function unescapeCss(text: string): string {
  return text.replace(/\\(?:([0-9a-fA-F]{1,6})\s?|([\s\S]))/g, (_, hex: string | undefined, ch: string | undefined) => {
    if (hex === undefined) return ch ?? '';
    const code = parseInt(hex, 16);
    return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : '';
  });
}

const stripQuote = (t: string) => t.replace(/^["']/, '').replace(/["']$/, '');

/** The first family of a font-family value, unquoted. */
export function firstFontFamily(value: string): string {
  const first = stripQuote(value.trim()).split(',')[0].trim();
  return unescapeCss(stripQuote(first)).trim();
}

function elementRunProps(el: Element, inherited: RunProps, width: number): RunProps {
  const props: RunProps = { ...inherited };
  switch (el.tagName) {
    case 'B':
    case 'STRONG':
      props.bold = true;
      break;
    case 'I':
    case 'EM':
      props.italic = true;
      break;
    case 'U':
      props.underline = true;
      break;
    case 'S':
    case 'STRIKE':
    case 'DEL':
      props.strike = true;
      break;
    case 'FONT': {
      const color = el.getAttribute('color');
      const hex = color === null ? null : cssColorToHex(color);
      if (hex) props.color = hex;
      const face = el.getAttribute('face');
      if (face !== null) props.font = face;
      break;
    }
  }
  const style = styleDeclarations(el.getAttribute('style'));
  const weight = style.get('font-weight');
  if (weight !== undefined) {
    const w = weight.toLowerCase();
    props.bold = w === 'bold' || (/^\d+$/.test(w) && Number(w) >= 600);
  }
  const fontStyle = style.get('font-style');
  if (fontStyle !== undefined) props.italic = fontStyle.toLowerCase() === 'italic';
  // Chromium writes the longhand, WebKit the shorthand.
  const decoration = style.get('text-decoration-line') ?? style.get('text-decoration');
  if (decoration !== undefined) {
    const d = decoration.toLowerCase();
    props.underline = d.includes('underline');
    props.strike = d.includes('line-through');
  }
  const color = style.get('color');
  if (color !== undefined) {
    const hex = cssColorToHex(color);
    if (hex) props.color = hex;
  }
  const size = style.get('font-size');
  if (size !== undefined) {
    const points = cssSizeToPt(size, width);
    if (points !== null) props.size = points;
  }
  const family = style.get('font-family');
  if (family !== undefined) {
    const name = firstFontFamily(family);
    if (name) props.font = name;
  }
  const highlight = style.get('background-color');
  if (highlight !== undefined) {
    const hex = cssColorToHex(highlight);
    if (hex) props.highlight = hex;
  }
  const shift = /^(-?\d+(?:\.\d+)?)em$/.exec(style.get('vertical-align') ?? '');
  if (shift) props.baseline = Number(shift[1]) * 100;
  const link = el.getAttribute('data-link');
  if (link) props.link = link;
  return props;
}

function readParagraphProps(el: Element, paragraph: TextParagraph): void {
  const style = styleDeclarations(el.getAttribute('style'));
  const align = style.get('text-align')?.toLowerCase();
  if (align === 'center' || align === 'right' || align === 'justify') paragraph.align = align as TextAlign;
  const bullet = el.getAttribute('data-bullet');
  if (isBulletKind(bullet)) paragraph.bullet = bullet;
  else if (el.tagName === 'LI') paragraph.bullet = el.parentElement?.tagName === 'OL' ? 'number' : 'bullet';
  const level = Number(el.getAttribute('data-level'));
  if (level > 0) paragraph.level = Math.min(4, level);
}

function sameRunStyle(a: TextRun, b: TextRun): boolean {
  return (
    (a.bold ?? false) === (b.bold ?? false) &&
    (a.italic ?? false) === (b.italic ?? false) &&
    (a.underline ?? false) === (b.underline ?? false) &&
    (a.strike ?? false) === (b.strike ?? false) &&
    a.color === b.color &&
    a.size === b.size &&
    a.font === b.font &&
    a.highlight === b.highlight &&
    a.link === b.link &&
    a.baseline === b.baseline
  );
}

function appendRun(paragraph: TextParagraph, text: string, props: RunProps): void {
  const run: TextRun = { text };
  if (props.bold) run.bold = true;
  if (props.italic) run.italic = true;
  if (props.underline) run.underline = true;
  if (props.strike) run.strike = true;
  if (props.color !== undefined) run.color = props.color;
  if (props.size !== undefined) run.size = props.size;
  if (props.font !== undefined) run.font = props.font;
  if (props.highlight !== undefined) run.highlight = props.highlight;
  if (props.link !== undefined) run.link = props.link;
  if (props.baseline !== undefined && props.baseline !== 0) run.baseline = props.baseline;
  const last = paragraph.runs[paragraph.runs.length - 1];
  if (last && sameRunStyle(last, run)) last.text += text;
  else paragraph.runs.push(run);
}

function hasContent(node: Node): boolean {
  if (node.nodeType === TEXT_NODE) return cleanText(node.nodeValue ?? '') !== '';
  if (node.nodeType !== ELEMENT_NODE) return false;
  const el = node as Element;
  if (HIDDEN_TAGS.has(el.tagName)) return false;
  if (el.tagName === 'BR') return true;
  return Array.from(el.childNodes).some(hasContent);
}

// A line break with nothing after it in its block only keeps an empty line open. Both engines
// write it as the block's last child or wrapped in the inline elements of the typing style.
function isFillerBreak(br: Node, block: Node): boolean {
  let node: Node | null = br;
  while (node && node !== block) {
    for (let sib = node.nextSibling; sib; sib = sib.nextSibling) if (hasContent(sib)) return false;
    node = node.parentNode;
  }
  return true;
}

/** The paragraphs of the editable element's content; `width` is the on-screen slide width in px. */
export function htmlToParagraphs(root: Element, width: number): TextParagraph[] {
  const paragraphs: TextParagraph[] = [];
  let current: TextParagraph | null = null;

  const startParagraph = (block: Element | null): TextParagraph => {
    const paragraph: TextParagraph = { runs: [] };
    if (block && block !== root) readParagraphProps(block, paragraph);
    paragraphs.push(paragraph);
    current = paragraph;
    return paragraph;
  };

  const walk = (parent: Node, inherited: RunProps, block: Element | null) => {
    for (const node of Array.from(parent.childNodes)) {
      if (node.nodeType === TEXT_NODE) {
        const text = cleanText(node.nodeValue ?? '');
        if (text === '') continue;
        // In a pre-wrap box chromium writes Shift+Enter as a line feed, not a <br>: read it the same way.
        const lines = text.split('\n');
        lines.forEach((line, i) => {
          const filler = i === lines.length - 1 && line === '' && isFillerBreak(node, block ?? root);
          if (i > 0 && !filler) startParagraph(block);
          if (line !== '') appendRun(current ?? startParagraph(block), line, inherited);
        });
        continue;
      }
      if (node.nodeType !== ELEMENT_NODE) continue;
      const el = node as Element;
      if (HIDDEN_TAGS.has(el.tagName)) continue;
      if (el.tagName === 'BR') {
        if (!isFillerBreak(el, block ?? root)) startParagraph(block);
        continue;
      }
      const props = elementRunProps(el, inherited, width);
      if (blockTags.has(el.tagName)) {
        const reuse: TextParagraph | null = current !== null && (current as TextParagraph).runs.length === 0 ? current : null;
        readParagraphProps(el, reuse ?? startParagraph(null));
        walk(el, props, el);
        current = null;
      } else {
        walk(el, props, block);
      }
    }
  };

  walk(root, {}, null);
  for (const paragraph of paragraphs) if (paragraph.runs.length === 0) paragraph.runs.push({ text: '' });
  return paragraphs.length > 0 ? paragraphs : [{ runs: [{ text: '' }] }];
}

// ---- whole-body formatting ----------------------------------------------------------------------

export type RunProperties = Partial<Omit<TextRun, 'text'>>;
export type ParagraphProperties = Partial<Pick<TextParagraph, 'align' | 'bullet' | 'level'>>;

/** A copy of the body with the given run properties on every run. */
export function applyRunProps(body: TextBody, props: RunProperties): TextBody {
  const { text: _ignored, ...given } = props as RunProperties & { text?: string };
  return {
    ...body,
    paragraphs: body.paragraphs.map((p) => ({ ...p, runs: p.runs.map((run) => ({ ...run, ...given })) })),
  };
}

/** A copy of the body with the given alignment, bullet and level on every paragraph. */
export function applyParagraphProps(body: TextBody, props: ParagraphProperties): TextBody {
  const given: ParagraphProperties = {};
  if ('align' in props) given.align = props.align;
  if ('bullet' in props) given.bullet = props.bullet;
  if ('level' in props) given.level = props.level;
  return { ...body, paragraphs: body.paragraphs.map((p) => ({ ...p, ...given })) };
}
