// Browsing the template catalog: filter chips, a paged grid of cards and one template's detail.
// What picking does is the embedding view's business, through onUse and onApply.
import { memo, useMemo, useReducer, useRef, useState, type Dispatch } from 'react';
import { useI18n } from '../../kit/i18n';
import { scrollingAncestor, useDrawnOnceNear } from '../../kit/ui';
import { DeckSlide } from '../../render/structured/DeckSlide';
import {
  templateCatalog,
  templateDescription,
  templateFamilies,
  templateGroups,
  templateById,
  templateInGroup,
  type CatalogTemplate,
} from '../catalog';
import {
  filterTemplates,
  galleryPage,
  galleryReducer,
  initialGalleryState,
  templateCreditLine,
  type GalleryAction,
} from './galleryModel';
import { useFacesReady } from './facesReady';
import { previewSlides } from './sampleSlides';
import './gallery.css';

export interface TemplateGalleryProps {
  /** Shows only the first templates of the catalog, without filters or paging. */
  limit?: number;
  onUse(template: CatalogTemplate, withSamples: boolean): void;
  onApply?(template: CatalogTemplate): void;
}

export function TemplateGallery({ limit, onUse, onApply }: TemplateGalleryProps) {
  const [state, dispatch] = useReducer(galleryReducer, initialGalleryState);
  const { group, family, shown, selectedId } = state;
  // Recomputed on a filter change only, never on paging or selection.
  const filtered = useMemo(
    () => filterTemplates(templateCatalog, group, family, templateInGroup),
    [group, family],
  );
  const selected = templateById(selectedId);

  if (selected) {
    return <TemplateDetail template={selected} onBack={() => dispatch({ type: 'back' })} onUse={onUse} onApply={onApply} />;
  }
  const page = galleryPage(filtered, shown, limit);
  const paged = typeof limit !== 'number';
  return (
    <div className="flex flex-col gap-4">
      {paged ? (
        <GalleryFilters group={group} family={family} onGroup={(g) => dispatch({ type: 'group', group: g })} onFamily={(f) => dispatch({ type: 'family', family: f })} />
      ) : null}
      <div className="tg-grid" data-testid="template-list">
        {page.shown.map((template) => (
          <TemplateCard key={template.id} template={template} dispatch={dispatch} />
        ))}
      </div>
      {paged && page.more ? (
        <MoreButton onMore={() => dispatch({ type: 'more' })} />
      ) : null}
    </div>
  );
}

function MoreButton({ onMore }: { onMore(): void }) {
  const { t } = useI18n();
  return (
    <button type="button" className="btn btn-secondary w-full" data-testid="template-more" onClick={onMore}>
      {t('templates.more')}
    </button>
  );
}

interface FiltersProps {
  group: string;
  family: string;
  onGroup(group: string): void;
  onFamily(family: string): void;
}

function GalleryFilters({ group, family, onGroup, onFamily }: FiltersProps) {
  const { t } = useI18n();
  return (
    <>
      <ChipRow
        label={t('templates.familiesLabel')}
        current={family}
        choices={[['all', t('templates.allStyles')], ...templateFamilies.map((f) => [f, t(`templates.families.${f}`)] as const)]}
        onChoose={onFamily}
      />
      <ChipRow
        label={t('templates.filter')}
        current={group}
        choices={[['all', t('templates.all')], ...templateGroups.map((g) => [g, t(`templates.groups.${g}`)] as const)]}
        onChoose={onGroup}
      />
    </>
  );
}

interface ChipRowProps {
  label: string;
  current: string;
  choices: readonly (readonly [string, string])[];
  onChoose(value: string): void;
}

function ChipRow({ label, current, choices, onChoose }: ChipRowProps) {
  return (
    <div className="tg-chips" role="group" aria-label={label}>
      {choices.map(([value, text]) => (
        <button key={value} type="button" className="tg-chip" aria-pressed={value === current} onClick={() => onChoose(value)}>
          {text}
        </button>
      ))}
    </div>
  );
}

// A card's picture is drawn once its frame comes into sight: a page opens drawing only the pictures
// on screen (each brings faces and a photo to load), and the rest as they are scrolled to.
const IN_SIGHT = '0px';

// Paging adds cards without redrawing the ones already shown. Until its picture is drawn, a card keeps
// its size with an empty frame.
const TemplateCard = memo(function TemplateCard({ template, dispatch }: { template: CatalogTemplate; dispatch: Dispatch<GalleryAction> }) {
  const first = previewSlides(template)[0];
  const [thumb, setThumb] = useState<HTMLDivElement | null>(null);
  const drawn = useDrawnOnceNear(thumb, false, scrollingAncestor, IN_SIGHT);
  return (
    <button type="button" className="tg-card" data-testid={`template-${template.id}`} onClick={() => dispatch({ type: 'select', id: template.id })}>
      <div className="thumb" ref={setThumb}>
        {first && drawn ? <TemplatePreview template={template} slide={first} position={0} /> : null}
      </div>
      <span className="tg-card-name">{template.name}</span>
    </button>
  );
});

interface PreviewProps {
  template: CatalogTemplate;
  slide: ReturnType<typeof previewSlides>[number];
  position: number;
}

const HIDDEN = { visibility: 'hidden' } as const;

function TemplatePreview({ template, slide, position }: PreviewProps) {
  // Laid out but not shown until its faces are in, so it is drawn once, in its own faces.
  const frame = useRef<HTMLDivElement>(null);
  const ready = useFacesReady(frame);
  return (
    <div ref={frame} className="contents">
      <DeckSlide
        slide={slide}
        theme="editorial"
        themeStyle={template.style}
        decorative
        photoSize="sm"
        position={position}
        style={ready ? undefined : HIDDEN}
      />
    </div>
  );
}

interface DetailProps {
  template: CatalogTemplate;
  onBack(): void;
  onUse(template: CatalogTemplate, withSamples: boolean): void;
  onApply?(template: CatalogTemplate): void;
}

function TemplateDetail({ template, onBack, onUse, onApply }: DetailProps) {
  const { t } = useI18n();
  const slides = previewSlides(template);
  return (
    <div className="flex flex-col gap-4" data-testid="template-detail">
      <div>
        <button type="button" className="btn btn-ghost btn-sm" onClick={onBack}>
          {'← ' + t('templates.back')}
        </button>
      </div>
      <div className="flex flex-col gap-1">
        <h2 className="text-xl font-semibold">{template.name}</h2>
        <p className="text-sm">{templateDescription(t, template)}</p>
        <p className="text-xs opacity-70">{templateCreditLine(template, (names) => t('templates.photoBy', { names }))}</p>
      </div>
      <div className="flex flex-wrap gap-2">
        {onApply ? (
          <button type="button" className="btn btn-secondary" data-testid="template-apply" onClick={() => onApply(template)}>
            {t('templates.apply')}
          </button>
        ) : null}
        <button type="button" className="btn btn-secondary" data-testid="template-blank" onClick={() => onUse(template, false)}>
          {t('templates.useBlank')}
        </button>
        <button type="button" className="btn btn-primary" data-testid="template-samples" onClick={() => onUse(template, true)}>
          {t('templates.useSamples')}
        </button>
      </div>
      <div className="tg-samples">
        {slides.map((slide, i) => (
          <div key={slide.id} className="thumb">
            <TemplatePreview template={template} slide={slide} position={i} />
          </div>
        ))}
      </div>
    </div>
  );
}
