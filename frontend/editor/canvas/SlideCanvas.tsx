// The editing stage: the current slide, fitted to the canvas area or at the chosen zoom.
import { useEffect, useRef } from 'react';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { SlideView } from '../../render/SlideView';
import { useI18n } from '../i18n';
import { useUiStore } from '../state/uiStore';
import { fitPercentOf, fitWidth, STAGE_MARGIN, stageWidth } from './stageFit';
import { useAreaSize } from './useAreaSize';
import './canvas.css';

export function SlideCanvas() {
  const { t } = useI18n();
  const deck = useDocumentStore((s) => s.doc?.content ?? null);
  const slide = useDocumentStore(currentSlide);
  const editing = useDocumentStore((s) => s.editing);
  const zoom = useUiStore((s) => s.zoom);
  const setFitPercent = useUiStore((s) => s.setFitPercent);

  const areaRef = useRef<HTMLDivElement>(null);
  const area = useAreaSize(areaRef);
  const fit = fitWidth(area.width, area.height);
  const width = stageWidth(fit, zoom);

  useEffect(() => {
    setFitPercent(fitPercentOf(fit));
  }, [fit, setFitPercent]);

  const index = deck && slide ? deck.slides.indexOf(slide) : -1;

  return (
    <div ref={areaRef} className="canvas-wrap" data-testid="canvas-wrap">
      {deck && slide ? (
        <div className="canvas-pad" style={{ padding: STAGE_MARGIN }}>
          <div className="canvas-stage" data-testid="stage" style={{ width }}>
            <SlideView
              slide={slide}
              content={deck}
              index={index + 1}
              editingId={editing}
              placeholder={t('editor.clickToEdit')}
            />
          </div>
        </div>
      ) : null}
    </div>
  );
}
