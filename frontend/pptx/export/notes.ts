// Speaker notes as the file holds them: one paragraph per line of the notes, with the runs'
// bold, italic, underline, strike and raised or lowered text. The writer puts all notes into one
// run; its notes body is replaced here.
import { normalizeNotesRich } from '../../deck/notes';
import { xmlSafeText } from '../../deck/textRules';
import type { Deck, Slide, TextParagraph, TextRun } from '../../deck/types';

const escapeXml = (text: string) => xmlSafeText(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

/** The notes of a slide as paragraphs: the formatted form while it matches the text, else its lines. */
export function notesParagraphs(slide: Slide): TextParagraph[] {
  if (!slide.notes) return [];
  return normalizeNotesRich(slide.notesRich, slide.notes) ?? slide.notes.split('\n').map((line) => ({ runs: [{ text: line }] }));
}

function runXml(run: TextRun): string {
  let attrs = ' lang="en-US"';
  if (run.bold) attrs += ' b="1"';
  if (run.italic) attrs += ' i="1"';
  if (run.underline) attrs += ' u="sng"';
  if (run.strike) attrs += ' strike="sngStrike"';
  if (typeof run.baseline === 'number' && run.baseline !== 0) attrs += ` baseline="${Math.round(run.baseline * 1000)}"`;
  // A line break inside a paragraph is a break element, not a character of the text.
  return run.text
    .split('\n')
    .map((piece) => (piece === '' ? '' : `<a:r><a:rPr${attrs} dirty="0"/><a:t>${escapeXml(piece)}</a:t></a:r>`))
    .join('<a:br><a:rPr lang="en-US" dirty="0"/></a:br>');
}

export function notesBodyXml(paragraphs: readonly TextParagraph[]): string {
  return paragraphs.map((p) => `<a:p>${p.runs.map(runXml).join('')}<a:endParaRPr lang="en-US" dirty="0"/></a:p>`).join('');
}

const NOTES_PART = /^ppt\/notesSlides\/notesSlide(\d+)\.xml$/;
// The writer's notes body: the paragraphs of the body placeholder's text.
const WRITTEN_BODY = /(<p:ph type="body"[^>]*\/>[\s\S]*?<p:txBody><a:bodyPr\/><a:lstStyle\/>)[\s\S]*?(<\/p:txBody>)/;

/** Rewrites each notes part of the written package with its slide's notes paragraphs. */
export function notesPatcher(deck: Deck): (name: string, xml: string) => string {
  return (name, xml) => {
    const number = NOTES_PART.exec(name)?.[1];
    const slide = number === undefined ? undefined : deck.slides[Number(number) - 1];
    if (!slide?.notes) return xml;
    return xml.replace(WRITTEN_BODY, (_all, head: string, tail: string) => head + notesBodyXml(notesParagraphs(slide)) + tail);
  };
}
