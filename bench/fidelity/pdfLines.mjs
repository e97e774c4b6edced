// Text lines and words of a PDF with their boxes (poppler's pdftotext -bbox-layout), and the
// figures that compare LibreOffice's drawing of a file with ours.
import { execFileSync } from 'node:child_process';

const decode = (s) =>
  s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, '&');

/** Pages of { width, height, lines: [{ text, x, y, words }] } in points. */
export function pdfPages(path) {
  const html = execFileSync('pdftotext', ['-bbox-layout', path, '-'], { encoding: 'utf8', maxBuffer: 256 << 20 });
  const pages = [];
  for (const [, w, h, body] of html.matchAll(/<page width="([\d.]+)" height="([\d.]+)">([\s\S]*?)<\/page>/g)) {
    const lines = [];
    for (const [, x, y, inner] of body.matchAll(/<line xMin="([-\d.]+)" yMin="([-\d.]+)"[^>]*>([\s\S]*?)<\/line>/g)) {
      const words = [...inner.matchAll(/<word[^>]*>([\s\S]*?)<\/word>/g)].map((m) => normalWord(decode(m[1])));
      const kept = words.filter((word) => word !== '');
      if (kept.length > 0) lines.push({ text: kept.join(' '), x: Number(x), y: Number(y), words: kept });
    }
    pages.push({ width: Number(w), height: Number(h), lines });
  }
  return pages;
}

const normalWord = (word) => word.normalize('NFC').toLowerCase().trim();

/**
 * Where a point of LibreOffice's page lies on ours: the file's slide sits centred in our 16:9 page
 * at the largest scale that fits, as the import places it.
 */
export function frameOf(theirs, ours) {
  const scale = Math.min(ours.width / theirs.width, ours.height / theirs.height);
  return { scale, dx: (ours.width - theirs.width * scale) / 2, dy: (ours.height - theirs.height * scale) / 2, width: theirs.width * scale };
}

// Letters and digits only: list markers, dashes and spacing are not words, and a word that one
// side breaks at its hyphen or spaces out letter by letter is still the same word.
const bare = (word) => word.replace(/[^\p{L}\p{N}]+/gu, '');

/**
 * How many of their words our page draws; each of our words stands for one of theirs only once.
 * Whole words first, so that a short word does not use up the letters of a longer one ("in" of
 * "chain"); then the rest within our lines' letters (words spaced out letter by letter), where a
 * word we break after its hyphen joins the next line.
 */
function wordsFound(theirs, ours) {
  const ourWords = ours.lines.map((l) => l.words.map(bare));
  const left = [];
  let words = 0;
  let wordsDrawn = 0;
  for (const word of theirs.lines.flatMap((l) => l.words).map(bare).filter((w) => w !== '')) {
    words++;
    // A single letter may be one of a word we space out letter by letter: it waits for the rest.
    const line = word.length > 1 ? ourWords.find((w) => w.includes(word)) : undefined;
    if (line) {
      line[line.indexOf(word)] = '';
      wordsDrawn++;
    } else left.push(word);
  }
  let ourText = ourWords.map((w, i) => w.join('') + (ours.lines[i].words.at(-1).endsWith('-') ? '' : '\n')).join('');
  // Longer words first, so that a short one takes letters no longer one needs.
  for (const word of left.sort((a, b) => b.length - a.length)) {
    const at = ourText.indexOf(word);
    if (at >= 0) {
      wordsDrawn++;
      ourText = ourText.slice(0, at) + '\n' + ourText.slice(at + word.length);
    }
  }
  return { words, wordsDrawn };
}

/** Compares one page: words of theirs found on ours, lines matched by text and their distances in % of slide width. */
export function comparePage(theirs, ours) {
  const frame = frameOf(theirs, ours);
  const { words, wordsDrawn } = wordsFound(theirs, ours);
  const free = [...ours.lines];
  const distances = [];
  for (const line of theirs.lines) {
    const x = frame.dx + line.x * frame.scale;
    const y = frame.dy + line.y * frame.scale;
    let best = -1;
    let bestDistance = Infinity;
    free.forEach((candidate, i) => {
      if (candidate.text !== line.text) return;
      const d = Math.hypot(candidate.x - x, candidate.y - y);
      if (d < bestDistance) [best, bestDistance] = [i, d];
    });
    if (best >= 0) {
      free.splice(best, 1);
      distances.push((bestDistance / frame.width) * 100);
    }
  }
  return { words, wordsDrawn, lines: theirs.lines.length, distances };
}
