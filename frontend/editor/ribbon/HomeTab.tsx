import {
  AlignCenter,
  AlignHorizontalJustifyCenter,
  AlignJustify,
  AlignLeft,
  AlignRight,
  ArrowDownToLine,
  ArrowUpToLine,
  Bold,
  ClipboardPaste,
  Copy,
  CopyPlus,
  Italic,
  LayoutGrid,
  List,
  ListOrdered,
  Plus,
  Scissors,
  Shapes,
  Strikethrough,
  Trash2,
  Type,
  Underline,
} from 'lucide-react';
import { useShallow } from 'zustand/react/shallow';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { alignSelection, deleteSelection, orderSelection, type AlignEdge } from '../commands/elementCommands';
import { copySelection, cutSelection, pasteClipboard } from '../commands/clipboard';
import { addSlide, changeSlideLayout, deleteSelectedSlides, duplicateSelectedSlides } from '../commands/slideCommands';
import { DropdownButton } from '../controls/DropdownButton';
import { MenuItem } from '../controls/MenuItem';
import { ShapeGallery } from '../controls/ShapeGallery';
import { SwatchPicker } from '../controls/SwatchPicker';
import { useI18n } from '../../kit/i18n';
import { formatParagraph, formatText, selectionTextFormat } from '../textEditing/formatting';
import { LayoutMenu } from './LayoutMenu';
import { RibbonButton, RibbonGroup, RibbonIconButton } from './RibbonBlocks';
import { canFormatText, ribbonFonts, sizeOptions } from './ribbonTables';

const ALIGN_EDGES: AlignEdge[] = ['left', 'center', 'right', 'top', 'middle', 'bottom'];
const S = 15;
const L = 20;

export function HomeTab() {
  const { t } = useI18n();
  // The shown format by value: a move of the selection leaves the tab alone.
  const shown = useDocumentStore(useShallow(selectionTextFormat));
  const selected = useDocumentStore((state) => state.selected);
  const editing = useDocumentStore((state) => state.editing);
  const clipboard = useDocumentStore((state) => state.clipboard);
  const hasSlide = useDocumentStore((state) => currentSlide(state) !== null);
  const hasSelection = selected.length > 0;
  const canFormat = canFormatText(selected, editing);
  const sizes = sizeOptions(shown ? shown.size : null);

  return (
    <>
      <RibbonGroup label={t('ribbon.groups.clipboard')}>
        <RibbonButton icon={<ClipboardPaste size={L} />} label={t('home.paste')} disabled={clipboard === null} onClick={pasteClipboard} testId="rb-paste" />
        <div className="rb-col">
          <RibbonIconButton icon={<Scissors size={S} />} label={t('home.cut')} onClick={() => void cutSelection()} />
          <RibbonIconButton icon={<Copy size={S} />} label={t('home.copy')} onClick={() => void copySelection()} />
        </div>
      </RibbonGroup>

      <RibbonGroup label={t('ribbon.groups.slides')}>
        <DropdownButton big icon={<Plus size={L} />} label={t('home.newSlide')} testId="rb-new-slide">
          {(close) => <LayoutMenu choose={addSlide} close={close} testIds />}
        </DropdownButton>
        <div className="rb-col">
          <DropdownButton icon={<LayoutGrid size={S} />} label={t('home.layout')} disabled={!hasSlide} testId="rb-layout">
            {(close) => <LayoutMenu choose={changeSlideLayout} close={close} />}
          </DropdownButton>
          <div className="rb-row">
            <RibbonIconButton icon={<CopyPlus size={S} />} label={t('home.duplicateSlide')} onClick={duplicateSelectedSlides} testId="rb-duplicate-slide" />
            <RibbonIconButton icon={<Trash2 size={S} />} label={t('home.deleteSlide')} onClick={deleteSelectedSlides} testId="rb-delete-slide" />
          </div>
        </div>
      </RibbonGroup>

      <RibbonGroup label={t('ribbon.groups.font')} keepEditing>
        <div className="rb-col">
          <div className="rb-row">
            <select
              className="rb-select"
              style={{ width: 144 }}
              aria-label={t('home.font')}
              disabled={!canFormat}
              value={shown?.font ?? ''}
              data-testid="rb-font"
              onChange={(event) => formatText({ font: event.target.value === '' ? null : event.target.value })}
            >
              <option value="">{t('home.themeFont')}</option>
              {ribbonFonts.map((font) => (
                <option key={font} value={font}>
                  {font}
                </option>
              ))}
            </select>
            <select
              className="rb-select"
              style={{ width: 64 }}
              aria-label={t('home.size')}
              disabled={!canFormat}
              value={shown ? String(Math.round(shown.size)) : ''}
              data-testid="rb-size"
              onChange={(event) => formatText({ size: Number(event.target.value) })}
            >
              {shown ? null : <option value="" />}
              {sizes.map((size) => (
                <option key={size} value={String(size)}>
                  {size}
                </option>
              ))}
            </select>
          </div>
          <div className="rb-row">
            <RibbonIconButton icon={<Bold size={S} />} label={t('home.bold')} disabled={!canFormat} pressed={!!shown?.bold} onClick={() => formatText({ bold: true })} testId="rb-bold" />
            <RibbonIconButton icon={<Italic size={S} />} label={t('home.italic')} disabled={!canFormat} pressed={!!shown?.italic} onClick={() => formatText({ italic: true })} />
            <RibbonIconButton icon={<Underline size={S} />} label={t('home.underline')} disabled={!canFormat} pressed={!!shown?.underline} onClick={() => formatText({ underline: true })} />
            <RibbonIconButton icon={<Strikethrough size={S} />} label={t('home.strike')} disabled={!canFormat} pressed={false} onClick={() => formatText({ strike: true })} />
            <DropdownButton
              icon={<Type size={S} color={shown?.color} />}
              label=""
              title={t('home.color')}
              disabled={!canFormat}
              testId="rb-color"
            >
              {(close) => (
                <SwatchPicker
                  value={shown?.color ?? null}
                  onPick={(color) => {
                    if (color) formatText({ color });
                    close();
                  }}
                />
              )}
            </DropdownButton>
          </div>
        </div>
      </RibbonGroup>

      <RibbonGroup label={t('ribbon.groups.paragraph')} keepEditing>
        <div className="rb-col">
          <div className="rb-row">
            <RibbonIconButton icon={<List size={S} />} label={t('home.bullets')} disabled={!canFormat} onClick={() => formatParagraph({ bullet: 'bullet' })} testId="rb-bullets" />
            <RibbonIconButton icon={<ListOrdered size={S} />} label={t('home.numbering')} disabled={!canFormat} onClick={() => formatParagraph({ bullet: 'number' })} />
          </div>
          <div className="rb-row">
            <RibbonIconButton icon={<AlignLeft size={S} />} label={t('home.alignLeft')} disabled={!canFormat} onClick={() => formatParagraph({ align: 'left' })} />
            <RibbonIconButton icon={<AlignCenter size={S} />} label={t('home.alignCenter')} disabled={!canFormat} onClick={() => formatParagraph({ align: 'center' })} testId="rb-align-center" />
            <RibbonIconButton icon={<AlignRight size={S} />} label={t('home.alignRight')} disabled={!canFormat} onClick={() => formatParagraph({ align: 'right' })} />
            <RibbonIconButton icon={<AlignJustify size={S} />} label={t('home.justify')} disabled={!canFormat} onClick={() => formatParagraph({ align: 'justify' })} />
          </div>
        </div>
      </RibbonGroup>

      <RibbonGroup label={t('ribbon.groups.drawing')}>
        <DropdownButton big icon={<Shapes size={L} />} label={t('insert.shapes')} testId="rb-shapes-home">
          {(close) => <ShapeGallery onPick={close} />}
        </DropdownButton>
        <div className="rb-col">
          <DropdownButton icon={<AlignHorizontalJustifyCenter size={S} />} label={t('arrange.align')} disabled={!hasSelection}>
            {(close) => (
              <div className="rb-menu-list" role="menu">
                {ALIGN_EDGES.map((edge) => (
                  <MenuItem
                    key={edge}
                    label={t('arrange.' + edge)}
                    onClick={() => {
                      alignSelection(edge);
                      close();
                    }}
                  />
                ))}
              </div>
            )}
          </DropdownButton>
          <div className="rb-row">
            <RibbonIconButton icon={<ArrowUpToLine size={S} />} label={t('arrange.front')} disabled={!hasSelection} onClick={() => orderSelection('front')} />
            <RibbonIconButton icon={<ArrowDownToLine size={S} />} label={t('arrange.back')} disabled={!hasSelection} onClick={() => orderSelection('back')} />
            <RibbonIconButton icon={<Trash2 size={S} />} label={t('common.delete')} disabled={!hasSelection} onClick={deleteSelection} />
          </div>
        </div>
      </RibbonGroup>
    </>
  );
}
