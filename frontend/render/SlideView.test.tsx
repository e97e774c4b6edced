// @vitest-environment jsdom
import { act, type ComponentProps } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Deck, Element, Slide, TableElement, TextBody } from '../deck/types';
import { scriptBaseFaces, scriptGlyphsStylesheetUrls, scriptGlyphsTail } from '../design/fonts';
import { ChartSvg } from './charts/ChartSvg';
import { chartBoxSize } from './elements/ElementView';
import { elementBoxStyle, ptToCqw, textBodyStyle } from './slideStyles';
import { freeSlideBackground, SlideView } from './SlideView';
import { boxTextCapacity, SLIDE_TEXT_BUDGET } from './textBudget';
import { resetStylesheetLinksForTests } from './structured/stylesheetLinks';
import { installStructuredRenderer, type DeckSlideProps } from './structuredPort';

vi.mock('../host/media', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../host/media')>()),
  // Asset references resolve except those named "missing"; other references pass through.
  assetUrl: (ref: string | null | undefined) =>
    !ref ? null : !ref.startsWith('asset:') ? ref : ref.includes('missing') ? null : 'asset://x/' + ref.slice(6),
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let host: HTMLDivElement;
let root: Root;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

function draw(props: ComponentProps<typeof SlideView>): HTMLElement {
  act(() => root.render(<SlideView {...props} />));
  return host.firstElementChild as HTMLElement;
}

const scriptTail = scriptGlyphsTail;

const text = (t: string, extra: Partial<TextBody> = {}): TextBody => ({
  paragraphs: [{ runs: [{ text: t }] }],
  valign: 'top',
  size: 24,
  color: '#1F2328',
  font: null,
  inset: 7,
  ...extra,
});

const freeSlide = (elements: Element[], extra: Partial<Slide> = {}): Slide => ({ id: 's1', layout: 'free', elements, ...extra });

function deckOf(slides: Slide[], extra: Partial<Deck> = {}): Deck {
  return {
    version: '2.0',
    theme: { preset: 'editorial' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
    slides,
    ...extra,
  };
}

function drawFree(elements: Element[], props: Partial<ComponentProps<typeof SlideView>> = {}): HTMLElement {
  const slide = freeSlide(elements);
  return draw({ slide, content: deckOf([slide]), ...props });
}

const base = { x: 96, y: 54, w: 480, h: 270 };
const box50 = { left: '10.0000%', top: '10.0000%', width: '50.0000%', height: '50.0000%' };

describe('shared slide styles', () => {
  it.each([
    [18, '1.8750cqw'],
    [7, '0.7292cqw'],
    [960, '100.0000cqw'],
    [0, '0.0000cqw'],
  ])('ptToCqw(%d) is %s', (pt, expected) => expect(ptToCqw(pt)).toBe(expected));

  it.each([
    ['plain box', base, box50],
    ['zero size drawn at 0.1 pt', { x: 0, y: 0, w: 0, h: 0 }, { left: '0.0000%', top: '0.0000%', width: '0.0104%', height: '0.0185%' }],
    ['rotated and translucent', { ...base, rot: 30, opacity: 0.5 }, { ...box50, transform: 'rotate(30deg)', opacity: 0.5 }],
    ['rot 0 and opacity 1 write nothing', { ...base, rot: 0, opacity: 1 }, box50],
  ])('elementBoxStyle: %s', (_name, element, expected) => {
    expect(elementBoxStyle({ id: 'e', ...element })).toEqual(expected);
  });

  it('styles a text box from its body', () => {
    expect(textBodyStyle(text('x', { bold: true, italic: true, font: 'Noto Sans KR', lineHeight: 1.5, inset: 0 }))).toEqual({
      fontSize: '2.5000cqw',
      color: '#1F2328',
      fontWeight: 700,
      fontStyle: 'italic',
      fontFamily: `"Noto Sans KR", Pretendard, ${scriptTail}, system-ui, sans-serif`,
      lineHeight: 1.8,
      padding: '0.0000cqw',
    });
    expect(textBodyStyle({ ...text('x'), inset: undefined as unknown as number }).padding).toBe('0.7292cqw');
  });

  it.each([
    ['sides of their own', { top: 3.6, right: 9.6, bottom: 0 }, '0.3750cqw 1.0000cqw 0.0000cqw 0.7500cqw'],
    ['sides that are no numbers keep the left one', { top: -1, right: Number.NaN, bottom: 2.4 }, '0.7500cqw 0.7500cqw 0.2500cqw 0.7500cqw'],
  ])('pads a text box with %s', (_name, insets, padding) => {
    expect(textBodyStyle(text('x', { inset: 7.2, insets })).padding).toBe(padding);
  });

  it('drops style values that are not colours or plain family names', () => {
    const style = textBodyStyle(text('x', { color: 'red;background:url(x)', font: 'a";}body{x:y' }));
    expect(style.color).toBeUndefined();
    expect(style.fontFamily).toBeUndefined();
  });
});

describe('free slide background', () => {
  const slide = (background: Slide['background']) => freeSlide([], { background });
  it.each([
    ['picture first', { color: '#112233', image: 'https://img.example/a.png' }, 'center / cover no-repeat url("https://img.example/a.png")'],
    ['a framed picture covers its frame, the colour the bands', { color: '#112233', image: 'https://img.example/a.png', frame: { x: 120, y: 0, w: 720, h: 540 } }, 'url("https://img.example/a.png") 50.0000% 0.0000% / 75.0000% 100.0000% no-repeat #112233'],
    ['a frame off centre, bands of the theme', { color: null, image: 'https://img.example/a.png', frame: { x: 0, y: 40, w: 480, h: 500 } }, 'url("https://img.example/a.png") 0.0000% 100.0000% / 50.0000% 92.5926% no-repeat #FAFAFA'],
    ['then colour', { color: '#112233', image: null }, '#112233'],
    ['then the theme', null, '#FAFAFA'],
    ['an asset before the folder is known falls back', { color: null, image: 'asset:missing.png' }, '#FAFAFA'],
    ['a colour that is no colour falls back', { color: 'red;x', image: null }, '#FAFAFA'],
    ['quotes and control characters cannot end the address', { color: null, image: 'https://a/"),url(x\n' }, 'center / cover no-repeat url("https://a/\\"),url(x")'],
  ])('%s', (_name, background, expected) => {
    expect(freeSlideBackground(slide(background as Slide['background']), '#FAFAFA')).toBe(expected);
  });
});

describe('SlideView of a free slide', () => {
  it('has the root, background and no element layer when empty', () => {
    const view = drawFree([], { className: 'extra', thumb: true });
    expect(view.className).toBe('sv extra');
    expect(view.getAttribute('aria-hidden')).toBe('true');
    expect(view.querySelector('.sv-bg')).not.toBeNull();
    expect(view.querySelector('.sv-layer')).toBeNull();
  });

  it('shows the slide number from the position', () => {
    const slides = Array.from({ length: 12 }, (_, i) => freeSlide([], { id: 's' + i }));
    const content = deckOf(slides, { footer: { slideNumber: true, footer: true, text: 'ACME', hideOnTitle: false } });
    const view = draw({ slide: slides[2], content, position: 4 });
    const footer = view.querySelector('[data-testid="deck-footer"]')!;
    expect(footer.className).toBe('sv-footer');
    expect(Array.from(footer.children, (s) => s.textContent)).toEqual(['ACME', '05 / 12']);
    // Without index or position the slide's place in the deck counts.
    expect(draw({ slide: slides[2], content }).querySelector('.sv-footer')!.textContent).toBe('ACME03 / 12');
  });

  // Each script-only family declares hundreds of faces, which the page holds once it is linked.
  it('links the script-only faces of a script only once the slide has text in it', () => {
    resetStylesheetLinksForTests();
    const linked = () => new Set([...document.head.querySelectorAll('link[rel="stylesheet"]')].map((l) => l.getAttribute('href') ?? ''));
    const glyphSheets = new Set(scriptGlyphsStylesheetUrls());
    const slide = freeSlide([{ id: 't', kind: 'text', ...base, text: text('Quarterly review'), fill: null, line: null }]);
    const content = deckOf([slide], { footer: { slideNumber: false, footer: true, text: 'ACME', hideOnTitle: false } });
    draw({ slide, content });
    expect([...linked()].filter((href) => glyphSheets.has(href))).toEqual([]);
    const korean = { ...slide, elements: [{ id: 't', kind: 'text', ...base, text: text('분기 보고'), fill: null, line: null }] as Element[] };
    draw({ slide: korean, content: deckOf([korean], { footer: { slideNumber: false, footer: true, text: 'Выручка', hideOnTitle: false } }) });
    const sheetOf = (family: string) => scriptGlyphsStylesheetUrls()[scriptBaseFaces.indexOf(family)];
    expect([...linked()].filter((href) => glyphSheets.has(href))).toEqual([sheetOf('Noto Sans KR'), sheetOf('PT Sans')]);
    for (const link of document.head.querySelectorAll('link[rel="stylesheet"]')) link.remove();
    resetStylesheetLinksForTests();
  });

  it('has no footer when the settings are off', () => {
    const slide = freeSlide([]);
    const content = deckOf([slide], { footer: { slideNumber: false, footer: false, text: 'x', hideOnTitle: false } });
    expect(draw({ slide, content }).querySelector('.sv-footer')).toBeNull();
  });

  it('draws elements in order and hides only the text being edited', () => {
    const view = drawFree(
      [
        { id: 'a', kind: 'text', ...base, text: text('first'), fill: '#FFEEDD', line: { color: '#FF0000', width: 2, dash: 'dash' } },
        { id: 'b', kind: 'text', ...base, text: text('second'), fill: null, line: null },
      ],
      { editingId: 'a' },
    );
    const els = view.querySelectorAll<HTMLElement>('.sv-layer > .sv-el');
    expect(els).toHaveLength(2);
    expect(els[0].textContent).toBe('');
    expect(els[0].style.background).toContain('rgb(255, 238, 221)');
    expect(els[0].style.boxShadow).toBe('inset 0 0 0 0.2083cqw #FF0000');
    expect(els[1].textContent).toBe('second');
  });

  it('draws runs with their own weight, empty paragraphs as a line break', () => {
    const body: TextBody = {
      ...text(''),
      bold: true,
      valign: 'middle',
      paragraphs: [
        { runs: [{ text: 'light', bold: false }, { text: '' }, { text: 'big', size: 48, underline: true, strike: true }] },
        { runs: [{ text: '' }, { text: '' }] },
        { runs: [{ text: 'n' }], bullet: 'number', level: 2, align: 'center' },
      ],
    };
    const view = drawFree([{ id: 't', kind: 'text', ...base, text: body, fill: null, line: null }]);
    const box = view.querySelector<HTMLElement>('.sv-text')!;
    expect(box.dataset.valign).toBe('middle');
    const [p1, p2, p3] = Array.from(box.children) as HTMLElement[];
    const spans = p1.querySelectorAll('span');
    expect(spans).toHaveLength(2);
    expect(spans[0].style.fontWeight).toBe('400');
    expect(spans[1].style.fontSize).toBe('5cqw');
    expect(spans[1].style.textDecoration).toBe('underline line-through');
    expect(p2.innerHTML).toBe('<br>');
    expect(p3.dataset.bullet).toBe('number');
    expect(p3.style.marginLeft).toBe('4.3em');
    expect(p3.style.textAlign).toBe('center');
  });

  it('sizes each paragraph by its own runs and numbers lists by level', () => {
    const body: TextBody = {
      ...text('', { size: 44 }),
      paragraphs: [
        { runs: [{ text: 'small', size: 20 }, { text: ' rest' }], bullet: 'number' },
        { runs: [{ text: 'aside', size: 20 }], bullet: 'bullet', level: 1 },
        { runs: [{ text: 'box size' }], bullet: 'number' },
      ],
    };
    const view = drawFree([{ id: 't', kind: 'text', ...base, text: body, fill: null, line: null }]);
    const [p1, p2, p3] = Array.from(view.querySelector('.sv-text')!.children) as HTMLElement[];
    expect([p1, p2, p3].map((p) => p.style.fontSize)).toEqual([ptToCqw(20), ptToCqw(20), '']);
    // An unsized run keeps the box's size inside a resized paragraph.
    expect(Array.from(p1.querySelectorAll('span')).map((s) => s.style.fontSize)).toEqual([ptToCqw(20), ptToCqw(44)]);
    expect([p1, p2, p3].map((p) => /counter-set: list-item (\d+)/.exec(p.getAttribute('style') ?? '')?.[1] ?? null)).toEqual(['1', null, '2']);
  });

  it('skips malformed paragraphs and a missing chart instead of failing the slide', () => {
    const broken = [
      { id: 't', kind: 'text', ...base, text: { ...text('kept'), paragraphs: [null, { runs: [{ text: 'kept' }, null] }] }, fill: null, line: null },
      { id: 'c', kind: 'chart', ...base, chart: null, style: { colors: [], color: '#000000', font: null } },
    ] as unknown as Element[];
    const view = drawFree(broken);
    expect(view.querySelectorAll('.sv-el')).toHaveLength(2);
    expect(view.querySelector('.sv-text')!.textContent).toBe('kept');
  });

  it('shows text from a file as text, never as markup', () => {
    const view = drawFree([{ id: 't', kind: 'text', ...base, text: text('<img src=x onerror=alert(1)>'), fill: null, line: null }]);
    expect(view.querySelector('img')).toBeNull();
    expect(view.querySelector('.sv-text')!.textContent).toBe('<img src=x onerror=alert(1)>');
  });
});

describe('picture and video elements', () => {
  const image = (src: string): Element => ({ id: 'i', kind: 'image', ...base, src, fit: 'contain', alt: 'A cat', radius: 12, line: null });

  it('shows an SVG picture only through an img', () => {
    const view = drawFree([image('asset:0123456789abcdef0123456789abcdef.svg')]);
    const img = view.querySelector('img')!;
    expect(img.getAttribute('src')).toBe('asset://x/0123456789abcdef0123456789abcdef.svg');
    expect(img.alt).toBe('A cat');
    expect(img.style.objectFit).toBe('contain');
    expect(img.draggable).toBe(false);
    expect(view.querySelector('svg')).toBeNull();
    expect(view.querySelector<HTMLElement>('.sv-el')!.style.borderRadius).toBe('1.25cqw');
  });

  it('draws a grey box while the asset has no address', () => {
    const view = drawFree([image('asset:missing.png')]);
    expect(view.querySelector('img')).toBeNull();
    expect(view.querySelector('.bg-black\\/10')).not.toBeNull();
  });

  const video: Element = {
    id: 'v', kind: 'video', ...base, src: 'https://v.example/a.mp4', poster: null, autoplay: true, loop: true, muted: true,
  };
  it.each([
    ['on the stage: no controls, no autoplay, no pointer', false, false, false, 'none'],
    ['in the show: controls and autoplay', true, true, true, 'auto'],
  ])('video %s', (_name, play, controls, autoplay, pointer) => {
    const el = drawFree([video], { play }).querySelector('video')!;
    expect(el.controls).toBe(controls);
    expect(el.autoplay).toBe(autoplay);
    expect(el.loop).toBe(true);
    expect(el.style.pointerEvents).toBe(pointer);
    expect(el.getAttribute('preload')).toBe('metadata');
    expect(el.hasAttribute('poster')).toBe(false);
  });

  it('leaves only the black box for a video without address', () => {
    const view = drawFree([{ ...video, src: 'asset:missing.mp4' } as Element]);
    expect(view.querySelector('video')).toBeNull();
    expect(view.querySelector('.sv-el')!.className).toBe('sv-el overflow-hidden bg-black');
  });
});

describe('shape elements', () => {
  const shape = (extra: object): Element =>
    ({ id: 'sh', kind: 'shape', ...base, geom: 'rect', fill: '#2563EB', line: null, text: null, ...extra }) as Element;

  it('flips the geometry within its box', () => {
    const path = drawFree([shape({ flipH: true, flipV: true, w: 100, h: 50 })]).querySelector('path')!;
    expect(path.getAttribute('transform')).toBe('translate(100 50) scale(-1 -1)');
    expect(path.getAttribute('d')).toBe('M0.00,0.00 L100.00,0.00 L100.00,50.00 L0.00,50.00 Z');
  });

  it('dashes outlines in proportion to their width', () => {
    const path = drawFree([shape({ line: { color: '#000000', width: 2, dash: 'dot' } })]).querySelector('path')!;
    expect(path.getAttribute('stroke-dasharray')).toBe('2 4');
    expect(path.getAttribute('stroke-width')).toBe('2');
  });

  it('draws lines with a non-scaling stroke', () => {
    const line = drawFree([shape({ geom: 'line', h: 0, fill: null, line: { color: '#FF0000', width: 3, dash: 'dash' } })]).querySelector('line')!;
    expect(line.getAttribute('vector-effect')).toBe('non-scaling-stroke');
    expect(line.getAttribute('stroke-dasharray')).toBe('6 4');
    expect(line.getAttribute('y2')).toBe('0');
  });

  it('draws only the text of an unknown geometry', () => {
    const view = drawFree([shape({ geom: 'blob', text: text('inside') })]);
    expect(view.querySelector('path')).toBeNull();
    expect(view.querySelector('.sv-text')!.textContent).toBe('inside');
  });
});

describe('table elements', () => {
  const table = (header: boolean): TableElement => ({
    id: 'tb', kind: 'table', ...base,
    rows: Array.from({ length: 5 }, (_, r) => [{ text: 'r' + r }, { text: 'x', fill: '#00FF00', bold: false }]),
    cols: [0.25, 0.75],
    header,
    banded: true,
    style: { size: 14, color: '#1F2328', font: 'Noto Sans KR', headerFill: '#2563EB', headerColor: '#FFFFFF', bandFill: '#F3F4F6', borderColor: '#D0D7DE' },
  });
  const banded = (el: HTMLElement) =>
    Array.from(el.querySelectorAll('tr'), (tr) => (tr.cells[0] as HTMLElement).style.background.includes('243, 244, 246'));

  it('bands rows 2, 4 without a header and 3, 5 with one', () => {
    expect(banded(drawFree([table(false)]))).toEqual([false, true, false, true, false]);
    expect(banded(drawFree([table(true)]))).toEqual([false, false, true, false, true]);
  });

  it('styles the header row and lets cell values win', () => {
    const view = drawFree([table(true)]);
    const [head, own] = Array.from(view.querySelector('tr')!.cells) as HTMLElement[];
    expect(head.style.fontWeight).toBe('700');
    expect(head.style.color).toBe('rgb(255, 255, 255)');
    expect(own.style.fontWeight).toBe('400');
    expect(own.style.background).toContain('0, 255, 0');
    expect(Array.from(view.querySelectorAll('col'), (c) => c.style.width)).toEqual(['25%', '75%']);
    expect(view.querySelector<HTMLElement>('table')!.style.fontFamily).toContain('Noto Sans KR');
  });

  it('draws a formatted cell run by run and its own borders side by side', () => {
    const el = table(false);
    el.rows[1][0] = {
      text: 'red bold\nlink',
      color: '#FF0000',
      paragraphs: [
        { runs: [{ text: 'red ', color: '#FF0000' }, { text: 'bold', bold: true, font: 'Arial' }] },
        { runs: [{ text: 'link', link: 'https://example.com', highlight: '#FFFF00' }] },
      ],
      borders: { top: { color: '#000000', width: 1, dash: 'solid' }, right: null, bottom: { color: '#FF0000', width: 2, dash: 'dash' }, left: null },
    };
    el.rows[2][0] = { text: 'edited since', paragraphs: [{ runs: [{ text: 'old', bold: true }] }] };
    const cells = Array.from(drawFree([el]).querySelectorAll('tr'), (tr) => tr.cells[0] as HTMLElement);
    const spans = Array.from(cells[1].querySelectorAll('span'));
    expect(spans.map((s) => [s.textContent, s.style.color, s.style.fontWeight])).toEqual([
      ['red ', 'rgb(255, 0, 0)', '400'],
      ['bold', 'rgb(31, 35, 40)', '700'],
      ['link', 'rgb(31, 35, 40)', '400'],
    ]);
    expect(spans[1].style.fontFamily).toContain('Arial');
    expect(spans[2].style.backgroundColor).toBe('rgb(255, 255, 0)');
    // A link is shown, never followed from the slide.
    expect(cells[1].querySelector('a')).toBeNull();
    expect([cells[1].style.borderTopStyle, cells[1].style.borderRightStyle, cells[1].style.borderBottomStyle, cells[1].style.borderLeftStyle]).toEqual([
      'solid',
      'none',
      'dashed',
      'none',
    ]);
    // A formatted copy that no longer says the cell's text is not drawn.
    expect(cells[2].textContent).toBe('edited since');
    expect(cells[2].querySelector('span')).toBeNull();
  });
});

describe('chart elements', () => {
  it.each([
    [100, 50, 600, 300],
    [1000, 100, 1400, 240],
    [720, 360, 1008, 504],
  ])('a %d x %d element draws in a %d x %d chart box', (w, h, width, height) => {
    expect(chartBoxSize(w, h)).toEqual({ width, height });
  });

  it('draws with the element style colours', () => {
    const view = drawFree([
      {
        id: 'c', kind: 'chart', ...base, w: 100, h: 50,
        chart: { type: 'bar', categories: ['A', 'B'], series: [{ name: 'S', values: [1, 2] }], unit: null, caption: null },
        style: { colors: ['#123456', 'bad'], color: '#333333', font: null },
      },
    ]);
    const svg = view.querySelector('svg')!;
    expect(svg.getAttribute('viewBox')).toBe('0 0 600 300');
    expect(svg.getAttribute('class')).toBe('block h-full w-full');
    expect(svg.querySelector<SVGElement>('.deck-chart-grid')!.style.stroke).toMatch(/#33333322|rgba\(51, 51, 51, 0\.13/);
    expect(svg.querySelector<SVGElement>('rect')!.style.fill).toMatch(/#123456|rgb\(18, 52, 86\)/);
  });

  it('labels the chart and keeps category names as text', () => {
    act(() =>
      root.render(
        <ChartSvg chart={{ type: 'line', categories: ['<b>x</b>'], series: [{ name: 'Sales', values: [1] }, { name: 'Cost', values: [2] }], unit: '₩', caption: null }} />,
      ),
    );
    const svg = host.querySelector('svg')!;
    expect(svg.getAttribute('class')).toBe('deck-chart');
    expect(svg.getAttribute('viewBox')).toBe('0 0 1680 600');
    expect(svg.getAttribute('aria-label')).toBe('Sales, Cost');
    expect(svg.querySelector('b')).toBeNull();
    expect(Array.from(svg.querySelectorAll('.deck-chart-label'), (t) => t.textContent)).toEqual(['<b>x</b>', 'Sales', 'Cost']);
    expect(svg.querySelectorAll('.deck-chart-line')).toHaveLength(2);
  });
});

describe('SlideView of a structured slide', () => {
  it('hands the slide to the installed view with its props', () => {
    const seen: DeckSlideProps[] = [];
    installStructuredRenderer({
      DeckSlide: (props: DeckSlideProps) => {
        seen.push(props);
        return <div className="deck-frame" />;
      },
    });
    const slide: Slide = {
      id: 's1',
      layout: 'image-text',
      title: 'T',
      image: { url: 'asset:0123456789abcdef0123456789abcdef.png', alt: null },
    };
    const content = deckOf([slide], {
      theme: { preset: 'riso', background: 'abc' },
      footer: { slideNumber: true, footer: false, text: '', hideOnTitle: false },
    });
    const view = draw({ slide, content, index: 3, thumb: true, placeholder: 'Click' });
    expect(view.querySelector('.deck-frame')).not.toBeNull();
    const props = seen.at(-1)!;
    expect(props.slide.image!.url).toBe('asset://x/0123456789abcdef0123456789abcdef.png');
    expect(props).toMatchObject({
      theme: 'riso', background: 'abc', index: 3, position: 2, footerParts: null,
      decorative: true, photoSize: 'sm', placeholder: 'Click',
    });
  });

  it('does not redraw for equal props', () => {
    let renders = 0;
    installStructuredRenderer({
      DeckSlide: () => {
        renders++;
        return null;
      },
    });
    const slide: Slide = { id: 's1', layout: 'cover', title: 'T' };
    const content = deckOf([slide]);
    draw({ slide, content, index: 1 });
    draw({ slide, content, index: 1 });
    expect(renders).toBe(1);
    draw({ slide: { ...slide }, content, index: 1 });
    expect(renders).toBe(2);
  });
});

describe('elements of a structured slide', () => {
  it('lie in their own layer above the layout, with the edited one hiding its text', () => {
    installStructuredRenderer({ DeckSlide: () => <div className="deck-frame" /> });
    const box = { id: 'e_000000000001', kind: 'text', x: 96, y: 54, w: 200, h: 60, text: text('Pasted') } as Element;
    const slide: Slide = { id: 's1', layout: 'cover', title: 'T', elements: [box] };
    const view = draw({ slide, content: deckOf([slide]), index: 1 });
    const layer = view.querySelector('.deck-frame + .sv-layer');
    expect(layer?.textContent).toBe('Pasted');
    draw({ slide, content: deckOf([slide]), index: 1, editingId: box.id });
    expect(view.querySelector('.sv-layer')?.textContent).toBe('');
  });
});

describe('SlideView redraws only the slides an edit touched', () => {
  function Rail({ deck }: { deck: Deck }) {
    return (
      <>
        {deck.slides.map((slide, i) => (
          <SlideView key={slide.id} slide={slide} content={deck} position={i} thumb />
        ))}
      </>
    );
  }
  const drawRail = (deck: Deck) => act(() => root.render(<Rail deck={deck} />));
  const edit = (deck: Deck, i: number, patch: Partial<Slide>): Deck => ({
    ...deck,
    slides: deck.slides.map((s, k) => (k === i ? { ...s, ...patch } : s)),
  });

  it.each([
    ['a one-character edit of one slide', (d: Deck) => edit(d, 7, { title: 'Slide 7!' }), 1],
    ['a new deck object with the same slides', (d: Deck) => ({ ...d }), 0],
    ['a theme change', (d: Deck) => ({ ...d, theme: { preset: 'riso' as const } }), 20],
    ['a footer change', (d: Deck) => ({ ...d, footer: { slideNumber: true, footer: false, text: '', hideOnTitle: false } }), 20],
    ['a slide added at the end', (d: Deck) => ({ ...d, slides: [...d.slides, { id: 'x', layout: 'cover' as const }] }), 1],
    [
      'a slide added while slide numbers show',
      (d: Deck) => ({ ...d, slides: [...d.slides, { id: 'x', layout: 'cover' as const }] }),
      21,
      { slideNumber: true, footer: false, text: '', hideOnTitle: false },
    ],
  ])('%s redraws %i thumbnails', (_, change, expected, footer?: Deck['footer']) => {
    const rendered: string[] = [];
    installStructuredRenderer({
      DeckSlide: (props: DeckSlideProps) => {
        rendered.push(props.slide.id);
        return null;
      },
    });
    const slides = Array.from({ length: 20 }, (_, i) => ({ id: `s${i}`, layout: 'cover' as const, title: `Slide ${i}` }));
    const deck = deckOf(slides, footer ? { footer } : {});
    drawRail(deck);
    rendered.length = 0;
    drawRail(change(deck));
    expect(rendered).toHaveLength(expected);
  });

  it('a slide without number redraws when it moves, since its number is its place', () => {
    let renders = 0;
    installStructuredRenderer({
      DeckSlide: () => {
        renders++;
        return null;
      },
    });
    const a: Slide = { id: 'a', layout: 'cover' };
    const b: Slide = { id: 'b', layout: 'cover' };
    const deck = deckOf([a, b]);
    draw({ slide: a, content: deck });
    draw({ slide: a, content: { ...deck } });
    expect(renders).toBe(1);
    draw({ slide: a, content: { ...deck, slides: [b, a] } });
    expect(renders).toBe(2);
  });
});

describe('text a free slide draws', () => {
  const box = (id: string, t: string, extra: Partial<Element> = {}): Element =>
    ({ id, kind: 'text', x: 0, y: 0, w: 1, h: 1, text: text(t), ...extra }) as Element;

  it('draws 400 boxes 1 pt wide with only what each can show, and keeps the deck as it is', () => {
    const long = 'x'.repeat(5000);
    const elements = Array.from({ length: 400 }, (_, i) => box(`e${i}`, long));
    const slide = freeSlide(elements);
    const view = draw({ slide, content: deckOf([slide]) });
    const lengths = [...view.querySelectorAll('.sv-text')].map((t) => (t.textContent ?? '').length);
    expect(lengths).toHaveLength(400);
    expect(Math.max(...lengths)).toBeLessThanOrEqual(boxTextCapacity(1, 1, text(long)));
    expect(Math.min(...lengths)).toBeGreaterThan(0);
    expect(view.hasAttribute('data-text-cut')).toBe(true);
    expect((slide.elements![399] as { text: TextBody }).text.paragraphs[0].runs[0].text).toHaveLength(5000);
  });

  it('stops drawing text once the slide budget is spent', () => {
    const long = 'x'.repeat(5000);
    const elements = Array.from({ length: 40 }, (_, i) => box(`e${i}`, long, { w: 960, h: 540 } as Partial<Element>));
    const view = draw({ slide: freeSlide(elements), content: deckOf([freeSlide(elements)]) });
    const lengths = [...view.querySelectorAll('.sv-text')].map((t) => (t.textContent ?? '').length);
    expect(lengths.reduce((a, b) => a + b, 0)).toBeLessThanOrEqual(SLIDE_TEXT_BUDGET);
    expect(lengths[0]).toBe(5000);
    expect(lengths.at(-1)).toBe(0);
  });

  it.each([
    ['top', 'HEAD'],
    ['bottom', 'TAIL'],
  ] as const)('an overfull %s-aligned box keeps the part that shows', (valign, kept) => {
    const body = { ...text('HEAD' + 'm'.repeat(5000) + 'TAIL'), valign };
    const el = { ...box('a', ''), w: 100, h: 40, text: body } as Element;
    const view = draw({ slide: freeSlide([el]), content: deckOf([freeSlide([el])]) });
    const shown = view.querySelector('.sv-text')!.textContent!;
    expect(shown.length).toBeLessThan(1000);
    expect(shown.includes(kept)).toBe(true);
  });

  it('cuts table cells with the same budget', () => {
    const rows = Array.from({ length: 40 }, () => Array.from({ length: 10 }, () => ({ text: 'y'.repeat(2000) })));
    const tables = Array.from({ length: 5 }, (_, i) => ({ id: `t${i}`, kind: 'table', x: 0, y: 0, w: 100, h: 100, rows, cols: Array(10).fill(0.1), header: true, banded: true, style: {} }) as unknown as Element);
    const view = draw({ slide: freeSlide(tables), content: deckOf([freeSlide(tables)]) });
    const drawn = [...view.querySelectorAll('td')].reduce((n, td) => n + (td.textContent ?? '').length, 0);
    expect(drawn).toBeLessThanOrEqual(20000);
  });

  it('draws an ordinary slide whole and unmarked', () => {
    const slide = freeSlide([box('a', 'Hello'), box('b', 'World')]);
    const view = draw({ slide, content: deckOf([slide]) });
    expect(view.textContent).toBe('HelloWorld');
    expect(view.hasAttribute('data-text-cut')).toBe(false);
  });
});
