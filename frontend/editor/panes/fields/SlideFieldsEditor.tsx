// The current slide as a form: layout, show flag, and the background or the structured content.
import { ImagePlus, X } from 'lucide-react';
import { contentLimits } from '../../../ai/contentLimits';
import type { Slide, SlideLayout, SlidePatch } from '../../../deck/types';
import { changeSlideLayout } from '../../commands/slideCommands';
import { useI18n } from '../../../kit/i18n';
import { newSlideLayouts } from '../../ribbon/ribbonTables';
import { fieldKeys } from '../../../render/fieldKeys';
import { ChartDataEditor } from '../chart/ChartDataEditor';
import { ColorField, FieldLabel, FormSection, SwitchRow, TextInput } from '../formBlocks';
import { patchSlide } from '../paneEdits';
import { contentFields } from './fieldRules';
import { AddButton, ItemListEditor } from './ItemListEditor';
import { pickSlideImage } from './pickSlideImage';

const MAX_COLUMNS = 4;
const TEXT_FIELDS = { eyebrow: contentLimits.eyebrow, title: contentLimits.title, subtitle: contentLimits.subtitle } as const;

export function SlideFieldsEditor({ slide }: { slide: Slide }) {
  const { t } = useI18n();
  const id = slide.id;
  /** Writes the patch made from the slide as it is when the edit lands; `field` names the merge key. */
  const write = (patchFor: (current: Slide) => SlidePatch | null, field?: string) =>
    patchSlide(id, patchFor, field ? `${field}:${id}` : undefined);
  const fields = contentFields(slide.layout);
  const point = t('editor.newSlidePoint');

  return (
    <>
      <FormSection title={t('format.slide')}>
        <FieldLabel name={t('home.layout')}>
          <select
            className="tx-input pane-input"
            data-testid="slide-layout"
            value={slide.layout}
            onChange={(event) => changeSlideLayout(event.currentTarget.value as SlideLayout)}
          >
            {newSlideLayouts.map((layout) => (
              <option key={layout} value={layout}>
                {t('layouts.' + layout)}
              </option>
            ))}
          </select>
        </FieldLabel>
        <SwitchRow label={t('show.hideInShow')} checked={slide.hidden === true} onChange={(hidden) => write(() => ({ hidden }))} />
      </FormSection>

      {slide.layout === 'free' ? (
        <FormSection title={t('design.background')}>
          <ColorField
            name={t('format.fill')}
            value={slide.background?.color ?? null}
            onChange={(color) => write((current) => ({ background: { color, image: current.background?.image ?? null } }))}
          />
          {slide.background?.image ? (
            <button
              type="button"
              className="btn btn-secondary btn-sm self-start"
              onClick={() => write((current) => ({ background: { color: current.background?.color ?? null, image: null } }))}
            >
              <X size={13} aria-hidden="true" />
              {t('format.removeBackgroundImage')}
            </button>
          ) : null}
        </FormSection>
      ) : (
        <FormSection title={t('format.content')}>
          {fields.map((field) => {
            switch (field) {
              case 'eyebrow':
              case 'title':
              case 'subtitle':
                return (
                  <FieldLabel key={field} name={t('fields.' + field)}>
                    <TextInput
                      value={slide[field] ?? ''}
                      limit={TEXT_FIELDS[field]}
                      testId={'field-' + field}
                      onText={(text) => write(() => ({ [field]: text }), field)}
                    />
                  </FieldLabel>
                );
              case 'body':
                return (
                  <FieldLabel key={field} name={t('fields.body')}>
                    <TextInput multiline value={slide.body ?? ''} limit={contentLimits.body} onText={(body) => write(() => ({ body }), 'body')} />
                  </FieldLabel>
                );
              case 'bullets':
                return (
                  <div key={field}>
                    <span className="pane-label">{t('fields.bullets')}</span>
                    <ItemListEditor
                      items={slide.bullets}
                      max={contentLimits.bullets}
                      placeholder={point}
                      testId="field-bullets"
                      onChange={(bullets) => write(() => ({ bullets }), 'bullets')}
                    />
                  </div>
                );
              case 'columns':
                return <ColumnsFields key={field} slide={slide} write={write} point={point} />;
              case 'stats':
                return <StatsFields key={field} slide={slide} write={write} point={point} />;
              case 'steps':
                return <StepsFields key={field} slide={slide} write={write} point={point} />;
              case 'quote':
                return <QuoteFields key={field} slide={slide} write={write} />;
              case 'chart':
                return slide.chart ? (
                  <ChartDataEditor key={field} chart={slide.chart} onChange={(chart, key) => write(() => ({ chart }), key ?? 'chart')} />
                ) : null;
              case 'table':
                return slide.table ? <TableFields key={field} slide={slide} write={write} /> : null;
              case 'picture':
                return (
                  <button key={field} type="button" className="btn btn-secondary btn-sm self-start" onClick={() => void pickSlideImage(id)}>
                    <ImagePlus size={14} aria-hidden="true" />
                    {t('format.pickImage')}
                  </button>
                );
            }
          })}
        </FormSection>
      )}
    </>
  );
}

type Write = (patchFor: (current: Slide) => SlidePatch | null, field?: string) => void;
interface BlockProps {
  slide: Slide;
  write: Write;
  point: string;
}

function DeleteButton({ onClick }: { onClick(): void }) {
  const { t } = useI18n();
  return (
    <button type="button" className="rb-sm" aria-label={t('common.delete')} onClick={onClick}>
      <X size={13} aria-hidden="true" />
    </button>
  );
}

/** `list` with entry i replaced by `fn` of it; unchanged when there is no entry i. */
function replaced<T>(list: readonly T[] | null | undefined, i: number, fn: (entry: T) => T): T[] | null {
  if (!list || i >= list.length) return null;
  return list.map((entry, j) => (j === i ? fn(entry) : entry));
}

function ColumnsFields({ slide, write, point }: BlockProps) {
  const { t } = useI18n();
  const columns = slide.columns ?? [];
  return (
    <>
      {columns.map((column, i) => (
        <div key={i} className="pane-box">
          <TextInput
            value={column.heading}
            placeholder={t('fields.heading')}
            ariaLabel={t('fields.heading')}
            field={fieldKeys.columnHeading(i)}
            onText={(heading) => write((current) => {
              const next = replaced(current.columns, i, (entry) => ({ ...entry, heading }));
              return next ? { columns: next } : null;
            }, fieldKeys.columnHeading(i))}
          />
          <TextInput
            multiline
            className="tx-input pane-box-area"
            value={column.body ?? (column.bullets ?? []).join('\n')}
            placeholder={t('fields.body')}
            ariaLabel={t('fields.body')}
            field={fieldKeys.columnBody(i)}
            onText={(body) => write((current) => {
              const next = replaced(current.columns, i, (entry) => ({ ...entry, body, bullets: null }));
              return next ? { columns: next } : null;
            }, fieldKeys.columnBody(i))}
          />
        </div>
      ))}
      {columns.length < MAX_COLUMNS ? (
        <AddButton onClick={() => write((current) => ({ columns: [...(current.columns ?? []), { heading: point, body: null, bullets: null }] }))} />
      ) : null}
    </>
  );
}

function StatsFields({ slide, write, point }: BlockProps) {
  const stats = slide.stats ?? [];
  return (
    <>
      {stats.map((stat, i) => (
        <div key={i} className="pane-stat-row">
          <TextInput
            value={stat.value}
            limit={contentLimits.statValue}
            field={fieldKeys.statValue(i)}
            onText={(value) => write((current) => {
              const next = replaced(current.stats, i, (entry) => ({ ...entry, value }));
              return next ? { stats: next } : null;
            }, fieldKeys.statValue(i))}
          />
          <TextInput
            value={stat.label}
            limit={contentLimits.statLabel}
            field={fieldKeys.statLabel(i)}
            onText={(label) => write((current) => {
              const next = replaced(current.stats, i, (entry) => ({ ...entry, label }));
              return next ? { stats: next } : null;
            }, fieldKeys.statLabel(i))}
          />
          <DeleteButton onClick={() => write((current) => (current.stats && i < current.stats.length ? { stats: current.stats.filter((_, j) => j !== i) } : null))} />
        </div>
      ))}
      {stats.length < contentLimits.stats ? (
        <AddButton onClick={() => write((current) => ({ stats: [...(current.stats ?? []), { value: '0', label: point }] }))} />
      ) : null}
    </>
  );
}

function StepsFields({ slide, write, point }: BlockProps) {
  const steps = slide.steps ?? [];
  return (
    <>
      {steps.map((step, i) => (
        <div key={i} className="pane-item-row">
          <TextInput
            value={step.label}
            field={fieldKeys.step(i)}
            onText={(label) => write((current) => {
              const next = replaced(current.steps, i, (entry) => ({ ...entry, label }));
              return next ? { steps: next } : null;
            }, fieldKeys.step(i))}
          />
          <DeleteButton onClick={() => write((current) => (current.steps && i < current.steps.length ? { steps: current.steps.filter((_, j) => j !== i) } : null))} />
        </div>
      ))}
      {steps.length < contentLimits.steps ? (
        <AddButton onClick={() => write((current) => ({ steps: [...(current.steps ?? []), { label: point, detail: null }] }))} />
      ) : null}
    </>
  );
}

function QuoteFields({ slide, write }: Omit<BlockProps, 'point'>) {
  const { t } = useI18n();
  return (
    <>
      <FieldLabel name={t('fields.quote')}>
        <TextInput
          multiline
          value={slide.quote?.text ?? ''}
          limit={contentLimits.quote}
          onText={(text) => write((current) => ({ quote: { text, attribution: current.quote?.attribution ?? null } }), 'quote')}
        />
      </FieldLabel>
      <FieldLabel name={t('fields.attribution')}>
        <TextInput
          value={slide.quote?.attribution ?? ''}
          onText={(attribution) => write((current) => ({ quote: { text: current.quote?.text ?? '', attribution } }), 'attr')}
        />
      </FieldLabel>
    </>
  );
}

function TableFields({ slide, write }: Omit<BlockProps, 'point'>) {
  const table = slide.table!;
  const cellWrite = (r: number, c: number, text: string) =>
    write((current) => {
      const now = current.table;
      if (!now) return null;
      if (r === 0) {
        if (c >= now.headers.length) return null;
        return { table: { ...now, headers: now.headers.map((h, j) => (j === c ? text : h)) } };
      }
      const row = now.rows[r - 1];
      if (!row || c >= row.length) return null;
      return { table: { ...now, rows: now.rows.map((line, i) => (i === r - 1 ? line.map((cell, j) => (j === c ? text : cell)) : line)) } };
    }, fieldKeys.tableCell(r, c));
  const lines = [table.headers, ...table.rows];
  return (
    <div className="pane-grid-scroll">
      <table className="pane-grid">
        <tbody>
          {lines.map((line, r) => (
            <tr key={r}>
              {line.map((cell, c) => (
                <td key={c}>
                  <TextInput
                    className={r === 0 ? 'pane-cell pane-cell-strong' : 'pane-cell'}
                    value={cell}
                    limit={contentLimits.tableCell}
                    field={fieldKeys.tableCell(r, c)}
                    onText={(text) => cellWrite(r, c, text)}
                  />
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
