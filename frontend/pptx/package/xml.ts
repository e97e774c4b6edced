// A small, forgiving reader of Office Open XML: names as written (prefix included), attributes and
// direct text. Namespaces are not resolved and no DTD entity is ever expanded. Files come from any
// program, so the reader never throws and stays linear in the input; nesting and element counts
// are bounded so that a hostile part cannot exhaust the stack or memory of the readers above.

export interface XmlNode {
  name: string;
  attrs: Record<string, string>;
  children: XmlNode[];
  text: string;
}

/** Deeper nesting than any real part uses; beyond it the part counts as malformed. */
export const MAX_XML_DEPTH = 256;
/** Elements of one part; beyond it the part counts as malformed. */
export const MAX_XML_ELEMENTS = 500_000;

const REFERENCE = /&(?:#x([0-9a-fA-F]+)|#([0-9]+)|(lt|gt|amp|quot|apos));/g;
const NAMED: Record<string, string> = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

export function decodeXmlEntities(text: string): string {
  if (!text.includes('&')) return text;
  return text.replace(REFERENCE, (whole, hex: string | undefined, dec: string | undefined, name: string | undefined) => {
    if (name) return NAMED[name];
    const digits = hex ?? dec ?? '';
    // Long digit runs are out of range whatever they spell; parsing them would lose precision.
    if (digits.length > 8) return whole;
    const cp = hex !== undefined ? parseInt(digits, 16) : parseInt(digits, 10);
    return cp >= 0 && cp <= 0x10ffff ? String.fromCodePoint(cp) : whole;
  });
}

/** White space as regular expressions know it (`\s`), which attribute names stop at. */
function isSpaceLike(c: number): boolean {
  return (
    c === 32 || (c >= 9 && c <= 13) || c === 0xa0 || c === 0x1680 || (c >= 0x2000 && c <= 0x200a) ||
    c === 0x2028 || c === 0x2029 || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff
  );
}

const isNameChar = (c: number) => c !== 61 /* = */ && c !== 47 /* / */ && c !== 62 /* > */ && !isSpaceLike(c);

function skipSpace(text: string, at: number): number {
  while (at < text.length && isSpaceLike(text.charCodeAt(at))) at++;
  return at;
}

/**
 * Every name = "value" (or 'value') pair from left to right; stretches that are no such pair are
 * passed over. One scan, each character looked at a bounded number of times: a tag of any length
 * and shape is read in linear time.
 */
export function readAttributes(text: string): Record<string, string> {
  // A null prototype: attribute names such as "__proto__" or "constructor" stay plain data.
  const attrs: Record<string, string> = Object.create(null) as Record<string, string>;
  const n = text.length;
  // A value opened after the last mark of its kind never closes: known without searching again.
  const lastDouble = text.lastIndexOf('"');
  const lastSingle = text.lastIndexOf("'");
  let i = 0;
  while (i < n) {
    if (!isNameChar(text.charCodeAt(i))) {
      i++;
      continue;
    }
    const start = i;
    while (i < n && isNameChar(text.charCodeAt(i))) i++;
    const nameEnd = i;
    let at = skipSpace(text, nameEnd);
    if (text.charCodeAt(at) !== 61) continue;
    at = skipSpace(text, at + 1);
    const quote = text.charCodeAt(at);
    if (quote !== 34 && quote !== 39) continue;
    if ((quote === 34 ? lastDouble : lastSingle) <= at) continue;
    const close = text.indexOf(quote === 34 ? '"' : "'", at + 1);
    attrs[text.slice(start, nameEnd)] = decodeXmlEntities(text.slice(at + 1, close));
    i = close + 1;
  }
  return attrs;
}

const newNode = (name: string, attrs: Record<string, string>): XmlNode => ({ name, attrs, children: [], text: '' });

function isSpace(code: number): boolean {
  return code === 32 || code === 9 || code === 10 || code === 13;
}

/** End of a tag: the ">" outside quotes after `from`, or -1. */
function tagEnd(text: string, from: number): number {
  let quote = 0;
  for (let i = from; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (quote !== 0) {
      if (c === quote) quote = 0;
    } else if (c === 34 || c === 39) {
      quote = c;
    } else if (c === 62) {
      return i;
    }
  }
  return -1;
}

/** The root element of the text, or null when it is malformed, too deep or too large, or holds no element. */
export function parseXml(text: string): XmlNode | null {
  return parseXmlCounted(text).root;
}

/** `parseXml` with the number of elements read, so callers can bound what they keep in memory. */
export function parseXmlCounted(text: string): { root: XmlNode | null; elements: number } {
  if (typeof text !== 'string') return { root: null, elements: 0 };
  const holder = newNode('#root', Object.create(null) as Record<string, string>);
  const stack: XmlNode[] = [holder];
  let elements = 0;
  let pos = 0;
  const n = text.length;
  while (pos < n) {
    const lt = text.indexOf('<', pos);
    const current = stack[stack.length - 1];
    if (lt < 0) {
      current.text += decodeXmlEntities(text.slice(pos));
      break;
    }
    if (lt > pos) current.text += decodeXmlEntities(text.slice(pos, lt));
    if (text.startsWith('<!--', lt)) {
      const end = text.indexOf('-->', lt + 4);
      if (end < 0) return { root: null, elements };
      pos = end + 3;
      continue;
    }
    if (text.startsWith('<![CDATA[', lt)) {
      const end = text.indexOf(']]>', lt + 9);
      if (end < 0) return { root: null, elements };
      current.text += text.slice(lt + 9, end);
      pos = end + 3;
      continue;
    }
    const second = text.charCodeAt(lt + 1);
    if (second === 63 /* ? */ || second === 33 /* ! */) {
      const end = text.indexOf('>', lt + 2);
      if (end < 0) return { root: null, elements };
      pos = end + 1;
      continue;
    }
    const end = tagEnd(text, lt + 1);
    if (end < 0) return { root: null, elements };
    let content = text.slice(lt + 1, end);
    pos = end + 1;
    if (content.charCodeAt(0) === 47 /* / */) {
      const name = content.slice(1).trim();
      for (let i = stack.length - 1; i > 0; i--) {
        if (stack[i].name === name) {
          stack.length = i;
          break;
        }
      }
      continue;
    }
    const empty = content.endsWith('/');
    if (empty) content = content.slice(0, -1);
    let cut = 0;
    while (cut < content.length && !isSpace(content.charCodeAt(cut))) cut++;
    const node = newNode(content.slice(0, cut), readAttributes(content.slice(cut)));
    if (++elements > MAX_XML_ELEMENTS) return { root: null, elements };
    current.children.push(node);
    if (!empty) {
      if (stack.length > MAX_XML_DEPTH) return { root: null, elements };
      stack.push(node);
    }
  }
  return { root: holder.children[0] ?? null, elements };
}

// ---- what the readers carried ------------------------------------------------------------------

/** What a reader took from one element: the element itself, attributes by name, its direct text. */
export interface CarriedMarks {
  self: boolean;
  attrs: Set<string>;
  text: boolean;
}

// Marks live on the nodes themselves (weakly), so they end with the parsed part and need no owner.
const carried = new WeakMap<XmlNode, CarriedMarks>();

function marksFor(node: XmlNode): CarriedMarks {
  let marks = carried.get(node);
  if (!marks) {
    marks = { self: false, attrs: new Set(), text: false };
    carried.set(node, marks);
  }
  return marks;
}

/** Records that a reader carried the element (its name and place) into what it built; gives it back. */
export function carry<T extends XmlNode | null | undefined>(node: T): T {
  if (node) marksFor(node).self = true;
  return node;
}

/** What readers carried of this element, or undefined when nothing. */
export function carriedMarks(node: XmlNode): CarriedMarks | undefined {
  return carried.get(node);
}

/**
 * Takes back every mark inside the element: it was read, but what was built from it was dropped,
 * so none of it is carried.
 */
export function uncarry(node: XmlNode | null | undefined): void {
  if (!node) return;
  const pending: XmlNode[] = [node];
  while (pending.length > 0) {
    const next = pending.pop()!;
    carried.delete(next);
    for (const child of next.children) pending.push(child);
  }
}

// ---- tree functions --------------------------------------------------------------------------
// Every accessor below records what it hands out as carried; detection that must not count as
// carrying (a look whether something exists) uses the `peek` forms.

/** First child of that name without recording it as carried. */
export function peekChild(node: XmlNode | null | undefined, name: string): XmlNode | null {
  if (!node) return null;
  for (const child of node.children) if (child.name === name) return child;
  return null;
}

/** The children of an element, unrecorded: callers `carry` the ones they take. */
export function childrenOf(node: XmlNode | null | undefined): readonly XmlNode[] {
  return node ? node.children : [];
}

export function childNamed(node: XmlNode | null | undefined, name: string): XmlNode | null {
  return carry(peekChild(node, name));
}

export function childrenNamed(node: XmlNode | null | undefined, name: string): XmlNode[] {
  if (!node) return [];
  return node.children.filter((child) => child.name === name).map(carry);
}

export function nodeAtPath(node: XmlNode | null | undefined, path: string): XmlNode | null {
  let current: XmlNode | null = node ?? null;
  for (const step of path.split('/')) {
    current = childNamed(current, step);
    if (!current) return null;
  }
  return current;
}

/** Descendants of that name, depth first in document order, unrecorded. */
export function peekDescendants(node: XmlNode | null | undefined, name: string): XmlNode[] {
  const found: XmlNode[] = [];
  if (!node) return found;
  // Iterative: children pushed in reverse so they pop in document order.
  const pending: XmlNode[] = [];
  for (let i = node.children.length - 1; i >= 0; i--) pending.push(node.children[i]);
  while (pending.length > 0) {
    const next = pending.pop()!;
    if (next.name === name) found.push(next);
    for (let i = next.children.length - 1; i >= 0; i--) pending.push(next.children[i]);
  }
  return found;
}

/** Descendants of that name, depth first in document order (a match comes before the matches inside it). */
export function descendantsNamed(node: XmlNode | null | undefined, name: string): XmlNode[] {
  return peekDescendants(node, name).map(carry);
}

/** The first descendant of that name, or null. */
export function firstDescendantNamed(node: XmlNode | null | undefined, name: string): XmlNode | null {
  if (!node) return null;
  const pending: XmlNode[] = [];
  for (let i = node.children.length - 1; i >= 0; i--) pending.push(node.children[i]);
  while (pending.length > 0) {
    const next = pending.pop()!;
    if (next.name === name) return carry(next);
    for (let i = next.children.length - 1; i >= 0; i--) pending.push(next.children[i]);
  }
  return null;
}

/** The element's direct text, recorded as carried. */
export function textOf(node: XmlNode | null | undefined): string {
  if (!node) return '';
  marksFor(node).text = true;
  return node.text;
}

export function plainTextOf(node: XmlNode | null | undefined): string {
  return descendantsNamed(node, 'a:t')
    .map((t) => textOf(t))
    .join('')
    .replace(/\s+/g, ' ')
    .trim();
}

/** An attribute of a node, or undefined (also for a null node); recorded as carried. */
export function attrOf(node: XmlNode | null | undefined, name: string): string | undefined {
  if (!node) return undefined;
  marksFor(node).attrs.add(name);
  return node.attrs[name];
}

/** Every attribute of a node, all recorded as carried (a colour map copied whole). */
export function allAttrsOf(node: XmlNode | null | undefined): Record<string, string> {
  if (!node) return {};
  const marks = marksFor(node);
  for (const name of Object.keys(node.attrs)) marks.attrs.add(name);
  return { ...node.attrs };
}
