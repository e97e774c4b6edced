// The side pane right of the canvas: the selected elements' format, or the slide's own fields.
import { useRef } from 'react';
import { currentSlide, useDocumentStore } from '../../../deck/store';
import type { Slide } from '../../../deck/types';
import { useCanvasGesture } from '../../canvas/canvasGesture';
import { useI18n } from '../../../kit/i18n';
import { useUiStore } from '../../../kit/state/uiStore';
import { SlideFieldsEditor } from '../fields/SlideFieldsEditor';
import { SidePane } from '../../../kit/ui/SidePane';
import { usePaneFieldFocus } from '../fieldRequest';
import { ElementFormat } from './ElementFormat';

/**
 * The current slide as the pane shows it: while a canvas gesture moves, resizes or turns elements
 * of this slide, the slide as it was when the gesture began; the end of the gesture shows the result.
 */
function useShownSlide(): Slide | null {
  const gesture = useCanvasGesture((s) => s.active);
  const shown = useRef<Slide | null>(null);
  // The held slide is what the selector returns, so moves during the gesture do not even re-render.
  return useDocumentStore((s) => {
    const live = currentSlide(s);
    if (!gesture || !live || shown.current?.id !== live.id) shown.current = live;
    return shown.current;
  });
}

export function FormatPane() {
  const { t } = useI18n();
  const slide = useShownSlide();
  const selected = useDocumentStore((s) => s.selected);
  const fields = useRef<HTMLDivElement>(null);
  const keys = new Set(selected);
  // Part keys are never element ids, so a selection of parts counts as no elements.
  const elements = (slide?.elements ?? []).filter((element) => keys.has(element.id));
  const owner = !slide ? null : elements.length === 0 ? slide.id : elements.length === 1 ? elements[0].id : null;
  usePaneFieldFocus(owner, fields);
  if (!slide) return null;
  const title =
    elements.length > 1
      ? t('format.multiple', { n: elements.length })
      : elements.length === 1
        ? t('format.kinds.' + elements[0].kind)
        : t('format.slide');

  return (
    <SidePane
      width="w-[280px]"
      label={t('format.label')}
      testId="format-pane"
      heading={
        <h2 className="text-[13px] font-semibold" data-testid="format-title">
          {title}
        </h2>
      }
      onClose={() => useUiStore.getState().setFormatOpen(false)}
    >
      {/* Every field in here changes the deck: Ctrl+Z and Ctrl+Y in them step the deck's history. */}
      <div ref={fields} className="pane-scroll min-h-0 flex-1 overflow-y-auto" data-deck-fields="">
        {elements.length > 0 ? (
          <ElementFormat key={slide.id + ':' + elements.map((element) => element.id).join(',')} elements={elements} />
        ) : (
          <SlideFieldsEditor key={slide.id} slide={slide} />
        )}
      </div>
    </SidePane>
  );
}
