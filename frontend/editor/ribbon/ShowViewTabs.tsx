import { Eye, EyeOff, Grid2x2, Maximize, MonitorPlay, NotebookPen, PanelLeft, PanelRight, Play, ZoomIn, ZoomOut } from 'lucide-react';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { toggleSlideHidden } from '../commands/slideCommands';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { RibbonButton, RibbonGroup } from './RibbonBlocks';
import { zoomBase } from './ribbonTables';

const L = 20;
const ui = useUiStore.getState;

function currentIndex(): number {
  const state = useDocumentStore.getState();
  const at = state.doc?.content.slides.findIndex((slide) => slide.id === state.slideId) ?? -1;
  return Math.max(0, at);
}

export function SlideShowTab() {
  const { t } = useI18n();
  const hidden = useDocumentStore((state) => !!currentSlide(state)?.hidden);
  return (
    <>
      <RibbonGroup label={t('ribbon.groups.start')}>
        <RibbonButton icon={<Play size={L} />} label={t('show.fromStart')} testId="rb-show-start" onClick={() => ui().startShow(0)} />
        <RibbonButton icon={<MonitorPlay size={L} />} label={t('show.fromCurrent')} testId="rb-show-current" onClick={() => ui().startShow(currentIndex())} />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.setup')}>
        <RibbonButton
          icon={hidden ? <Eye size={L} /> : <EyeOff size={L} />}
          label={t(hidden ? 'show.unhide' : 'show.hide')}
          pressed={hidden}
          onClick={toggleSlideHidden}
        />
      </RibbonGroup>
    </>
  );
}

export function ViewTab() {
  const { t } = useI18n();
  const view = useUiStore((state) => state.view);
  const railOpen = useUiStore((state) => state.railOpen);
  const notesOpen = useUiStore((state) => state.notesOpen);
  const formatOpen = useUiStore((state) => state.formatOpen);
  const zoom = useUiStore((state) => state.zoom);
  const fitPercent = useUiStore((state) => state.fitPercent);
  const base = zoomBase(zoom, fitPercent);
  return (
    <>
      <RibbonGroup label={t('ribbon.groups.views')}>
        <RibbonButton icon={<PanelLeft size={L} />} label={t('view.normal')} pressed={view === 'normal' && railOpen} testId="rb-normal" onClick={() => ui().toggleNormalView()} />
        <RibbonButton icon={<Grid2x2 size={L} />} label={t('view.sorter')} pressed={view === 'sorter'} testId="rb-sorter" onClick={() => ui().setView('sorter')} />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.show')}>
        <RibbonButton icon={<NotebookPen size={L} />} label={t('view.notes')} pressed={notesOpen} onClick={() => ui().toggleNotes()} />
        <RibbonButton icon={<PanelRight size={L} />} label={t('view.format')} pressed={formatOpen} onClick={() => ui().setFormatOpen(!formatOpen)} />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.zoom')}>
        <RibbonButton icon={<ZoomIn size={L} />} label={t('view.zoomIn')} onClick={() => ui().setZoom(base + 10)} />
        <RibbonButton icon={<ZoomOut size={L} />} label={t('view.zoomOut')} onClick={() => ui().setZoom(base - 10)} />
        <RibbonButton icon={<Maximize size={L} />} label={t('view.fit')} pressed={zoom === null} onClick={() => ui().setZoom(null)} />
      </RibbonGroup>
    </>
  );
}
