// Every text a slide of a public corpus file shows comes through opening the file, saving it and
// opening the saved file again, or the opening counts something as left out: no text vanishes
// unnoticed. Run formats and links come back the same, and notes keep their paragraphs.
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import type { Deck, Element } from '../../deck/types';
import { exportPptx } from '../export/index';
import { attrOf, childrenNamed, descendantsNamed, parseXml, type XmlNode } from '../package';
import { corpusFiles } from './corpusReadings.test-util';
import { importPptx } from './index';
import { memoryMediaStore } from './mediaStore.test-util';

const wordsOf = (text: string) => text.split(/\s+/).filter((w) => w !== '');

/** Words of every paragraph of a slide part: runs joined first, so a word split over runs stays whole. */
function slidePartWords(slide: XmlNode | null): string[] {
  return descendantsNamed(slide, 'a:p').flatMap((p) => wordsOf(shownText(p)));
}

/** The text of a paragraph in document order, a line break as a blank. */
function shownText(node: XmlNode): string {
  return node.children.map((child) => (child.name === 'a:t' ? child.text : child.name === 'a:br' ? ' ' : shownText(child))).join('');
}

async function slidePartsInOrder(bytes: Uint8Array): Promise<(XmlNode | null)[]> {
  const zip = await JSZip.loadAsync(bytes);
  const presentation = parseXml(await zip.file('ppt/presentation.xml')!.async('string'));
  const rels = parseXml((await zip.file('ppt/_rels/presentation.xml.rels')?.async('string')) ?? '<r/>');
  const targets = new Map(childrenNamed(rels, 'Relationship').map((r) => [attrOf(r, 'Id'), attrOf(r, 'Target')]));
  const ids = descendantsNamed(presentation, 'p:sldId').map((s) => attrOf(s, 'r:id'));
  return Promise.all(
    ids.map(async (id) => {
      const target = targets.get(id) ?? '';
      const path = target.startsWith('/') ? target.slice(1) : 'ppt/' + target;
      const entry = zip.file(path);
      return entry ? parseXml(await entry.async('string')) : null;
    }),
  );
}

function elementWords(el: Element): string[] {
  if ((el.kind === 'text' || el.kind === 'shape') && el.text) {
    return el.text.paragraphs.flatMap((p) => wordsOf(p.runs.map((r) => r.text).join('')));
  }
  if (el.kind === 'table') return el.rows.flatMap((row) => row.flatMap((cell) => wordsOf(cell.text)));
  return [];
}

/** Each slide's runs as they show: text with its weight, slant, lines, colour, link, highlight and shift. */
function runLooks(deck: Deck): string[][] {
  return deck.slides.map((slide) =>
    (slide.elements ?? []).flatMap((el) => {
      const body = (el.kind === 'text' || el.kind === 'shape') && el.text ? el.text : null;
      if (!body) return [];
      return body.paragraphs.flatMap((p) =>
        p.runs
          .filter((r) => r.text.trim() !== '')
          .map((r) =>
            [r.text, r.bold ?? body.bold ?? false, r.italic ?? body.italic ?? false, r.underline ?? false, r.strike ?? false, r.color ?? body.color, r.link ?? '', r.highlight ?? '', r.baseline ?? 0].join('|'),
          ),
      );
    }),
  );
}

/** A run property that links to an address (not a slide jump, a media action or the like). */
const linksOut = (rPr: XmlNode) => {
  const link = childrenNamed(rPr, 'a:hlinkClick')[0];
  return link !== undefined && (attrOf(link, 'action') ?? '') === '' && (attrOf(link, 'r:id') ?? '') !== '';
};

const linkRuns = (slide: Deck['slides'][number]) =>
  (slide.elements ?? []).reduce((sum, el) => {
    const paragraphs =
      (el.kind === 'text' || el.kind === 'shape') && el.text
        ? el.text.paragraphs
        : el.kind === 'table'
          ? el.rows.flatMap((row) => row.flatMap((cell) => cell.paragraphs ?? []))
          : [];
    return sum + paragraphs.reduce((n, p) => n + p.runs.filter((r) => r.link !== undefined).length, 0);
  }, 0);

const deckWords = (deck: Deck) => deck.slides.map((slide) => new Set((slide.elements ?? []).flatMap(elementWords)));

describe('public corpus: open, save, open again', () => {
  const files = corpusFiles();

  test.each(files.map((f) => [f.name, f] as const))('%s keeps every slide text or counts what it leaves out', async (_, file) => {
    const store = memoryMediaStore();
    const first = await importPptx(file.bytes, 'Corpus', store);
    const readMedia = async (ref: string) => store.stored.get(ref.replace(/^asset:/, '')) ?? null;
    const { bytes } = await exportPptx('Corpus', first.content, { readMedia });
    const saved = await JSZip.loadAsync(bytes);
    saved.remove('customXml/item1.xml');
    const second = await importPptx(await saved.generateAsync({ type: 'uint8array' }), 'Corpus', store);

    const counted = first.skipped > 0 || first.trimmed === true;
    const parts = await slidePartsInOrder(file.bytes);
    const kept = deckWords(second.content);
    // Slides of the original that opened, in order; a slide part that did not parse is no slide.
    const opened = parts.filter((part) => part !== null);
    expect(second.content.slides).toHaveLength(first.content.slides.length);
    opened.forEach((part, i) => {
      const lost = slidePartWords(part).filter((word) => !kept[i]?.has(word));
      if (!counted) expect(lost, `slide ${i + 1}`).toEqual([]);
    });
    if (!counted) expect(runLooks(second.content), 'run formats').toEqual(runLooks(first.content));
    // Every run that links to an address opens as a link.
    const sourceLinks = opened.map((part) => descendantsNamed(part, 'a:rPr').filter(linksOut).length);
    if (!counted) expect(first.content.slides.map(linkRuns), 'links').toEqual(sourceLinks);
    second.content.slides.forEach((slide, i) => {
      expect(slide.notes, `notes of slide ${i + 1}`).toBe(first.content.slides[i].notes);
      expect(slide.notesRich, `formatted notes of slide ${i + 1}`).toEqual(first.content.slides[i].notesRich);
    });
  }, 120_000);
});
