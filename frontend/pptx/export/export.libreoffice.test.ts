// LibreOffice as the independent reader: each written file converts to PDF with one page per
// visible slide, and every slide's title and body texts are on its page.
import { mkdirSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';
import type { Deck, Slide } from '../../deck/types';
import { convertWithLibreOffice, pdfPageTexts } from '../testing/libreoffice';
import { companyDeck, footerDeck, freeDeck, mediaReader, presetDecks, scriptsDeck, templateDecks } from '../testing/exportFixtures';
import { carriedDeck, carriedProperties } from '../testing/carriedDeck';
import { exportPptx } from './index';

const OUT = resolve(__dirname, '../../../build/test-artifacts/pptx-export');

function expectedTexts(slide: Slide): string[] {
  if (slide.layout === 'free') {
    return (slide.elements ?? []).flatMap((e) =>
      // A box narrower than a word wraps it letter by letter; its text is checked elsewhere.
      e.kind === 'text' && e.w >= 20 ? e.text.paragraphs.map((p) => p.runs.map((r) => r.text).join('')).filter((t) => t.trim() !== '') : [],
    );
  }
  const title = slide.layout === 'quote' ? (slide.quote?.text ?? slide.title) : slide.title;
  const texts = [title ?? ''];
  if (slide.body && ['statement', 'bullets', 'image-text'].includes(slide.layout)) texts.push(slide.body);
  return texts.filter((t) => t.trim() !== '');
}

// Side-by-side boxes share lines in the PDF's text, so each word is looked for on its own.
const words = (text: string) => text.toLowerCase().split(/\s+/).filter((w) => w !== '');

const fixtures: [string, () => Deck][] = [
  ['preset-minimal', () => presetDecks()[4]],
  ['preset-midnight', () => presetDecks()[3]],
  ['company', companyDeck],
  ['free', freeDeck],
  ['scripts', scriptsDeck],
  ['footers', footerDeck],
  ['template-curated', () => templateDecks(100000)[0]],
  ['carried', () => carriedDeck()],
];

describe('LibreOffice reads every written file', () => {
  const decks = new Map<string, Deck>();

  beforeAll(async () => {
    rmSync(OUT, { recursive: true, force: true });
    mkdirSync(OUT, { recursive: true });
    const inputs: string[] = [];
    for (const [name, make] of fixtures) {
      const deck = make();
      decks.set(name, deck);
      const { bytes } = await exportPptx(name, deck, { readMedia: mediaReader(), ...(name === 'carried' ? { properties: carriedProperties } : {}) });
      const path = join(OUT, `${name}.pptx`);
      writeFileSync(path, bytes);
      inputs.push(path);
    }
    await convertWithLibreOffice(inputs, 'pdf', OUT);
  }, 300_000);

  it.each(fixtures.map(([name]) => name))('%s: one page per visible slide, with its texts', async (name) => {
    expect(readdirSync(OUT)).toContain(`${name}.pdf`);
    const pages = await pdfPageTexts(join(OUT, `${name}.pdf`));
    const visible = decks.get(name)!.slides.filter((s) => !s.hidden);
    expect(pages).toHaveLength(visible.length);
    visible.forEach((slide, i) => {
      const page = pages[i].toLowerCase();
      for (const word of expectedTexts(slide).flatMap(words)) expect(page, `slide ${i + 1}`).toContain(word);
    });
  });
});
