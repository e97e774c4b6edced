// Limits of structured-slide content shared by the AI assistant and the
// editor's slide-field inputs, and the input handlers that enforce them.

import { sanitizeText } from '../deck/textRules';

export const contentLimits = {
  slides: 40,
  eyebrow: 60,
  title: 160,
  subtitle: 300,
  body: 1200,
  bullets: 8,
  bullet: 240,
  columns: 4,
  stats: 4,
  statValue: 24,
  statLabel: 120,
  quote: 400,
  steps: 6,
  tableHeaders: 6,
  tableRows: 8,
  tableCell: 120,
  tableCaption: 200,
  chartCategories: 12,
  chartSeries: 4,
  chartLabel: 60,
  chartUnit: 20,
  chartCaption: 200,
  notes: 3000,
  prompt: 4000,
  audience: 200,
  chatMessages: 24,
  chatMessage: 4000,
  quickReplies: 4,
  minSlides: 5,
  maxSlides: 20,
  sourceTableColumns: 12,
  sourceTableRows: 60,
  sourceTableCell: 80,
  sources: 5,
  sourceText: 20000,
  sourcesTotal: 60000,
  instruction: 500,
  keyPoints: 10,
  keyPoint: 200,
  tone: 200,
  quickReply: 60,
  templateSamples: 12,
  templateSamplesTotal: 12000,
} as const;

export type ContentLimitKey = keyof typeof contentLimits;

/** A text input or text area, or anything with a writable value. */
export interface ValueHolder {
  value: string;
}

/**
 * What these handlers read of a change or composition event, React's or the
 * DOM's: the element (currentTarget, which React also sets for composition
 * events) and whether an input method is composing.
 */
export interface TextFieldEvent {
  currentTarget: ValueHolder;
  nativeEvent?: object;
  isComposing?: boolean;
}

/** Cleans and cuts the element's value, writing it back only when that changed it. */
export function clampInputValue(element: ValueHolder, limit: number): boolean {
  const next = sanitizeText(element.value, limit);
  if (next === element.value) return false;
  element.value = next;
  return true;
}

function isComposing(event: TextFieldEvent): boolean {
  const native = event.nativeEvent as { isComposing?: unknown } | undefined;
  return native?.isComposing === true || event.isComposing === true;
}

export interface LimitedInputHandlers<E extends TextFieldEvent> {
  onChange?: (event: E) => void;
  onCompositionEnd?: (event: TextFieldEvent) => void;
}

/**
 * Handlers that keep a field within `limit` user-perceived characters. While
 * an input method composes, the value is left alone (cutting would break
 * the composition) and cut once the composition ends; onChange then hears
 * of the cut through the composition event.
 */
export function limitedInputProps<E extends TextFieldEvent = TextFieldEvent>(
  limit?: number | null,
  onChange?: (event: E) => void,
): LimitedInputHandlers<E> {
  if (limit == null) return { onChange };
  return {
    onChange: (event) => {
      if (!isComposing(event)) clampInputValue(event.currentTarget, limit);
      onChange?.(event);
    },
    onCompositionEnd: (event) => {
      if (clampInputValue(event.currentTarget, limit)) onChange?.(event as E);
    },
  };
}
