// Which content fields a structured layout shows in the fields pane.
import type { SlideLayout } from '../../../deck/types';

export type ContentField = 'eyebrow' | 'title' | 'subtitle' | 'body' | 'bullets' | 'columns' | 'stats' | 'steps' | 'quote' | 'chart' | 'table' | 'picture';

const withSubtitle = new Set<SlideLayout>([
  'cover', 'section', 'closing', 'bullets', 'columns', 'comparison', 'stats', 'timeline', 'table', 'chart', 'agenda', 'statement',
]);
const withBody = new Set<SlideLayout>(['statement', 'image-text', 'section', 'closing', 'cover']);
const withBullets = new Set<SlideLayout>(['bullets', 'agenda', 'image-text']);

/** The content fields of a layout, in the order they stand; none for a free slide. */
export function contentFields(layout: SlideLayout): ContentField[] {
  if (layout === 'free') return [];
  if (layout === 'quote') return ['quote'];
  const fields: ContentField[] = ['eyebrow', 'title'];
  if (withSubtitle.has(layout)) fields.push('subtitle');
  if (withBody.has(layout)) fields.push('body');
  if (withBullets.has(layout)) fields.push('bullets');
  if (layout === 'columns' || layout === 'comparison') fields.push('columns');
  if (layout === 'stats') fields.push('stats');
  if (layout === 'timeline') fields.push('steps');
  if (layout === 'chart') fields.push('chart');
  if (layout === 'table') fields.push('table');
  if (layout === 'image-text') fields.push('picture');
  return fields;
}
