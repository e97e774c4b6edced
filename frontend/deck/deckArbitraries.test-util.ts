// fast-check generators of deck-like JSON: mostly the right shape, with junk
// mixed in at every level, so properties reach deep into the normaliser.

import fc from 'fast-check';

const junk = fc.jsonValue({ maxDepth: 2 });
const maybe = <T>(arb: fc.Arbitrary<T>) => fc.oneof({ weight: 4, arbitrary: arb }, { weight: 1, arbitrary: junk });
const partial = <T extends Record<string, fc.Arbitrary<unknown>>>(model: T) =>
  fc.record(model, { requiredKeys: [] });

// Binary strings include lone surrogates and control characters.
const text = fc.oneof(fc.string({ maxLength: 8 }), fc.string({ unit: 'binary', maxLength: 8 }));
const hex = fc.stringMatching(/^#[0-9a-fA-F]{6}$/);
const color = maybe(fc.oneof(hex, fc.constantFrom('#abc', 'red', ' #123456')));
const id = fc.oneof(
  { weight: 8, arbitrary: fc.stringMatching(/^[a-z0-9_-]{1,6}$/) },
  { weight: 2, arbitrary: fc.constantFrom('s_1', 's_2', 'e_1') },
  { weight: 1, arbitrary: fc.oneof(junk, fc.constant('bad id')) },
);
const num = maybe(fc.oneof(fc.double(), fc.integer({ min: -20000, max: 20000 })));
const bool = maybe(fc.boolean());
const media = maybe(
  fc.constantFrom(
    `asset:${'a'.repeat(32)}.png`,
    ` asset:${'b'.repeat(32)}.mp4 `,
    '/templates/photos/photo-123456789-abcdef-480.webp',
    'https://example.com/x.png',
    'http://example.com/x.png',
    'https://bad\u0001url',
  ),
);

const run = partial({
  text: maybe(text),
  bold: bool,
  italic: bool,
  underline: bool,
  strike: bool,
  color,
  size: num,
  font: maybe(text),
});
const paragraph = partial({
  runs: maybe(fc.array(maybe(run), { maxLength: 3 })),
  align: maybe(fc.constantFrom('left', 'center', 'right', 'justify', 'middle')),
  bullet: maybe(fc.constantFrom('bullet', 'number', 'dash')),
  level: num,
});
const textBody = partial({
  paragraphs: maybe(fc.array(maybe(paragraph), { maxLength: 3 })),
  valign: maybe(fc.constantFrom('top', 'middle', 'bottom', 'center')),
  size: num,
  color,
  font: maybe(text),
  inset: num,
  bold: bool,
  italic: bool,
  lineHeight: num,
  autoGrow: bool,
});
const line = partial({ color, width: num, dash: maybe(fc.constantFrom('solid', 'dash', 'dot', 'long')) });
export const chart = partial({
  type: maybe(fc.constantFrom('bar', 'line', 'pie', 'donut')),
  categories: maybe(fc.array(maybe(fc.oneof(text, fc.double())), { maxLength: 14 })),
  series: maybe(
    fc.array(
      maybe(partial({ name: maybe(text), values: maybe(fc.array(maybe(fc.oneof(num, text)), { maxLength: 14 })) })),
      { maxLength: 6 },
    ),
  ),
  unit: maybe(text),
  caption: maybe(text),
});
const cell = maybe(partial({ text: maybe(text), bold: bool, color, fill: color, align: maybe(fc.constantFrom('left', 'up')) }));
const widths = fc.array(fc.oneof(fc.double({ min: 0, max: 20000, noNaN: true }), fc.constant(1e-9)), { maxLength: 12 });

const common = { id, x: num, y: num, w: num, h: num, rot: num, opacity: num, locked: bool };
export const element = fc.oneof(
  partial({ ...common, kind: fc.constant('text'), text: maybe(textBody), fill: color, line: maybe(line) }),
  partial({
    ...common,
    kind: fc.constant('shape'),
    geom: maybe(fc.constantFrom('rect', 'heart', 'line', 'blob')),
    fill: color,
    line: maybe(line),
    text: maybe(textBody),
    flipH: bool,
    flipV: bool,
  }),
  partial({ ...common, kind: fc.constant('image'), src: media, fit: maybe(fc.constantFrom('cover', 'fill', 'x')), alt: maybe(text), radius: num, line: maybe(line) }),
  partial({ ...common, kind: fc.constant('video'), src: media, poster: media, autoplay: bool, loop: bool, muted: bool }),
  partial({
    ...common,
    kind: fc.constant('table'),
    rows: maybe(fc.array(maybe(fc.array(cell, { maxLength: 12 })), { maxLength: 5 })),
    cols: maybe(widths),
    header: bool,
    banded: bool,
    style: maybe(partial({ size: num, color, font: maybe(text), headerFill: color })),
  }),
  partial({ ...common, kind: fc.constant('chart'), chart: maybe(chart), style: maybe(partial({ colors: maybe(fc.array(color, { maxLength: 8 })), color, font: maybe(text) })) }),
  partial({ ...common, kind: maybe(fc.constant('sticker')) }),
);

const offset = partial({ dx: num, dy: num, w: num, h: num, lh: num });
const footer = partial({ slideNumber: bool, footer: bool, text: maybe(text), hideOnTitle: bool });

export const slide = partial({
  id,
  layout: maybe(fc.constantFrom('free', 'cover', 'bullets', 'table', 'chart', 'quote', 'Cover')),
  eyebrow: maybe(text),
  title: maybe(text),
  subtitle: maybe(text),
  body: maybe(text),
  notes: maybe(text),
  bullets: maybe(fc.array(maybe(text), { maxLength: 4 })),
  columns: maybe(fc.array(maybe(partial({ heading: maybe(text), body: maybe(text), bullets: maybe(fc.array(maybe(text), { maxLength: 3 })) })), { maxLength: 8 })),
  stats: maybe(fc.array(maybe(partial({ value: maybe(text), label: maybe(text) })), { maxLength: 8 })),
  quote: maybe(partial({ text: maybe(text), attribution: maybe(text) })),
  steps: maybe(fc.array(maybe(partial({ label: maybe(text), detail: maybe(text) })), { maxLength: 9 })),
  image: maybe(partial({ url: media, alt: maybe(text) })),
  table: maybe(
    partial({
      headers: maybe(fc.array(maybe(text), { maxLength: 8 })),
      rows: maybe(fc.array(maybe(fc.array(maybe(text), { maxLength: 8 })), { maxLength: 14 })),
      caption: maybe(text),
    }),
  ),
  chart: maybe(chart),
  elements: maybe(fc.array(element, { maxLength: 6 })),
  background: maybe(partial({ color, image: media })),
  hidden: bool,
  footer: maybe(footer),
  place: maybe(partial({ title: maybe(offset), body: maybe(offset), logo: maybe(offset) })),
});

export const deck = fc.record(
  {
  version: maybe(fc.constant('2.0')),
  theme: partial({
      preset: maybe(fc.constantFrom('editorial', 'riso', 'Minimal')),
      style: junk,
      templateId: id,
      background: maybe(fc.stringMatching(/^[A-Za-z0-9_-]{1,20}$/)),
      brand: maybe(partial({ logoUrl: media, accent: color, accent2: color, font: maybe(fc.constantFrom('sans', 'comic')) })),
    }),
  meta: partial({
      purpose: maybe(fc.constantFrom('pitch', 'fun')),
      language: maybe(fc.constantFrom('ko', 'jp', 'en')),
      audience: maybe(text),
      prompt: maybe(text),
      sources: junk,
      outline: junk,
      slideCount: num,
      category: maybe(text),
    }),
  slides: fc.array(maybe(slide), { maxLength: 8 }),
  footer: maybe(footer),
  },
  { requiredKeys: ['theme', 'meta', 'slides'] },
);
