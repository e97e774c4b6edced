import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  clearPartsPatch,
  editableParts,
  normalizePartOffset,
  normalizePlace,
  nudgePartOffset,
  partKey,
  partOfKey,
  partPatch,
  partText,
  setPartOffset,
} from './parts';
import type { Slide } from './types';

const slide = (fields: Partial<Slide>): Slide => ({ id: 's1', layout: 'bullets', ...fields });

describe('part keys', () => {
  it.each([
    { key: partKey('title'), part: 'title' },
    { key: 'part:attribution', part: 'attribution' },
    { key: 'part:notes', part: null },
    { key: 'title', part: null },
    { key: 'part:', part: null },
    { key: 'e_0123456789ab', part: null },
  ])('$key -> $part', ({ key, part }) => {
    expect(partOfKey(key)).toBe(part);
  });
});

describe('editableParts', () => {
  it.each([
    { name: 'free slide offers none', s: slide({ layout: 'free', title: 'x' }), parts: [] },
    { name: 'empty eyebrow and null subtitle', s: slide({ layout: 'cover', eyebrow: '', subtitle: null }), parts: ['title'] },
    {
      name: 'bullets slide with body and bullets',
      s: slide({ body: 'b', bullets: ['1', '2'] }),
      parts: ['title', 'body', 'bullets'],
    },
    { name: 'a blank text counts as content', s: slide({ layout: 'section', subtitle: ' ' }), parts: ['title', 'subtitle'] },
    { name: 'empty bullet list is no part', s: slide({ layout: 'agenda', bullets: [] }), parts: ['title'] },
    {
      name: 'quote slide offers quote even when empty, no title',
      s: slide({ layout: 'quote', title: 'T', quote: { text: '', attribution: 'Ada' } }),
      parts: ['quote', 'attribution'],
    },
    { name: 'statement skips subtitle', s: slide({ layout: 'statement', subtitle: 's', body: 'b' }), parts: ['title', 'body'] },
    {
      name: 'closing offers body',
      s: slide({ layout: 'closing', eyebrow: 'e', subtitle: 's', body: 'b' }),
      parts: ['eyebrow', 'title', 'subtitle', 'body'],
    },
    { name: 'image-text has no subtitle part', s: slide({ layout: 'image-text', subtitle: 's' }), parts: ['title'] },
  ])('$name', ({ s, parts }) => {
    expect(editableParts(s)).toEqual(parts);
  });
});

describe('partText and partPatch', () => {
  it.each([
    { part: 'bullets', s: slide({ bullets: ['a', 'b'] }), text: 'a\nb' },
    { part: 'quote', s: slide({ layout: 'quote', title: 'T', quote: { text: '', attribution: null } }), text: 'T' },
    { part: 'quote', s: slide({ layout: 'quote', title: 'T', quote: { text: 'Q', attribution: null } }), text: 'Q' },
    { part: 'attribution', s: slide({ layout: 'quote' }), text: '' },
    { part: 'subtitle', s: slide({ subtitle: null }), text: '' },
  ] as const)('partText $part', ({ part, s, text }) => {
    expect(partText(s, part)).toBe(text);
  });

  it.each([
    { part: 'bullets', input: '  one \r\n\r\n   \r\n two  ', patch: { bullets: ['one', 'two'] } },
    { part: 'title', input: 'Hello \n  world\n', patch: { title: 'Hello world' } },
    { part: 'title', input: '', patch: { title: '' } },
    { part: 'title', input: 'a  b', patch: { title: 'a  b' } },
    { part: 'body', input: '  line 1\n line 2  ', patch: { body: 'line 1\n line 2' } },
    { part: 'body', input: ' \u00a0\t ', patch: { body: null } },
    { part: 'eyebrow', input: '', patch: { eyebrow: null } },
    { part: 'subtitle', input: '\u3000sub\u3000', patch: { subtitle: 'sub' } },
  ] as const)('partPatch $part of $input', ({ part, input, patch }) => {
    expect(partPatch(slide({}), part, input)).toEqual(patch);
  });

  it('editing a part with its own text changes nothing', () => {
    const parts = ['eyebrow', 'title', 'subtitle', 'body', 'bullets', 'quote', 'attribution'] as const;
    const text = fc.string({ unit: fc.constantFrom('a', ' ', '\n', '\r', '\t', '\u00a0', '\u2028', 'é') });
    fc.assert(
      fc.property(fc.constantFrom(...parts), text, (part, input) => {
        const once = { ...slide({ layout: 'quote' }), ...partPatch(slide({ layout: 'quote' }), part, input) };
        const again = { ...once, ...partPatch(once, part, partText(once, part)) };
        expect(again).toEqual(once);
        expect(JSON.stringify(once)).not.toContain('\\r');
      }),
    );
  });

  it('quote and attribution patches keep the other half of the quote', () => {
    const s = slide({ layout: 'quote', quote: { text: 'Q', attribution: 'Ada' } });
    expect(partPatch(s, 'quote', 'New\nquote')).toEqual({ quote: { text: 'New quote', attribution: 'Ada' } });
    expect(partPatch(s, 'attribution', '  ')).toEqual({ quote: { text: 'Q', attribution: null } });
    expect(partPatch(slide({ layout: 'quote' }), 'attribution', 'Bo')).toEqual({ quote: { text: '', attribution: 'Bo' } });
  });

  it('clearPartsPatch empties each part on top of the earlier ones', () => {
    const s = slide({ layout: 'quote', title: 'T', eyebrow: 'E', bullets: ['x'], quote: { text: 'Q', attribution: 'A' } });
    for (const order of [
      ['quote', 'attribution'],
      ['attribution', 'quote'],
    ] as const) {
      expect(clearPartsPatch(s, [...order, 'title', 'eyebrow', 'bullets'])).toEqual({
        quote: { text: '', attribution: null },
        title: '',
        eyebrow: null,
        bullets: [],
      });
    }
  });
});

describe('part offsets', () => {
  it.each([
    { input: { dx: 2500.04, dy: 0 }, out: { dx: 2000, dy: 0 } },
    { input: { dx: 0.04 }, out: null },
    { input: { dx: 1.25, dy: -1.25 }, out: { dx: 1.3, dy: -1.2 } },
    { input: { dx: 0, dy: 0, w: 4 }, out: { dx: 0, dy: 0, w: 8 } },
    { input: { dx: 1, dy: 0, w: 0, h: -5 }, out: { dx: 1, dy: 0 } },
    { input: { dx: 1, h: 2, lh: 9999 }, out: { dx: 1, dy: 0, h: 4, lh: 4000 } },
    { input: { dx: 1, lh: 0.01 }, out: { dx: 1, dy: 0 } },
    { input: { dx: Number.NaN, dy: Number.POSITIVE_INFINITY, w: '50' }, out: null },
    { input: { dx: -0.01, dy: 0 }, out: null },
  ])('normalizePartOffset($input)', ({ input, out }) => {
    expect(normalizePartOffset(input)).toEqual(out);
  });

  it('normalizePlace keeps only part names with a real offset, in part order', () => {
    const place = normalizePlace({ logo: { dx: 5 }, title: { dx: 3 }, eyebrow: { dx: 1 }, body: [1], quote: { dx: 0 } });
    expect(place).toEqual({ eyebrow: { dx: 1, dy: 0 }, title: { dx: 3, dy: 0 } });
    expect(Object.keys(place!)).toEqual(['eyebrow', 'title']);
  });

  it.each([null, undefined, [], 3, 'x', {}, { title: null }, JSON.parse('{"__proto__": {"dx": 5}}')])(
    'normalizePlace(%j) is null',
    (value) => {
      expect(normalizePlace(value)).toBeNull();
    },
  );

  it('normalizePlace is idempotent and its output is within limits', () => {
    const num = fc.oneof(fc.double(), fc.constant(undefined), fc.string());
    const offset = fc.record({ dx: num, dy: num, w: num, h: num, lh: num }, { requiredKeys: [] });
    fc.assert(
      fc.property(fc.dictionary(fc.constantFrom('title', 'body', 'quote', 'logo'), offset), (raw) => {
        const once = normalizePlace(raw);
        expect(normalizePlace(once)).toEqual(once);
        for (const o of Object.values(once ?? {})) {
          expect(Math.abs(o.dx)).toBeLessThanOrEqual(2000);
          if (o.w !== undefined) expect(o.w).toBeGreaterThanOrEqual(8);
          if (o.lh !== undefined) expect(o.lh).toBeGreaterThan(0);
        }
      }),
    );
  });

  it('setPartOffset removes an entry and gives null for an empty map', () => {
    const place = { title: { dx: 5, dy: 0 } };
    expect(setPartOffset(place, 'title', null)).toBeNull();
    expect(setPartOffset(place, 'body', { dx: 0, dy: 0 })).toEqual(place);
    expect(setPartOffset(null, 'body', { dx: 2, dy: 1 })).toEqual({ body: { dx: 2, dy: 1 } });
    expect(place).toEqual({ title: { dx: 5, dy: 0 } });
  });

  it('nudgePartOffset starts from zero and carries the size over', () => {
    expect(nudgePartOffset(null, 'title', 3, -2)).toEqual({ title: { dx: 3, dy: -2 } });
    const sized = { body: { dx: 1, dy: 1, w: 300, h: 80, lh: 60 } };
    expect(nudgePartOffset(sized, 'body', -1, -1)).toEqual({ body: { dx: 0, dy: 0, w: 300, h: 80, lh: 60 } });
    expect(nudgePartOffset({ title: { dx: 1, dy: 0 } }, 'title', -1, 0)).toBeNull();
  });
});
