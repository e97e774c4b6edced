// The editor's window-wide key map as a table: which command a key press names in the current state.
// Deciding is pure; running the decision is done by the caller through the command table.
import { editableParts, partOfKey } from '../../deck/parts';
import type { Slide, SlidePartName } from '../../deck/types';

export interface KeyInput {
  key: string;
  ctrl: boolean;
  shift: boolean;
  alt: boolean;
  editableTarget: boolean;
  /** The target is a field whose typing changes the deck (the notes, the format pane). */
  deckField: boolean;
}

export interface KeyContext {
  showRunning: boolean;
  backstageOpen: boolean;
  hasDocument: boolean;
  selected: readonly string[];
  slide: Slide | null;
  slideIndex: number;
  signedIn: boolean;
  aiOpen: boolean;
}

export type ShortcutCommand =
  | { name: 'save' }
  | { name: 'saveAs' }
  | { name: 'open' }
  | { name: 'newBlank' }
  | { name: 'undo'; inField?: boolean }
  | { name: 'redo'; inField?: boolean }
  | { name: 'addSlide' }
  | { name: 'duplicateElements' }
  | { name: 'duplicateSlides' }
  | { name: 'selectAll' }
  | { name: 'copy' }
  | { name: 'cut' }
  | { name: 'toggleAi'; open: boolean }
  | { name: 'signInForAi' }
  | { name: 'format'; toggle: 'bold' | 'italic' | 'underline' }
  | { name: 'startShow'; index: number }
  | { name: 'delete' }
  | { name: 'nudge'; dx: number; dy: number }
  | { name: 'editPart'; part: SlidePartName; typed?: string }
  | { name: 'editElement'; id: string }
  | { name: 'clearSelection' }
  | { name: 'page'; step: 1 | -1 };

/** What the handler does: run a command (with or without preventing the default), or leave the key. */
export type KeyDecision = { command: ShortcutCommand; prevent: boolean } | null;

type RowResult = ShortcutCommand | 'leave';

interface Row {
  /** Whether the row names this key; a row that does not is skipped. */
  keys: (input: KeyInput) => boolean;
  /** A condition that, when false, also skips the row (the later rows are tried). */
  when?: (ctx: KeyContext) => boolean;
  act: (input: KeyInput, ctx: KeyContext) => RowResult;
  prevent?: boolean;
}

const ctrlKey = (letter: string) => (input: KeyInput) => input.ctrl && input.key.toLowerCase() === letter;
const somethingSelected = (ctx: KeyContext) => ctx.selected.length > 0;

const TEXT_PARTS: ReadonlySet<SlidePartName> = new Set(['eyebrow', 'title', 'subtitle', 'body', 'bullets', 'quote', 'attribution']);

/** The one selected part key, when the selection is exactly one text part. */
function selectedPart(ctx: KeyContext): SlidePartName | null {
  if (ctx.selected.length !== 1) return null;
  const part = partOfKey(ctx.selected[0]);
  return part && TEXT_PARTS.has(part) ? part : null;
}

function partEdit(ctx: KeyContext, typed?: string): RowResult {
  const part = selectedPart(ctx)!;
  if (!ctx.slide || !editableParts(ctx.slide).includes(part)) return 'leave';
  return typed === undefined ? { name: 'editPart', part } : { name: 'editPart', part, typed };
}

const NUDGES: Record<string, [number, number]> = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

/** Works everywhere: in the File screen, without a document and in fields. */
export const GLOBAL_ROWS: readonly Row[] = [
  { keys: ctrlKey('s'), act: (input) => ({ name: input.shift ? 'saveAs' : 'save' }) },
  { keys: (input) => input.key === 'F12', act: () => ({ name: 'saveAs' }) },
  { keys: ctrlKey('o'), act: () => ({ name: 'open' }) },
  { keys: (input) => ctrlKey('n')(input) && !input.shift, act: () => ({ name: 'newBlank' }) },
];

/**
 * Undo and redo of the deck. Also in fields whose typing changes the deck: what was typed there is
 * in the deck's history, so the field's own undo would fight it.
 */
export const HISTORY_ROWS: readonly Row[] = [
  { keys: ctrlKey('z'), act: (input) => ({ name: input.shift ? 'redo' : 'undo' }) },
  { keys: ctrlKey('y'), act: () => ({ name: 'redo' }) },
];

/** Only with a document, the File screen closed and the key typed outside fields. */
export const EDITING_ROWS: readonly Row[] = [
  ...HISTORY_ROWS,
  { keys: ctrlKey('m'), act: () => ({ name: 'addSlide' }) },
  { keys: ctrlKey('d'), act: (_, ctx) => ({ name: ctx.selected.length > 0 ? 'duplicateElements' : 'duplicateSlides' }) },
  { keys: ctrlKey('a'), act: () => ({ name: 'selectAll' }) },
  { keys: ctrlKey('c'), act: () => ({ name: 'copy' }) },
  { keys: ctrlKey('x'), act: () => ({ name: 'cut' }) },
  { keys: ctrlKey('j'), act: (_, ctx) => (ctx.signedIn ? { name: 'toggleAi', open: !ctx.aiOpen } : { name: 'signInForAi' }) },
  {
    keys: (input) => input.ctrl && ['b', 'i', 'u'].includes(input.key.toLowerCase()),
    when: somethingSelected,
    act: (input) => ({ name: 'format', toggle: ({ b: 'bold', i: 'italic', u: 'underline' } as const)[input.key.toLowerCase() as 'b' | 'i' | 'u'] }),
  },
  { keys: (input) => input.key === 'F5', act: (input, ctx) => ({ name: 'startShow', index: input.shift ? Math.max(0, ctx.slideIndex) : 0 }) },
  { keys: (input) => input.key === 'Delete' || input.key === 'Backspace', when: somethingSelected, act: () => ({ name: 'delete' }) },
  {
    keys: (input) => Object.hasOwn(NUDGES, input.key),
    when: somethingSelected,
    act: (input) => {
      const [x, y] = NUDGES[input.key];
      const step = input.shift ? 10 : 1;
      return { name: 'nudge', dx: x * step, dy: y * step };
    },
  },
  { keys: (input) => input.key === 'Enter' || input.key === 'F2', when: (ctx) => selectedPart(ctx) !== null, act: (_, ctx) => partEdit(ctx) },
  {
    keys: (input) => [...input.key].length === 1 && !input.ctrl && !input.alt,
    when: (ctx) => selectedPart(ctx) !== null,
    act: (input, ctx) => partEdit(ctx, input.key),
  },
  {
    keys: (input) => input.key === 'Enter' || input.key === 'F2',
    when: (ctx) => ctx.selected.length === 1,
    act: (_, ctx) => {
      const element = ctx.slide?.elements?.find((e) => e.id === ctx.selected[0]);
      const editable = element && (element.kind === 'text' || (element.kind === 'shape' && element.geom !== 'line'));
      return editable ? { name: 'editElement', id: element.id } : 'leave';
    },
  },
  { keys: (input) => input.key === 'Escape', act: () => ({ name: 'clearSelection' }), prevent: false },
  { keys: (input) => input.key === 'PageDown' || input.key === 'PageUp', act: (input) => ({ name: 'page', step: input.key === 'PageDown' ? 1 : -1 }) },
];

function firstMatch(rows: readonly Row[], input: KeyInput, ctx: KeyContext): KeyDecision | 'none' {
  for (const row of rows) {
    if (!row.keys(input)) continue;
    if (row.when && !row.when(ctx)) continue;
    const result = row.act(input, ctx);
    if (result === 'leave') return null;
    return { command: result, prevent: row.prevent !== false };
  }
  return 'none';
}

/** The command a key press names in this state, or null when the key is left to the browser. */
export function decideKey(input: KeyInput, ctx: KeyContext): KeyDecision {
  if (ctx.showRunning) return null;
  const global = firstMatch(GLOBAL_ROWS, input, ctx);
  if (global !== 'none') return global;
  if (ctx.backstageOpen || !ctx.hasDocument) return null;
  if (input.editableTarget) {
    const history = input.deckField ? firstMatch(HISTORY_ROWS, input, ctx) : 'none';
    if (history === 'none' || history === null) return null;
    return { ...history, command: { ...history.command, inField: true } as ShortcutCommand };
  }
  const editing = firstMatch(EDITING_ROWS, input, ctx);
  return editing === 'none' ? null : editing;
}
