import { memo, useState, type DragEvent, type MouseEvent } from 'react';
import { EyeOff } from 'lucide-react';
import { useDocumentStore, type DocumentStoreState } from '../../deck/store';
import type { Deck, Slide } from '../../deck/types';
import { SlideView } from '../../render/SlideView';
import { useI18n } from '../../kit/i18n';
import { useDrawnOnceNear } from '../../kit/ui';
import { railItemName } from './slideLabel';
import { useSettledValue } from './useSettledValue';

/** A thumbnail waits this long for a run of edits (a drag, typing) to rest before it redraws. */
const THUMB_QUIET_MS = 200;

export interface RailItemProps {
  slideId: string;
  index: number;
  /** The deck's look (theme, footer, meta, slide count); its slides may be older than the row's. */
  content: Deck;
  current: boolean;
  selected: boolean;
  flash: boolean;
  dropBefore: boolean;
  dropAfter: boolean;
  grid: boolean;
  /** During a drag over the item: whether the pointer is in its second half. */
  onHalf(index: number, second: boolean): void;
  onPick(slideId: string, event: MouseEvent): void;
  onOpen(slideId: string): void;
  onDragStart(slideId: string, event: DragEvent): void;
}

/** A thumbnail is drawn once it comes near the rail's own sight. */
const railArea = (element: Element) => element.closest('.rail-list, .rail-grid');

/** The row's slide, looked up at its index first: the rail's order is at most one render behind. */
function slideOf(state: DocumentStoreState, slideId: string, index: number): Slide | null {
  const slides = state.doc?.content.slides;
  if (!slides) return null;
  const at = slides[index];
  return at?.id === slideId ? at : (slides.find((slide) => slide.id === slideId) ?? null);
}

function RailItemImpl(props: RailItemProps) {
  const { slideId, index, content, current, selected, flash, dropBefore, dropAfter, grid } = props;
  const { t } = useI18n();
  // Each row follows its own slide, so an edit of one slide re-renders one row.
  const slide = useDocumentStore((state) => slideOf(state, slideId, index));
  // A thumbnail need not follow every step of a drag: it redraws once the edits rest.
  const drawnSlide = useSettledValue(slide, THUMB_QUIET_MS);
  const drawnDeck = useSettledValue(content, THUMB_QUIET_MS);
  const [thumbButton, setThumbButton] = useState<HTMLButtonElement | null>(null);
  // The current slide is drawn at once: the rail is about to scroll it into sight.
  const drawn = useDrawnOnceNear(thumbButton, current, railArea);
  if (!slide || !drawnSlide) return null;
  const hidden = !!slide.hidden;
  const thumbClass = 'thumb rail-thumb' + (hidden ? ' thumb-hidden' : '') + (flash ? ' flash' : '');
  const dropClass = grid ? 'rail-drop-v' : 'rail-drop-h';

  const onDragOver = (event: DragEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    const second = grid ? event.clientX > box.left + box.width / 2 : event.clientY > box.top + box.height / 2;
    props.onHalf(index, second);
  };

  return (
    <div
      className="rail-item"
      data-slide-id={slide.id}
      draggable
      onDragStart={(event) => props.onDragStart(slide.id, event)}
      onDragOver={onDragOver}
    >
      {dropBefore ? <div className={dropClass + ' before'} data-testid="rail-drop-line" /> : null}
      <div className="rail-num">{index + 1}</div>
      <button
        ref={setThumbButton}
        type="button"
        role="option"
        tabIndex={-1}
        className={thumbClass}
        aria-selected={selected}
        aria-current={current ? 'true' : undefined}
        aria-label={railItemName(slide, index, t)}
        data-selected={selected ? 'true' : undefined}
        data-testid="rail-item"
        onClick={(event) => props.onPick(slide.id, event)}
        onDoubleClick={() => props.onOpen(slide.id)}
      >
        {drawn ? <SlideView slide={drawnSlide} content={drawnDeck} position={index} thumb /> : <div className="sv rail-pending" aria-hidden="true" />}
      </button>
      {hidden ? <EyeOff className="rail-hidden-mark" size={12} aria-hidden="true" /> : null}
      {dropAfter ? <div className={dropClass + ' after'} data-testid="rail-drop-line" /> : null}
    </div>
  );
}

/** Deck fields a thumbnail draws besides its own slide: theme, footer, meta and the slide count. */
export function sameDeckLook(a: Deck, b: Deck): boolean {
  return a === b || (a.theme === b.theme && a.footer === b.footer && a.meta === b.meta && a.slides.length === b.slides.length);
}

export const RailItem = memo(RailItemImpl);
