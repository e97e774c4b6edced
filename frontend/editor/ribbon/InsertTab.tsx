import { useState } from 'react';
import { ChartColumnBig, Cloud, Film, Image, PanelBottom, Plus, Shapes, Table2, Type } from 'lucide-react';
import { insertChart, insertTable, insertTextBox } from '../commands/elementCommands';
import { addSlide } from '../commands/slideCommands';
import { DropdownButton } from '../controls/DropdownButton';
import { ShapeGallery } from '../controls/ShapeGallery';
import { TablePicker } from '../controls/TablePicker';
import { useI18n } from '../../kit/i18n';
import { insertMediaFromDialog } from '../media/insertMedia';
import { HeaderFooterDialog } from '../panes/headerFooter/HeaderFooterDialog';
import { LayoutMenu } from './LayoutMenu';
import { RibbonButton, RibbonGroup } from './RibbonBlocks';
import { openAssetPicker } from '../../account/cloudActions';

const L = 20;

export function InsertTab() {
  const { t } = useI18n();
  const [footerOpen, setFooterOpen] = useState(false);
  return (
    <>
      <RibbonGroup label={t('ribbon.groups.slides')}>
        <DropdownButton big icon={<Plus size={L} />} label={t('home.newSlide')}>
          {(close) => <LayoutMenu choose={addSlide} close={close} />}
        </DropdownButton>
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.tables')}>
        <DropdownButton big icon={<Table2 size={L} />} label={t('insert.table')} testId="rb-table">
          {(close) => (
            <TablePicker
              onPick={(rows, cols) => {
                insertTable(rows, cols);
                close();
              }}
            />
          )}
        </DropdownButton>
        <RibbonButton
          icon={<ChartColumnBig size={L} />}
          label={t('insert.chart')}
          testId="rb-chart"
          onClick={() => insertChart({ category: t('format.chartCategory'), series: t('format.chartSeries', { n: 1 }) })}
        />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.media')}>
        <RibbonButton icon={<Image size={L} />} label={t('insert.picture')} testId="rb-picture" onClick={() => void insertMediaFromDialog()} />
        <RibbonButton icon={<Film size={L} />} label={t('insert.video')} onClick={() => void insertMediaFromDialog()} />
        <RibbonButton
          icon={<Cloud size={L} />}
          label={t('insert.myAssets')}
          testId="rb-assets"
          onClick={openAssetPicker}
        />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.drawing')}>
        <RibbonButton icon={<Type size={L} />} label={t('insert.textBox')} testId="rb-textbox" onClick={insertTextBox} />
        <DropdownButton big icon={<Shapes size={L} />} label={t('insert.shapes')} testId="rb-shapes">
          {(close) => <ShapeGallery onPick={close} />}
        </DropdownButton>
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.text')}>
        <RibbonButton icon={<PanelBottom size={L} />} label={t('headerFooter.button')} testId="rb-header-footer" onClick={() => setFooterOpen(true)} />
        {footerOpen ? <HeaderFooterDialog onClose={() => setFooterOpen(false)} /> : null}
      </RibbonGroup>
    </>
  );
}
