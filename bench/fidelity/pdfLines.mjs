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

/** Compares one page: words of theirs found on ours, lines matched by text and their distances in % of slide width. */
export function comparePage(theirs, ours) {
  const frame = frameOf(theirs, ours);
  const ourWords = new Map();
  for (const word of ours.lines.flatMap((l) => l.words)) ourWords.set(word, (ourWords.get(word) ?? 0) + 1);
  let words = 0;
  let wordsDrawn = 0;
  for (const word of theirs.lines.flatMap((l) => l.words)) {
    words++;
    const left = ourWords.get(word) ?? 0;
    if (left > 0) {
      wordsDrawn++;
      ourWords.set(word, left - 1);
    }
  }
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
