import { useDocumentStore } from '../../deck/store';
import { useI18n } from '../i18n';
import { useUiStore } from '../state/uiStore';

export function StatusBar() {
  const { t } = useI18n();
  const doc = useDocumentStore((state) => state.doc);
  const slideId = useDocumentStore((state) => state.slideId);
  const zoom = useUiStore((state) => state.zoom);
  const fitPercent = useUiStore((state) => state.fitPercent);
  if (!doc) return null;
  const slides = doc.content.slides;
  const at = slides.findIndex((slide) => slide.id === slideId);
  const shown = zoom ?? fitPercent;
  return (
    <footer className="status-bar" data-testid="status-bar">
      <span data-testid="status-slide">{t('status.slideOf', { n: at < 0 ? 1 : at + 1, total: slides.length })}</span>
      <span className="status-spacer" />
      <span className="status-zoom" data-testid="status-zoom">{shown}%</span>
    </footer>
  );
}
