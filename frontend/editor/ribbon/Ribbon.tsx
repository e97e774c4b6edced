import type { MouseEvent } from 'react';
import { tabListKeys } from '../../kit/dialogs/tabListKeys';
import { useI18n } from '../../kit/i18n';
import { useUiStore, type RibbonTab } from '../../kit/state/uiStore';
import { activeTextEditor } from '../textEditing/activeEditor';
import { AiTab } from './AiTab';
import { DesignTab } from './DesignTab';
import { HomeTab } from './HomeTab';
import { InsertTab } from './InsertTab';
import { ribbonTabs } from './ribbonTables';
import { SlideShowTab, ViewTab } from './ShowViewTabs';
import './ribbon.css';

const PANELS: Record<RibbonTab, () => React.JSX.Element | null> = {
  home: HomeTab,
  insert: InsertTab,
  design: DesignTab,
  show: SlideShowTab,
  view: ViewTab,
  ai: AiTab,
};

// While text is being edited in place, pressing a ribbon button must not take the focus and the
// text selection away from the editor; selects and inputs keep their own behaviour.
function keepEditorFocus(event: MouseEvent) {
  if (activeTextEditor() !== null && (event.target as Element).closest('button')) event.preventDefault();
}

export function Ribbon() {
  const { t } = useI18n();
  const tab = useUiStore((state) => state.tab);
  const setTab = useUiStore((state) => state.setTab);
  const Panel = PANELS[tab];
  const onTabKey = tabListKeys(ribbonTabs, tab, (id) => setTab(id as RibbonTab));

  return (
    <div className="ribbon" data-keep-editing="" data-testid="ribbon" onMouseDown={keepEditorFocus}>
      <div role="tablist" aria-label={t('ribbon.label')} className="rb-tabs">
        <button type="button" className="rb-file" data-testid="tab-file" onClick={() => useUiStore.getState().openBackstage('home')}>
          {t('ribbon.tabs.file')}
        </button>
        {ribbonTabs.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            data-tab={name}
            aria-selected={name === tab}
            tabIndex={name === tab ? 0 : -1}
            className="rb-tab"
            data-testid={'tab-' + name}
            onClick={() => setTab(name)}
            onKeyDown={onTabKey}
          >
            {t('ribbon.tabs.' + name)}
          </button>
        ))}
      </div>
      <div role="tabpanel" className="rb-panel pane-scroll" aria-label={t('ribbon.tabs.' + tab)}>
        <Panel />
      </div>
    </div>
  );
}
