// The side pane right of the canvas: the selected elements' format, or the slide's own fields.
import { currentSlide, useDocumentStore } from '../../../deck/store';
import { useI18n } from '../../i18n';
import { useUiStore } from '../../state/uiStore';
import { SlideFieldsEditor } from '../fields/SlideFieldsEditor';
import { SidePane } from '../SidePane';
import { ElementFormat } from './ElementFormat';

export function FormatPane() {
  const { t } = useI18n();
  const slide = useDocumentStore(currentSlide);
  const selected = useDocumentStore((s) => s.selected);
  if (!slide) return null;
  const keys = new Set(selected);
  // Part keys are never element ids, so a selection of parts counts as no elements.
  const elements = (slide.elements ?? []).filter((element) => keys.has(element.id));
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
      <div className="pane-scroll min-h-0 flex-1 overflow-y-auto">
        {elements.length > 0 ? (
          <ElementFormat key={slide.id + ':' + elements.map((element) => element.id).join(',')} elements={elements} />
        ) : (
          <SlideFieldsEditor key={slide.id} slide={slide} />
        )}
      </div>
    </SidePane>
  );
}
