import { LayoutTemplate, Palette } from 'lucide-react';
import { applyTemplate, applyThemePreset } from '../../deck/factories';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { themePresets, type ThemePreset } from '../../deck/types';
import type { CatalogTemplate } from '../../design/catalog';
import { loadCatalog, type TemplateCatalogModule } from '../../design/catalogLoader';
import { DeckSlide } from '../../render/structured/DeckSlide';
import { DropdownButton } from '../controls/DropdownButton';
import { SwatchPicker } from '../controls/SwatchPicker';
import { Spinner, useChunk } from '../../kit/ui';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { RibbonButton, RibbonGroup } from './RibbonBlocks';

const STRIP_LENGTH = 40;

function applyTemplateById(id: string) {
  const store = useDocumentStore.getState();
  if (!store.doc) return;
  store.apply([{ type: 'setTheme', theme: applyTemplate(store.doc.content, id).theme }]);
}

function applyPreset(preset: ThemePreset) {
  const store = useDocumentStore.getState();
  if (!store.doc) return;
  store.apply([{ type: 'setTheme', theme: applyThemePreset(store.doc.content, preset).theme }]);
}

/** Sets the current slide's background colour, or none; any background picture goes either way. */
export function setSlideBackground(color: string | null) {
  const store = useDocumentStore.getState();
  const slide = currentSlide(store);
  if (!slide) return;
  store.apply([{ type: 'updateSlide', id: slide.id, patch: { background: color === null ? null : { color, image: null } } }]);
}

interface TemplateThumbProps {
  template: CatalogTemplate;
  pressed: boolean;
  sampleSlides: TemplateCatalogModule['templateSampleSlides'];
}

function TemplateThumb({ template, pressed, sampleSlides }: TemplateThumbProps) {
  const sample = sampleSlides(template)[0];
  return (
    <button
      type="button"
      className="thumb rb-template"
      title={template.name}
      aria-label={template.name}
      aria-pressed={pressed}
      data-testid={'design-template-' + template.id}
      onClick={() => applyTemplateById(template.id)}
    >
      {sample ? <DeckSlide slide={sample} theme="editorial" themeStyle={template.style} decorative photoSize="sm" position={0} /> : null}
    </button>
  );
}

export function DesignTab() {
  const { t } = useI18n();
  const theme = useDocumentStore((state) => state.doc?.content.theme ?? null);
  // The slide's layout and colour only: edits of its elements leave the tab alone.
  const layout = useDocumentStore((state) => currentSlide(state)?.layout ?? null);
  const background = useDocumentStore((state) => currentSlide(state)?.background?.color ?? null);
  const catalog = useChunk(loadCatalog);
  if (!theme) return null;
  return (
    <>
      <RibbonGroup label={t('ribbon.groups.templates')} fluid>
        <div className="rb-templates pane-scroll" data-testid="design-templates">
          {catalog ? (
            catalog.templateCatalog.slice(0, STRIP_LENGTH).map((template) => (
              <TemplateThumb
                key={template.id}
                template={template}
                pressed={theme.templateId === template.id}
                sampleSlides={catalog.templateSampleSlides}
              />
            ))
          ) : (
            <Spinner className="m-auto" />
          )}
        </div>
        <RibbonButton icon={<LayoutTemplate size={20} />} label={t('design.more')} onClick={() => useUiStore.getState().setTemplatesOpen(true)} />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.themes')}>
        <div className="rb-presets">
          {themePresets.map((preset) => (
            <button
              key={preset}
              type="button"
              className="rb-sm"
              aria-pressed={!theme.style && theme.preset === preset}
              data-testid={'preset-' + preset}
              onClick={() => applyPreset(preset)}
            >
              {t('themes.' + preset + '.name')}
            </button>
          ))}
        </div>
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.background')}>
        <DropdownButton big icon={<Palette size={20} />} label={t('design.background')} disabled={layout !== 'free'} testId="rb-background">
          {(close) => (
            <SwatchPicker
              value={background}
              allowNone
              noneLabel={t('design.themeBackground')}
              onPick={(color) => {
                setSlideBackground(color);
                close();
              }}
            />
          )}
        </DropdownButton>
      </RibbonGroup>
    </>
  );
}
