// A deck of the kinds that survive opening and saving: links, highlight, raised text, formatted
// notes, and one picture shown on several slides.
import type { Deck, ImageElement, Slide, TableElement, TextElement } from '../../deck/types';
import type { WrittenProperties } from '../export/buildPresentation';
import { deckWith, PHOTO_REF } from './exportFixtures';

const picture = (id: string): ImageElement => ({ id, x: 100, y: 100, w: 200, h: 150, kind: 'image', src: PHOTO_REF, fit: 'fill', alt: null, radius: 0, line: null });

const marked: TextElement = {
  id: 'e_marked',
  x: 340,
  y: 100,
  w: 500,
  h: 120,
  kind: 'text',
  fill: null,
  line: null,
  text: {
    valign: 'top',
    size: 24,
    color: '#1F2328',
    font: null,
    inset: 7,
    paragraphs: [
      { runs: [{ text: 'Read ' }, { text: 'the guide', link: 'https://example.com/guide?a=1&b=2', underline: true, color: '#0563C1' }] },
      { runs: [{ text: 'Marked', highlight: '#FFFF00' }, { text: ' words and E=mc' }, { text: '2', baseline: 30 }] },
    ],
  },
};

const black = { color: '#000000', width: 1, dash: 'solid' } as const;

const formattedTable: TableElement = {
  id: 'e_table',
  x: 100,
  y: 300,
  w: 600,
  h: 120,
  kind: 'table',
  cols: [0.5, 0.5],
  header: true,
  banded: false,
  style: { size: 14, color: '#1F2328', font: null, headerFill: '#2563EB', headerColor: '#FFFFFF', bandFill: '#F3F4F6', borderColor: '#D0D7DE' },
  rows: [
    [{ text: 'Name' }, { text: 'Note' }],
    [
      { text: 'Ada', borders: { top: black, right: black, bottom: black, left: black } },
      {
        text: 'red bold italic\nplain',
        paragraphs: [
          { runs: [{ text: 'red ', color: '#FF0000' }, { text: 'bold ', bold: true }, { text: 'italic', italic: true, font: 'Arial' }] },
          { runs: [{ text: 'plain' }] },
        ],
        borders: { top: null, right: { color: '#FF0000', width: 2, dash: 'dash' }, bottom: black, left: black },
      },
    ],
  ],
};

export function carriedDeck(slideCount = 3): Deck {
  const slides: Slide[] = Array.from({ length: slideCount }, (_, i) => ({
    id: `s_carried${i}`,
    layout: 'free',
    elements: i === 0 ? [picture(`e_pic${i}`), marked, formattedTable] : [picture(`e_pic${i}`)],
    notes: 'First line\nSecond, bold\nThird',
    notesRich: [{ runs: [{ text: 'First line' }] }, { runs: [{ text: 'Second, ' }, { text: 'bold', bold: true }] }, { runs: [{ text: 'Third' }] }],
  }));
  return deckWith(slides);
}

/** Custom document properties of the kinds files carry. */
export const carriedProperties = {
  custom: [
    { name: 'Client & case', type: 'lpwstr', value: 'ACME <42>' },
    { name: 'Reviewed', type: 'bool', value: 'true' },
    { name: 'Version', type: 'i4', value: '7' },
  ],
} as const satisfies WrittenProperties;
