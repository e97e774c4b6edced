import { Grid2x2, Maximize, Minus, NotebookPen, PanelLeft, Play, Plus } from 'lucide-react';
import { useAuthStore } from '../../account/authStore';
import { useDocumentStore, type DocumentStoreState } from '../../deck/store';
import { deckLanguageName } from '../../deck/types';
import { useI18n } from '../../kit/i18n';
import { RibbonIconButton } from '../ribbon/RibbonBlocks';
import { useUiStore } from '../../kit/state/uiStore';
import '../ribbon/ribbon.css';
import './status.css';

/** The percentage the bar shows: the set zoom, else the one at which the canvas fits. */
export function shownZoom(zoom: number | null, fitPercent: number): number {
  return zoom ?? fitPercent;
}

function slideIndex(state: DocumentStoreState): number {
  return state.doc ? state.doc.content.slides.findIndex((slide) => slide.id === state.slideId) : -1;
}

export function StatusBar() {
  const { t } = useI18n();
  // The slide's place, the count and the language: edits inside a slide (a drag) leave the bar alone.
  const total = useDocumentStore((state) => state.doc?.content.slides.length ?? null);
  const at = useDocumentStore(slideIndex);
  const language = useDocumentStore((state) => state.doc?.content.meta.language);
  const zoom = useUiStore((state) => state.zoom);
  const fitPercent = useUiStore((state) => state.fitPercent);
  const view = useUiStore((state) => state.view);
  const railOpen = useUiStore((state) => state.railOpen);
  const notesOpen = useUiStore((state) => state.notesOpen);
  const email = useAuthStore((state) => state.user?.email ?? null);
  if (total === null || language === undefined) return null;

  const ui = useUiStore.getState;
  const shown = shownZoom(zoom, fitPercent);

  return (
    <footer className="status-bar" data-testid="status-bar">
      <span data-testid="status-slide">{t('status.slideOf', { n: at < 0 ? 1 : at + 1, total })}</span>
      <span aria-hidden="true">·</span>
      <span>{deckLanguageName(language)}</span>
      <span aria-hidden="true">·</span>
      <span data-testid="status-account">{email ? t('status.account', { email }) : t('status.local')}</span>
      <span className="status-spacer" />
      <button type="button" className="rb-sm" title={t('view.notes')} aria-pressed={notesOpen} onClick={() => ui().toggleNotes()}>
        <NotebookPen size={13} aria-hidden="true" /> {t('view.notes')}
      </button>
      <RibbonIconButton
        icon={<PanelLeft size={13} aria-hidden="true" />}
        label={t('view.normal')}
        pressed={view === 'normal' && railOpen}
        testId="status-normal"
        onClick={() => ui().toggleNormalView()}
      />
      <RibbonIconButton icon={<Grid2x2 size={13} aria-hidden="true" />} label={t('view.sorter')} pressed={view === 'sorter'} onClick={() => ui().setView('sorter')} />
      <RibbonIconButton icon={<Play size={13} aria-hidden="true" />} label={t('show.fromCurrent')} onClick={() => ui().startShow(Math.max(0, at))} />
      <span className="status-rule" />
      <button type="button" className="rb-sm" aria-label={t('view.zoomOut')} onClick={() => ui().setZoom(shown - 10)}>
        <Minus size={12} aria-hidden="true" />
      </button>
      <input
        type="range"
        className="status-slider"
        min={10}
        max={400}
        step={1}
        value={shown}
        aria-label={t('view.zoom')}
        onChange={(event) => ui().setZoom(Number(event.target.value))}
      />
      <button type="button" className="rb-sm" aria-label={t('view.zoomIn')} onClick={() => ui().setZoom(shown + 10)}>
        <Plus size={12} aria-hidden="true" />
      </button>
      <span className="status-zoom" data-testid="status-zoom">
        {shown}%
      </span>
      <RibbonIconButton icon={<Maximize size={13} aria-hidden="true" />} label={t('view.fit')} pressed={zoom === null} onClick={() => ui().setZoom(null)} />
    </footer>
  );
}
