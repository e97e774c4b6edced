// @vitest-environment jsdom
// The slide fields pane: which fields each layout shows, the limits, lists and the background.
import { act } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { currentSlide, useDocumentStore } from '../../../deck/store';
import { blankDeck } from '../../../deck/factories';
import { slideForLayout } from '../../../deck/layouts';
import { structuredLayouts, type ChartData, type Slide, type SlideLayout } from '../../../deck/types';
import { StructuredBody } from '../../../render/structured/StructuredBody';
import { renderInLocale, type Mounted } from '../../controls/renderInLocale.test-util';
import { buttonNamed, click, deckWith, store, typeInto } from '../paneTesting.test-util';
import { SlideFieldsEditor } from './SlideFieldsEditor';
import { contentFields } from './fieldRules';

const dialogs = vi.hoisted(() => ({ open: vi.fn(), read: vi.fn(), put: vi.fn() }));
vi.mock('../../../host/framework', async (original) => ({
  ...(await original<typeof import('../../../host/framework')>()),
  openFileDialog: dialogs.open,
}));
vi.mock('../../../host/commands', async (original) => ({
  ...(await original<typeof import('../../../host/commands')>()),
  invokeBytes: dialogs.read,
}));
vi.mock('../../../host/media', async (original) => ({
  ...(await original<typeof import('../../../host/media')>()),
  putAsset: dialogs.put,
}));
const toasts = vi.hoisted(() => ({ error: vi.fn() }));
vi.mock('../../../kit/ui/notices', () => ({ showErrorNotice: toasts.error }));

let view: Mounted;
afterEach(() => view?.unmount());

function Current() {
  const slide = useDocumentStore(currentSlide);
  return slide ? <SlideFieldsEditor slide={slide} /> : null;
}

async function show(slide: Slide) {
  store().open({ title: 't', filePath: null, cloud: null, content: deckWith([slide]) });
  view = await renderInLocale(<Current />);
}
const now = () => store().doc!.content.slides[0];
const byTestId = <E extends HTMLElement = HTMLInputElement>(id: string) => document.querySelector(`[data-testid="${id}"]`) as E | null;

describe('fields by layout', () => {
  it.each<[SlideLayout, string[]]>([
    ['cover', ['eyebrow', 'title', 'subtitle', 'body']],
    ['bullets', ['eyebrow', 'title', 'subtitle', 'bullets']],
    ['image-text', ['eyebrow', 'title', 'body', 'bullets', 'picture']],
    ['columns', ['eyebrow', 'title', 'subtitle', 'columns']],
    ['stats', ['eyebrow', 'title', 'subtitle', 'stats']],
    ['quote', ['quote']],
    ['free', []],
  ])('%s shows %j', (layout, fields) => {
    expect(contentFields(layout)).toEqual(fields);
  });
});

describe('slide fields pane', () => {
  it('cuts the title to 160 characters and turns off "Hide in slide show" to false', async () => {
    await show({ id: 's', layout: 'bullets', title: '', hidden: true });
    typeInto(byTestId('field-title')!, '가'.repeat(200));
    expect(now().title).toBe('가'.repeat(160));
    click(document.querySelector('[role="switch"]')!);
    expect(now().hidden).toBe(false);
  });

  it('a new blank deck\'s cover has empty title and subtitle fields: typing gives just what was typed', async () => {
    const [cover] = blankDeck({ language: 'en' }).slides;
    await show(cover);
    expect([byTestId('field-title')!.value, byTestId('field-subtitle')!.value]).toEqual(['', '']);
    typeInto(byTestId('field-title')!, 'Q3 review');
    typeInto(byTestId('field-subtitle')!, 'Plan');
    expect([now().title, now().subtitle]).toEqual(['Q3 review', 'Plan']);
  });

  it('while an input method composes the title is not cut; the cut comes when the composition ends', async () => {
    await show({ id: 's', layout: 'bullets', title: '' });
    const title = byTestId('field-title')!;
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
    act(() => {
      title.focus();
      setter.call(title, '한'.repeat(170));
      title.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: true }));
    });
    expect(now().title).toHaveLength(170);
    act(() => {
      title.dispatchEvent(new CompositionEvent('compositionend', { bubbles: true }));
    });
    expect(now().title).toBe('한'.repeat(160));
  });

  it('8 bullet points show no Add; deleting one shows it again', async () => {
    await show({ id: 's', layout: 'bullets', bullets: Array.from({ length: 8 }, (_, i) => 'p' + i) });
    const list = byTestId<HTMLElement>('field-bullets')!;
    expect(list.textContent).not.toContain('Add');
    click(list.querySelector('button[aria-label="Delete"]')!);
    expect(now().bullets).toHaveLength(7);
    expect(byTestId<HTMLElement>('field-bullets')!.textContent).toContain('Add');
  });

  it('a column of bullets shows them on lines; typing turns them into body text', async () => {
    const columns = Array.from({ length: 6 }, (_, i) => ({ heading: 'H' + i, body: i === 0 ? null : 'b', bullets: i === 0 ? ['one', 'two'] : null }));
    await show({ id: 's', layout: 'columns', columns });
    expect(document.querySelectorAll('.pane-box')).toHaveLength(6);
    expect([...document.querySelectorAll('button')].some((b) => b.textContent === 'Add')).toBe(false);
    const area = document.querySelector('.pane-box textarea') as HTMLTextAreaElement;
    expect(area.value).toBe('one\ntwo');
    typeInto(area, 'one\ntwo!');
    expect(now().columns![0]).toEqual({ heading: 'H0', body: 'one\ntwo!', bullets: null });
    expect(store().coalesceKey).toBe('colb0:s');
  });

  it('a quote slide: no eyebrow or title; an emptied attribution stores the empty text', async () => {
    await show({ id: 's', layout: 'quote', quote: { text: 'Q', attribution: 'A' } });
    expect(byTestId('field-title')).toBeNull();
    expect(byTestId('field-eyebrow')).toBeNull();
    const attribution = [...document.querySelectorAll('label')].find((l) => l.textContent?.startsWith('Attribution'))!.querySelector('input')!;
    typeInto(attribution, '');
    expect(now().quote).toEqual({ text: 'Q', attribution: '' });
  });

  it('a free slide: No color keeps the picture; removing the picture keeps the colour', async () => {
    await show({ id: 's', layout: 'free', elements: [], background: { color: '#112233', image: 'asset:x.png' } });
    click(buttonNamed('Remove background picture'));
    expect(now().background).toEqual({ color: '#112233', image: null });
    act(() => store().apply([{ type: 'updateSlide', id: 's', patch: { background: { color: '#112233', image: 'asset:x.png' } } }]));
    click(document.querySelector('button[title="Fill"]')!);
    click(buttonNamed('No color'));
    expect(now().background).toEqual({ color: null, image: 'asset:x.png' });
  });

  it('table cells write headers and rows with their own keys', async () => {
    await show({ id: 's', layout: 'table', table: { headers: ['H1', 'H2'], rows: [['a', 'b']], caption: null } });
    const inputs = document.querySelectorAll('.pane-grid input');
    typeInto(inputs[1] as HTMLInputElement, 'Head');
    typeInto(inputs[2] as HTMLInputElement, 'x'.repeat(130));
    expect(now().table).toEqual({ headers: ['H1', 'Head'], rows: [['x'.repeat(120), 'b']], caption: null });
    expect(store().coalesceKey).toBe('tc1-0:s');
  });

  it('the picture button stores the chosen image, ignores other files and tells read failures', async () => {
    await show({ id: 's', layout: 'image-text', title: 'T', image: { url: 'asset:old.png', alt: 'kept' } });
    const pick = async () => {
      await act(async () => {
        buttonNamed('Choose picture').click();
        await new Promise((resolve) => setTimeout(resolve, 0));
      });
    };
    dialogs.open.mockResolvedValueOnce('/tmp/movie.mp4');
    await pick();
    expect(dialogs.read).not.toHaveBeenCalled();
    dialogs.open.mockResolvedValueOnce('/tmp/pic.PNG');
    dialogs.read.mockResolvedValueOnce(new Uint8Array([1, 2]));
    dialogs.put.mockResolvedValueOnce('asset:new.png');
    await pick();
    expect(dialogs.put).toHaveBeenCalledWith(new Uint8Array([1, 2]), 'png');
    expect(now().image).toEqual({ url: 'asset:new.png', alt: 'kept' });
    dialogs.open.mockResolvedValueOnce('/tmp/b.png');
    dialogs.read.mockRejectedValueOnce(new Error('gone'));
    await pick();
    expect(toasts.error).toHaveBeenCalledWith('errors.status.generic');
    expect(now().image!.url).toBe('asset:new.png');
  });
});

describe('regions of the slide and their fields', () => {
  const fieldsIn = (root: ParentNode, selector: string) => new Set([...root.querySelectorAll(selector)].map((e) => e.getAttribute('data-field')!));
  const chart = (over: Partial<ChartData>): ChartData => ({
    type: 'bar',
    categories: ['A', 'B'],
    series: [{ name: 'S1', values: [1, 2] }, { name: 'S2', values: [3, 4] }],
    unit: 'kg',
    caption: 'Source',
    ...over,
  });
  const slides: [string, Slide][] = [
    ...structuredLayouts.map((layout): [string, Slide] => [layout, slideForLayout(layout, { title: 'T', point: 'P' })]),
    ['columns with body text', { id: 's', layout: 'columns', columns: [{ heading: 'H', body: 'text', bullets: null }, { heading: 'G', body: null, bullets: ['a'] }] }],
    ['a line chart of two series', { id: 's', layout: 'chart', chart: chart({ type: 'line' }) }],
    ['a bar chart with unit and caption', { id: 's', layout: 'chart', chart: chart({}) }],
    ['a pie chart', { id: 's', layout: 'chart', chart: chart({ type: 'pie', series: [{ name: 'S1', values: [1, 2] }] }) }],
  ];
  const grids: ReadonlySet<SlideLayout> = new Set(['columns', 'comparison', 'stats', 'timeline', 'table', 'chart']);

  it.each(slides)('%s: every region drawn with a field name has that field in the pane', async (_name, slide) => {
    const drawn = document.createElement('div');
    drawn.innerHTML = renderToStaticMarkup(<StructuredBody slide={slide} />);
    const regions = fieldsIn(drawn, '[data-field]');
    if (grids.has(slide.layout)) expect(regions.size).toBeGreaterThan(0);
    await show(slide);
    const fields = fieldsIn(document, 'input[data-field], textarea[data-field]');
    expect([...regions].filter((name) => !fields.has(name))).toEqual([]);
  });
});
