import { useEffect, useMemo, useRef, useState, type MouseEvent } from 'react';
import { ChevronLeft, ChevronRight, X } from 'lucide-react';
import { useDocumentStore } from '../../deck/store';
import { SlideView } from '../../render/SlideView';
import { useI18n } from '../../kit/i18n';
import { EmptyStateArt } from '../../kit/ui/EmptyStateArt';
import { useUiStore } from '../../kit/state/uiStore';
import { setShowFullScreen } from './fullScreen';
import { nextStep, previousState, showFrameWidth, showKeyStep, startPosition, visibleSlideIndices, type ShowState } from './showNavigation';
import './show.css';

const POINTER_IDLE_MS = 2000;

function endShow() {
  useUiStore.getState().endShow();
}

function useWindowSize() {
  const [size, setSize] = useState(() => ({ width: window.innerWidth, height: window.innerHeight }));
  useEffect(() => {
    const onResize = () => setSize({ width: window.innerWidth, height: window.innerHeight });
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, []);
  return size;
}

export function SlideShow() {
  const { t } = useI18n();
  const requested = useUiStore((state) => state.show);
  const doc = useDocumentStore((state) => state.doc);
  const slides = doc?.content.slides;
  const visible = useMemo(() => visibleSlideIndices(slides ?? []), [slides]);
  // The start is taken once, when the show opens.
  const [state, setState] = useState<ShowState>(() => ({
    position: startPosition(visible, requested ?? 0),
    blank: null,
    buffer: '',
  }));
  const stateRef = useRef(state);
  stateRef.current = state;
  const [pointer, setPointer] = useState(false);
  const pointerTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const size = useWindowSize();

  useEffect(() => {
    void setShowFullScreen(true);
    return () => {
      void setShowFullScreen(false);
      if (pointerTimer.current) clearTimeout(pointerTimer.current);
    };
  }, []);

  // Re-installed whenever the visible slides change, so it always acts on the current list. The show
  // owns the keyboard: no key reaches the editor beneath it (the focused rail or ribbon, the key
  // map), not even the one that ends the show.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      event.stopPropagation();
      const step = showKeyStep(stateRef.current, event.key, visible);
      if (step.preventDefault) event.preventDefault();
      stateRef.current = step.state;
      setState(step.state);
      if (step.end) endShow();
    };
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, [visible]);

  const onMouseMove = () => {
    setPointer(true);
    if (pointerTimer.current) clearTimeout(pointerTimer.current);
    pointerTimer.current = setTimeout(() => setPointer(false), POINTER_IDLE_MS);
  };

  const goNext = () => {
    const step = nextStep(stateRef.current, visible.length);
    if (step.end) endShow();
    else setState(step.state);
  };
  const goPrevious = () => setState(previousState(stateRef.current));

  const onClick = (event: MouseEvent) => {
    const target = event.target as Element;
    if (target.closest('video, button')) return;
    goNext();
  };
  const onContextMenu = (event: MouseEvent) => {
    event.preventDefault();
    goPrevious();
  };

  if (!doc || visible.length === 0) {
    return (
      <div
        className="show-root show-empty"
        data-pointer="true"
        role="dialog"
        aria-modal="true"
        aria-label={t('show.label')}
        data-testid="slideshow"
        onClick={endShow}
      >
        <EmptyStateArt scene="media" size="sm" theme="dark" align="center" title={t('show.nothing')} />
      </div>
    );
  }

  const position = Math.min(state.position, visible.length - 1);
  const deckIndex = visible[position];
  const slide = doc.content.slides[deckIndex];
  const width = showFrameWidth(size.width, size.height);

  return (
    <div
      className="show-root"
      data-pointer={pointer ? 'true' : undefined}
      role="dialog"
      aria-modal="true"
      aria-label={t('show.label')}
      data-testid="slideshow"
      onMouseMove={onMouseMove}
      onClick={onClick}
      onContextMenu={onContextMenu}
    >
      {/* Both sides set: a height left to the aspect ratio came out taller in WebKitGTK and showed the
          slide view's white backing as a line under the slide. */}
      <div key={slide.id} className="show-frame" style={{ width, height: (width * 9) / 16 }}>
        <SlideView slide={slide} content={doc.content} index={deckIndex + 1} play />
      </div>
      {state.blank ? (
        <div className="show-blank" data-testid="show-blank" style={{ background: state.blank === 'black' ? '#000' : '#fff' }} />
      ) : null}
      <div className="show-live" aria-live="polite">
        {t('status.slideOf', { n: deckIndex + 1, total: doc.content.slides.length })}
      </div>
      {pointer ? (
        <div className="show-controls">
          <button type="button" className="icon-btn" aria-label={t('show.previous')} onClick={goPrevious}>
            <ChevronLeft size={18} />
          </button>
          <span className="show-position" data-testid="show-position">
            {position + 1} / {visible.length}
          </span>
          <button type="button" className="icon-btn" aria-label={t('show.next')} onClick={goNext}>
            <ChevronRight size={18} />
          </button>
          <button type="button" className="icon-btn" aria-label={t('show.end')} data-testid="show-end" onClick={endShow}>
            <X size={18} />
          </button>
        </div>
      ) : null}
    </div>
  );
}
