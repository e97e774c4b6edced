// A chart's data as a small spreadsheet. It never writes the document: it reports each new chart,
// with a merge key for typing, to its owner.
import { useState } from 'react';
import { ChartColumnBig, ChartLine, ChartPie, Minus, Plus } from 'lucide-react';
import { formatTableNumber, parseNumberCell } from '../../../ai/tables';
import { CHART_CAPTION_LIMIT, CHART_UNIT_LIMIT } from '../../../deck/chartData';
import type { ChartData, ChartType } from '../../../deck/types';
import { useI18n } from '../../../kit/i18n';
import { fieldKeys } from '../../../render/fieldKeys';
import { FieldLabel, TextInput } from '../formBlocks';
import {
  CHART_LABEL_LIMIT,
  canAddRow,
  canAddSeries,
  canRemoveRow,
  canRemoveSeries,
  withCategory,
  withRowAdded,
  withRowRemoved,
  withSeriesAdded,
  withSeriesName,
  withSeriesRemoved,
  withType,
  withValue,
} from './chartEdits';

export interface ChartDataEditorProps {
  chart: ChartData;
  onChange(chart: ChartData, key?: string): void;
}

const typeIcons: Record<ChartType, typeof ChartColumnBig> = { bar: ChartColumnBig, line: ChartLine, pie: ChartPie };
const typeOrder: readonly ChartType[] = ['bar', 'line', 'pie'];
const capital = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

export function ChartDataEditor({ chart, onChange }: ChartDataEditorProps) {
  const { t } = useI18n();
  // Typed text of value cells by "row:series", kept until the cell loses the focus, with the value it
  // left stored: once the stored value changes otherwise (undo), the cell shows the new value.
  const [drafts, setDrafts] = useState<Record<string, { text: string; value: number }>>({});
  const dropDraft = (cell: string) =>
    setDrafts((all) => {
      if (!(cell in all)) return all;
      const { [cell]: _dropped, ...rest } = all;
      return rest;
    });

  const storedValue = (row: number, series: number) => chart.series[series]?.values[row] ?? 0;
  const typeValue = (row: number, series: number, text: string) => {
    const parsed = parseNumberCell(text);
    const blank = text.trim() === '';
    const written = parsed ?? (blank ? 0 : null);
    setDrafts((all) => ({ ...all, [`${row}:${series}`]: { text, value: written ?? storedValue(row, series) } }));
    if (written === null) return;
    onChange(withValue(chart, row, series, written), fieldKeys.chartValue(row, series));
  };
  const shownValue = (row: number, series: number) => {
    const draft = drafts[`${row}:${series}`];
    const stored = storedValue(row, series);
    return draft && draft.value === stored ? draft.text : formatTableNumber(stored);
  };

  const buttons = [
    { label: t('format.chartAddRow'), icon: Plus, enabled: canAddRow(chart), run: () => (setDrafts({}), onChange(withRowAdded(chart))) },
    { label: t('format.chartRemoveRow'), icon: Minus, enabled: canRemoveRow(chart), run: () => (setDrafts({}), onChange(withRowRemoved(chart))) },
    { label: t('format.chartAddSeries'), icon: Plus, enabled: canAddSeries(chart), run: () => onChange(withSeriesAdded(chart)) },
    {
      label: t('format.chartRemoveSeries'),
      icon: Minus,
      enabled: canRemoveSeries(chart),
      run: () => (setDrafts({}), onChange(withSeriesRemoved(chart))),
    },
  ];

  return (
    <div className="flex flex-col gap-2" data-testid="chart-data-editor">
      <div className="pane-buttons" role="group" aria-label={t('format.chartType')}>
        {typeOrder.map((type) => {
          const Icon = typeIcons[type];
          return (
            <button
              key={type}
              type="button"
              className="rb-sm"
              aria-pressed={chart.type === type}
              data-testid={`chart-type-${type}`}
              onClick={() => {
                const next = withType(chart, type);
                if (next) onChange(next);
              }}
            >
              <Icon size={13} aria-hidden="true" />
              {t('format.chart' + capital(type))}
            </button>
          );
        })}
      </div>
      <div className="pane-grid-scroll">
        <table className="pane-grid">
          <thead>
            <tr>
              <th className="pane-grid-head">{t('format.chartCategory')}</th>
              {chart.series.map((series, s) => (
                <th key={s}>
                  <TextInput
                    className="pane-cell pane-cell-strong"
                    value={series.name}
                    limit={CHART_LABEL_LIMIT}
                    ariaLabel={t('format.chartSeries', { n: s + 1 })}
                    placeholder={t('format.chartSeries', { n: s + 1 })}
                    field={fieldKeys.chartSeries(s)}
                    onText={(text) => onChange(withSeriesName(chart, s, text), fieldKeys.chartSeries(s))}
                  />
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {chart.categories.map((category, r) => (
              <tr key={r}>
                <td>
                  <TextInput
                    className="pane-cell"
                    value={category}
                    limit={CHART_LABEL_LIMIT}
                    ariaLabel={`${t('format.chartCategory')} ${r + 1}`}
                    field={fieldKeys.chartCategory(r)}
                    onText={(text) => onChange(withCategory(chart, r, text), fieldKeys.chartCategory(r))}
                  />
                </td>
                {chart.series.map((_, s) => {
                  const cell = `${r}:${s}`;
                  return (
                    <td key={s}>
                      <input
                        type="text"
                        inputMode="decimal"
                        className="pane-cell pane-cell-number"
                        aria-label={t('format.chartValue', { row: r + 1, series: s + 1 })}
                        data-testid={`chart-v-${r}-${s}`}
                        data-field={fieldKeys.chartValue(r, s)}
                        value={shownValue(r, s)}
                        onChange={(event) => typeValue(r, s, event.currentTarget.value)}
                        onBlur={() => dropDraft(cell)}
                      />
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div className="pane-wrap-buttons">
        {buttons.map(({ label, icon: Icon, enabled, run }) => (
          <button key={label} type="button" className="rb-sm" title={label} aria-label={label} disabled={!enabled} onClick={run}>
            <Icon size={13} aria-hidden="true" />
            {label}
          </button>
        ))}
      </div>
      <FieldLabel name={t('format.chartUnit')}>
        <TextInput
          value={chart.unit ?? ''}
          limit={CHART_UNIT_LIMIT}
          field={fieldKeys.chartUnit}
          onText={(text) => onChange({ ...chart, unit: text === '' ? null : text }, fieldKeys.chartUnit)}
        />
      </FieldLabel>
      <FieldLabel name={t('format.chartCaption')}>
        <TextInput
          value={chart.caption ?? ''}
          limit={CHART_CAPTION_LIMIT}
          field={fieldKeys.chartCaption}
          onText={(text) => onChange({ ...chart, caption: text === '' ? null : text }, fieldKeys.chartCaption)}
        />
      </FieldLabel>
    </div>
  );
}
