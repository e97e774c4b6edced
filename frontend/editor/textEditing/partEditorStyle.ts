// The look of a part editor, copied from the rendered part so that the text does not jump.
import type { CSSProperties } from 'react';
import type { SlidePartName } from '../../deck/types';
import { renderedPart } from '../canvas/partMeasure';
import { SLIDE_H, SLIDE_W } from '../canvas/stageFit';
import type { Box } from '../canvas/dragMath';

const TRANSPARENT = new Set(['transparent', 'rgba(0, 0, 0, 0)']);

type Vars = CSSProperties & Record<`--${string}`, string>;

function isQuoted(content: string): boolean {
  return content.length >= 2 && (content[0] === '"' || content[0] === "'") && content[content.length - 1] === content[0];
}

const px = (value: string) => {
  const n = parseFloat(value);
  return Number.isFinite(n) ? n : 0;
};

export interface PartEditorLook {
  style: Vars;
  numbered: boolean;
}

export function partEditorStyle(stage: HTMLElement | null, part: SlidePartName, box: Box): PartEditorLook {
  const style: Vars = {
    left: `${(box.x / SLIDE_W) * 100}%`,
    top: `${(box.y / SLIDE_H) * 100}%`,
    width: `${(box.w / SLIDE_W) * 100}%`,
    minHeight: `${(box.h / SLIDE_H) * 100}%`,
  };
  const node = stage ? renderedPart(stage, part) : null;
  if (!node) return { style, numbered: false };
  const view = node.ownerDocument.defaultView ?? window;
  const firstItem = part === 'bullets' ? node.querySelector('li') : null;
  const source = (part === 'bullets' ? firstItem : node.querySelector('.deck-h-text')) ?? node;
  const s = view.getComputedStyle(source);
  const p = view.getComputedStyle(node);

  const deckStage = node.closest('.deck-stage');
  const stageColor = deckStage ? view.getComputedStyle(deckStage).color : '#000';
  const fill = s.getPropertyValue('-webkit-text-fill-color');
  const color = TRANSPARENT.has(s.color) || TRANSPARENT.has(fill) ? stageColor : s.color;

  Object.assign(style, {
    color,
    fontFamily: s.fontFamily,
    fontSize: s.fontSize,
    fontWeight: s.fontWeight,
    fontStyle: s.fontStyle,
    letterSpacing: s.letterSpacing,
    textTransform: s.textTransform,
    lineHeight: s.lineHeight,
    wordBreak: s.wordBreak,
    overflowWrap: s.overflowWrap,
    textAlign: part === 'bullets' ? s.textAlign : p.textAlign,
    paddingTop: p.paddingTop,
    paddingRight: p.paddingRight,
    paddingBottom: p.paddingBottom,
    paddingLeft: p.paddingLeft,
  } as CSSProperties);

  if (part !== 'bullets') return { style, numbered: false };

  let numbered = node.tagName === 'OL';
  let marker = '"•"';
  let markerColor = color;
  let indent = '1.2em';
  let gap = px(p.rowGap);
  if (firstItem) {
    const li = view.getComputedStyle(firstItem);
    const before = view.getComputedStyle(firstItem, '::before');
    const content = before.content ?? '';
    if (content.includes('counter')) numbered = true;
    else if (isQuoted(content) && content.length > 2) marker = content;
    const boxMarker = !TRANSPARENT.has(before.backgroundColor) && before.backgroundColor !== '' && isQuoted(content) && content.length === 2;
    markerColor = boxMarker ? before.backgroundColor : before.color || color;
    indent = li.paddingLeft || indent;
    gap = Math.max(gap, px(li.marginBottom));
  }
  style['--pe-indent'] = indent;
  style['--pe-gap'] = gap + 'px';
  style['--pe-marker'] = numbered ? '""' : marker;
  style['--pe-marker-color'] = markerColor;
  if (numbered) style['--pe-numbered'] = '1';
  return { style, numbered };
}
