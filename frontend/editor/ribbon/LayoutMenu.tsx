import type { SlideLayout } from '../../deck/types';
import { MenuItem } from '../controls/MenuItem';
import { useI18n } from '../../kit/i18n';
import { newSlideLayouts } from './ribbonTables';

/** The menu of slide layouts; each choice runs `choose` and closes the menu. */
export function LayoutMenu({ choose, close, testIds = false }: { choose(layout: SlideLayout): void; close(): void; testIds?: boolean }) {
  const { t } = useI18n();
  return (
    <div className="rb-menu-grid" role="menu">
      {newSlideLayouts.map((layout) => (
        <MenuItem
          key={layout}
          label={t('layouts.' + layout)}
          testId={testIds ? 'layout-' + layout : undefined}
          onClick={() => {
            choose(layout);
            close();
          }}
        />
      ))}
    </div>
  );
}
