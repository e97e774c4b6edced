import { beforeEach, describe, expect, it } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import { deckOf, rectShape } from '../../deck/testDecks.test-util';
import type { Element, TextBody, TextRun } from '../../deck/types';
import { formatParagraph, formatText, selectionTextFormat, setTextValign } from './formatting';

const store = () => useDocumentStore.getState();
const body = (runs: TextRun[][], extra: Partial<TextBody> = {}): TextBody => ({
  paragraphs: runs.map((r) => ({ runs: r })),
  valign: 'top',
  size: 18,
  color: '#111111',
  font: 'Inter',
  inset: 7,
  ...extra,
});
const textBox = (id: string, text: TextBody): Element => ({ id, kind: 'text', x: 0, y: 0, w: 100, h: 50, fill: null, line: null, text });
const bodyOf = (id: string) => (store().doc!.content.slides[0].elements!.find((e) => e.id === id) as { text: TextBody }).text;

function open(elements: Element[], selected: string[]) {
  store().open({ title: 't', content: deckOf([{ id: 's', layout: 'free', elements }]), filePath: null, cloud: null });
  store().select(selected);
}

describe('formatting without an editor', () => {
  beforeEach(() => {
    open(
      [
        textBox('allBold', body([[{ text: 'a', bold: true }, { text: 'b', bold: true }]])),
        textBox('partBold', body([[{ text: 'a', bold: true }, { text: 'b' }]])),
        textBox('bodyBold', body([[{ text: 'a' }], [{ text: '' }]], { bold: true })),
        rectShape('plain'),
      ],
      ['allBold', 'partBold', 'plain'],
    );
  });

  it('decides each toggle per element: all on turns off, mixed turns on; one undo step', () => {
    formatText({ bold: true });
    expect(bodyOf('allBold').paragraphs[0].runs.map((r) => r.bold)).toEqual([false, false]);
    expect(bodyOf('partBold').paragraphs[0].runs.map((r) => r.bold)).toEqual([true, true]);
    expect(store().past).toHaveLength(1);
  });

  it('takes the body bold for runs without their own', () => {
    store().select(['bodyBold']);
    formatText({ bold: true });
    expect(bodyOf('bodyBold').paragraphs.flatMap((p) => p.runs.map((r) => r.bold))).toEqual([false, false]);
  });

  it.each([
    ['size sets runs and body', { size: 24 }, (b: TextBody) => [b.size, b.paragraphs[0].runs[0].size], [24, 24]],
    ['theme font clears run fonts and keeps the body font', { font: null }, (b: TextBody) => [b.font, 'font' in b.paragraphs[0].runs[0]], ['Inter', false]],
    ['colour sets runs and body', { color: '#FF0000' }, (b: TextBody) => [b.color, b.paragraphs[0].runs[1].color], ['#FF0000', '#FF0000']],
  ] as const)('%s', (_name, request, read, expected) => {
    store().select(['partBold']);
    formatText(request);
    expect(read(bodyOf('partBold'))).toEqual(expected);
  });

  it('bullets twice adds then removes; mixed paragraphs all get bullets', () => {
    store().select(['bodyBold']);
    formatParagraph({ bullet: 'bullet' });
    expect(bodyOf('bodyBold').paragraphs.map((p) => p.bullet)).toEqual(['bullet', 'bullet']);
    formatParagraph({ bullet: 'bullet' });
    expect(bodyOf('bodyBold').paragraphs.map((p) => p.bullet ?? null)).toEqual([null, null]);
  });

  it('leaves a shape without text alone and reads the first text-bearing element', () => {
    store().select(['plain']);
    formatText({ bold: true });
    formatParagraph({ align: 'center' });
    setTextValign('bottom');
    expect(store().past).toHaveLength(0);
    expect(selectionTextFormat()).toBeNull();
    store().select(['plain', 'partBold']);
    expect(selectionTextFormat()).toEqual({ size: 18, color: '#111111', font: 'Inter', bold: true, italic: false, underline: false });
  });
});
