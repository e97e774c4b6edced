// Test page for the free slide views and the rich-text HTML form, driven by render-free.spec.mjs.
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import { shapeGeometries, type Deck, type Element, type Slide, type TextBody, type TextParagraph } from '../../deck/types';
import { htmlToParagraphs, textBodyToHtml } from '../../render/richText';
import { SlideView } from '../../render/SlideView';

const body = (paragraphs: TextParagraph[], extra: Partial<TextBody> = {}): TextBody => ({
  paragraphs,
  valign: 'top',
  size: 20,
  color: '#1F2328',
  font: null,
  inset: 7,
  ...extra,
});
const para = (text: string, extra: Partial<TextParagraph> = {}): TextParagraph => ({ runs: [{ text }], ...extra });

const picture =
  'data:image/svg+xml,' +
  encodeURIComponent(
    '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90"><rect width="160" height="90" fill="#0F766E"/>' +
      '<circle cx="80" cy="45" r="30" fill="#F59E0B"/></svg>',
  );

const shapes: Element[] = shapeGeometries.map((geom, i) => ({
  id: 'shape' + i,
  kind: 'shape',
  x: 20 + (i % 9) * 52,
  y: 330 + Math.floor(i / 9) * 52,
  w: 44,
  h: geom === 'line' ? 0 : 40,
  geom,
  fill: geom === 'line' ? null : '#2563EB',
  line: { color: '#111111', width: geom === 'line' ? 2 : 1, dash: i % 3 === 0 ? 'dash' : 'solid' },
  text: null,
  flipH: geom === 'rtTriangle',
}));

const elements: Element[] = [
  {
    id: 'title',
    kind: 'text',
    x: 20,
    y: 16,
    w: 460,
    h: 150,
    fill: '#F3F4F6',
    line: { color: '#D0D7DE', width: 1, dash: 'solid' },
    text: body([
      { runs: [{ text: 'Quarterly ', bold: true }, { text: 'review', italic: true, color: '#2563EB' }] },
      para('First point', { bullet: 'bullet' }),
      para('Second point', { bullet: 'bullet', level: 1 }),
      para('Numbered after two bullets', { bullet: 'number' }),
      para('한국어 日本語 ไทย العربية', { align: 'right' }),
    ]),
  },
  {
    id: 'shape-text',
    kind: 'shape',
    x: 500,
    y: 16,
    w: 200,
    h: 120,
    rot: 8,
    geom: 'roundRect',
    fill: '#7C3AED',
    line: null,
    text: body([para('In a shape', { align: 'center' })], { color: '#FFFFFF', valign: 'middle' }),
  },
  { id: 'image', kind: 'image', x: 720, y: 16, w: 220, h: 124, src: picture, fit: 'cover', alt: 'Picture', radius: 10, line: null },
  { id: 'video', kind: 'video', x: 720, y: 150, w: 220, h: 124, src: 'asset:ffffffffffffffffffffffffffffffff.mp4', poster: null, autoplay: false, loop: false, muted: true },
  {
    id: 'table',
    kind: 'table',
    x: 20,
    y: 180,
    w: 460,
    h: 130,
    rows: [
      [{ text: 'Region' }, { text: 'Sales' }],
      [{ text: 'North' }, { text: '1,200' }],
      [{ text: 'South' }, { text: '980', align: 'right' }],
      [{ text: 'East' }, { text: '1,540', fill: '#FEF3C7' }],
    ],
    cols: [0.6, 0.4],
    header: true,
    banded: true,
    style: { size: 12, color: '#1F2328', font: null, headerFill: '#2563EB', headerColor: '#FFFFFF', bandFill: '#F3F4F6', borderColor: '#D0D7DE' },
  },
  {
    id: 'bar',
    kind: 'chart',
    x: 500,
    y: 150,
    w: 210,
    h: 160,
    chart: { type: 'bar', categories: ['Q1', 'Q2', 'Q3'], series: [{ name: 'Sales', values: [12, -4, 15] }], unit: 'M', caption: null },
    style: { colors: ['#2563EB'], color: '#1F2328', font: null },
  },
  {
    id: 'line',
    kind: 'chart',
    x: 500,
    y: 330,
    w: 210,
    h: 190,
    chart: {
      type: 'line',
      categories: ['Jan', 'Feb', 'Mar', 'Apr'],
      series: [
        { name: 'Web', values: [3, 5, 4, 7] },
        { name: 'App', values: [1, 2, 6, 5] },
      ],
      unit: null,
      caption: null,
    },
    style: { colors: ['#0F766E', '#F59E0B'], color: '#1F2328', font: null },
  },
  {
    id: 'pie',
    kind: 'chart',
    x: 720,
    y: 300,
    w: 220,
    h: 220,
    opacity: 0.9,
    chart: { type: 'pie', categories: ['A', 'B', 'C'], series: [{ name: 'Share', values: [5, 3, 2] }], unit: null, caption: null },
    style: { colors: ['#2563EB', '#94A3B8', '#0F766E'], color: '#1F2328', font: null },
  },
  ...shapes,
];

const slide: Slide = { id: 'free1', layout: 'free', elements, background: { color: '#FFFFFF', image: null } };
const deck: Deck = {
  version: '2.0',
  theme: { preset: 'editorial' },
  meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 1 },
  slides: [slide],
  footer: { slideNumber: true, footer: true, text: 'Tessaron', hideOnTitle: false },
};

function Page() {
  return (
    <div style={{ padding: 16, display: 'flex', flexDirection: 'column', gap: 16 }}>
      <div data-testid="stage" style={{ width: 1280 }}>
        <SlideView slide={slide} content={deck} index={1} />
      </div>
      <div data-testid="thumb" style={{ width: 240 }}>
        <SlideView slide={slide} content={deck} index={1} thumb />
      </div>
      <div
        id="editor"
        contentEditable
        suppressContentEditableWarning
        style={{ width: 960, minHeight: 80, border: '1px solid #999', fontSize: 20, whiteSpace: 'pre-wrap' }}
      />
    </div>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);

const editor = () => document.getElementById('editor')!;
Object.assign(window, {
  freeViews: {
    load(b: TextBody) {
      editor().innerHTML = textBodyToHtml(b);
    },
    read(): TextParagraph[] {
      return htmlToParagraphs(editor(), 960);
    },
    html(): string {
      return editor().innerHTML;
    },
  },
});
