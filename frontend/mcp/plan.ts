// Turns a planned tool call into document operations, a slide to show and a result; changes nothing.
import { DEFAULT_INK, newShape, newTable, newTextBox, type ElementInk } from '../deck/factories';
import { newElementId, newSlideId } from '../deck/ids';
import { normalizeElement, normalizeSlide } from '../deck/normalize';
import type { DeckOp } from '../deck/operations';
import { firstElementText } from '../deck/slideText';
import { clampText, isRecord, type JsonRecord } from '../deck/textRules';
import { MAX_ELEMENTS, MAX_SLIDES, shapeGeometries, structuredLayouts, type Deck, type Element, type Slide, type TextBody } from '../deck/types';
import { applyTemplate } from '../deck/factories';
import { catalogPort } from '../deck/catalogPort';
import { templateById, templateCatalog } from '../design/catalog';
import { slideInk } from '../design/creationInk';
import type { DocumentSnapshot } from './snapshot';
import { McpToolError } from './toolError';

export interface Plan {
  ops: DeckOp[];
  result: unknown;
  select?: string;
}

export const plannedTools = [
  'get_presentation',
  'get_slide',
  'list_layouts_and_templates',
  'add_slides',
  'update_slide',
  'delete_slides',
  'move_slide',
  'add_elements',
  'update_elements',
  'delete_elements',
  'apply_template',
  'go_to_slide',
] as const;

export const isPlannedTool = (name: string): boolean => (plannedTools as readonly string[]).includes(name);

export const NO_PRESENTATION = 'No presentation is open. Use new_presentation or open_presentation first.';

export const layoutFields: ReadonlyArray<[string, string[]]> = [
  ['cover', ['eyebrow', 'title', 'subtitle']],
  ['agenda', ['title', 'bullets']],
  ['section', ['eyebrow', 'title', 'subtitle']],
  ['bullets', ['title', 'bullets']],
  ['columns', ['title', 'columns']],
  ['comparison', ['title', 'columns (2)']],
  ['stats', ['title', 'stats']],
  ['quote', ['quote']],
  ['timeline', ['title', 'steps']],
  ['statement', ['title', 'body']],
  ['table', ['title', 'table']],
  ['chart', ['title', 'chart']],
  ['image-text', ['title', 'body', 'image']],
  ['closing', ['title', 'subtitle']],
  ['free', ['elements', 'background']],
];

const textStyleKeys = ['text', 'size', 'bold', 'italic', 'color', 'font', 'align', 'valign', 'bullets'];
const LAYOUTS = new Set<string>([...structuredLayouts, 'free']);
const GEOMS = new Set<string>(shapeGeometries);

const isFiniteNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

/** Six hex digits with or without "#", stored as "#" and upper case; anything else is no colour. */
export function colorInput(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const m = /^#?([0-9a-fA-F]{6})$/.exec(value);
  return m ? `#${m[1].toUpperCase()}` : null;
}

export function resolveSlideRef(deck: Deck, ref: unknown): { slide: Slide; index: number } {
  if (typeof ref === 'number' || (typeof ref === 'string' && /^[0-9]+$/.test(ref))) {
    const n = Number(ref);
    const slide = Number.isInteger(n) ? deck.slides[n - 1] : undefined;
    if (!slide) throw new McpToolError(`There is no slide ${n}. The presentation has ${deck.slides.length} slides.`);
    return { slide, index: n - 1 };
  }
  if (typeof ref === 'string') {
    const index = deck.slides.findIndex((s) => s.id === ref);
    if (index < 0) throw new McpToolError(`There is no slide with id "${ref}".`);
    return { slide: deck.slides[index], index };
  }
  throw new McpToolError('`slide` must be a slide number (1, 2, ...) or a slide id.');
}

export function nonEmptyList(value: unknown, name: string): unknown[] {
  if (Array.isArray(value) && value.length > 0) return value;
  throw new McpToolError(`\`${name}\` must be a non-empty list.`);
}

export function slideTitleOf(slide: Slide): string | null {
  if (typeof slide.title === 'string' && slide.title !== '') return slide.title;
  const text = firstElementText(slide);
  return text === null ? null : clampText(text.split('\n')[0], 120);
}

export function presentationSummary(snapshot: DocumentSnapshot | null): unknown {
  if (!snapshot) return { open: false, hint: 'The app shows the start screen. Use new_presentation or open_presentation.' };
  const deck = snapshot.content;
  const template = templateById(deck.theme.templateId ?? null);
  const current = deck.slides.findIndex((s) => s.id === snapshot.slideId);
  return {
    open: true,
    title: snapshot.title,
    filePath: snapshot.filePath ?? null,
    unsavedChanges: snapshot.dirty,
    design: { template: template ? { id: template.id, name: template.name } : null, preset: deck.theme.preset },
    currentSlide: current >= 0 ? current + 1 : null,
    slideCount: deck.slides.length,
    slides: deck.slides.map((slide, i) => {
      const entry: JsonRecord = { number: i + 1, id: slide.id, layout: slide.layout, title: slideTitleOf(slide) };
      if (slide.hidden === true) entry.hidden = true;
      if (typeof slide.notes === 'string' && slide.notes !== '') entry.notes = clampText(slide.notes, 300);
      entry.elements = slide.elements?.length ?? 0;
      return entry;
    }),
  };
}

export function layoutsAndTemplates(): unknown {
  return {
    layouts: layoutFields.map(([layout, fields]) => ({ layout, fields })),
    shapes: [...shapeGeometries],
    slideSize: { width: 960, height: 540, unit: 'pt' },
    templateCount: templateCatalog.length,
    templates: templateCatalog.slice(0, 200).map((t) => ({ id: t.id, name: t.name, category: t.category, fonts: t.fonts })),
  };
}

export function applyTextChanges(body: TextBody, changes: JsonRecord): TextBody {
  let out: TextBody = isRecord(changes.text) ? (changes.text as unknown as TextBody) : structuredClone(body);
  if (typeof changes.text === 'string') {
    const first = out.paragraphs?.[0] ?? { runs: [] };
    const firstRun = first.runs?.[0] ?? { text: '' };
    out = {
      ...out,
      paragraphs: changes.text.split('\n').map((line) => ({ ...structuredClone(first), runs: [{ ...structuredClone(firstRun), text: line }] })),
    };
  }
  const style: JsonRecord = {};
  if (isFiniteNumber(changes.size)) style.size = changes.size;
  const color = colorInput(changes.color);
  if (color) style.color = color;
  if (typeof changes.font === 'string') style.font = changes.font;
  if (typeof changes.bold === 'boolean') style.bold = changes.bold;
  if (typeof changes.italic === 'boolean') style.italic = changes.italic;
  if (Object.keys(style).length > 0 && Array.isArray(out.paragraphs)) {
    out = {
      ...out,
      ...style,
      paragraphs: out.paragraphs.map((p) => ({ ...p, runs: (p.runs ?? []).map((r) => ({ ...r, ...style })) })),
    } as TextBody;
  }
  if (Array.isArray(out.paragraphs)) {
    if (changes.align === 'left' || changes.align === 'center' || changes.align === 'right' || changes.align === 'justify') {
      const align = changes.align;
      out = { ...out, paragraphs: out.paragraphs.map((p) => ({ ...p, align })) };
    }
    if (typeof changes.bullets === 'boolean') {
      const bullet = changes.bullets ? 'bullet' : 'none';
      out = { ...out, paragraphs: out.paragraphs.map((p) => ({ ...p, bullet })) } as TextBody;
    }
  }
  if (changes.valign === 'top' || changes.valign === 'middle' || changes.valign === 'bottom') out = { ...out, valign: changes.valign };
  return out;
}

export function patchElement(element: Element, changes: JsonRecord): Element {
  const out: JsonRecord = structuredClone(element) as unknown as JsonRecord;
  for (const [key, value] of Object.entries(changes)) {
    if (key === 'id' || key === 'kind' || textStyleKeys.includes(key)) continue;
    if ((key === 'src' || key === 'poster') && !(typeof value === 'string' && value.startsWith('asset:')))
      throw new McpToolError('Use insert_image to put a new picture or video file on a slide.');
    if (key === 'fill') {
      if (value === null) delete out.fill;
      else out.fill = colorInput(value) ?? value;
    } else if (key === 'rows' && element.kind === 'table' && Array.isArray(value)) {
      const rows = value.map((row) =>
        Array.isArray(row) ? row.map((cell) => (isRecord(cell) ? cell : { text: cell == null ? '' : String(cell) })) : [],
      );
      const columns = Math.max(1, ...rows.map((r) => r.length));
      out.rows = rows.map((r) => [...r, ...Array.from({ length: columns - r.length }, () => ({ text: '' }))]);
      out.columns = Array.from({ length: columns }, () => 1 / columns);
    } else {
      out[key] = value;
    }
  }
  if ((element.kind === 'text' || element.kind === 'shape') && textStyleKeys.some((k) => k in changes)) {
    const body = (out.text as TextBody | undefined) ?? newTextBox('').text;
    out.text = applyTextChanges(body, changes);
  }
  const normalized = normalizeElement(out);
  if (!normalized) throw new McpToolError(`Element ${element.id} would become invalid with these changes.`);
  return normalized;
}

/** A new element from the tool's input; colours it leaves open are `ink`, chosen for its slide. */
export function elementFromInput(input: unknown, ink: ElementInk = DEFAULT_INK): Element {
  if (!isRecord(input)) throw new McpToolError('Each element must be an object.');
  let start: Element;
  switch (input.kind) {
    case 'text':
      start = newTextBox('', {}, ink);
      break;
    case 'shape':
      if (typeof input.geom !== 'string' || !GEOMS.has(input.geom))
        throw new McpToolError(`Unknown shape geom "${String(input.geom)}". Use one of: ${shapeGeometries.join(', ')}.`);
      start = newShape(input.geom as (typeof shapeGeometries)[number]);
      break;
    case 'table': {
      if (!Array.isArray(input.rows)) throw new McpToolError('A table needs rows: string[][].');
      const columns = Math.max(1, ...input.rows.map((r) => (Array.isArray(r) ? r.length : 1)));
      start = newTable(input.rows.length, columns, undefined, ink);
      if (typeof input.header === 'boolean') start = { ...start, header: input.header } as Element;
      break;
    }
    case 'image':
    case 'video': {
      const media = typeof input.src === 'string' && input.src.startsWith('asset:') ? normalizeElement({ ...input, id: newElementId() }) : null;
      if (!media) throw new McpToolError('Pictures and videos from files go through insert_image (path).');
      return media;
    }
    default:
      throw new McpToolError(`Unknown element kind "${String(input.kind)}". Use text, shape or table.`);
  }
  const element = patchElement(start, { ...input, kind: start.kind, id: start.id });
  if (element.kind === 'text' && isFiniteNumber(input.h) && element.text) return { ...element, text: { ...element.text, autoGrow: false } };
  return element;
}

export function slideFromInput(input: unknown, deck: Pick<Deck, 'theme'>): Slide {
  if (!isRecord(input)) throw new McpToolError('Each slide must be an object.');
  const layout = input.layout == null ? 'free' : input.layout;
  if (typeof layout !== 'string' || !LAYOUTS.has(layout))
    throw new McpToolError(`Unknown layout "${String(layout)}". Use one of: ${[...structuredLayouts, 'free'].join(', ')}.`);
  const color = isRecord(input.background) && typeof input.background.color === 'string' ? input.background.color : null;
  const ink = slideInk(deck, { layout: layout as Slide['layout'], background: { color, image: null } });
  const elements = Array.isArray(input.elements) ? input.elements.map((item) => elementFromInput(item, ink)) : undefined;
  const value: JsonRecord = { ...input, layout, id: newSlideId() };
  if (elements) value.elements = elements;
  const slide = normalizeSlide(value);
  if (!slide) throw new McpToolError('The slide could not be read.');
  if (slide.layout === 'free' && !slide.elements) return { ...slide, elements: [] };
  return slide;
}

/** What was dropped by the document's limits, named for the AI app. */
function droppedNote(kind: 'slides' | 'elements', dropped: number, limit: number): string | undefined {
  if (dropped <= 0) return undefined;
  return `${dropped} ${kind} not added: the limit is ${limit} ${kind === 'slides' ? 'slides in a presentation' : 'elements on a slide'}.`;
}

export function planMcpTool(name: string, rawArgs: unknown, snapshot: DocumentSnapshot | null): Plan {
  const args: JsonRecord = isRecord(rawArgs) ? rawArgs : {};
  if (name === 'get_presentation') return { ops: [], result: presentationSummary(snapshot) };
  if (name === 'list_layouts_and_templates') return { ops: [], result: layoutsAndTemplates() };
  if (!snapshot) throw new McpToolError(NO_PRESENTATION);
  const deck = snapshot.content;
  switch (name) {
    case 'get_slide': {
      const { slide, index } = resolveSlideRef(deck, args.slide);
      return { ops: [], result: { number: index + 1, ...slide } };
    }
    case 'go_to_slide': {
      const { slide, index } = resolveSlideRef(deck, args.slide);
      return { ops: [], select: slide.id, result: { shown: index + 1 } };
    }
    case 'add_slides': {
      const slides = nonEmptyList(args.slides, 'slides').map((item) => slideFromInput(item, deck));
      const shown = deck.slides.findIndex((s) => s.id === snapshot.slideId);
      let at = isFiniteNumber(args.position) ? args.position - 1 : shown + 1;
      at = Math.min(Math.max(0, Math.floor(at + 0.5)), deck.slides.length);
      // Only what fits under the slide limit is inserted, and only that is reported as added.
      const kept = slides.slice(0, Math.max(0, MAX_SLIDES - deck.slides.length));
      const result: JsonRecord = {
        added: kept.map((s, k) => ({ number: at + k + 1, id: s.id, layout: s.layout })),
      };
      const note = droppedNote('slides', slides.length - kept.length, MAX_SLIDES);
      if (note) result.notAdded = { count: slides.length - kept.length, reason: note };
      if (kept.length === 0) throw new McpToolError(note ?? 'No slide was added.');
      return { ops: [{ type: 'insertSlides', at, slides: kept }], select: kept[0].id, result };
    }
    case 'update_slide': {
      const { slide, index } = resolveSlideRef(deck, args.slide);
      if (!isRecord(args.fields)) throw new McpToolError('`fields` must be an object.');
      const next: JsonRecord = structuredClone(slide) as unknown as JsonRecord;
      for (const [key, value] of Object.entries(args.fields)) {
        if (key === 'id' || key === 'elements') continue;
        if (value === null) delete next[key];
        else next[key] = value;
      }
      if (typeof next.layout !== 'string' || !LAYOUTS.has(next.layout)) throw new McpToolError(`Unknown layout "${String(next.layout)}".`);
      const normalized = normalizeSlide(next);
      if (!normalized) throw new McpToolError('The slide could not be read with these fields.');
      return { ops: [{ type: 'replaceSlide', id: slide.id, slide: normalized }], select: slide.id, result: { updated: index + 1 } };
    }
    case 'delete_slides': {
      const ids: string[] = [];
      for (const ref of nonEmptyList(args.slides, 'slides')) {
        const id = resolveSlideRef(deck, ref).slide.id;
        if (!ids.includes(id)) ids.push(id);
      }
      if (ids.length >= deck.slides.length)
        throw new McpToolError('A presentation keeps at least one slide. Add a slide before deleting the rest.');
      return { ops: [{ type: 'deleteSlides', ids }], result: { deleted: ids.length, slideCount: deck.slides.length - ids.length } };
    }
    case 'move_slide': {
      const { slide, index } = resolveSlideRef(deck, args.slide);
      if (!isFiniteNumber(args.position) || args.position < 1) throw new McpToolError('`position` must be 1 or more.');
      const target = Math.min(Math.round(args.position), deck.slides.length) - 1;
      const to = target > index ? target + 1 : target;
      return { ops: [{ type: 'moveSlides', ids: [slide.id], to }], select: slide.id, result: { moved: slide.id, number: target + 1 } };
    }
    case 'add_elements': {
      const { slide } = resolveSlideRef(deck, args.slide);
      const ink = slideInk(deck, slide);
      const elements = nonEmptyList(args.elements, 'elements').map((item) => elementFromInput(item, ink));
      const room = Math.max(0, MAX_ELEMENTS - (slide.elements?.length ?? 0));
      const kept = elements.slice(0, room);
      const dropped = elements.slice(room);
      if (kept.length === 0) throw new McpToolError(droppedNote('elements', dropped.length, MAX_ELEMENTS) ?? 'No element was added.');
      const result: JsonRecord = { added: kept.map((e) => ({ id: e.id, kind: e.kind })) };
      if (dropped.length > 0)
        result.notAdded = { count: dropped.length, reason: droppedNote('elements', dropped.length, MAX_ELEMENTS) };
      return { ops: [{ type: 'addElements', slideId: slide.id, elements: kept }], select: slide.id, result };
    }
    case 'update_elements': {
      const { slide } = resolveSlideRef(deck, args.slide);
      const patches = nonEmptyList(args.elements, 'elements').map((item) => {
        if (!isRecord(item) || typeof item.id !== 'string') throw new McpToolError('Each item needs the element `id`.');
        const element = (slide.elements ?? []).find((e) => e.id === item.id);
        if (!element) throw new McpToolError(`There is no element "${item.id}" on that slide.`);
        return { id: item.id, patch: patchElement(element, item) };
      });
      return {
        ops: [{ type: 'updateElements', slideId: slide.id, patches } as DeckOp],
        select: slide.id,
        result: { updated: patches.map((p) => p.id) },
      };
    }
    case 'delete_elements': {
      const { slide } = resolveSlideRef(deck, args.slide);
      const ids = nonEmptyList(args.ids, 'ids').map((id) => String(id));
      const present = new Set((slide.elements ?? []).map((e) => e.id));
      const missing = ids.filter((id) => !present.has(id));
      if (missing.length > 0) throw new McpToolError(`No element with id ${missing.join(', ')} on that slide.`);
      return { ops: [{ type: 'deleteElements', slideId: slide.id, ids }], select: slide.id, result: { deleted: ids.length } };
    }
    case 'apply_template': {
      const id = String(args.template);
      const template = templateById(args.template === undefined ? '' : id);
      if (!template) throw new McpToolError(`Unknown template "${id}". See list_layouts_and_templates.`);
      // The template found here is the one applied, whether or not the page installed the catalog port.
      const port = { ...catalogPort(), templateById: (id: string | null) => (id === template.id ? template : null) };
      return { ops: [{ type: 'setTheme', theme: applyTemplate(deck, template.id, port).theme }], result: { template: template.id } };
    }
    default:
      throw new McpToolError(`Unknown tool ${name}`);
  }
}

