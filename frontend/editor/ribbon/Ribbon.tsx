import { useI18n } from '../i18n';
import { useUiStore, type RibbonTab } from '../state/uiStore';

const TABS: RibbonTab[] = ['home', 'insert', 'design', 'show', 'view', 'ai'];

export function Ribbon() {
  const { t } = useI18n();
  const tab = useUiStore((state) => state.tab);
  return (
    <div className="ribbon" data-keep-editing="" aria-label={t('ribbon.label')}>
      <div role="tablist" className="rb-tabs">
        {TABS.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            aria-selected={name === tab}
            className="rb-tab"
            data-testid={'tab-' + name}
            onClick={() => useUiStore.getState().setTab(name)}
          >
            {t('ribbon.tabs.' + name)}
          </button>
        ))}
      </div>
    </div>
  );
}
