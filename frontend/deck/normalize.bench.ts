// normalizeDeck against JSON.parse of the same text, on decks at the limits.
// Run: npx vitest bench --run deck/normalize.bench.ts

import { afterAll, bench, describe } from 'vitest';
import { normalizeDeck } from './normalize';

const words = (n: number, seed: number) =>
  Array.from({ length: n }, (_, i) => ((i + seed) % 3 === 0 ? '매출 성장' : (i + seed) % 3 === 1 ? 'growth' : 'Café')).join(' ');

const textBox = (id: string, i: number) => ({
  id,
  kind: 'text',
  x: 40,
  y: 40 + i,
  w: 400,
  h: 120,
  text: {
    paragraphs: Array.from({ length: 5 }, (_, p) => ({
      runs: [{ text: words(6, p) }, { text: words(3, p + 1), bold: true, color: '#aa3300' }, { text: '!' }],
      bullet: 'bullet',
      level: p % 3,
    })),
    valign: 'top',
    size: 18,
    color: '#1f2328',
    font: 'Inter',
    inset: 7,
  },
  fill: null,
  line: { color: '#000000', width: 1, dash: 'solid' },
});

const chart = {
  type: 'bar',
  categories: Array.from({ length: 12 }, (_, i) => `2024 Q${(i % 4) + 1} ${words(1, i)}`),
  series: Array.from({ length: 4 }, (_, s) => ({ name: `Series ${s}`, values: Array.from({ length: 12 }, (_, i) => i * s + 0.5) })),
  unit: 'KRW',
  caption: words(10, 2),
};

function slideAtLimits(n: number) {
  return {
    id: `s_${n.toString(16).padStart(16, '0')}`,
    layout: 'bullets',
    eyebrow: words(4, n),
    title: words(12, n),
    subtitle: words(20, n),
    body: words(120, n),
    notes: words(400, n),
    bullets: Array.from({ length: 30 }, (_, i) => words(15, i)),
    columns: Array.from({ length: 6 }, (_, i) => ({ heading: words(3, i), body: words(40, i), bullets: Array.from({ length: 12 }, (_, j) => words(5, j)) })),
    stats: Array.from({ length: 6 }, (_, i) => ({ value: `${i * 10}%`, label: words(6, i) })),
    quote: { text: words(60, n), attribution: words(3, n) },
    steps: Array.from({ length: 8 }, (_, i) => ({ label: words(3, i), detail: words(20, i) })),
    image: { url: `asset:${'0123456789abcdef'.repeat(2)}.png`, alt: words(10, n) },
    table: { headers: Array.from({ length: 6 }, (_, i) => words(2, i)), rows: Array.from({ length: 12 }, (_, r) => Array.from({ length: 6 }, (_, c) => words(2, r + c))), caption: words(8, n) },
    chart,
    elements: [
      ...Array.from({ length: 6 }, (_, i) => textBox(`e_${n}_t${i}`, i)),
      { id: `e_${n}_tb`, kind: 'table', x: 80, y: 120, w: 800, h: 380, rows: Array.from({ length: 10 }, (_, r) => Array.from({ length: 10 }, (_, c) => ({ text: words(2, r * c), bold: r === 0 }))), cols: Array.from({ length: 10 }, () => 0.1), header: true, banded: true, style: { size: 14, color: '#1F2328', font: null, headerFill: '#2563EB', headerColor: '#FFFFFF', bandFill: '#F3F4F6', borderColor: '#D0D7DE' } },
      { id: `e_${n}_ch`, kind: 'chart', x: 120, y: 110, w: 720, h: 360, chart, style: { colors: ['#2563EB', '#94A3B8'], color: '#1F2328', font: null } },
      { id: `e_${n}_im`, kind: 'image', x: 0, y: 0, w: 300, h: 200, src: 'https://example.com/photo.png', fit: 'cover', alt: null, radius: 4, line: null },
      { id: `e_${n}_sh`, kind: 'shape', x: 0, y: 0, w: 300, h: 200, geom: 'roundRect', fill: '#2563EB', line: null, text: null },
    ],
    footer: { slideNumber: true, footer: true, text: words(10, n) },
    place: { title: { dx: 10, dy: -4.5, w: 400 } },
  };
}

function deckText(slides: number): string {
  return JSON.stringify({
    version: '2.0',
    theme: { preset: 'editorial', style: { name: 'Bench', fonts: ['Inter', 'Noto Sans KR'], palette: { bg: '#FFFFFF' } }, templateId: 'tpl_1' },
    meta: { purpose: 'report', language: 'ko', audience: words(10, 1), prompt: words(300, 1), sources: [], outline: null, slideCount: slides },
    slides: Array.from({ length: slides }, (_, i) => slideAtLimits(i)),
    footer: { slideNumber: true, footer: false, text: '', hideOnTitle: true },
  });
}

const sizes = [100, 500] as const;
const texts = Object.fromEntries(sizes.map((n) => [n, deckText(n)])) as Record<(typeof sizes)[number], string>;
const parsed = Object.fromEntries(sizes.map((n) => [n, JSON.parse(texts[n])])) as Record<(typeof sizes)[number], unknown>;

for (const n of sizes) {
  describe(`${n} slides (${(texts[n].length / 1e6).toFixed(1)} MB of JSON)`, () => {
    bench('JSON.parse of the deck text', () => {
      JSON.parse(texts[n]);
    });
    bench('normalizeDeck of the parsed deck', () => {
      normalizeDeck(parsed[n]);
    });
  });
}

// Vitest prints "x times faster than" per group; this adds the ratio directly.
afterAll(() => {
  for (const n of sizes) {
    const time = (fn: () => void) => {
      const start = performance.now();
      for (let i = 0; i < 5; i++) fn();
      return (performance.now() - start) / 5;
    };
    const parse = time(() => JSON.parse(texts[n]));
    const norm = time(() => normalizeDeck(parsed[n]));
    console.log(`${n} slides: JSON.parse ${parse.toFixed(1)} ms, normalizeDeck ${norm.toFixed(1)} ms, ratio ${(norm / parse).toFixed(2)}x`);
  }
});
