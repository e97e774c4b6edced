// Reading the lines of a plain-text part editor back from its nodes.

/** The box's lines: blocks and line breaks end lines; inline content joins the pending line. */
export function editorLines(box: Node): string[] {
  const lines: string[] = [];
  let pending: string | null = null;
  for (const node of Array.from(box.childNodes)) {
    const name = node.nodeType === 1 ? (node as Element).tagName : '';
    if (name === 'DIV' || name === 'P') {
      if (pending !== null) lines.push(pending);
      pending = null;
      lines.push(node.textContent ?? '');
    } else if (name === 'BR') {
      lines.push(pending ?? '');
      pending = null;
    } else {
      pending = (pending ?? '') + (node.textContent ?? '');
    }
  }
  if (pending !== null) lines.push(pending);
  while (lines.length > 1 && lines[lines.length - 1] === '') lines.pop();
  return lines.length > 0 ? lines : [''];
}

/** Pasted text for a one-line part: every run of white space holding a line break becomes one space. */
export function oneLinePaste(text: string): string {
  return text.replace(/\s*[\r\n]\s*/g, ' ');
}
