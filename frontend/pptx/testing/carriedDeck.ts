// A deck of the kinds that survive opening and saving: links, highlight, raised text, formatted
// notes, and one picture shown on several slides.
import type { Deck, ImageElement, Slide, TextElement } from '../../deck/types';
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

export function carriedDeck(slideCount = 3): Deck {
  const slides: Slide[] = Array.from({ length: slideCount }, (_, i) => ({
    id: `s_carried${i}`,
    layout: 'free',
    elements: i === 0 ? [picture(`e_pic${i}`), marked] : [picture(`e_pic${i}`)],
    notes: 'First line\nSecond, bold\nThird',
    notesRich: [{ runs: [{ text: 'First line' }] }, { runs: [{ text: 'Second, ' }, { text: 'bold', bold: true }] }, { runs: [{ text: 'Third' }] }],
  }));
  return deckWith(slides);
}
